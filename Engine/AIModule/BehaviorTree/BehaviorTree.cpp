/*
 * Turns the node graph of a tree asset into a flat list in execution order and gives each node its
 * index, depth and memory offset. LoadTree first drops empty children, then collects the nodes
 * recursively, places them in one pass, computes the range each composite covers, and lets the
 * nodes initialize last. The result is kept, failure included, and all instances of the asset
 * share the layout.
 */
#include "BehaviorTree/BehaviorTree.h"

#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"

// One entry of the flat list; its position in the list becomes the node's execution index.
struct UBehaviorTree::FNodePlacement
{
	UBTNode* Node = nullptr;
	UBTCompositeNode* Parent = nullptr;
	uint8 Depth = 0;
	// For decorators: the child of Parent they gate.
	int32 ChildIndex = -1;
};

UBehaviorTree::UBehaviorTree(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// Appends a whole branch depth first. For a root with one service and two tasks, the first behind
// a decorator, the order is root 0, service 1, decorator 2, task 3, task 4. A task's services get
// the composite as parent and the task's own depth.
void UBehaviorTree::CollectNodes(UBTCompositeNode* Composite, UBTCompositeNode* Parent, uint8 Depth, TArray<FNodePlacement>& OutNodes)
{
	// Execution order: the composite, its services, then per child its decorators, a task's
	// services and the child itself.
	OutNodes.Add({Composite, Parent, Depth, -1});
	for (UBTService* Service : Composite->Services)
	{
		if (Service != nullptr)
		{
			OutNodes.Add({Service, Composite, uint8(Depth + 1), -1});
		}
	}
	for (int32 ChildIndex = 0; ChildIndex < Composite->Children.Num(); ++ChildIndex)
	{
		FBTCompositeChild& Child = Composite->Children[ChildIndex];
		Child.Decorators.RemoveAll([](const TObjectPtr<UBTDecorator>& Decorator) { return Decorator == nullptr; });
		for (UBTDecorator* Decorator : Child.Decorators)
		{
			OutNodes.Add({Decorator, Composite, uint8(Depth + 1), ChildIndex});
		}
		if (Child.ChildComposite != nullptr)
		{
			CollectNodes(Child.ChildComposite, Composite, uint8(Depth + 1), OutNodes);
		}
		else if (Child.ChildTask != nullptr)
		{
			Child.ChildTask->Services.RemoveAll([](const TObjectPtr<UBTService>& Service) { return Service == nullptr; });
			for (UBTService* Service : Child.ChildTask->Services)
			{
				OutNodes.Add({Service, Composite, uint8(Depth + 1), -1});
			}
			OutNodes.Add({Child.ChildTask, Composite, uint8(Depth + 1), -1});
		}
	}
}

bool UBehaviorTree::LoadTree()
{
	// The first outcome is final: a tree that failed once returns false on later calls without
	// being laid out again.
	if (bLoaded)
	{
		return bLoadedValid;
	}
	bLoaded = true;
	bLoadedValid = false;
	if (RootNode == nullptr)
	{
		LoadError = FString::Printf(TEXT("%s has no root node"), *GetPathName());
		return false;
	}
	// Children without a node (dropped while loading) would break the indices.
	TArray<UBTCompositeNode*> Pending = {RootNode};
	while (Pending.Num() > 0)
	{
		UBTCompositeNode* Composite = Pending.Pop();
		Composite->Children.RemoveAll([](const FBTCompositeChild& Child) { return Child.ChildComposite == nullptr && Child.ChildTask == nullptr; });
		for (const FBTCompositeChild& Child : Composite->Children)
		{
			if (Child.ChildComposite != nullptr)
			{
				Pending.Add(Child.ChildComposite);
			}
		}
	}

	TArray<FNodePlacement> Nodes;
	CollectNodes(RootNode, nullptr, 0, Nodes);
	if (Nodes.Num() >= int32(MAX_uint16))
	{
		LoadError = FString::Printf(TEXT("%s has %d nodes, more than a tree may hold"), *GetPathName(), Nodes.Num());
		return false;
	}

	uint32 Offset = 0;
	for (int32 Index = 0; Index < Nodes.Num(); ++Index)
	{
		const FNodePlacement& Placement = Nodes[Index];
		const uint32 NodeSize = Placement.Node->GetInstanceMemorySize();
		if (NodeSize > UBTNode::MaxNodeMemorySize)
		{
			LoadError = FString::Printf(TEXT("%s: node %s asks for %u bytes of memory, more than %u"), *GetPathName(), *Placement.Node->GetNodeName(), NodeSize,
				UBTNode::MaxNodeMemorySize);
			return false;
		}
		// Special memory sits just before the node's own, so the offset moves past it first. From
		// 0, a node with 4 special and 20 own bytes gets offset 16 (4 rounded to 16), and the next
		// node starts at 48 (16 plus 32).
		Offset += UBTNode::GetAlignedMemorySize(Placement.Node->GetSpecialMemorySize());
		Placement.Node->InitializeNode(Placement.Parent, uint16(Index), Offset, Placement.Depth);
		Placement.Node->SetTreeAsset(this);
		if (UBTAuxiliaryNode* AuxNode = Cast<UBTAuxiliaryNode>(Placement.Node))
		{
			AuxNode->InitializeParentLink(Placement.ChildIndex);
		}
		Offset += UBTNode::GetAlignedMemorySize(NodeSize);
	}
	InstanceMemorySize = Offset;

	// Each composite's range ends where the next node outside it starts.
	ExecutionOrder.Reset(Nodes.Num());
	for (const FNodePlacement& Placement : Nodes)
	{
		ExecutionOrder.Add(Placement.Node);
	}
	for (int32 Index = 0; Index < Nodes.Num(); ++Index)
	{
		if (UBTCompositeNode* Composite = Cast<UBTCompositeNode>(Nodes[Index].Node))
		{
			int32 Last = Index;
			// Descendants follow their composite directly and are deeper. With depths 0, 1, 1, 2,
			// 1 the composite at index 2 ends at 3, since index 4 is back at its own depth.
			while (Last + 1 < Nodes.Num() && Nodes[Last + 1].Depth > Nodes[Index].Depth)
			{
				++Last;
			}
			Composite->InitializeComposite(uint16(Last));
		}
	}

	if (BlackboardAsset != nullptr)
	{
		// Must come before the nodes initialize, as they resolve their key selectors against this
		// blackboard.
		BlackboardAsset->UpdateParentKeys();
	}
	for (UBTNode* Node : ExecutionOrder)
	{
		Node->InitializeFromAsset(*this);
	}
	bLoadedValid = true;
	return true;
}
