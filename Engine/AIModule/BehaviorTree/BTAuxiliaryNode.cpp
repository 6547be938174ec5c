/*
 * Forwards relevance and tick events to the node object that GetNodeInstance returns, each only if
 * its notify flag is set. With bTickIntervals on, a countdown and the time since the last tick
 * live in the node's special memory, and TickNode runs when the countdown reaches zero.
 */
#include "BehaviorTree/BTAuxiliaryNode.h"

UBTAuxiliaryNode::UBTAuxiliaryNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyBecomeRelevant = false;
	bNotifyCeaseRelevant = false;
	bNotifyTick = false;
	bTickIntervals = false;
}

uint32 UBTAuxiliaryNode::GetSpecialMemorySize() const
{
	// The interval methods use this memory whenever bTickIntervals is set, so the flag must not be
	// turned on after the memory was sized.
	return bTickIntervals ? sizeof(FBTAuxiliaryMemory) : Super::GetSpecialMemorySize();
}

void UBTAuxiliaryNode::WrappedOnBecomeRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	if (bNotifyBecomeRelevant)
	{
		if (UBTAuxiliaryNode* NodeOb = static_cast<UBTAuxiliaryNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
		{
			NodeOb->OnBecomeRelevant(OwnerComp, NodeMemory);
		}
	}
}

void UBTAuxiliaryNode::WrappedOnCeaseRelevant(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	if (bNotifyCeaseRelevant)
	{
		if (UBTAuxiliaryNode* NodeOb = static_cast<UBTAuxiliaryNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
		{
			NodeOb->OnCeaseRelevant(OwnerComp, NodeMemory);
		}
	}
}

bool UBTAuxiliaryNode::WrappedTickNode(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds, float& NextNeededDeltaTime) const
{
	if (!bNotifyTick)
	{
		return false;
	}
	UBTAuxiliaryNode* NodeOb = static_cast<UBTAuxiliaryNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	if (NodeOb == nullptr)
	{
		return false;
	}
	if (!bTickIntervals)
	{
		NodeOb->TickNode(OwnerComp, NodeMemory, DeltaSeconds);
		// Zero asks for a tick on the next frame, overriding any longer wait already in
		// NextNeededDeltaTime.
		NextNeededDeltaTime = 0.f;
		return true;
	}
	FBTAuxiliaryMemory* AuxMemory = GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory);
	// With 0.5 s remaining and steps of 0.3 s, the first call leaves 0.2 and does not tick; the
	// second reaches -0.1 and ticks with 0.6 s.
	AuxMemory->NextTickRemainingTime -= DeltaSeconds;
	AuxMemory->AccumulatedDeltaTime += DeltaSeconds;
	const bool bTick = AuxMemory->NextTickRemainingTime <= 0.f;
	if (bTick)
	{
		// The tick gets all the time since the last one.
		const float UseDeltaTime = AuxMemory->AccumulatedDeltaTime;
		AuxMemory->AccumulatedDeltaTime = 0.f;
		NodeOb->TickNode(OwnerComp, NodeMemory, UseDeltaTime);
	}
	// Read after TickNode, so a time it set through SetNextTickTime counts here. Without a new
	// time the countdown stays at or below zero and the next call ticks again.
	NextNeededDeltaTime = FMath::Min(NextNeededDeltaTime, AuxMemory->NextTickRemainingTime);
	return bTick;
}

void UBTAuxiliaryNode::SetNextTickTime(uint8* NodeMemory, float RemainingTime) const
{
	if (bTickIntervals)
	{
		GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->NextTickRemainingTime = RemainingTime;
	}
}

float UBTAuxiliaryNode::GetNextTickRemainingTime(uint8* NodeMemory) const
{
	return bTickIntervals ? FMath::Max(0.f, GetSpecialNodeMemory<FBTAuxiliaryMemory>(NodeMemory)->NextTickRemainingTime) : 0.f;
}
