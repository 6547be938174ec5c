#include "Enemies/OblivaxAIController.h"

#include "AI/InvestigationPointManager.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Throwing/ThrowerComponent.h"

AOblivaxAIController::AOblivaxAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InvestigationPointManager = CreateDefaultSubobject<UInvestigationPointManager>(TEXT("InvestigationPointManager"));
}

void AOblivaxAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Bound to this controller weakly: a thrower outliving it calls nothing.
	if (UThrowerComponent* Thrower = InPawn ? InPawn->FindComponentByClass<UThrowerComponent>() : nullptr)
	{
		Thrower->ThrowFailedDelegate.BindUObject(this, &AOblivaxAIController::OnThrowFailed);
		Thrower->ThrowFinishedDelegate.BindUObject(this, &AOblivaxAIController::OnThrowFinished);
	}
}

void AOblivaxAIController::OnThrowFailed()
{
	if (UBlackboardComponent* Board = GetBrainBlackboard())
	{
		Board->SetValueAsBool(TEXT("IsThrowFailedAndWait"), true);
	}
}

void AOblivaxAIController::OnThrowFinished()
{
	MoveBackIfNeeded();
}
