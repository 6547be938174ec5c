#include "AI/Perception/SkarnTankSensesControlComponent.h"

#include "AI/Perception/MySensingComponent.h"
#include "GameFramework/Pawn.h"

USkarnTankSensesControlComponent::USkarnTankSensesControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnTankSensesControlComponent::ConnectToPawn(APawn* Pawn)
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
