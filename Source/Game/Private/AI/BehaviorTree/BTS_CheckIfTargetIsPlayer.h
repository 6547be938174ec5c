/*
 * Splits the service into a shared node, which holds only the key selection, and a small per-AI
 * memory struct that activation fills and the tick reads.
 */
#pragma once

// UBTS_CheckIfTargetIsPlayer: writes whether the AI's current target is controlled by a player.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_CheckIfTargetIsPlayer.generated.h"

class AAIController;
class UAITargetsComponent;

// These are plain pointers outside the reflection system, so they do not keep their objects alive.
struct FBTCheckIfTargetIsPlayerMemory
{
	AAIController* Controller = nullptr;
	UAITargetsComponent* Targets = nullptr;
};

UCLASS()
class UBTS_CheckIfTargetIsPlayer : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_CheckIfTargetIsPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The engine reserves this many bytes per running node, so the size must follow the struct
	// stored there.
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTCheckIfTargetIsPlayerMemory); }

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetIsPlayer;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
