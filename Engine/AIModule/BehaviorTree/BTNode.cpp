#include "BehaviorTree/BTNode.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BTCompositeNode.h"

namespace BTNodePrivate
{
// "BTTask_Wait" -> "Wait": the class name without its node-kind prefix.
FString ShortTypeName(const UObject* Node)
{
	FString Name = Node->GetClass()->GetName();
	if (Name.EndsWith(TEXT("_C")))
	{
		Name = Name.LeftChop(2);
	}
	int32 Underscore = INDEX_NONE;
	if (Name.FindChar(TEXT('_'), Underscore))
	{
		return Name.Mid(Underscore + 1);
	}
	return Name;
}
}

UBTNode::UBTNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bCreateNodeInstance = false;
	bIsInstanced = false;
}

UWorld* UBTNode::GetWorld() const
{
	// Copies live in their tree component; the asset's nodes have no world of their own.
	if (const UBehaviorTreeComponent* OwnerComp = Cast<UBehaviorTreeComponent>(GetOuter()))
	{
		return OwnerComp->GetWorld();
	}
	return nullptr;
}

void UBTNode::InitializeFromAsset(UBehaviorTree& Asset)
{
	TreeAsset = &Asset;
}

uint32 UBTNode::GetSpecialMemorySize() const
{
	return bCreateNodeInstance ? sizeof(FBTInstancedNodeMemory) : 0;
}

void UBTNode::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTMemoryInit /*InitType*/) const
{
}

void UBTNode::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTMemoryClear /*CleanupType*/) const
{
}

FString UBTNode::GetStaticDescription() const
{
	return BTNodePrivate::ShortTypeName(this);
}

FString UBTNode::GetNodeName() const
{
	return NodeName.Len() > 0 ? NodeName : BTNodePrivate::ShortTypeName(this);
}

void UBTNode::InitializeNode(UBTCompositeNode* InParentNode, uint16 InExecutionIndex, uint32 InMemoryOffset, uint8 InTreeDepth)
{
	ParentNode = InParentNode;
	ExecutionIndex = InExecutionIndex;
	MemoryOffset = InMemoryOffset;
	TreeDepth = InTreeDepth;
}

void UBTNode::InitializeInSubtree(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32& NextInstancedIndex, EBTMemoryInit InitType) const
{
	if (!bCreateNodeInstance)
	{
		InitializeMemory(OwnerComp, NodeMemory, InitType);
		return;
	}

	FBTInstancedNodeMemory* SpecialMemory = GetSpecialNodeMemory<FBTInstancedNodeMemory>(NodeMemory);
	FBehaviorTreeInstance& Instance = OwnerComp.InstanceStack[OwnerComp.GetActiveInstanceIdx()];
	// A copy of this node with its edited values; it runs in place of the asset's node.
	UBTNode* Copy = DuplicateObject<UBTNode>(this, &OwnerComp);
	Copy->InitializeNode(ParentNode, ExecutionIndex, MemoryOffset, TreeDepth);
	Copy->bIsInstanced = true;
	Copy->TemplateNode = this;
	OwnerComp.NodeInstanceObjects.Add(Copy);
	if (SpecialMemory != nullptr)
	{
		SpecialMemory->NodeIdx = Instance.NodeInstances.Num();
	}
	Instance.NodeInstances.Add(Copy);
	++NextInstancedIndex;
	if (TreeAsset != nullptr)
	{
		Copy->InitializeFromAsset(*TreeAsset);
	}
	Copy->InitializeMemory(OwnerComp, NodeMemory, InitType);
	Copy->OnInstanceCreated(OwnerComp);
}

void UBTNode::CleanupInSubtree(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const
{
	const UBTNode* NodeOb = bCreateNodeInstance ? GetNodeInstance(OwnerComp, NodeMemory) : this;
	if (NodeOb != nullptr)
	{
		NodeOb->CleanupMemory(OwnerComp, NodeMemory, CleanupType);
		if (bCreateNodeInstance)
		{
			const_cast<UBTNode*>(NodeOb)->OnInstanceDestroyed(OwnerComp);
		}
	}
}

UBTNode* UBTNode::GetNodeInstance(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	if (!bCreateNodeInstance)
	{
		return const_cast<UBTNode*>(this);
	}
	const FBTInstancedNodeMemory* SpecialMemory = GetSpecialNodeMemory<FBTInstancedNodeMemory>(NodeMemory);
	// The instance is the one whose block holds NodeMemory (a tree may run twice on the stack).
	for (const FBehaviorTreeInstance& Instance : OwnerComp.InstanceStack)
	{
		const uint8* Block = Instance.GetInstanceMemory();
		if (Block != nullptr && NodeMemory >= Block && NodeMemory <= Block + Instance.GetMemorySize())
		{
			return Instance.NodeInstances.IsValidIndex(SpecialMemory->NodeIdx) ? Instance.NodeInstances[SpecialMemory->NodeIdx] : nullptr;
		}
	}
	return nullptr;
}

UBTNode* UBTNode::GetNodeInstance(FBehaviorTreeSearchData& SearchData) const
{
	return GetNodeInstance(SearchData.OwnerComp, GetNodeMemoryInSearch(SearchData));
}

uint8* UBTNode::GetNodeMemoryInSearch(FBehaviorTreeSearchData& SearchData) const
{
	const UBehaviorTreeComponent& OwnerComp = SearchData.OwnerComp;
	return OwnerComp.InstanceStack[OwnerComp.GetActiveInstanceIdx()].GetInstanceMemory() + MemoryOffset;
}
