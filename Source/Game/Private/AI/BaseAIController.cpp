#include "AI/BaseAIController.h"

#include "AI/AITargetsComponent.h"
#include "GameFramework/Pawn.h"

ABaseAIController::ABaseAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AITargetsComponent = CreateDefaultSubobject<UAITargetsComponent>(TEXT("AITargetsComponent"));
}

FString ABaseAIController::GetSaveId() const
{
	// Without a pawn there is nothing to be named after; the controller's own path still identifies it.
	const APawn* ControlledPawn = GetPawn();
	return ControlledPawn ? ControlledPawn->GetPathName() + TEXT(".Controller") : GetPathName();
}
