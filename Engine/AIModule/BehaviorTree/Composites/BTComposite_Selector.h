#pragma once

// UBTComposite_Selector: runs its children in order until one succeeds; fails when all fail.

#include "CoreMinimal.h"
#include "BehaviorTree/BTCompositeNode.h"

#include "BTComposite_Selector.generated.h"

UCLASS()
class UBTComposite_Selector : public UBTCompositeNode
{
	GENERATED_BODY()

public:
	UBTComposite_Selector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

protected:
	int32 GetNextChildHandler(FBehaviorTreeSearchData& SearchData, int32 PrevChild, EBTNodeResult::Type LastResult) const override;
};
