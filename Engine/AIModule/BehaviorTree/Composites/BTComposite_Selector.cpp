/*
 * Chooses which child runs next, moving on only after a failure.
 */
#include "BehaviorTree/Composites/BTComposite_Selector.h"

UBTComposite_Selector::UBTComposite_Selector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Selector");
}

int32 UBTComposite_Selector::GetNextChildHandler(FBehaviorTreeSearchData& /*SearchData*/, int32 PrevChild, EBTNodeResult::Type LastResult) const
{
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		return 0;
	}
	// With three children, a failure of child 1 gives 2, while a failure of child 2 misses the
	// bound and returns to the parent.
	if (LastResult == EBTNodeResult::Failed && PrevChild + 1 < GetChildrenNum())
	{
		return PrevChild + 1;
	}
	return BTSpecialChild::ReturnToParent;
}
