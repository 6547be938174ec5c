#include "BehaviorTree/BTCompositeNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

UBTCompositeNode::UBTCompositeNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UBTCompositeNode::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	FBTCompositeMemory* Memory = reinterpret_cast<FBTCompositeMemory*>(NodeMemory);
	Memory->CurrentChild = BTSpecialChild::NotInitialized;
	Memory->OverrideChild = BTSpecialChild::NotInitialized;
}

FBTCompositeChild& UBTCompositeNode::AddChild(UBTNode* ChildNode)
{
	FBTCompositeChild& Child = Children.AddDefaulted_GetRef();
	Child.ChildComposite = Cast<UBTCompositeNode>(ChildNode);
	Child.ChildTask = Cast<UBTTaskNode>(ChildNode);
	return Child;
}

UBTNode* UBTCompositeNode::GetChildNode(int32 Index) const
{
	if (!Children.IsValidIndex(Index))
	{
		return nullptr;
	}
	const FBTCompositeChild& Child = Children[Index];
	return Child.ChildComposite != nullptr ? static_cast<UBTNode*>(Child.ChildComposite) : static_cast<UBTNode*>(Child.ChildTask);
}

int32 UBTCompositeNode::GetChildIndex(const UBTNode& ChildNode) const
{
	for (int32 Index = 0; Index < Children.Num(); ++Index)
	{
		if (GetChildNode(Index) == ChildNode.GetTemplateNode())
		{
			return Index;
		}
	}
	return BTSpecialChild::ReturnToParent;
}

int32 UBTCompositeNode::GetChildIndex(FBehaviorTreeSearchData& SearchData, const UBTNode& ChildNode) const
{
	if (ChildNode.GetParentNode() != this)
	{
		return GetNodeMemory<FBTCompositeMemory>(SearchData)->CurrentChild;
	}
	return GetChildIndex(ChildNode);
}

uint16 UBTCompositeNode::GetChildExecutionIndex(int32 Index, EBTChildIndex ChildMode) const
{
	const UBTNode* ChildNode = GetChildNode(Index);
	if (ChildNode == nullptr)
	{
		return uint16(LastExecutionIndex + 1);
	}
	if (ChildMode == EBTChildIndex::TaskNode)
	{
		return ChildNode->GetExecutionIndex();
	}
	// Decorators come first, then a task's services, then the child itself.
	const FBTCompositeChild& Child = Children[Index];
	const int32 TaskServices = Child.ChildTask != nullptr ? Child.ChildTask->Services.Num() : 0;
	return uint16(ChildNode->GetExecutionIndex() - Child.Decorators.Num() - TaskServices);
}

bool UBTCompositeNode::DoDecoratorsAllowExecution(UBehaviorTreeComponent& OwnerComp, int32 InstanceIdx, int32 ChildIdx) const
{
	if (!Children.IsValidIndex(ChildIdx) || !OwnerComp.InstanceStack.IsValidIndex(InstanceIdx))
	{
		return false;
	}
	const FBehaviorTreeInstance& Instance = OwnerComp.InstanceStack[InstanceIdx];
	for (const UBTDecorator* Decorator : Children[ChildIdx].Decorators)
	{
		if (!Decorator->WrappedCanExecute(OwnerComp, Decorator->GetNodeMemory<uint8>(Instance)))
		{
			return false;
		}
	}
	return true;
}

int32 UBTCompositeNode::FindChildToExecute(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type& LastResult) const
{
	FBTCompositeMemory* NodeMemory = GetNodeMemory<FBTCompositeMemory>(SearchData);
	if (Children.Num() == 0)
	{
		return BTSpecialChild::ReturnToParent;
	}
	int32 ChildIdx = GetNextChild(SearchData, NodeMemory->CurrentChild, LastResult);
	while (Children.IsValidIndex(ChildIdx))
	{
		if (DoDecoratorsAllowExecution(SearchData.OwnerComp, SearchData.OwnerComp.GetActiveInstanceIdx(), ChildIdx))
		{
			OnChildActivation(SearchData, ChildIdx);
			return ChildIdx;
		}
		LastResult = EBTNodeResult::Failed;
		NotifyDecoratorsOnFailedActivation(SearchData, ChildIdx, LastResult);
		ChildIdx = GetNextChild(SearchData, ChildIdx, LastResult);
	}
	return BTSpecialChild::ReturnToParent;
}

int32 UBTCompositeNode::GetNextChild(FBehaviorTreeSearchData& SearchData, int32 LastChildIdx, EBTNodeResult::Type LastResult) const
{
	FBTCompositeMemory* NodeMemory = GetNodeMemory<FBTCompositeMemory>(SearchData);
	const uint16 ActiveInstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	// A search restarted from a decorator enters the branch that holds its start.
	if (LastChildIdx == BTSpecialChild::NotInitialized && SearchData.SearchStart.IsSet() &&
		FBTNodeIndex(ActiveInstanceIdx, GetExecutionIndex()).TakesPriorityOver(SearchData.SearchStart))
	{
		return GetMatchingChildIndex(ActiveInstanceIdx, SearchData.SearchStart);
	}
	if (NodeMemory->OverrideChild != BTSpecialChild::NotInitialized)
	{
		const int32 Override = NodeMemory->OverrideChild;
		NodeMemory->OverrideChild = BTSpecialChild::NotInitialized;
		return Override;
	}
	return GetNextChildHandler(SearchData, LastChildIdx, LastResult);
}

int32 UBTCompositeNode::GetNextChildHandler(FBehaviorTreeSearchData& /*SearchData*/, int32 /*PrevChild*/, EBTNodeResult::Type /*LastResult*/) const
{
	return BTSpecialChild::ReturnToParent;
}

int32 UBTCompositeNode::GetMatchingChildIndex(int32 ActiveInstanceIdx, const FBTNodeIndex& NodeIdx) const
{
	const int32 OutsideRange = BTSpecialChild::ReturnToParent;
	const int32 UnlimitedRange = Children.Num() - 1;
	if (ActiveInstanceIdx == NodeIdx.InstanceIndex)
	{
		if (GetExecutionIndex() > NodeIdx.ExecutionIndex)
		{
			return OutsideRange;
		}
		for (int32 ChildIndex = 0; ChildIndex < Children.Num(); ++ChildIndex)
		{
			const uint16 FirstIndexInBranch = GetChildExecutionIndex(ChildIndex, EBTChildIndex::FirstNode);
			if (FirstIndexInBranch > NodeIdx.ExecutionIndex)
			{
				return ChildIndex > 0 ? ChildIndex - 1 : 0;
			}
		}
		return UnlimitedRange;
	}
	// The start lies in an instance higher on the stack: every child is in range; lower: none is.
	return ActiveInstanceIdx > NodeIdx.InstanceIndex ? UnlimitedRange : OutsideRange;
}

void UBTCompositeNode::OnNodeActivation(FBehaviorTreeSearchData& SearchData) const
{
	FBTCompositeMemory* NodeMemory = GetNodeMemory<FBTCompositeMemory>(SearchData);
	NodeMemory->CurrentChild = BTSpecialChild::NotInitialized;
	NodeMemory->OverrideChild = BTSpecialChild::NotInitialized;
	const uint16 InstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	for (UBTService* Service : Services)
	{
		SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Service, InstanceIdx, EBTNodeUpdateMode::Add));
		Service->NotifyParentActivation(SearchData);
	}
}

void UBTCompositeNode::OnNodeDeactivation(FBehaviorTreeSearchData& SearchData, EBTNodeResult::Type& /*NodeResult*/) const
{
	const uint16 InstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	for (UBTService* Service : Services)
	{
		SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Service, InstanceIdx, EBTNodeUpdateMode::Remove));
	}
}

void UBTCompositeNode::OnNodeRestart(FBehaviorTreeSearchData& SearchData) const
{
	FBTCompositeMemory* NodeMemory = GetNodeMemory<FBTCompositeMemory>(SearchData);
	NodeMemory->CurrentChild = BTSpecialChild::NotInitialized;
	NodeMemory->OverrideChild = BTSpecialChild::NotInitialized;
}

void UBTCompositeNode::OnChildActivation(FBehaviorTreeSearchData& SearchData, int32 ChildIndex) const
{
	NotifyDecoratorsOnActivation(SearchData, ChildIndex);
	const FBTCompositeChild& Child = Children[ChildIndex];
	if (Child.ChildTask != nullptr)
	{
		// A task's services become relevant when it starts, not in the search.
		for (UBTService* Service : Child.ChildTask->Services)
		{
			Service->NotifyParentActivation(SearchData);
		}
	}
	else if (Child.ChildComposite != nullptr)
	{
		Child.ChildComposite->OnNodeActivation(SearchData);
	}
	GetNodeMemory<FBTCompositeMemory>(SearchData)->CurrentChild = int8(ChildIndex);
}

void UBTCompositeNode::OnChildDeactivation(FBehaviorTreeSearchData& SearchData, const UBTNode& ChildNode, EBTNodeResult::Type& NodeResult) const
{
	const int32 ChildIndex = GetChildIndex(SearchData, ChildNode);
	if (Children.IsValidIndex(ChildIndex))
	{
		OnChildDeactivation(SearchData, ChildIndex, NodeResult);
	}
}

void UBTCompositeNode::OnChildDeactivation(FBehaviorTreeSearchData& SearchData, int32 ChildIndex, EBTNodeResult::Type& NodeResult) const
{
	const FBTCompositeChild& Child = Children[ChildIndex];
	const uint16 InstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	if (Child.ChildTask != nullptr)
	{
		for (UBTService* Service : Child.ChildTask->Services)
		{
			SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Service, InstanceIdx, EBTNodeUpdateMode::Remove));
		}
	}
	else if (Child.ChildComposite != nullptr)
	{
		Child.ChildComposite->OnNodeDeactivation(SearchData, NodeResult);
	}
	NotifyDecoratorsOnDeactivation(SearchData, ChildIndex, NodeResult);
}

void UBTCompositeNode::NotifyDecoratorsOnActivation(FBehaviorTreeSearchData& SearchData, int32 ChildIdx) const
{
	const uint16 InstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	for (UBTDecorator* Decorator : Children[ChildIdx].Decorators)
	{
		Decorator->WrappedOnNodeActivation(SearchData);
		switch (Decorator->GetFlowAbortMode())
		{
		case EBTFlowAbortMode::LowerPriority:
			// Watching for a chance to enter is over: the branch runs.
			SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Decorator, InstanceIdx, EBTNodeUpdateMode::Remove));
			break;
		case EBTFlowAbortMode::Self:
		case EBTFlowAbortMode::Both:
			SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Decorator, InstanceIdx, EBTNodeUpdateMode::Add));
			break;
		default:
			break;
		}
	}
}

void UBTCompositeNode::NotifyDecoratorsOnDeactivation(FBehaviorTreeSearchData& SearchData, int32 ChildIdx, EBTNodeResult::Type& NodeResult) const
{
	const uint16 InstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	for (UBTDecorator* Decorator : Children[ChildIdx].Decorators)
	{
		if (NodeResult == EBTNodeResult::Aborted)
		{
			// Aborted branches lose their observers through the deactivation of the whole range.
			Decorator->WrappedOnNodeDeactivation(SearchData, NodeResult);
			continue;
		}
		Decorator->WrappedOnNodeProcessed(SearchData, NodeResult);
		Decorator->WrappedOnNodeDeactivation(SearchData, NodeResult);
		if (Decorator->GetFlowAbortMode() == EBTFlowAbortMode::Self)
		{
			SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Decorator, InstanceIdx, EBTNodeUpdateMode::Remove));
		}
		else if (Decorator->GetFlowAbortMode() == EBTFlowAbortMode::LowerPriority)
		{
			// Left behind: it may pull the tree back into its branch.
			SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Decorator, InstanceIdx, EBTNodeUpdateMode::Add));
		}
	}
}

void UBTCompositeNode::NotifyDecoratorsOnFailedActivation(FBehaviorTreeSearchData& SearchData, int32 ChildIdx, EBTNodeResult::Type& /*NodeResult*/) const
{
	const uint16 InstanceIdx = uint16(SearchData.OwnerComp.GetActiveInstanceIdx());
	for (UBTDecorator* Decorator : Children[ChildIdx].Decorators)
	{
		const EBTFlowAbortMode::Type Mode = Decorator->GetFlowAbortMode();
		if (Mode == EBTFlowAbortMode::LowerPriority || Mode == EBTFlowAbortMode::Both)
		{
			SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(Decorator, InstanceIdx, EBTNodeUpdateMode::Add));
		}
	}
}
