/*
 * On possession this hands each sensing component found on the pawn to the shared senses control.
 * Its perception setup builds on the base configuration, then swaps in the game's damage sense and
 * makes it dominant.
 */
#include "AI/Perception/SkarnAerialSensesControlComponent.h"

#include "AI/Perception/MyAISense_Damage.h"
#include "AI/Perception/MySensingComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig_Damage.h"
#include "Perception/AISenseConfig_Team.h"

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
		// Binding comes first, then the sensor takes its body's gameplay component again, now that
		// the pawn is possessed.
		InitializeSensing(Sensor);
		Sensor->InitCachedComponent();
	}
}

void USkarnAerialSensesControlComponent::InitSenseConfigs()
{
	Super::InitSenseConfigs();
	UAIPerceptionComponent* Perception = GetPerceptionComponent();
	// The base call above has to supply both configs; if either is absent, nothing below is
	// configured or registered.
	if (!Perception || !TeamSenseConfig || !DamageSenseConfig)
	{
		return;
	}
	Perception->ConfigureSense(*TeamSenseConfig);
	// The implementation class must be set before ConfigureSense and GetSenseImplementation read
	// it.
	DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	Perception->ConfigureSense(*DamageSenseConfig);
	Perception->SetDominantSense(DamageSenseConfig->GetSenseImplementation());
	if (UWorld* World = GetWorld(); World && !Perception->IsRegistered())
	{
		Perception->RegisterComponentWithWorld(World);
	}
}
