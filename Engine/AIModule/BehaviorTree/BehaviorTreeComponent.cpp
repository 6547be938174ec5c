/*
 * Runs behaviour trees for one AI as a stack of instances, where a task in a lower instance may
 * push a subtree above it. Callers don't switch tasks directly: they file one execution request,
 * and the tick turns it into a search that picks the next task. The search only queues changes to
 * auxiliary nodes and can be rolled back. Its outcome waits in PendingExecution until the old task
 * has aborted, then the changes are applied, left subtrees are popped and the new task runs.
 * Stopping follows the same rule and may wait for a latent abort.
 */
#include "BehaviorTree/BehaviorTreeComponent.h"

#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardData.h"
#include "BehaviorTree/BTAuxiliaryNode.h"
#include "BehaviorTree/BTDecorator.h"
#include "BehaviorTree/BTService.h"
#include "BehaviorTree/BTTaskNode.h"
#include "BehaviorTree/Tasks/BTTask_RunBehaviorDynamic.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"

#include <cfloat>

namespace BehaviorTreeComponentPrivate
{
FString OwnerName(const UBehaviorTreeComponent& Comp)
{
	return GetAIObjectName(Comp.GetOwner());
}
}

UBehaviorTreeComponent::UBehaviorTreeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, SearchData(*this)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
}

void UBehaviorTreeComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Forced, because a latent abort needs later ticks to finish and the component is leaving
	// play.
	StopTree(EBTStopMode::Forced);
	Super::EndPlay(EndPlayReason);
}

void UBehaviorTreeComponent::BeginDestroy()
{
	// Nodes may be gone already: drop the memory without calling them.
	InstanceStack.Reset();
	bIsRunning = false;
	Super::BeginDestroy();
}

// ---- Brain ----

void UBehaviorTreeComponent::StartLogic()
{
	// IsRunning is false while paused, so a call on a paused tree goes on to StartTree, which ends
	// the old run by force first.
	if (IsRunning())
	{
		return;
	}
	if (DefaultBehaviorTreeAsset != nullptr)
	{
		StartTree(*DefaultBehaviorTreeAsset, EBTExecutionMode::Looped);
	}
}

void UBehaviorTreeComponent::RestartLogic()
{
	RestartTree();
}

void UBehaviorTreeComponent::StopLogic(const FString& Reason)
{
	UE_LOG(LogBehaviorTree, Verbose, TEXT("%s: stopping the tree (%s)"), *BehaviorTreeComponentPrivate::OwnerName(*this), *Reason);
	// A safe stop may return with the tree still running, when the active task needs time to
	// abort. Cleanup, by contrast, forces the end.
	StopTree(EBTStopMode::Safe);
}

void UBehaviorTreeComponent::Cleanup()
{
	StopTree(EBTStopMode::Forced);
}

void UBehaviorTreeComponent::PauseLogic(const FString& Reason)
{
	UE_LOG(LogBehaviorTree, Verbose, TEXT("%s: paused (%s)"), *BehaviorTreeComponentPrivate::OwnerName(*this), *Reason);
	// Only the tick looks at this flag before doing work. The stack, the active task and waiting
	// requests stay as they are, and new requests and messages are still recorded.
	bIsPaused = true;
}

EAILogicResuming::Type UBehaviorTreeComponent::ResumeLogic(const FString& Reason)
{
	Super::ResumeLogic(Reason);
	if (!bIsRunning)
	{
		return EAILogicResuming::RestartedInstead;
	}
	// Requests filed or searches left waiting during the pause need the flag set again, or the
	// tick would not look at them.
	if (ExecutionRequest.ExecuteNode != nullptr || PendingExecution.bSet)
	{
		bRequestedFlowUpdate = true;
	}
	return EAILogicResuming::Continue;
}

bool UBehaviorTreeComponent::IsRunning() const
{
	return !bIsPaused && bIsRunning && InstanceStack.Num() > 0;
}

bool UBehaviorTreeComponent::IsPaused() const
{
	return bIsPaused;
}

void UBehaviorTreeComponent::HandleMessage(const FAIMessage& Message)
{
	// Delivered in the next tick, so a task never finishes inside the call that sent it.
	if (bIsRunning)
	{
		MessagesToProcess.Add(Message);
	}
}

void UBehaviorTreeComponent::RegisterMessageObserver(const UBTTaskNode* TaskNode, FName MessageType, int32 RequestID)
{
	if (TaskNode != nullptr)
	{
		// Observers are not checked for duplicates: a task that registers twice for a message can
		// receive it twice, as long as it is still running after the first delivery.
		MessageObservers.Add({TaskNode, MessageType, RequestID});
	}
}

void UBehaviorTreeComponent::UnregisterMessageObserversFrom(const UBTTaskNode* TaskNode)
{
	// A null task removes nothing, because RegisterMessageObserver refuses null. CleanupInstance
	// relies on this when it passes the failed cast of a node that is not a task.
	MessageObservers.RemoveAll([TaskNode](const FBTMessageObserver& Observer) { return Observer.TaskNode == TaskNode; });
}

void UBehaviorTreeComponent::ProcessMessages()
{
	if (MessagesToProcess.Num() == 0)
	{
		return;
	}
	// The queue is moved out first, so messages sent by a handler land in the emptied queue and
	// wait for the next tick instead of growing the list being walked.
	TArray<FAIMessage> Messages = MoveTemp(MessagesToProcess);
	MessagesToProcess.Reset();
	for (const FAIMessage& Message : Messages)
	{
		// Observers may go while a task handles its message.
		const TArray<FBTMessageObserver> Observers = MessageObservers;
		for (const FBTMessageObserver& Observer : Observers)
		{
			// An observer with INDEX_NONE hears every request of its message type. One registered
			// for 7 hears request 7 and skips 8.
			if (Observer.MessageType != Message.MessageName || (Observer.RequestID != INDEX_NONE && uint32(Observer.RequestID) != Message.RequestID))
			{
				continue;
			}
			const int32 InstanceIdx = FindInstanceContainingNode(Observer.TaskNode);
			// The observer list is a copy and may name a task that has just finished, or whose
			// tree has just stopped. Both cases fail here and the message is dropped for that
			// task.
			if (InstanceStack.IsValidIndex(InstanceIdx) && GetTaskStatus(Observer.TaskNode) != EBTTaskStatus::Inactive)
			{
				UBTTaskNode* Task = const_cast<UBTTaskNode*>(Observer.TaskNode);
				Task->WrappedReceivedMessage(*this, Task->GetNodeMemory<uint8>(InstanceStack[InstanceIdx]), Message.MessageName, int32(Message.RequestID), Message.bSuccess);
			}
		}
	}
}

// ---- Ticking ----

void UBehaviorTreeComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!bIsRunning || bIsPaused || InstanceStack.Num() == 0)
	{
		return;
	}
	ProcessMessages();
	// A message handler may have stopped the tree.
	if (!bIsRunning)
	{
		return;
	}

	// Aux nodes first: their requests join this tick's search.
	float NextNeededDeltaTime = FLT_MAX;
	// Both loops use indices and read the arrays again at each step, because a ticking node may
	// run code that changes the stack or the active list. References are taken fresh for one call
	// only.
	for (int32 InstanceIndex = 0; InstanceIndex < InstanceStack.Num(); ++InstanceIndex)
	{
		for (int32 AuxIndex = 0; AuxIndex < InstanceStack[InstanceIndex].ActiveAuxNodes.Num(); ++AuxIndex)
		{
			const FBehaviorTreeInstance& Instance = InstanceStack[InstanceIndex];
			const UBTAuxiliaryNode* AuxNode = Instance.ActiveAuxNodes[AuxIndex];
			AuxNode->WrappedTickNode(*this, AuxNode->GetNodeMemory<uint8>(Instance), DeltaTime, NextNeededDeltaTime);
			// The tick may have stopped the tree or removed this instance; nothing is left to walk
			// then.
			if (!bIsRunning || !InstanceStack.IsValidIndex(InstanceIndex))
			{
				return;
			}
		}
	}

	// Queued removals go before the search, so that it starts from the reduced set of active
	// nodes.
	ProcessPendingUnregister();
	if (bRequestedFlowUpdate)
	{
		ProcessExecutionRequest();
	}
	if (!bIsRunning || bIsPaused || InstanceStack.Num() == 0)
	{
		return;
	}

	// The top of the stack, not ActiveInstanceIdx: while a search waits for an abort,
	// ActiveInstanceIdx may already point to a lower instance, and the aborting task above still
	// needs its ticks to finish.
	const FBehaviorTreeInstance& Top = InstanceStack.Last();
	if (Top.ActiveNodeType == EBTActiveNode::ActiveTask || Top.ActiveNodeType == EBTActiveNode::AbortingTask)
	{
		if (const UBTTaskNode* Task = Cast<UBTTaskNode>(Top.ActiveNode))
		{
			Task->WrappedTickTask(*this, Task->GetNodeMemory<uint8>(Top), DeltaTime);
		}
	}
}

// ---- Starting and stopping ----

bool UBehaviorTreeComponent::CanRunTree(UBehaviorTree& Asset)
{
	// Runs before the blackboard test and is cheap to repeat, since the asset remembers its first
	// result. StartTree and PushInstance both come through here.
	if (!Asset.LoadTree())
	{
		UE_LOG(LogBehaviorTree, Error, TEXT("%s: the tree cannot start: %s"), *BehaviorTreeComponentPrivate::OwnerName(*this), *Asset.GetLoadError());
		return false;
	}
	if (Asset.BlackboardAsset != nullptr)
	{
		if (BlackboardComp == nullptr && GetOwner() != nullptr)
		{
			// Looks up a blackboard on the owner only when none is cached yet, so a component that
			// was set earlier is kept.
			CacheBlackboardComponent(GetOwner()->FindComponentByClass<UBlackboardComponent>());
		}
		// A tree without a blackboard asset skips this test; a tree with one needs a component
		// whose blackboard fits it.
		if (BlackboardComp == nullptr || !BlackboardComp->IsCompatibleWith(Asset.BlackboardAsset))
		{
			UE_LOG(LogBehaviorTree, Error, TEXT("%s: the tree %s cannot start: its blackboard %s does not fit the component's %s"),
				*BehaviorTreeComponentPrivate::OwnerName(*this), *Asset.GetName(), *Asset.BlackboardAsset->GetName(),
				BlackboardComp != nullptr ? *GetAIObjectName(BlackboardComp->GetBlackboardAsset()) : TEXT("(none)"));
			return false;
		}
	}
	return true;
}

void UBehaviorTreeComponent::StartTree(UBehaviorTree& Asset, EBTExecutionMode::Type ExecuteMode)
{
	if (bIsRunning)
	{
		// A forced stop does not wait for a latent abort, so the stack can be emptied before the
		// new tree is pushed.
		StopTree(EBTStopMode::Forced);
	}
	if (!CanRunTree(Asset))
	{
		return;
	}
	// Remembered for RestartTree, which uses the asset and mode to start again after the tree has
	// stopped. A tree refused by CanRunTree above leaves the earlier values in place.
	StartedTree = &Asset;
	ExecutionMode = ExecuteMode;
	// Set before the push, because both PushInstance and RequestExecution refuse to work while the
	// tree is not running.
	bIsRunning = true;
	bIsPaused = false;
	if (!PushInstance(Asset))
	{
		bIsRunning = false;
	}
}

// Puts a tree on top of the stack and files a request for its root; no task of it runs inside this
// call. The memory block must exist before nodes initialize, and every node must be initialized
// before the search can reach it.
bool UBehaviorTreeComponent::PushInstance(UBehaviorTree& Asset)
{
	if (!bIsRunning || !CanRunTree(Asset))
	{
		return false;
	}
	FBehaviorTreeInstance& NewInstance = InstanceStack.AddDefaulted_GetRef();
	NewInstance.TreeAsset = &Asset;
	NewInstance.RootNode = Asset.RootNode;
	NewInstance.AllocateMemory(Asset.GetInstanceMemorySize());
	ActiveInstanceIdx = uint16(InstanceStack.Num() - 1);

	// Counts the copies across the whole loop: each node gets the same counter by reference, so
	// instanced nodes can take consecutive slots.
	int32 NextInstancedIndex = 0;
	for (const UBTNode* Node : Asset.GetNodesInExecutionOrder())
	{
		// The instance is looked up again for each node, since a reference held across node calls
		// would dangle if the stack grew.
		Node->InitializeInSubtree(*this, InstanceStack[ActiveInstanceIdx].GetInstanceMemory() + Node->GetMemoryOffset(), NextInstancedIndex, EBTMemoryInit::Initialize);
	}
	// InProgress marks a first start: it is not Aborted, so the request takes the plain path and
	// does not compare itself with a running branch.
	RequestExecution(Asset.RootNode, ActiveInstanceIdx, Asset.RootNode, 0, EBTNodeResult::InProgress);
	return true;
}

// Ends an instance in a fixed order: active auxiliary nodes cease, then each node cleans its
// memory, then the copies are released. The earlier steps may still call into the copies, so these
// must go last. The stack entry itself is left for the caller to remove.
void UBehaviorTreeComponent::CleanupInstance(int32 InstanceIndex)
{
	if (!InstanceStack.IsValidIndex(InstanceIndex))
	{
		return;
	}
	// Whatever is still relevant ceases to be, so every become-relevant gets its pair.
	const TArray<UBTAuxiliaryNode*> AuxNodes = InstanceStack[InstanceIndex].ActiveAuxNodes;
	// Emptied before the calls, so a node that asks during its own callback is already seen as
	// inactive, and the walk uses a copy that callbacks can't change.
	InstanceStack[InstanceIndex].ActiveAuxNodes.Reset();
	for (UBTAuxiliaryNode* AuxNode : AuxNodes)
	{
		AuxNode->WrappedOnCeaseRelevant(*this, AuxNode->GetNodeMemory<uint8>(InstanceStack[InstanceIndex]));
	}
	FBehaviorTreeInstance& Instance = InstanceStack[InstanceIndex];
	if (Instance.TreeAsset != nullptr)
	{
		for (const UBTNode* Node : Instance.TreeAsset->GetNodesInExecutionOrder())
		{
			// No observer may outlive its instance, or a later message would be matched against a
			// task that is gone.
			UnregisterMessageObserversFrom(Cast<UBTTaskNode>(Node));
			Node->CleanupInSubtree(*this, Instance.GetInstanceMemory() + Node->GetMemoryOffset(), EBTMemoryClear::Destroy);
		}
	}
	for (UBTNode* Copy : Instance.NodeInstances)
	{
		// Drops this component's own list entry for the copy as well as the instance's entry
		// below.
		NodeInstanceObjects.Remove(Copy);
	}
	Instance.NodeInstances.Reset();
}

// Works in two phases that may be ticks apart. The first ends auxiliary nodes and aborts tasks
// from the top instance down; the second clears all state. If a safe stop meets a latent abort it
// returns between them, and OnTaskFinished calls again once the abort is over.
void UBehaviorTreeComponent::StopTree(EBTStopMode::Type StopMode)
{
	if (bInSearch)
	{
		// A search holds references into the stack, so the stop is only noted here and carried out
		// at the end of ProcessExecutionRequest. If several stops arrive, the last mode counts.
		bDeferredStop = true;
		DeferredStopMode = StopMode;
		return;
	}
	if (!bIsRunning && InstanceStack.Num() == 0)
	{
		return;
	}
	// The flag keeps the second call from aborting tasks again. It also makes RequestExecution
	// refuse new requests while the stop is under way.
	if (!bRequestedStop)
	{
		bRequestedStop = true;
		for (int32 InstanceIndex = InstanceStack.Num() - 1; InstanceIndex >= 0; --InstanceIndex)
		{
			const TArray<UBTAuxiliaryNode*> AuxNodes = InstanceStack[InstanceIndex].ActiveAuxNodes;
			InstanceStack[InstanceIndex].ActiveAuxNodes.Reset();
			for (UBTAuxiliaryNode* AuxNode : AuxNodes)
			{
				AuxNode->WrappedOnCeaseRelevant(*this, AuxNode->GetNodeMemory<uint8>(InstanceStack[InstanceIndex]));
			}
			if (InstanceStack[InstanceIndex].ActiveNodeType == EBTActiveNode::ActiveTask)
			{
				UBTTaskNode* Task = Cast<UBTTaskNode>(InstanceStack[InstanceIndex].ActiveNode);
				UnregisterMessageObserversFrom(Task);
				// Set before the abort call, so that a task calling FinishLatentAbort from inside
				// it is found aborting and accepted.
				InstanceStack[InstanceIndex].ActiveNodeType = EBTActiveNode::AbortingTask;
				uint8* TaskMemory = Task->GetNodeMemory<uint8>(InstanceStack[InstanceIndex]);
				const EBTNodeResult::Type Result = Task->WrappedAbortTask(*this, TaskMemory);
				// The abort may have finished itself already.
				if (InstanceStack[InstanceIndex].ActiveNodeType == EBTActiveNode::AbortingTask)
				{
					// Only a safe stop waits. A forced one turns InProgress into Aborted at once,
					// so the task still gets its finish call.
					if (Result == EBTNodeResult::InProgress && StopMode == EBTStopMode::Safe)
					{
						bWaitingForAbortingTasks = true;
					}
					else
					{
						InstanceStack[InstanceIndex].ActiveNodeType = EBTActiveNode::InactiveTask;
						Task->WrappedOnTaskFinished(*this, TaskMemory, Result == EBTNodeResult::InProgress ? EBTNodeResult::Aborted : Result);
					}
				}
			}
			else if (InstanceStack[InstanceIndex].ActiveNodeType == EBTActiveNode::AbortingTask && StopMode == EBTStopMode::Safe)
			{
				bWaitingForAbortingTasks = true;
			}
		}
	}

	if (bWaitingForAbortingTasks)
	{
		if (StopMode == EBTStopMode::Safe)
		{
			UE_LOG(LogBehaviorTree, Verbose, TEXT("%s: the tree stops once its aborting task finishes"), *BehaviorTreeComponentPrivate::OwnerName(*this));
			return;
		}
		// A forced stop reaches this when an earlier safe stop or a search was still waiting.
		// Those tasks are finished as Aborted here, without another abort call.
		for (FBehaviorTreeInstance& Instance : InstanceStack)
		{
			if (Instance.ActiveNodeType == EBTActiveNode::AbortingTask)
			{
				Instance.ActiveNodeType = EBTActiveNode::InactiveTask;
				UBTTaskNode* Task = Cast<UBTTaskNode>(Instance.ActiveNode);
				Task->WrappedOnTaskFinished(*this, Task->GetNodeMemory<uint8>(Instance), EBTNodeResult::Aborted);
			}
		}
	}

	// From the top down, so a subtree is cleaned before the instance whose task pushed it.
	for (int32 InstanceIndex = InstanceStack.Num() - 1; InstanceIndex >= 0; --InstanceIndex)
	{
		CleanupInstance(InstanceIndex);
	}
	InstanceStack.Reset();
	MessageObservers.Reset();
	MessagesToProcess.Reset();
	SearchData.Reset();
	// Requests and search results name instances by index, so they mean nothing once the stack is
	// empty and must not reach the next tree.
	ExecutionRequest = FBTNodeExecutionInfo();
	PendingExecution = FBTPendingExecutionInfo();
	PendingUnregisterFrom.Reset();
	PendingUnregisterTo.Reset();
	ActiveInstanceIdx = 0;
	bRequestedFlowUpdate = false;
	bRequestedStop = false;
	bIsRunning = false;
	bWaitingForAbortingTasks = false;
}

void UBehaviorTreeComponent::RestartTree()
{
	// A stopped tree has no stack to search, so it is started anew from the remembered asset, if
	// there is one.
	if (!bIsRunning || InstanceStack.Num() == 0)
	{
		if (StartedTree != nullptr)
		{
			StartTree(*StartedTree, ExecutionMode);
		}
		return;
	}
	UBTCompositeNode* Root = InstanceStack[0].RootNode;
	// Aborted makes this a switch to higher priority, and child index -1 keeps the search start at
	// the root itself, so the whole tree is searched again.
	RequestExecution(Root, 0, Root, -1, EBTNodeResult::Aborted);
}

void UBehaviorTreeComponent::OnTreeFinished()
{
	// Comes when a search found no further task. A single run stops by force, as no task is left
	// to wait for.
	ActiveInstanceIdx = 0;
	if (ExecutionMode == EBTExecutionMode::Looped && InstanceStack.Num() > 0)
	{
		// Again from the root, on the next tick.
		InstanceStack[0].ActiveNode = nullptr;
		InstanceStack[0].ActiveNodeType = EBTActiveNode::Composite;
		// Together with the cleared active node this looks like a first start to
		// ProcessExecutionRequest, which then activates the root instead of leaving an old branch.
		RequestExecution(InstanceStack[0].RootNode, 0, InstanceStack[0].RootNode, 0, EBTNodeResult::InProgress);
		return;
	}
	StopTree(EBTStopMode::Forced);
}

// ---- Requests ----

void UBehaviorTreeComponent::RequestExecution(const UBTDecorator* RequestedBy)
{
	if (RequestedBy == nullptr)
	{
		return;
	}
	// Turns a decorator's abort mode into a request. Self fails the branch it gates, so the parent
	// moves on from there; LowerPriority uses Aborted to break in on a later branch.
	EBTFlowAbortMode::Type AbortMode = RequestedBy->GetFlowAbortMode();
	if (AbortMode == EBTFlowAbortMode::None)
	{
		return;
	}
	UBTCompositeNode* Parent = RequestedBy->GetParentNode();
	const int32 InstanceIdx = FindInstanceContainingNode(Parent);
	if (InstanceIdx == INDEX_NONE)
	{
		UE_LOG(LogBehaviorTree, Warning, TEXT("%s: execution request from %s, which is not in a running tree; ignored"), *BehaviorTreeComponentPrivate::OwnerName(*this),
			*RequestedBy->GetNodeName());
		return;
	}
	if (AbortMode == EBTFlowAbortMode::Both)
	{
		// Both is settled by where the tree is now: if the decorator's own branch runs it can only
		// abort itself, otherwise only something of lower priority.
		AbortMode = IsExecutingBranch(RequestedBy, RequestedBy->GetChildIndex()) ? EBTFlowAbortMode::Self : EBTFlowAbortMode::LowerPriority;
	}
	const EBTNodeResult::Type ContinueResult = AbortMode == EBTFlowAbortMode::Self ? EBTNodeResult::Failed : EBTNodeResult::Aborted;
	RequestExecution(Parent, InstanceIdx, RequestedBy, RequestedBy->GetChildIndex(), ContinueResult);
}

void UBehaviorTreeComponent::RequestExecution(EBTNodeResult::Type LastResult)
{
	// InProgress means nothing has ended, and Aborted means someone else has already decided what
	// follows; neither should start a search from here.
	if (LastResult == EBTNodeResult::InProgress || LastResult == EBTNodeResult::Aborted || !InstanceStack.IsValidIndex(ActiveInstanceIdx))
	{
		return;
	}
	FBehaviorTreeInstance& Active = InstanceStack[ActiveInstanceIdx];
	// The search continues at a composite: the root when nothing is active yet, the active node
	// itself if it is one, or else the parent of the active task.
	UBTCompositeNode* ExecuteParent = Active.ActiveNode == nullptr ? Active.RootNode
		: (Cast<UBTCompositeNode>(Active.ActiveNode) != nullptr ? Cast<UBTCompositeNode>(Active.ActiveNode) : Active.ActiveNode->GetParentNode());
	const UBTNode* RequestedBy = Active.ActiveNode != nullptr ? Active.ActiveNode : Active.RootNode;
	RequestExecution(ExecuteParent, ActiveInstanceIdx, RequestedBy, -1, LastResult);
}

// The other overloads end here. It checks the request, works out where the search starts and ends,
// drops what could not change the running branch, and stores the rest. Nothing is executed: the
// tick picks the request up through bRequestedFlowUpdate, and only one request is kept at a time.
void UBehaviorTreeComponent::RequestExecution(UBTCompositeNode* RequestedOn, int32 InstanceIdx, const UBTNode* RequestedBy, int32 RequestedByChildIndex, EBTNodeResult::Type ContinueWithResult)
{
	if (!bIsRunning || bRequestedStop || InstanceStack.Num() == 0)
	{
		return;
	}
	if (RequestedOn == nullptr || RequestedBy == nullptr || !InstanceStack.IsValidIndex(InstanceIdx) || InstanceStack[InstanceIdx].TreeAsset != RequestedOn->GetTreeAsset())
	{
		UE_LOG(LogBehaviorTree, Warning, TEXT("%s: execution request from %s, which is not in the running instance %d; ignored"), *BehaviorTreeComponentPrivate::OwnerName(*this),
			RequestedBy != nullptr ? *RequestedBy->GetNodeName() : TEXT("(none)"), InstanceIdx);
		return;
	}
	// Execution indices are compared from here on, so a copy is replaced by its template in the
	// asset.
	RequestedBy = RequestedBy->GetTemplateNode();
	const bool bSwitchToHigherPriority = ContinueWithResult == EBTNodeResult::Aborted;
	FBTNodeIndex ExecutionIdx(uint16(InstanceIdx), RequestedBy->GetExecutionIndex());
	uint16 LastExecutionIndex = MAX_uint16;
	if (bSwitchToHigherPriority && RequestedByChildIndex >= 0)
	{
		// Limits the search to the requesting child, decorators included. If that child's first
		// node is 4 and the next child's is 9, the search starts at 4 and must find its task
		// before 9.
		ExecutionIdx.ExecutionIndex = RequestedOn->GetChildExecutionIndex(RequestedByChildIndex, EBTChildIndex::FirstNode);
		LastExecutionIndex = RequestedOn->GetChildExecutionIndex(RequestedByChildIndex + 1, EBTChildIndex::FirstNode);
	}
	const FBTNodeIndex SearchEnd(uint16(InstanceIdx), LastExecutionIndex);

	// A more important request is already waiting.
	if (ExecutionRequest.ExecuteNode != nullptr && ExecutionRequest.SearchStart.TakesPriorityOver(ExecutionIdx))
	{
		return;
	}

	UBTCompositeNode* ExecuteNode = RequestedOn;
	uint16 ExecuteInstanceIdx = uint16(InstanceIdx);
	if (bSwitchToHigherPriority)
	{
		const FBehaviorTreeInstance& Active = InstanceStack[ActiveInstanceIdx];
		if (Active.ActiveNode != nullptr && !ExecutionIdx.TakesPriorityOver(FBTNodeIndex(ActiveInstanceIdx, Active.ActiveNode->GetExecutionIndex())))
		{
			// Only a branch before the running one (or around it) can take over.
			return;
		}
		UBTCompositeNode* ActiveParent = Active.ActiveNode == nullptr ? Active.RootNode
			: (Cast<UBTCompositeNode>(Active.ActiveNode) != nullptr ? Cast<UBTCompositeNode>(Active.ActiveNode) : Active.ActiveNode->GetParentNode());
		// Switching starts from the deepest composite that holds both the request and the running
		// node, because everything above it stays active.
		uint16 CommonInstanceIdx = 0;
		UBTCompositeNode* CommonParent = FindCommonParent(RequestedOn, uint16(InstanceIdx), ActiveParent, ActiveInstanceIdx, CommonInstanceIdx);
		// Every decorator between the request and the common parent must let the tree in.
		int32 ItInstanceIdx = InstanceIdx;
		// Climbs from the requested composite and asks the decorators at each level, as the search
		// would not look at those above its start. The walk stops at the common parent, whose own
		// branch is already running.
		for (UBTCompositeNode* It = RequestedOn; It != nullptr && !(It == CommonParent && ItInstanceIdx == CommonInstanceIdx);)
		{
			UBTCompositeNode* ParentNode = It->GetParentNode();
			int32 ChildIdx = INDEX_NONE;
			if (ParentNode == nullptr)
			{
				if (ItInstanceIdx == 0)
				{
					break;
				}
				// At the root of a subtree the climb goes on in the instance below, at the task
				// that pushed it, so decorators around that task count too.
				--ItInstanceIdx;
				const UBTNode* PushingTask = InstanceStack[ItInstanceIdx].ActiveNode;
				ParentNode = PushingTask != nullptr ? PushingTask->GetParentNode() : nullptr;
				if (ParentNode == nullptr)
				{
					break;
				}
				ChildIdx = ParentNode->GetChildIndex(*PushingTask);
			}
			else
			{
				ChildIdx = ParentNode->GetChildIndex(*It);
			}
			if (!ParentNode->DoDecoratorsAllowExecution(*this, ItInstanceIdx, ChildIdx))
			{
				// A closed branch on the way drops the request without leaving a trace; the
				// running task is not disturbed.
				return;
			}
			It = ParentNode;
		}
		ExecuteNode = CommonParent;
		ExecuteInstanceIdx = CommonInstanceIdx;
	}
	else if (const UBTDecorator* Decorator = Cast<UBTDecorator>(RequestedBy))
	{
		// A decorator can only end a branch that runs, and only when it fails now.
		if (!IsExecutingBranch(Decorator, RequestedByChildIndex) ||
			(RequestedOn->Children.IsValidIndex(RequestedByChildIndex) && RequestedOn->DoDecoratorsAllowExecution(*this, InstanceIdx, RequestedByChildIndex)))
		{
			return;
		}
	}

	// Replaces a waiting request of lower priority, so the fields are written as a set.
	ExecutionRequest.ExecuteNode = ExecuteNode;
	ExecutionRequest.ExecuteInstanceIdx = ExecuteInstanceIdx;
	ExecutionRequest.SearchStart = ExecutionIdx;
	ExecutionRequest.SearchEnd = SearchEnd;
	ExecutionRequest.ContinueWithResult = ContinueWithResult;
	// Decides how the search begins: with the next child of the finished branch, or, for a switch,
	// by restarting the composite at SearchStart.
	ExecutionRequest.bTryNextChild = !bSwitchToHigherPriority;
	bRequestedFlowUpdate = true;
}

void UBehaviorTreeComponent::RequestUnregisterAuxNodesInBranch(const UBTCompositeNode* Node)
{
	const int32 InstanceIdx = FindInstanceContainingNode(Node);
	if (Node == nullptr || InstanceIdx == INDEX_NONE)
	{
		return;
	}
	// The range runs from the composite to its last descendant. It is only queued, so the caller
	// may be a node from the active list that is being walked.
	PendingUnregisterFrom.Add(FBTNodeIndex(uint16(InstanceIdx), Node->GetExecutionIndex()));
	PendingUnregisterTo.Add(FBTNodeIndex(uint16(InstanceIdx), Node->GetLastExecutionIndex()));
}

void UBehaviorTreeComponent::ProcessPendingUnregister()
{
	if (PendingUnregisterFrom.Num() == 0)
	{
		return;
	}
	// Outside the search's own list, which may be waiting for a latent abort.
	TArray<FBehaviorTreeSearchUpdate> SavedUpdates = MoveTemp(SearchData.PendingUpdates);
	// ApplySearchUpdates takes a list and the range helper writes to SearchData, so the search's
	// own updates are set aside and put back. Otherwise they would be applied before the abort
	// they wait for.
	SearchData.PendingUpdates.Reset();
	for (int32 Index = 0; Index < PendingUnregisterFrom.Num(); ++Index)
	{
		UnregisterAuxNodesInRange(PendingUnregisterFrom[Index], PendingUnregisterTo[Index]);
	}
	PendingUnregisterFrom.Reset();
	PendingUnregisterTo.Reset();
	const TArray<FBehaviorTreeSearchUpdate> Updates = MoveTemp(SearchData.PendingUpdates);
	SearchData.PendingUpdates = MoveTemp(SavedUpdates);
	// The list holds removals only, and those ignore the node index passed here.
	ApplySearchUpdates(Updates, FBTNodeIndex(0, 0), false);
}

// The one place where a task's end is recorded, whether it answered at once, finished later or was
// aborted. InProgress is accepted too and only refreshes the waiting flag.
void UBehaviorTreeComponent::OnTaskFinished(const UBTTaskNode* TaskNode, EBTNodeResult::Type TaskResult)
{
	if (TaskNode == nullptr || InstanceStack.Num() == 0)
	{
		return;
	}
	TaskNode = static_cast<const UBTTaskNode*>(TaskNode->GetTemplateNode());
	int32 InstanceIdx = INDEX_NONE;
	// Searched from the top, so if the same tree is on the stack twice, the instance pushed last
	// is the one that ends.
	for (int32 Index = InstanceStack.Num() - 1; Index >= 0; --Index)
	{
		const FBehaviorTreeInstance& Instance = InstanceStack[Index];
		if (Instance.ActiveNode == TaskNode && (Instance.ActiveNodeType == EBTActiveNode::ActiveTask || Instance.ActiveNodeType == EBTActiveNode::AbortingTask))
		{
			InstanceIdx = Index;
			break;
		}
	}
	if (InstanceIdx == INDEX_NONE)
	{
		if (TaskResult != EBTNodeResult::InProgress)
		{
			UE_LOG(LogBehaviorTree, Warning, TEXT("%s: %s finished, but it is not running; ignored"), *BehaviorTreeComponentPrivate::OwnerName(*this), *TaskNode->GetNodeName());
		}
		return;
	}
	if (TaskResult == EBTNodeResult::InProgress)
	{
		// A task that starts latent changes nothing, while one that answered InProgress to an
		// abort makes the component wait.
		UpdateAbortingTasks();
		return;
	}

	// Both values are taken before the state changes and the callback runs, as each would alter
	// them.
	const bool bWasWaitingForAbort = bWaitingForAbortingTasks;
	const bool bWasAborting = InstanceStack[InstanceIdx].ActiveNodeType == EBTActiveNode::AbortingTask;
	// Marked inactive before the callback: a second finish from inside it finds no running task
	// and is ignored with a warning, and the next search sees nothing to abort.
	InstanceStack[InstanceIdx].ActiveNodeType = EBTActiveNode::InactiveTask;
	UnregisterMessageObserversFrom(TaskNode);
	TaskNode->WrappedOnTaskFinished(*this, TaskNode->GetNodeMemory<uint8>(InstanceStack[InstanceIdx]), TaskResult);
	// An aborted task does not ask for a search, because the search or stop that aborted it has
	// already decided what follows. A task below the active instance has a subtree above it and
	// does not steer the tree either.
	if (!bWasAborting && InstanceIdx == ActiveInstanceIdx)
	{
		RequestExecution(TaskResult);
	}
	UpdateAbortingTasks();
	if (bWasWaitingForAbort && !bWaitingForAbortingTasks)
	{
		if (bRequestedStop)
		{
			// Second half of the safe stop: the tasks are done, so this call goes straight to the
			// cleanup.
			StopTree(EBTStopMode::Safe);
			return;
		}
		// The search that waited for this abort goes on in the next tick.
		bRequestedFlowUpdate = true;
	}
}

void UBehaviorTreeComponent::UpdateAbortingTasks()
{
	// Looks at the top instance only, which is also the one whose task AbortCurrentTask aborts.
	bWaitingForAbortingTasks = InstanceStack.Num() > 0 && InstanceStack.Last().ActiveNodeType == EBTActiveNode::AbortingTask;
}

// ---- The search ----

void UBehaviorTreeComponent::StoreSearchRollback()
{
	// Copies what a search may change before it has proved useful: the active instance index and
	// the memory of each composite. Other nodes' memory is not saved.
	RollbackActiveInstanceIdx = ActiveInstanceIdx;
	RollbackCompositeMemory.SetNum(InstanceStack.Num());
	for (int32 InstanceIndex = 0; InstanceIndex < InstanceStack.Num(); ++InstanceIndex)
	{
		TArray<FBTCompositeMemory>& Saved = RollbackCompositeMemory[InstanceIndex];
		Saved.Reset();
		for (const UBTNode* Node : InstanceStack[InstanceIndex].TreeAsset->GetNodesInExecutionOrder())
		{
			if (Cast<UBTCompositeNode>(Node) != nullptr)
			{
				Saved.Add(*Node->GetNodeMemory<FBTCompositeMemory>(InstanceStack[InstanceIndex]));
			}
		}
	}
}

void UBehaviorTreeComponent::RollbackSearchChanges()
{
	for (int32 InstanceIndex = 0; InstanceIndex < InstanceStack.Num() && InstanceIndex < RollbackCompositeMemory.Num(); ++InstanceIndex)
	{
		const TArray<FBTCompositeMemory>& Saved = RollbackCompositeMemory[InstanceIndex];
		int32 SavedIndex = 0;
		// Walks the same nodes in the same order as StoreSearchRollback, so the running index
		// finds each composite's own copy.
		for (const UBTNode* Node : InstanceStack[InstanceIndex].TreeAsset->GetNodesInExecutionOrder())
		{
			if (Cast<UBTCompositeNode>(Node) != nullptr && Saved.IsValidIndex(SavedIndex))
			{
				*Node->GetNodeMemory<FBTCompositeMemory>(InstanceStack[InstanceIndex]) = Saved[SavedIndex++];
			}
		}
	}
	ActiveInstanceIdx = RollbackActiveInstanceIdx;
	// Queued updates were never applied, so dropping them is enough to undo them.
	SearchData.PendingUpdates.Reset();
}

// Finds the deepest composite above both nodes. With nodes in different instances the answer lies
// in the lower one. The search relies on a result, so the instance's root is returned when the two
// paths don't meet.
UBTCompositeNode* UBehaviorTreeComponent::FindCommonParent(UBTCompositeNode* InNodeA, uint16 InstanceIdxA, UBTCompositeNode* InNodeB, uint16 InstanceIdxB, uint16& OutInstanceIdx) const
{
	OutInstanceIdx = FMath::Min(InstanceIdxA, InstanceIdxB);
	const FBehaviorTreeInstance& Common = InstanceStack[OutInstanceIdx];
	// A node in an instance above stands in the common one for the task that pushed it.
	auto InCommonInstance = [&Common, OutInstanceIdx](UBTCompositeNode* Node, uint16 NodeInstanceIdx) -> UBTCompositeNode*
	{
		if (NodeInstanceIdx == OutInstanceIdx)
		{
			return Node;
		}
		UBTCompositeNode* Parent = Common.ActiveNode != nullptr ? Common.ActiveNode->GetParentNode() : nullptr;
		return Parent != nullptr ? Parent : Common.RootNode;
	};
	UBTCompositeNode* NodeA = InCommonInstance(InNodeA, InstanceIdxA);
	UBTCompositeNode* NodeB = InCommonInstance(InNodeB, InstanceIdxB);
	// Brings both nodes to the same depth, then climbs in step until they meet. With A at depth 3
	// and B at depth 1, A first climbs two levels.
	while (NodeA != nullptr && NodeB != nullptr && NodeA->GetTreeDepth() > NodeB->GetTreeDepth())
	{
		NodeA = NodeA->GetParentNode();
	}
	while (NodeA != nullptr && NodeB != nullptr && NodeB->GetTreeDepth() > NodeA->GetTreeDepth())
	{
		NodeB = NodeB->GetParentNode();
	}
	while (NodeA != nullptr && NodeB != nullptr && NodeA != NodeB)
	{
		NodeA = NodeA->GetParentNode();
		NodeB = NodeB->GetParentNode();
	}
	return NodeA != nullptr ? NodeA : Common.RootNode;
}

void UBehaviorTreeComponent::DeactivateInstanceAuxNodes(int32 InstanceIndex)
{
	for (UBTAuxiliaryNode* AuxNode : InstanceStack[InstanceIndex].ActiveAuxNodes)
	{
		// Only queued: the search may still be rolled back, and then these nodes must stay active.
		SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(AuxNode, uint16(InstanceIndex), EBTNodeUpdateMode::Remove));
	}
}

// Leaves the running branch step by step until Node is reached, telling each parent which child
// ends. It crosses into lower instances and lowers ActiveInstanceIdx as it goes. False means that
// Node was not above the running branch; the caller must then roll back, as the notices have
// already been given.
bool UBehaviorTreeComponent::DeactivateUpTo(UBTCompositeNode* Node, uint16 NodeInstanceIdx, EBTNodeResult::Type& NodeResult, int32& OutLastDeactivatedChildIndex)
{
	UBTNode* DeactivatedChild = InstanceStack[ActiveInstanceIdx].ActiveNode;
	bool bDeactivateRoot = true;
	if (DeactivatedChild == nullptr && ActiveInstanceIdx > NodeInstanceIdx)
	{
		// A subtree that has not started yet: leave from its root.
		DeactivatedChild = InstanceStack[ActiveInstanceIdx].RootNode;
		// The root was never activated, so it must not be told that it ends.
		bDeactivateRoot = false;
	}
	while (DeactivatedChild != nullptr)
	{
		if (DeactivatedChild == Node && ActiveInstanceIdx == NodeInstanceIdx)
		{
			break;
		}
		// A null parent means that the root of this instance was reached, and the steps below
		// leave the instance.
		UBTCompositeNode* NotifyParent = DeactivatedChild->GetParentNode();
		if (NotifyParent != nullptr)
		{
			OutLastDeactivatedChildIndex = NotifyParent->GetChildIndex(SearchData, *DeactivatedChild);
			if (NotifyParent->Children.IsValidIndex(OutLastDeactivatedChildIndex))
			{
				NotifyParent->OnChildDeactivation(SearchData, OutLastDeactivatedChildIndex, NodeResult);
			}
			DeactivatedChild = NotifyParent;
			continue;
		}
		if (bDeactivateRoot)
		{
			InstanceStack[ActiveInstanceIdx].RootNode->OnNodeDeactivation(SearchData, NodeResult);
		}
		if (ActiveInstanceIdx == 0)
		{
			// Node is not above the active node.
			return false;
		}
		DeactivateInstanceAuxNodes(ActiveInstanceIdx);
		--ActiveInstanceIdx;
		// Continues from the task that pushed the subtree, which is still the active node of the
		// instance below.
		DeactivatedChild = InstanceStack[ActiveInstanceIdx].ActiveNode;
		bDeactivateRoot = true;
	}
	return DeactivatedChild != nullptr;
}

void UBehaviorTreeComponent::UnregisterAuxNodesUpTo(const FBTNodeIndex& Index)
{
	for (int32 InstanceIndex = 0; InstanceIndex < InstanceStack.Num(); ++InstanceIndex)
	{
		for (UBTAuxiliaryNode* AuxNode : InstanceStack[InstanceIndex].ActiveAuxNodes)
		{
			// Despite the name, this removes the nodes that come after Index and keeps those
			// before it.
			if (Index.TakesPriorityOver(FBTNodeIndex(uint16(InstanceIndex), AuxNode->GetExecutionIndex())))
			{
				SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(AuxNode, uint16(InstanceIndex), EBTNodeUpdateMode::Remove));
			}
		}
	}
}

void UBehaviorTreeComponent::UnregisterAuxNodesInRange(const FBTNodeIndex& FromIndex, const FBTNodeIndex& ToIndex)
{
	for (int32 InstanceIndex = 0; InstanceIndex < InstanceStack.Num(); ++InstanceIndex)
	{
		for (UBTAuxiliaryNode* AuxNode : InstanceStack[InstanceIndex].ActiveAuxNodes)
		{
			const FBTNodeIndex AuxIdx(uint16(InstanceIndex), AuxNode->GetExecutionIndex());
			// Written with negations so that both ends of the range are included. For 4 to 8,
			// auxiliary nodes at 4 and at 8 are removed.
			if (!AuxIdx.TakesPriorityOver(FromIndex) && !ToIndex.TakesPriorityOver(AuxIdx))
			{
				SearchData.AddUniqueUpdate(FBehaviorTreeSearchUpdate(AuxNode, uint16(InstanceIndex), EBTNodeUpdateMode::Remove));
			}
		}
	}
}

// Runs one step of the request queue from the tick. A finished search that waited for an abort is
// carried out first; a newer request then takes the next tick. Otherwise the request is searched,
// and its result is either rolled back whole or handed to ProcessPendingExecution.
void UBehaviorTreeComponent::ProcessExecutionRequest()
{
	bRequestedFlowUpdate = false;
	if (!bIsRunning || InstanceStack.Num() == 0)
	{
		return;
	}
	if (bWaitingForAbortingTasks)
	{
		// FinishLatentAbort brings the search back.
		return;
	}
	if (PendingExecution.bSet)
	{
		ProcessPendingExecution();
		bRequestedFlowUpdate = ExecutionRequest.ExecuteNode != nullptr;
		return;
	}
	if (ExecutionRequest.ExecuteNode == nullptr)
	{
		return;
	}

	// Taken out before the search, so that a request filed by a node meanwhile is stored as a new
	// one and not lost when this one ends.
	const FBTNodeExecutionInfo Request = ExecutionRequest;
	ExecutionRequest = FBTNodeExecutionInfo();
	// From here until the flag is cleared, StopTree only notes the wish to stop.
	bInSearch = true;
	StoreSearchRollback();
	SearchData.PendingUpdates.Reset();
	EBTNodeResult::Type NodeResult = Request.ContinueWithResult;
	bool bIsSearchValid = true;

	FBehaviorTreeInstance& RequestInstance = InstanceStack[ActiveInstanceIdx];
	// No node active and the root requested: there is no old branch to leave, so DeactivateUpTo is
	// skipped.
	if (RequestInstance.ActiveNode == nullptr && ActiveInstanceIdx == Request.ExecuteInstanceIdx && Request.ExecuteNode == RequestInstance.RootNode)
	{
		// A fresh start of this instance.
		RequestInstance.RootNode->OnNodeActivation(SearchData);
	}
	else
	{
		int32 LastDeactivatedChildIndex = INDEX_NONE;
		bIsSearchValid = DeactivateUpTo(Request.ExecuteNode, Request.ExecuteInstanceIdx, NodeResult, LastDeactivatedChildIndex);
	}

	if (bIsSearchValid)
	{
		if (!Request.bTryNextChild)
		{
			// The search starts again inside ExecuteNode: observers after the start are done.
			const FBTNodeIndex DeactivateIdx(Request.SearchStart.InstanceIndex, Request.SearchStart.ExecutionIndex > 0 ? uint16(Request.SearchStart.ExecutionIndex - 1) : 0);
			// Starts one index earlier, so that nodes at the start itself are dropped as well and
			// the search can add them again. For a start at 5 the limit is 4, and nodes from 5 on
			// go. Index 0 can't step back and is used as it is.
			UnregisterAuxNodesUpTo(Request.SearchStart.ExecutionIndex > 0 ? DeactivateIdx : Request.SearchStart);
			Request.ExecuteNode->OnNodeRestart(SearchData);
			SearchData.SearchStart = Request.SearchStart;
			SearchData.SearchEnd = Request.SearchEnd;
		}
		else
		{
			// After a failure, observers behind the requester belong to the branch that ended. The
			// requester itself stays, so a failed decorator can go on watching.
			if (Request.ContinueWithResult == EBTNodeResult::Failed)
			{
				UnregisterAuxNodesUpTo(Request.SearchStart);
			}
			// Clears the limits, since moving on to the next child may lead anywhere in the tree.
			SearchData.SearchStart = FBTNodeIndex();
			SearchData.SearchEnd = FBTNodeIndex();
		}
	}

	UBTTaskNode* NextTask = nullptr;
	UBTCompositeNode* TestNode = bIsSearchValid ? Request.ExecuteNode : nullptr;
	// Goes down into the chosen child or up to the parent until a task is found or the nodes run
	// out. NodeResult is what the last finished branch hands to the composite being asked.
	while (TestNode != nullptr && NextTask == nullptr)
	{
		const int32 ChildBranchIdx = TestNode->FindChildToExecute(SearchData, NodeResult);
		if (ChildBranchIdx == BTSpecialChild::ReturnToParent)
		{
			UBTCompositeNode* ChildNode = TestNode;
			TestNode = TestNode->GetParentNode();
			if (TestNode != nullptr)
			{
				TestNode->OnChildDeactivation(SearchData, *ChildNode, NodeResult);
				continue;
			}
			// Leaving the instance: its root ends, and a subtree hands its result to the task
			// that pushed it.
			ChildNode->OnNodeDeactivation(SearchData, NodeResult);
			// In the bottom instance TestNode stays null here, which ends the loop with no task:
			// the tree has run out of nodes.
			if (ActiveInstanceIdx > 0)
			{
				DeactivateInstanceAuxNodes(ActiveInstanceIdx);
				--ActiveInstanceIdx;
				const UBTNode* PushingTask = InstanceStack[ActiveInstanceIdx].ActiveNode;
				TestNode = PushingTask != nullptr ? PushingTask->GetParentNode() : nullptr;
				if (TestNode != nullptr)
				{
					TestNode->OnChildDeactivation(SearchData, *PushingTask, NodeResult);
				}
			}
		}
		else if (TestNode->Children.IsValidIndex(ChildBranchIdx))
		{
			// A child holds a task or a composite. With a task, the loop ends; with a composite,
			// the next round asks it.
			NextTask = TestNode->Children[ChildBranchIdx].ChildTask;
			TestNode = TestNode->Children[ChildBranchIdx].ChildComposite;
		}
		else
		{
			TestNode = nullptr;
		}
	}

	// A plain continuation has no end set and skips this test, so finding no task is a valid
	// result for it.
	if (bIsSearchValid && SearchData.SearchEnd.IsSet())
	{
		// A restart must find its task inside the requested branch.
		bIsSearchValid = NextTask != nullptr && FBTNodeIndex(ActiveInstanceIdx, NextTask->GetExecutionIndex()).TakesPriorityOver(SearchData.SearchEnd);
	}
	// Cleared before the abort, so a stop requested by the aborted task's own code takes effect at
	// once.
	bInSearch = false;
	if (!bIsSearchValid)
	{
		RollbackSearchChanges();
		SearchData.SearchStart = FBTNodeIndex();
		SearchData.SearchEnd = FBTNodeIndex();
	}
	else
	{
		PendingExecution.NextTask = NextTask;
		PendingExecution.bOutOfNodes = NextTask == nullptr;
		// Stored before the abort, because a latent one keeps the result here until a later tick.
		PendingExecution.bSet = true;
		// A task that finished by itself is inactive by now and is not aborted.
		if (InstanceStack.Last().ActiveNodeType == EBTActiveNode::ActiveTask)
		{
			AbortCurrentTask();
		}
		// Returns without effect if the abort is still running, or if it stopped the tree and so
		// cleared the result.
		ProcessPendingExecution();
	}

	if (bDeferredStop)
	{
		bDeferredStop = false;
		// The stop asked for during the search; it comes after any new task has been started, and
		// ends that one too.
		StopTree(DeferredStopMode);
	}
	else if (ExecutionRequest.ExecuteNode != nullptr || PendingExecution.bSet)
	{
		bRequestedFlowUpdate = true;
	}
}

void UBehaviorTreeComponent::AbortCurrentTask()
{
	// The top instance holds the running task, even when the search has already moved
	// ActiveInstanceIdx down.
	const int32 CurrentInstanceIdx = InstanceStack.Num() - 1;
	UBTTaskNode* Task = Cast<UBTTaskNode>(InstanceStack[CurrentInstanceIdx].ActiveNode);
	if (Task == nullptr)
	{
		return;
	}
	InstanceStack[CurrentInstanceIdx].ActiveNodeType = EBTActiveNode::AbortingTask;
	// Messages the task waited for must not reach it during the abort. It may register again from
	// AbortTask if the abort itself needs one.
	UnregisterMessageObserversFrom(Task);
	const EBTNodeResult::Type Result = Task->WrappedAbortTask(*this, Task->GetNodeMemory<uint8>(InstanceStack[CurrentInstanceIdx]));
	// The task may have finished its abort or stopped the tree inside the call; its result is then
	// already recorded.
	if (InstanceStack.IsValidIndex(CurrentInstanceIdx) && InstanceStack[CurrentInstanceIdx].ActiveNode == Task &&
		InstanceStack[CurrentInstanceIdx].ActiveNodeType == EBTActiveNode::AbortingTask)
	{
		OnTaskFinished(Task, Result);
	}
}

void UBehaviorTreeComponent::ProcessPendingExecution()
{
	if (bWaitingForAbortingTasks || !PendingExecution.bSet)
	{
		return;
	}
	// Copied and cleared first, since the callbacks below may start other work that fills the
	// member again.
	const FBTPendingExecutionInfo Saved = PendingExecution;
	PendingExecution = FBTPendingExecutionInfo();

	// Aux nodes after the new task are done with.
	UnregisterAuxNodesUpTo(Saved.NextTask != nullptr ? FBTNodeIndex(ActiveInstanceIdx, Saved.NextTask->GetExecutionIndex()) : FBTNodeIndex(0, 0));
	// Applied while the left subtrees are still on the stack, because updates name their instance
	// by index and would be skipped once it is popped.
	ApplySearchData(Saved.NextTask);

	while (InstanceStack.Num() > ActiveInstanceIdx + 1)
	{
		CleanupInstance(InstanceStack.Num() - 1);
		InstanceStack.Pop();
	}
	// A callback may have stopped the tree, and then neither the task nor a new loop may start.
	if (!bIsRunning)
	{
		return;
	}
	if (Saved.NextTask != nullptr && InstanceStack.IsValidIndex(ActiveInstanceIdx))
	{
		ExecuteTask(Saved.NextTask);
	}
	else
	{
		OnTreeFinished();
	}
}

// Carries out the updates the search queued. With no new task the index is that of the root, and
// as every auxiliary node comes after it, nothing new is added.
void UBehaviorTreeComponent::ApplySearchData(UBTNode* NewActiveNode)
{
	const FBTNodeIndex NewIndex = NewActiveNode != nullptr ? FBTNodeIndex(ActiveInstanceIdx, NewActiveNode->GetExecutionIndex()) : FBTNodeIndex(0, 0);
	// Moved to a local list, so that updates queued by the callbacks don't change the one being
	// walked.
	const TArray<FBehaviorTreeSearchUpdate> Updates = MoveTemp(SearchData.PendingUpdates);
	SearchData.PendingUpdates.Reset();
	SearchData.SearchStart = FBTNodeIndex();
	SearchData.SearchEnd = FBTNodeIndex();
	// Two passes over the same list: ordinary updates first, then those marked to come after them.
	ApplySearchUpdates(Updates, NewIndex, false);
	ApplySearchUpdates(Updates, NewIndex, true);

	// Nodes that became relevant tick now, so none waits a frame for its first tick.
	const float DeltaSeconds = GetWorld() != nullptr ? GetWorld()->GetDeltaSeconds() : 0.f;
	for (const FBehaviorTreeSearchUpdate& Update : Updates)
	{
		// Additions may have been refused, or removed again by a later update or a callback; only
		// nodes still active are ticked.
		if (Update.Mode == EBTNodeUpdateMode::Add && InstanceStack.IsValidIndex(Update.InstanceIndex) && InstanceStack[Update.InstanceIndex].IsAuxNodeActive(Update.AuxNode))
		{
			float NextNeededDeltaTime = FLT_MAX;
			Update.AuxNode->WrappedTickNode(*this, Update.AuxNode->GetNodeMemory<uint8>(InstanceStack[Update.InstanceIndex]), DeltaSeconds, NextNeededDeltaTime);
		}
	}
}

// Applies one pass. Removing an inactive node or adding an active one does nothing, so
// become-relevant and cease-relevant calls stay in pairs.
void UBehaviorTreeComponent::ApplySearchUpdates(const TArray<FBehaviorTreeSearchUpdate>& Updates, const FBTNodeIndex& NewNodeIndex, bool bPostUpdate)
{
	for (const FBehaviorTreeSearchUpdate& Update : Updates)
	{
		if (Update.bPostUpdate != bPostUpdate || !InstanceStack.IsValidIndex(Update.InstanceIndex))
		{
			continue;
		}
		FBehaviorTreeInstance& Instance = InstanceStack[Update.InstanceIndex];
		const bool bActive = Instance.IsAuxNodeActive(Update.AuxNode);
		if (Update.Mode == EBTNodeUpdateMode::Remove)
		{
			if (bActive)
			{
				// Taken off the list before its callback, as in CleanupInstance, so the node
				// counts as inactive while it runs.
				Instance.RemoveFromActiveAuxNodes(Update.AuxNode);
				Update.AuxNode->WrappedOnCeaseRelevant(*this, Update.AuxNode->GetNodeMemory<uint8>(Instance));
			}
			continue;
		}
		// A node after the new task must not become relevant: if the search passed a decorator at
		// 7 and chose a task at 5, the decorator is skipped.
		if (bActive || NewNodeIndex.TakesPriorityOver(FBTNodeIndex(Update.InstanceIndex, Update.AuxNode->GetExecutionIndex())))
		{
			continue;
		}
		Instance.AddToActiveAuxNodes(Update.AuxNode);
		Update.AuxNode->WrappedOnBecomeRelevant(*this, Update.AuxNode->GetNodeMemory<uint8>(Instance));
	}
}

void UBehaviorTreeComponent::ExecuteTask(UBTTaskNode* TaskNode)
{
	// Kept in a local, because a task that pushes a subtree raises ActiveInstanceIdx during its
	// own execution.
	const uint16 InstanceIdx = ActiveInstanceIdx;
	// A task's services become relevant as it starts.
	for (UBTService* Service : TaskNode->Services)
	{
		InstanceStack[InstanceIdx].AddToActiveAuxNodes(Service);
		Service->WrappedOnBecomeRelevant(*this, Service->GetNodeMemory<uint8>(InstanceStack[InstanceIdx]));
	}
	// Set before the call, so that a task finishing through FinishLatentTask from inside
	// ExecuteTask is found active.
	InstanceStack[InstanceIdx].ActiveNode = TaskNode;
	InstanceStack[InstanceIdx].ActiveNodeType = EBTActiveNode::ActiveTask;
	const EBTNodeResult::Type Result = TaskNode->WrappedExecuteTask(*this, TaskNode->GetNodeMemory<uint8>(InstanceStack[InstanceIdx]));
	// The task may have finished itself, pushed a subtree or stopped the tree meanwhile.
	if (InstanceStack.IsValidIndex(InstanceIdx) && InstanceStack[InstanceIdx].ActiveNode == TaskNode && InstanceStack[InstanceIdx].ActiveNodeType == EBTActiveNode::ActiveTask)
	{
		OnTaskFinished(TaskNode, Result);
	}
}

// ---- Dynamic subtrees ----

void UBehaviorTreeComponent::SetDynamicSubtree(FGameplayTag InjectTag, UBehaviorTree* BehaviorAsset)
{
	// Kept by tag, so a task that is set up later can ask for it. Copies that exist already are
	// updated below.
	DynamicSubtrees.Add(InjectTag, BehaviorAsset);
	for (int32 InstanceIndex = 0; InstanceIndex < InstanceStack.Num(); ++InstanceIndex)
	{
		// A copy of the list, since the calls below may change the instance's own. Only instanced
		// nodes are found here, which lets each AI have its own subtree under the same task.
		const TArray<UBTNode*> Copies = InstanceStack[InstanceIndex].NodeInstances;
		for (UBTNode* Node : Copies)
		{
			UBTTask_RunBehaviorDynamic* SubtreeTask = Cast<UBTTask_RunBehaviorDynamic>(Node);
			if (SubtreeTask == nullptr || !SubtreeTask->HasMatchingTag(InjectTag))
			{
				continue;
			}
			UBehaviorTree* Previous = SubtreeTask->GetBehaviorAsset();
			SubtreeTask->SetBehaviorAsset(BehaviorAsset);
			const UBTNode* Template = SubtreeTask->GetTemplateNode();
			const bool bRunning = InstanceStack[InstanceIndex].ActiveNode == Template && InstanceStack[InstanceIndex].ActiveNodeType == EBTActiveNode::ActiveTask;
			// A running task is restarted only if the asset really changed. A task that doesn't
			// run just uses the new one when its turn comes.
			if (Previous != BehaviorAsset && bRunning && Template->GetParentNode() != nullptr)
			{
				UBTCompositeNode* Parent = Template->GetParentNode();
				RequestExecution(Parent, InstanceIndex, Template, Parent->GetChildIndex(*Template), EBTNodeResult::Aborted);
			}
		}
	}
}

UBehaviorTree* UBehaviorTreeComponent::GetDynamicSubtree(FGameplayTag InjectTag) const
{
	const TObjectPtr<UBehaviorTree>* Found = DynamicSubtrees.Find(InjectTag);
	// Null means that no subtree was set for the tag, or that null was set.
	return Found != nullptr ? Found->Get() : nullptr;
}

// ---- State ----

UBehaviorTree* UBehaviorTreeComponent::GetCurrentTree() const
{
	return InstanceStack.Num() > 0 ? InstanceStack[ActiveInstanceIdx].TreeAsset : nullptr;
}

UBehaviorTree* UBehaviorTreeComponent::GetRootTree() const
{
	return InstanceStack.Num() > 0 ? InstanceStack[0].TreeAsset : nullptr;
}

const UBTNode* UBehaviorTreeComponent::GetActiveNode() const
{
	return InstanceStack.Num() > 0 ? InstanceStack[ActiveInstanceIdx].ActiveNode : nullptr;
}

const UBTNode* UBehaviorTreeComponent::FindTemplateNode(const UBTNode* Node) const
{
	return Node != nullptr ? Node->GetTemplateNode() : nullptr;
}

// Returns the position on the stack, or INDEX_NONE for null and for nodes of trees that are not
// running.
int32 UBehaviorTreeComponent::FindInstanceContainingNode(const UBTNode* Node) const
{
	const UBTNode* Template = FindTemplateNode(Node);
	if (Template == nullptr || InstanceStack.Num() == 0)
	{
		return INDEX_NONE;
	}
	// Tried first, as the node alone does not tell apart two instances of the same asset.
	// Otherwise the topmost instance of the node's tree is taken.
	if (InstanceStack.IsValidIndex(ActiveInstanceIdx) && InstanceStack[ActiveInstanceIdx].ActiveNode == Template)
	{
		return ActiveInstanceIdx;
	}
	const UBehaviorTree* Tree = Template->GetTreeAsset();
	for (int32 Index = InstanceStack.Num() - 1; Index >= 0; --Index)
	{
		if (InstanceStack[Index].TreeAsset == Tree)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Tests whether the active node lies in a branch, by comparing execution indices. A valid child
// index asks about that child of the node's parent, as a decorator does; otherwise the node must
// be a composite, the root or the active node.
bool UBehaviorTreeComponent::IsExecutingBranch(const UBTNode* Node, int32 ChildIndex) const
{
	const int32 TestInstanceIdx = FindInstanceContainingNode(Node);
	if (!InstanceStack.IsValidIndex(TestInstanceIdx))
	{
		return false;
	}
	const FBehaviorTreeInstance& Instance = InstanceStack[TestInstanceIdx];
	const UBTNode* Template = Node->GetTemplateNode();
	if (Template == Instance.RootNode || Template == Instance.ActiveNode)
	{
		return true;
	}
	if (Instance.ActiveNode == nullptr)
	{
		return false;
	}
	const uint16 ActiveExecutionIndex = Instance.ActiveNode->GetExecutionIndex();
	const UBTCompositeNode* Parent = Template->GetParentNode();
	if (ChildIndex >= 0 && Parent != nullptr)
	{
		// The upper end is not included: with first nodes 4 and 9, an active node at 8 is inside
		// and one at 9 belongs to the next child.
		return ActiveExecutionIndex >= Parent->GetChildExecutionIndex(ChildIndex, EBTChildIndex::FirstNode) &&
			ActiveExecutionIndex < Parent->GetChildExecutionIndex(ChildIndex + 1, EBTChildIndex::FirstNode);
	}
	if (const UBTCompositeNode* Composite = Cast<UBTCompositeNode>(Template))
	{
		return ActiveExecutionIndex >= Composite->GetExecutionIndex() && ActiveExecutionIndex <= Composite->GetLastExecutionIndex();
	}
	return false;
}

bool UBehaviorTreeComponent::IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode) const
{
	for (const FBehaviorTreeInstance& Instance : InstanceStack)
	{
		if (Instance.IsAuxNodeActive(AuxNode))
		{
			return true;
		}
	}
	return false;
}

bool UBehaviorTreeComponent::IsAuxNodeActive(const UBTAuxiliaryNode* AuxNode, int32 InstanceIdx) const
{
	return InstanceStack.IsValidIndex(InstanceIdx) && InstanceStack[InstanceIdx].IsAuxNodeActive(AuxNode);
}

// Accepts a copy or a template. A task that is the active node but has already finished counts as
// inactive, as its type is no longer active or aborting.
EBTTaskStatus::Type UBehaviorTreeComponent::GetTaskStatus(const UBTTaskNode* TaskNode) const
{
	const UBTNode* Template = FindTemplateNode(TaskNode);
	for (int32 Index = InstanceStack.Num() - 1; Index >= 0; --Index)
	{
		const FBehaviorTreeInstance& Instance = InstanceStack[Index];
		if (Instance.ActiveNode == Template)
		{
			if (Instance.ActiveNodeType == EBTActiveNode::ActiveTask)
			{
				return EBTTaskStatus::Active;
			}
			if (Instance.ActiveNodeType == EBTActiveNode::AbortingTask)
			{
				return EBTTaskStatus::Aborting;
			}
		}
	}
	return EBTTaskStatus::Inactive;
}

uint8* UBehaviorTreeComponent::GetNodeMemory(UBTNode* Node, int32 InstanceIdx) const
{
	// Null for a missing node or an instance that is not on the stack, so the caller must test the
	// result.
	return Node != nullptr && InstanceStack.IsValidIndex(InstanceIdx) ? InstanceStack[InstanceIdx].GetInstanceMemory() + Node->GetMemoryOffset() : nullptr;
}

bool UBehaviorTreeComponent::IsAbortPending() const
{
	// Also true when a search result is stored but not yet carried out, even if no task is
	// aborting any more.
	return bWaitingForAbortingTasks || PendingExecution.bSet;
}
