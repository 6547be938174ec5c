#pragma once

// UBTS_ConditionalShoot: the shooting service gated by a blackboard bool. While the condition does
// not hold (or no key is chosen) every weapon is held with the conditional-override verdict.

#include "CoreMinimal.h"
#include "AI/BehaviorTree/BTS_Shoot.h"
#include "BehaviorTree/BlackboardKeySelector.h"

#include "BTS_ConditionalShoot.generated.h"

UCLASS()
class UBTS_ConditionalShoot : public UBTS_Shoot
{
	GENERATED_BODY()

public:
	UBTS_ConditionalShoot(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	FBlackboardKeySelector BBCondition;

	void InitializeFromAsset(UBehaviorTree& Asset) override;

protected:
	void OnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	bool ConditionHolds(const UBehaviorTreeComponent& OwnerComp) const;
	static void HoldFire(const FBTShootMemory& Memory);
};
