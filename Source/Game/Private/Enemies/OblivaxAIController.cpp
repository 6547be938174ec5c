#include "Enemies/OblivaxAIController.h"

#include "AI/InvestigationPointManager.h"

AOblivaxAIController::AOblivaxAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	InvestigationPointManager = CreateDefaultSubobject<UInvestigationPointManager>(TEXT("InvestigationPointManager"));
}
