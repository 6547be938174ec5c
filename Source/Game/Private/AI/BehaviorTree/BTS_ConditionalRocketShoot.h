#pragma once

// UBTS_ConditionalRocketShoot: raises a blackboard flag when a rocket salvo may go: the cooldown is
// over, the target stands beyond the trigger range and no salvo is in flight. The cooldown runs
// only while the flag is down, so it restarts once whoever fires the salvo has cleared it.

#include "CoreMinimal.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTS_ConditionalRocketShoot.generated.h"

class AAIController;
class URocketsShootingComponent;

struct FBTConditionalRocketShootMemory
{
	AAIController* Controller = nullptr;
	// Weak: the pawn may lose it while the branch runs.
	TWeakObjectPtr<URocketsShootingComponent> Rockets;
	float RemainingCooldown = 0.f;
	float SquaredTriggerRange = 0.f;
};

UCLASS()
class UBTS_ConditionalRocketShoot : public UBTService
{
	GENERATED_BODY()

public:
	UBTS_ConditionalRocketShoot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBCanShootRockets;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBRocketsTriggerRange;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBRocketsCooldownDuration;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBTargetCharacter;

	void InitializeFromAsset(UBehaviorTree& Asset) override;
	uint32 GetInstanceMemorySize() const override { return sizeof(FBTConditionalRocketShootMemory); }

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
