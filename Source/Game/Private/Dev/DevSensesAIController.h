#pragma once

// ADevSensesAIController: the AI controller of the senses development map: the game's controller
// with a sight sense on its perception (and hearing) for every team, and a blackboard it takes
// before it connects its targets.
// Its blueprint names the blackboard and configures the sight.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "DevSensesAIController.generated.h"

class UAISenseConfig_Sight;
class UBlackboardData;

UCLASS(Blueprintable)
class ADevSensesAIController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ADevSensesAIController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UBlackboardData> BlackboardAsset;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI")
	TObjectPtr<UAISenseConfig_Sight> SightSenseConfig;

	// The map's own sight takes the place of the senses control's; its hearing hears every team.
	void PostInitializeComponents() override;

protected:
	void OnPossess(APawn* InPawn) override;
};
