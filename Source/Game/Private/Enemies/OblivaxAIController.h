#pragma once

// AOblivaxAIController: the controller of the robot soldiers. It adds the memory of investigation
// points its soldier searches, and hears from the soldier's thrower: a failed throw makes the tree
// wait ("IsThrowFailedAndWait"), a finished one steps back when needed. The rest of its behaviour
// comes with the soldiers.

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

	void OnThrowFailed();
	void OnThrowFinished();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Investigation")
	TObjectPtr<UInvestigationPointManager> InvestigationPointManager;

protected:
	void OnPossess(APawn* InPawn) override;
};
