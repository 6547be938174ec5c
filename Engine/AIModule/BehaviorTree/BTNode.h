#pragma once

// UBTNode: a node of a behaviour tree asset. Nodes belong to the asset and are shared by every
// AI running it, so per-AI state lives in node memory: each running tree instance owns one block
// with every node's bytes. A node that asks for bCreateNodeInstance is duplicated per instance
// instead, and its calls go to the copy.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "UObject/Object.h"

#include "BTNode.generated.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBTCompositeNode;
class UWorld;
struct FBehaviorTreeInstance;

namespace EBTDescriptionVerbosity
{
enum Type
{
	Basic,
	Detailed
};
}

// Special memory of an instanced node: which copy of the instance it is.
struct FBTInstancedNodeMemory
{
	int32 NodeIdx = INDEX_NONE;
};

UCLASS(Abstract)
class UBTNode : public UObject
{
	GENERATED_BODY()

public:
	// The largest node memory a node may ask for; a tree with a larger node does not start.
	static constexpr uint32 MaxNodeMemorySize = 64 * 1024;

	UBTNode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UWorld* GetWorld() const override;

	// Once per node when its asset is first run (and once per copy of an instanced node):
	// resolve key selectors against the asset's blackboard here.
	virtual void InitializeFromAsset(UBehaviorTree& Asset);

	// Bytes of node memory each running instance keeps for this node.
	virtual uint32 GetInstanceMemorySize() const { return 0; }
	// Bytes the tree itself keeps just before the node memory (tick timers, the copy's index).
	virtual uint32 GetSpecialMemorySize() const;
	// Called when an instance starts and ends; the block starts zeroed.
	virtual void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const;
	virtual void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const;

	// A copy of an instanced node was made for OwnerComp, or is going away.
	virtual void OnInstanceCreated(UBehaviorTreeComponent& /*OwnerComp*/) {}
	virtual void OnInstanceDestroyed(UBehaviorTreeComponent& /*OwnerComp*/) {}

	virtual FString GetStaticDescription() const;
	virtual void DescribeRuntimeValues(const UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTDescriptionVerbosity::Type /*Verbosity*/, TArray<FString>& /*Values*/) const {}
	// NodeName, else the class name without its node-kind prefix.
	FString GetNodeName() const;

	// Where this node sits in its asset (set when the asset is first run).
	void InitializeNode(UBTCompositeNode* InParentNode, uint16 InExecutionIndex, uint32 InMemoryOffset, uint8 InTreeDepth);
	// Sets up this node's memory (and its copy, when instanced) for a starting instance.
	void InitializeInSubtree(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, int32& NextInstancedIndex, EBTMemoryInit InitType) const;
	void CleanupInSubtree(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const;

	// The copy that runs for this instance (this node when not instanced).
	UBTNode* GetNodeInstance(const UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	UBTNode* GetNodeInstance(FBehaviorTreeSearchData& SearchData) const;

	template<typename T>
	T* GetNodeMemory(const FBehaviorTreeInstance& BTInstance) const
	{
		return reinterpret_cast<T*>(BTInstance.GetInstanceMemory() + MemoryOffset);
	}
	// The memory of this node in the instance the search is in.
	template<typename T>
	T* GetNodeMemory(FBehaviorTreeSearchData& SearchData) const
	{
		return reinterpret_cast<T*>(GetNodeMemoryInSearch(SearchData));
	}
	uint8* GetNodeMemoryInSearch(FBehaviorTreeSearchData& SearchData) const;
	template<typename T>
	T* GetSpecialNodeMemory(uint8* NodeMemory) const
	{
		const uint32 SpecialSize = GetSpecialMemorySize();
		return SpecialSize > 0 ? reinterpret_cast<T*>(NodeMemory - GetAlignedMemorySize(SpecialSize)) : nullptr;
	}

	UBTCompositeNode* GetParentNode() const { return ParentNode; }
	uint16 GetExecutionIndex() const { return ExecutionIndex; }
	uint32 GetMemoryOffset() const { return MemoryOffset; }
	uint8 GetTreeDepth() const { return TreeDepth; }
	UBehaviorTree* GetTreeAsset() const { return TreeAsset; }
	// A copy made for one tree instance.
	bool IsInstanced() const { return bIsInstanced; }
	// Copies of this node run in place of it.
	bool HasInstance() const { return bCreateNodeInstance; }
	// The asset's node a copy was made from (itself when not a copy).
	const UBTNode* GetTemplateNode() const { return TemplateNode != nullptr ? TemplateNode : this; }
	void SetTreeAsset(UBehaviorTree* InTreeAsset) { TreeAsset = InTreeAsset; }

	// Node memory starts on this boundary.
	static constexpr uint32 MemoryAlignment = 16;
	static uint32 GetAlignedMemorySize(uint32 Size) { return (Size + MemoryAlignment - 1) & ~(MemoryAlignment - 1); }

	UPROPERTY(EditAnywhere, Category = "Description")
	FString NodeName;

protected:
	// One copy of this node per running instance.
	uint8 bCreateNodeInstance : 1;
	uint8 bIsInstanced : 1;

	UPROPERTY(Transient)
	TObjectPtr<UBehaviorTree> TreeAsset;

	UPROPERTY(Transient)
	TObjectPtr<UBTCompositeNode> ParentNode;

	const UBTNode* TemplateNode = nullptr;
	uint16 ExecutionIndex = 0;
	uint32 MemoryOffset = 0;
	uint8 TreeDepth = 0;
};
