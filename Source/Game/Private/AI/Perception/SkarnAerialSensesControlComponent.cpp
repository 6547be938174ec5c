#include "AI/Perception/SkarnAerialSensesControlComponent.h"

#include "AI/Perception/MySensingComponent.h"
#include "GameFramework/Pawn.h"

USkarnAerialSensesControlComponent::USkarnAerialSensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnAerialSensesControlComponent::ConnectToPawn(APawn* Pawn)
{
	Super::ConnectToPawn(Pawn);
	if (!Pawn)
	{
		return;
	}
	TArray<UMySensingComponent*> Sensors;
	Pawn->GetComponents<UMySensingComponent>(Sensors);
	for (UMySensingComponent* Sensor : Sensors)
	{
		InitializeSensing(Sensor);
		Sensor->InitCachedComponent();
	}
}
