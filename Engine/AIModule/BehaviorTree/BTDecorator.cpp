#include "BehaviorTree/BTDecorator.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BTCompositeNode.h"

UBTDecorator::UBTDecorator(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FlowAbortMode = EBTFlowAbortMode::None;
	bInverseCondition = false;
	bNotifyActivation = false;
	bNotifyDeactivation = false;
	bNotifyProcessed = false;
	bAllowAbortNone = true;
	bAllowAbortLowerPri = true;
	bAllowAbortChildNodes = true;
}

void UBTDecorator::InitializeFromAsset(UBehaviorTree& Asset)
{
	Super::InitializeFromAsset(Asset);
	UpdateFlowAbortMode();
}

void UBTDecorator::UpdateFlowAbortMode()
{
	const EBTFlowAbortMode::Type Asked = FlowAbortMode;
	const UBTCompositeNode* Parent = GetParentNode();
	const bool bSelfAllowed = bAllowAbortChildNodes && (Parent == nullptr || Parent->CanAbortSelf());
	const bool bLowerAllowed = bAllowAbortLowerPri && (Parent == nullptr || Parent->CanAbortLowerPriority());
	const bool bWantsSelf = Asked == EBTFlowAbortMode::Self || Asked == EBTFlowAbortMode::Both;
	const bool bWantsLower = Asked == EBTFlowAbortMode::LowerPriority || Asked == EBTFlowAbortMode::Both;
	const bool bSelf = bWantsSelf && bSelfAllowed;
	const bool bLower = bWantsLower && bLowerAllowed;
	EBTFlowAbortMode::Type Mode = bSelf ? (bLower ? EBTFlowAbortMode::Both : EBTFlowAbortMode::Self) : (bLower ? EBTFlowAbortMode::LowerPriority : EBTFlowAbortMode::None);
	if (Mode == EBTFlowAbortMode::None && !bAllowAbortNone)
	{
		// A node that must abort keeps the one mode it may have.
		Mode = bSelfAllowed ? EBTFlowAbortMode::Self : (bLowerAllowed ? EBTFlowAbortMode::LowerPriority : EBTFlowAbortMode::None);
	}
	if (Mode != Asked)
	{
		UE_LOG(LogBehaviorTree, Log, TEXT("%s: abort mode %d is not allowed here, %d is used"), *GetNodeName(), int32(Asked), int32(Mode));
	}
	FlowAbortMode = Mode;
}

FString UBTDecorator::GetStaticDescription() const
{
	FString FlowAbortDesc;
	switch (FlowAbortMode)
	{
	case EBTFlowAbortMode::LowerPriority: FlowAbortDesc = TEXT("aborts lower priority"); break;
	case EBTFlowAbortMode::Self: FlowAbortDesc = TEXT("aborts self"); break;
	case EBTFlowAbortMode::Both: FlowAbortDesc = TEXT("aborts both"); break;
	default: break;
	}
	const FString InversedDesc = IsInversed() ? FString(TEXT("inversed")) : FString();
	FString AdditionalDesc;
	if (FlowAbortDesc.Len() > 0 || InversedDesc.Len() > 0)
	{
		AdditionalDesc = FString::Printf(TEXT("( %s%s%s )\n"), *FlowAbortDesc, FlowAbortDesc.Len() > 0 && InversedDesc.Len() > 0 ? TEXT(", ") : TEXT(""), *InversedDesc);
	}
	return AdditionalDesc + Super::GetStaticDescription();
}

bool UBTDecorator::WrappedCanExecute(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	const UBTDecorator* NodeOb = static_cast<const UBTDecorator*>(GetNodeInstance(OwnerComp, NodeMemory));
	if (NodeOb == nullptr)
	{
		return false;
	}
	return NodeOb->CalculateRawConditionValue(const_cast<UBehaviorTreeComponent&>(OwnerComp), NodeMemory) != IsInversed();
}

void UBTDecorator::WrappedOnNodeActivation(FBehaviorTreeSearchData& SearchData) const
{
	if (bNotifyActivation)
	{
		if (UBTDecorator* NodeOb = static_cast<UBTDecorator*>(GetNodeInstance(SearchData)))
		{
			NodeOb->OnNodeActivation(SearchData);
		}
	}
}

void UBTDecorator::WrappedOnNodeDeactivation(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type NodeResult) const
{
	if (bNotifyDeactivation)
	{
		if (UBTDecorator* NodeOb = static_cast<UBTDecorator*>(GetNodeInstance(SearchData)))
		{
			NodeOb->OnNodeDeactivation(SearchData, NodeResult);
		}
	}
}

void UBTDecorator::WrappedOnNodeProcessed(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type& NodeResult) const
{
	if (bNotifyProcessed)
	{
		if (UBTDecorator* NodeOb = static_cast<UBTDecorator*>(GetNodeInstance(SearchData)))
		{
			NodeOb->OnNodeProcessed(SearchData, NodeResult);
		}
	}
}

void UBTDecorator::ConditionalFlowAbort(UBehaviorTreeComponent& OwnerComp, EBTDecoratorAbortRequest RequestMode) const
{
	if (FlowAbortMode == EBTFlowAbortMode::None || GetParentNode() == nullptr)
	{
		return;
	}
	const int32 InstanceIdx = OwnerComp.FindInstanceContainingNode(GetParentNode());
	if (InstanceIdx == INDEX_NONE)
	{
		return;
	}
	uint8* NodeMemory = OwnerComp.GetNodeMemory(const_cast<UBTDecorator*>(this), InstanceIdx);
	const bool bIsExecutingBranch = OwnerComp.IsExecutingBranch(this, GetChildIndex());
	const bool bPass = WrappedCanExecute(OwnerComp, NodeMemory);
	const bool bAlwaysRequestWhenPassing = RequestMode == EBTDecoratorAbortRequest::ConditionPassing;
	if (bIsExecutingBranch != bPass)
	{
		OwnerComp.RequestExecution(this);
	}
	else if (!bIsExecutingBranch && !bPass && GetParentNode()->Children.IsValidIndex(GetChildIndex()))
	{
		// The branch cannot start any more: the observers below this node have nothing to do.
		OwnerComp.RequestUnregisterAuxNodesInBranch(GetParentNode()->Children[GetChildIndex()].ChildComposite);
	}
	else if (bIsExecutingBranch && bPass && (bAlwaysRequestWhenPassing || OwnerComp.IsAbortPending()))
	{
		// Restart the running branch from this decorator.
		OwnerComp.RequestExecution(GetParentNode(), InstanceIdx, this, GetChildIndex(), EBTNodeResult::Aborted);
	}
}
