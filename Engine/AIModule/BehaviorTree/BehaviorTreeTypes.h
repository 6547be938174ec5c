#pragma once

// Small types the behaviour tree shares: node results, abort modes, execution modes, node
// indices (which node of which running instance) and the search's list of aux-node changes.

#include "CoreMinimal.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType.h"
#include "UObject/ObjectMacros.h"

#include "BehaviorTreeTypes.generated.h"

class UBehaviorTree;
class UBTAuxiliaryNode;
class UBTCompositeNode;
class UBTNode;
class UBTTaskNode;
class UBehaviorTreeComponent;

DECLARE_LOG_CATEGORY_EXTERN(LogBehaviorTree, Log, All);
// The object's name for messages ("None" for null).
FString GetAIObjectName(const UObject* Object);
DECLARE_LOG_CATEGORY_EXTERN(LogBlackboard, Log, All);

UENUM(BlueprintType)
namespace EBTNodeResult
{
enum Type
{
	Succeeded,
	Failed,
	Aborted,
	InProgress
};
}

// What a decorator's observer aborts when its condition changes.
UENUM()
namespace EBTFlowAbortMode
{
enum Type
{
	None UMETA(DisplayName = "Nothing"),
	LowerPriority UMETA(DisplayName = "Lower Priority"),
	Self UMETA(DisplayName = "Self"),
	Both UMETA(DisplayName = "Both")
};
}

namespace EBTExecutionMode
{
enum Type
{
	SingleRun,
	Looped
};
}

namespace EBTStopMode
{
enum Type
{
	// Waits for tasks that abort latently.
	Safe,
	// Ends everything at once.
	Forced
};
}

// When a blackboard decorator asks the tree to look again.
UENUM()
namespace EBTBlackboardRestart
{
enum Type
{
	// Every change of the key's value.
	ValueChange UMETA(DisplayName = "On Value Change"),
	// Only when the condition's result changes.
	ResultChange UMETA(DisplayName = "On Result Change")
};
}

enum class EBTDecoratorAbortRequest : uint8
{
	// Request only when the result changes.
	ConditionResultChanged,
	// Also restart the running branch while the condition passes.
	ConditionPassing
};

enum class EBTMemoryInit : uint8
{
	Initialize,
	RestoreSubtree
};

enum class EBTMemoryClear : uint8
{
	Destroy,
	StoreSubtree
};

namespace BTSpecialChild
{
inline constexpr int32 NotInitialized = -1;
inline constexpr int32 ReturnToParent = -2;
}

// A node of a running instance: instances lower in the stack and lower execution indices come first.
struct FBTNodeIndex
{
	uint16 InstanceIndex = MAX_uint16;
	uint16 ExecutionIndex = MAX_uint16;

	FBTNodeIndex() = default;
	FBTNodeIndex(uint16 InInstanceIndex, uint16 InExecutionIndex)
		: InstanceIndex(InInstanceIndex)
		, ExecutionIndex(InExecutionIndex)
	{
	}

	bool TakesPriorityOver(const FBTNodeIndex& Other) const
	{
		if (InstanceIndex != Other.InstanceIndex)
		{
			return InstanceIndex < Other.InstanceIndex;
		}
		return ExecutionIndex < Other.ExecutionIndex;
	}
	bool IsSet() const { return InstanceIndex < MAX_uint16; }
	bool operator==(const FBTNodeIndex& Other) const { return InstanceIndex == Other.InstanceIndex && ExecutionIndex == Other.ExecutionIndex; }
};

enum class EBTNodeUpdateMode : uint8
{
	Add,
	Remove
};

// One aux node to make relevant or to drop when the search is applied.
struct FBehaviorTreeSearchUpdate
{
	UBTAuxiliaryNode* AuxNode = nullptr;
	uint16 InstanceIndex = 0;
	EBTNodeUpdateMode Mode = EBTNodeUpdateMode::Add;
	// Services are added after the decorators.
	bool bPostUpdate = false;

	FBehaviorTreeSearchUpdate() = default;
	FBehaviorTreeSearchUpdate(UBTAuxiliaryNode* InAuxNode, uint16 InInstanceIndex, EBTNodeUpdateMode InMode)
		: AuxNode(InAuxNode)
		, InstanceIndex(InInstanceIndex)
		, Mode(InMode)
	{
	}
};

// What one search through the tree collects before it is applied.
struct FBehaviorTreeSearchData
{
	UBehaviorTreeComponent& OwnerComp;
	TArray<FBehaviorTreeSearchUpdate> PendingUpdates;
	FBTNodeIndex SearchStart;
	FBTNodeIndex SearchEnd;
	// Requests from inside the branch being aborted are dropped while this is set.
	bool bFilterOutRequestFromDeactivatedBranch = false;
	FBTNodeIndex DeactivatedBranchStart;
	FBTNodeIndex DeactivatedBranchEnd;

	explicit FBehaviorTreeSearchData(UBehaviorTreeComponent& InOwnerComp)
		: OwnerComp(InOwnerComp)
	{
	}

	// Adds Update unless it repeats one already listed; an add and a remove of the same node cancel.
	void AddUniqueUpdate(const FBehaviorTreeSearchUpdate& Update);
	void Reset();
};

// What the instance's active node is doing.
namespace EBTActiveNode
{
enum Type
{
	Composite,
	ActiveTask,
	// Its abort returned InProgress: the tree waits for FinishLatentAbort.
	AbortingTask,
	InactiveTask
};
}

namespace EBTTaskStatus
{
enum Type
{
	Active,
	Aborting,
	Inactive
};
}

// One running tree on a component's stack (the main tree, or a subtree a task pushed): its
// node memory, the copies of its instanced nodes, and the aux nodes relevant now.
struct FBehaviorTreeInstance
{
	UBehaviorTree* TreeAsset = nullptr;
	UBTCompositeNode* RootNode = nullptr;
	UBTNode* ActiveNode = nullptr;
	EBTActiveNode::Type ActiveNodeType = EBTActiveNode::Composite;
	// In the order they became relevant.
	TArray<UBTAuxiliaryNode*> ActiveAuxNodes;
	// Copies of the instanced nodes, by the index their memory holds.
	TArray<UBTNode*> NodeInstances;

	FBehaviorTreeInstance() = default;
	FBehaviorTreeInstance(FBehaviorTreeInstance&& Other);
	FBehaviorTreeInstance& operator=(FBehaviorTreeInstance&& Other);
	FBehaviorTreeInstance(const FBehaviorTreeInstance&) = delete;
	FBehaviorTreeInstance& operator=(const FBehaviorTreeInstance&) = delete;
	~FBehaviorTreeInstance();

	// A zeroed block of Size bytes (aligned for any node's memory).
	void AllocateMemory(uint32 Size);
	uint8* GetInstanceMemory() const { return InstanceMemory; }
	uint32 GetMemorySize() const { return MemorySize; }

	bool IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode) const { return ActiveAuxNodes.Contains(const_cast<UBTAuxiliaryNode*>(AuxNode)); }
	void AddToActiveAuxNodes(UBTAuxiliaryNode* AuxNode) { ActiveAuxNodes.AddUnique(AuxNode); }
	void RemoveFromActiveAuxNodes(UBTAuxiliaryNode* AuxNode) { ActiveAuxNodes.Remove(AuxNode); }

private:
	void FreeMemory();

	uint8* InstanceMemory = nullptr;
	uint32 MemorySize = 0;
};
