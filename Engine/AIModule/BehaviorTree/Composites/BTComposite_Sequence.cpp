/*
 * Chooses which child runs next, moving on only after a success.
 */
#include "BehaviorTree/Composites/BTComposite_Sequence.h"

UBTComposite_Sequence::UBTComposite_Sequence(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Sequence");
}

int32 UBTComposite_Sequence::GetNextChildHandler(FBehaviorTreeSearchData& /*SearchData*/, int32 PrevChild, EBTNodeResult::Type LastResult) const
{
	if (PrevChild == BTSpecialChild::NotInitialized)
	{
		return 0;
	}
	// Any result but success stops the sequence. With two children, success of child 1 stops it
	// too, since 2 is not below 2.
	if (LastResult == EBTNodeResult::Succeeded && PrevChild + 1 < GetChildrenNum())
	{
		return PrevChild + 1;
	}
	return BTSpecialChild::ReturnToParent;
}
