#pragma once

// UBTT_SelectTargetsInCone: waits until the current target stands in the held cover's current
// shoot cone and is visible from it, turning the cover's side toward it meanwhile. A target no
// cone sees makes the targets re-evaluated; unless told to wait for one, an unchanged target
// then fails the task.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_SelectTargetsInCone.generated.h"

class AActor;
class UCoverComponent;

struct FBTSelectTargetsInConeMemory
{
	TWeakObjectPtr<UCoverComponent> CoverComponent;
};

UCLASS()
class UBTT_SelectTargetsInCone : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_SelectTargetsInCone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Cover")
	bool bWaitForTarget = false;

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTSelectTargetsInConeMemory); }

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;

private:
	// Makes the cone toward Target current and turns an idle cover component to its side.
	static void TurnToTarget(UCoverComponent& Cover, AActor* Target);
	// No cone sees Target: the targets are weighed again. True when the target stayed the same.
	static bool ReevaluateTarget(UBehaviorTreeComponent& OwnerComp, AActor* Target);
};
