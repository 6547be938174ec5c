/*
 * Spotting follows the owning controller's scanning flag, read live through a weak pointer that is
 * taken on possession.
 */
#include "AI/Perception/SkarnAerialTargetsComponent.h"

#include "Enemies/SkarnAerialController.h"

USkarnAerialTargetsComponent::USkarnAerialTargetsComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnAerialTargetsComponent::ConnectToPawn(APawn* Pawn)
{
	Super::ConnectToPawn(Pawn);
	AerialController = Cast<ASkarnAerialController>(GetOwner());
}

// Before possession, with another controller class or after the controller is gone, the weak
// pointer is null and the answer is false.
bool USkarnAerialTargetsComponent::IsEnemySpotted() const
{
	const ASkarnAerialController* Controller = AerialController.Get();
	return Controller && !Controller->bScanning;
}
