#pragma once

// UBTT_MoveToAnotherCover: moves the pawn to the free linked cover, left first, from which it can
// fight one of its known targets, and waits until it has arrived. Fails when no linked cover
// faces a target.

#include "CoreMinimal.h"
#include "BehaviorTree/BTTaskNode.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "BTT_MoveToAnotherCover.generated.h"

class UCoverComponent;

struct FBTMoveToAnotherCoverMemory
{
	TWeakObjectPtr<UCoverComponent> CoverComponent;
};

UCLASS()
class UBTT_MoveToAnotherCover : public UBTTaskNode
{
	GENERATED_BODY()

public:
	UBTT_MoveToAnotherCover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTMoveToAnotherCoverMemory); }

	// Starts the move of Cover's pawn to a linked cover facing a target; false when none does.
	static bool StartMoveToLinkedCover(UCoverComponent& Cover);

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void TickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) override;
};
