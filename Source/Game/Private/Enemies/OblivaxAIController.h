#pragma once

// AOblivaxAIController: the controller of the robot soldiers. Still partial: it adds the memory of
// investigation points its soldier searches; the rest of its behaviour comes with the soldiers.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "OblivaxAIController.generated.h"

class UInvestigationPointManager;

UCLASS(Blueprintable)
class AOblivaxAIController : public ABaseAIController
{
	GENERATED_BODY()

public:
	AOblivaxAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Investigation")
	TObjectPtr<UInvestigationPointManager> InvestigationPointManager;
};
