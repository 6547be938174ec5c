#pragma once

// UBTT_LeaveReferencePoint: gives the held reference point up the normal way (a cover is left
// with its animation) and waits until the pawn is out of it.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_LeaveReferencePoint.generated.h"

class UManageAIRefPointComponent;

struct FBTLeaveReferencePointMemory
{
	// The pawn's claimants, found on the first run for this AI.
	TArray<TWeakObjectPtr<UManageAIRefPointComponent>> Components;
};

UCLASS()
class UBTT_LeaveReferencePoint : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_LeaveReferencePoint(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTLeaveReferencePointMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const override;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
