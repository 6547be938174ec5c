#pragma once

// UBTComposite_Sequence: runs its children in order until one fails; succeeds when all succeed.
// Its children's decorators cannot abort lower priorities (that would break the order).

#include "CoreMinimal.h"
#include "BehaviorTree/BTCompositeNode.h"

#include "BTComposite_Sequence.generated.h"

UCLASS()
class UBTComposite_Sequence : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_Sequence(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	bool CanAbortLowerPriority() const override { return false; }

protected:
	int32 GetNextChildHandler(FBehaviorTreeSearchData& SearchData, int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
