/*
 * Sets up sight and hearing for the controller and puts a blackboard in place before the base
 * class handles possession. The sight config is handed to the perception component at construction
 * and again once components are initialized, when property values set on a blueprint have been
 * applied.
 */
#include "Dev/DevSensesAIController.h"

#include "AI/Perception/AISenseConfig_MyHearing.h"
#include "AI/Perception/AISensesControlComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "Perception/AIPerceptionComponent.h"
#include "Perception/AISenseConfig_Sight.h"

ADevSensesAIController::ADevSensesAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SightSenseConfig = CreateDefaultSubobject<UAISenseConfig_Sight>(TEXT("SightSenseConfig"));
	if (UAIPerceptionComponent* Perception = GetAIPerceptionComponent())
	{
		Perception->ConfigureSense(*SightSenseConfig);
	}
}

void ADevSensesAIController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UAIPerceptionComponent* Perception = GetAIPerceptionComponent();
	if (Perception && SightSenseConfig)
	{
		// ConfigureSense replaces the config already held for the same sense, so this second call
		// updates the sight and does not add another.
		Perception->ConfigureSense(*SightSenseConfig);
	}
	// It hears whoever makes a noise, as it sees everyone.
	if (UAISenseConfig_MyHearing* Hearing = AISensesControlComponent ? AISensesControlComponent->HearingSenseConfig.Get() : nullptr)
	{
		Hearing->DetectionByAffiliation.bDetectNeutrals = true;
		Hearing->DetectionByAffiliation.bDetectFriendlies = true;
	}
}

void ADevSensesAIController::OnPossess(APawn* InPawn)
{
	// The targets component finds the blackboard when it is connected to the pawn.
	if (BlackboardAsset)
	{
		UBlackboardComponent* Board = nullptr;
		UseBlackboard(BlackboardAsset, Board);
	}
	Super::OnPossess(InPawn);
}
