#include "Enemies/SkarnTankLookAtControlComponent.h"

#include "AIController.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Enemies/SkarnTank.h"

USkarnTankLookAtControlComponent::USkarnTankLookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnTankLookAtControlComponent::LookAtDefaultRotation()
{
	const AAIController* Controller = OwnerController.Get();
	ASkarnTank* Tank = Controller ? Cast<ASkarnTank>(Controller->GetPawn()) : nullptr;
	const USceneComponent* Root = Tank ? Tank->GetRootComponent() : nullptr;
	if (!Root || !Tank->BodyLookAtComponent)
	{
		return;
	}
	FRotator Rotation = Root->GetComponentRotation();
	Rotation.Pitch = 0.0;
	Rotation.Yaw += TurretYawOffset;
	Tank->BodyLookAtComponent->LookStraightTowardRotation(Rotation, false);
}
