/*
 * On possession this hands each sensing component found on the pawn to the shared senses control.
 * The perception setup builds its own hearing, team and damage configs instead of calling the
 * base, which is why sight is absent.
 */
#include "AI/Perception/SkarnTankSensesControlComponent.h"

#include "AI/Perception/MyAISense_Damage.h"
#include "AI/Perception/AISenseConfig_MyHearing.h"
#include "AI/Perception/MyAISense_Hearing.h"
#include "AI/Perception/MySensingComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig_Damage.h"
#include "Perception/AISenseConfig_Team.h"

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
		// Runs after the base has connected, and for a null pawn not at all. The sensor takes its
		// gameplay component again once it is bound.
		InitializeSensing(Sensor);
		Sensor->InitCachedComponent();
	}
}

void USkarnTankSensesControlComponent::InitSenseConfigs()
{
	// Not the base set: the machine sees only through its searchlights' sensing components.
	UAIPerceptionComponent* Perception = GetPerceptionComponent();
	if (!Perception)
	{
		return;
	}
	HearingSenseConfig = NewObject<UAISenseConfig_MyHearing>(this, TEXT("HearingSenseConfig"));
	// The game's own sense class replaces the config's default, so it is set before ConfigureSense
	// reads the config; damage below follows the same order.
	HearingSenseConfig->Implementation = UMyAISense_Hearing::StaticClass();
	Perception->ConfigureSense(*HearingSenseConfig);
	TeamSenseConfig = NewObject<UAISenseConfig_Team>(this, TEXT("TeamSenseConfig"));
	Perception->ConfigureSense(*TeamSenseConfig);
	DamageSenseConfig = NewObject<UAISenseConfig_Damage>(this, TEXT("DamageSenseConfig"));
	DamageSenseConfig->Implementation = UMyAISense_Damage::StaticClass();
	Perception->ConfigureSense(*DamageSenseConfig);
	// When several senses report the same actor, perception prefers the location given by the
	// dominant one, here damage.
	Perception->SetDominantSense(DamageSenseConfig->GetSenseImplementation());
	// Registering is skipped if the component is already registered or there is no world yet.
	if (UWorld* World = GetWorld(); World && !Perception->IsRegistered())
	{
		Perception->RegisterComponentWithWorld(World);
	}
}
