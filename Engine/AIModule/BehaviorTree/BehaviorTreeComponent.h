#pragma once

// UBehaviorTreeComponent: runs behaviour trees for its AI. The running trees form a stack (the
// main tree and the subtrees its tasks pushed), each with its own node memory. Work happens in
// the component's tick: aux nodes of the active branch tick, then one pending execution request
// is searched and applied (so requests made inside node callbacks apply after them), then the
// active task ticks.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BehaviorTreeTypes.h"
#include "BehaviorTree/BTCompositeNode.h"
#include "BrainComponent.h"
#include "GameplayTagContainer.h"

#include "BehaviorTreeComponent.generated.h"

class UBehaviorTree;
class UBTAuxiliaryNode;
class UBTCompositeNode;
class UBTDecorator;
class UBTNode;
class UBTTaskNode;

UCLASS(ClassGroup = AI)
class UBehaviorTreeComponent : public UBrainComponent
{
	GENERATED_BODY()

public:
	UBehaviorTreeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void BeginDestroy() override;

	// ---- Brain ----

	// Starts DefaultBehaviorTreeAsset (when set).
	void StartLogic() override;
	void RestartLogic() override;
	void StopLogic(const FString& Reason) override;
	void Cleanup() override;
	void PauseLogic(const FString& Reason) override;
	EAILogicResuming::Type ResumeLogic(const FString& Reason) override;
	bool IsRunning() const override;
	bool IsPaused() const override;
	void HandleMessage(const FAIMessage& Message) override;

	// ---- Running trees ----

	// Starts Asset (stopping what runs); the first search runs on the next tick. A tree without
	// a root, with a node asking for too much memory or with a blackboard the component's does
	// not fit does not start: the log says why.
	void StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode = EBTExecutionMode::Looped);
	// Safe waits for a task whose abort is latent; Forced ends everything now. Every relevant
	// aux node ceases to be relevant and the running task is aborted.
	void StopTree(EBTStopMode::Type StopMode = EBTStopMode::Safe);
	// The main tree searches again from its root.
	void RestartTree();

	// Pushes Asset as a subtree of the running task (the run-behaviour tasks do this).
	bool PushInstance(UBehaviorTree& Asset);

	// ---- Execution requests ----

	// Asks for a search on RequestedOn (of instance InstanceIdx) on behalf of RequestedBy, its
	// child RequestedByChildIndex's node: Aborted restarts that child's branch if it takes
	// priority (a lower branch is aborted for it); Succeeded or Failed continues as if the child
	// ended so. Ignored with a warning from a node outside the running instances.
	void RequestExecution(UBTCompositeNode* RequestedOn, int32 InstanceIdx, const UBTNode* RequestedBy, int32 RequestedByChildIndex, EBTNodeResult::Type ContinueWithResult);
	// A decorator's condition may have changed: its abort mode decides what is searched.
	void RequestExecution(const UBTDecorator* RequestedBy);
	// The active task ended with LastResult.
	void RequestExecution(EBTNodeResult::Type LastResult);
	// The aux nodes inside Node's branch stop being relevant (on the next tick).
	void RequestUnregisterAuxNodesInBranch(const UBTCompositeNode* Node);

	// A task ended (from FinishLatentTask or FinishLatentAbort); a warning and nothing else when
	// TaskNode is not running.
	void OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult);

	// ---- Dynamic subtrees ----

	// Run-dynamic tasks with InjectTag run BehaviorAsset from now on; a running one restarts.
	void SetDynamicSubtree(FGameplayTag InjectTag, UBehaviorTree* BehaviorAsset);
	// What SetDynamicSubtree gave InjectTag (null when nothing).
	UBehaviorTree* GetDynamicSubtree(FGameplayTag InjectTag) const;

	// ---- State ----

	UBehaviorTree* GetCurrentTree() const;
	UBehaviorTree* GetRootTree() const;
	// The active node of the top instance (null when nothing runs).
	const UBTNode* GetActiveNode() const;
	int32 GetActiveInstanceIdx() const { return ActiveInstanceIdx; }
	// The instance whose tree holds Node (or its template), INDEX_NONE when none runs it.
	int32 FindInstanceContainingNode(const UBTNode* Node) const;
	// The asset's node Node was copied from.
	const UBTNode* FindTemplateNode(const UBTNode* Node) const;
	// The active node lies in Node's branch (ChildIndex: a decorator's child, -1 for Node itself).
	bool IsExecutingBranch(const UBTNode* Node, int32 ChildIndex = -1) const;
	bool IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode) const;
	bool IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode, int32 InstanceIdx) const;
	EBTTaskStatus::Type GetTaskStatus(const UBTTaskNode* TaskNode) const;
	uint8* GetNodeMemory(UBTNode* Node, int32 InstanceIdx) const;
	// A task is aborting, or a search waits for one.
	bool IsAbortPending() const;
	bool IsRestartPending() const { return ExecutionRequest.ExecuteNode != nullptr && !ExecutionRequest.bTryNextChild; }

	// Message observers of the running task.
	void RegisterMessageObserver(const UBTTaskNode* TaskNode, FName MessageType, int32 RequestID);
	void UnregisterMessageObserversFrom(const UBTTaskNode* TaskNode);

	// Started by StartLogic.
	UPROPERTY(EditAnywhere, Category = "AI")
	TObjectPtr<UBehaviorTree> DefaultBehaviorTreeAsset;

	// The running instances, the main tree first.
	TArray<FBehaviorTreeInstance> InstanceStack;

	// Copies of instanced nodes (kept alive here).
	UPROPERTY(Transient)
	TArray<TObjectPtr<UBTNode>> NodeInstanceObjects;

protected:
	struct FBTNodeExecutionInfo
	{
		FBTNodeIndex SearchStart;
		FBTNodeIndex SearchEnd;
		UBTCompositeNode* ExecuteNode = nullptr;
		uint16 ExecuteInstanceIdx = 0;
		EBTNodeResult::Type ContinueWithResult = EBTNodeResult::Succeeded;
		bool bTryNextChild = false;
	};

	struct FBTPendingExecutionInfo
	{
		UBTTaskNode* NextTask = nullptr;
		bool bOutOfNodes = false;
		bool bSet = false;
	};

	struct FBTMessageObserver
	{
		const UBTTaskNode* TaskNode = nullptr;
		FName MessageType;
		int32 RequestID = INDEX_NONE;
	};

	// Searches for the next task from the pending request, aborts the running task and applies
	// the result (or waits for a latent abort).
	void ProcessExecutionRequest();
	void ProcessPendingExecution();
	void ProcessPendingUnregister();
	void ProcessMessages();
	// Leaves the active branch up to Node; false when the search cannot go on.
	bool DeactivateUpTo(UBTCompositeNode* Node, uint16 NodeInstanceIdx, EBTNodeResult::Type& NodeResult, int32& OutLastDeactivatedChildIndex);
	void ExecuteTask(UBTTaskNode* TaskNode);
	void AbortCurrentTask();
	void OnTreeFinished();
	// Applies the search's aux-node changes (then ticks the nodes that became relevant).
	void ApplySearchData(UBTNode* NewActiveNode);
	void ApplySearchUpdates(const TArray<FBehaviorTreeSearchUpdate>& Updates, const FBTNodeIndex& NewNodeIndex, bool bPostUpdate);
	void UnregisterAuxNodesUpTo(const FBTNodeIndex& Index);
	void UnregisterAuxNodesInRange(const FBTNodeIndex& FromIndex, const FBTNodeIndex& ToIndex);
	void UpdateAbortingTasks();
	// Asset can run here (laid out, a blackboard that fits); the log says why not.
	bool CanRunTree(UBehaviorTree& Asset);
	void CleanupInstance(int32 InstanceIndex);
	// Remove updates for every aux node of the instance being left.
	void DeactivateInstanceAuxNodes(int32 InstanceIndex);
	void StoreSearchRollback();
	void RollbackSearchChanges();
	// The composite a task-finished request starts from.
	UBTCompositeNode* FindCommonParent(UBTCompositeNode* NodeA, uint16 InstanceIdxA, UBTCompositeNode* NodeB, uint16 InstanceIdxB, uint16& OutInstanceIdx) const;

	FBehaviorTreeSearchData SearchData;
	FBTNodeExecutionInfo ExecutionRequest;
	FBTPendingExecutionInfo PendingExecution;
	TArray<FBTNodeIndex> PendingUnregisterFrom;
	TArray<FBTNodeIndex> PendingUnregisterTo;
	TArray<FBTMessageObserver> MessageObservers;
	TArray<FAIMessage> MessagesToProcess;

	// Rollback copies taken before a search.
	TArray<TArray<FBTCompositeMemory>> RollbackCompositeMemory;
	uint16 RollbackActiveInstanceIdx = 0;

	UPROPERTY(Transient)
	TObjectPtr<UBehaviorTree> StartedTree;

	UPROPERTY(Transient)
	TMap<FGameplayTag, TObjectPtr<UBehaviorTree>> DynamicSubtrees;

	EBTExecutionMode::Type ExecutionMode = EBTExecutionMode::Looped;
	uint16 ActiveInstanceIdx = 0;
	bool bIsRunning = false;
	bool bRequestedFlowUpdate = false;
	bool bWaitingForAbortingTasks = false;
	bool bRequestedStop = false;
	bool bInSearch = false;
	// StopTree asked for inside a search: it runs when the search ends.
	bool bDeferredStop = false;
	EBTStopMode::Type DeferredStopMode = EBTStopMode::Safe;
};
