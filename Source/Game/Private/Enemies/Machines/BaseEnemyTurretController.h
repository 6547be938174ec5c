#pragma once

// ABaseEnemyTurretController: the controller of every enemy turret. It writes the turret's patrol
// sweep to the blackboard, tells the turret of every AI state change (battle look-at limits and
// speed, battle music) and alerts only at full visual alert.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"

#include "BaseEnemyTurretController.generated.h"

UCLASS(Blueprintable)
class ABaseEnemyTurretController : public ABaseAIController
{
	GENERATED_BODY()

public:
	ABaseEnemyTurretController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void AssignBlackboardValues(APawn* InPawn) override;
	// Replaces the base controller's reaction.
	void RespondToAIStateChange(EAIState OldState, EAIState NewState) override;

	// The head looks 1000 units out at Yaw degrees from the turret's facing, at the sensor's height.
	UFUNCTION(BlueprintCallable, Category = "Turret")
	void SetPatrolDesiredYaw(float Yaw);
};
