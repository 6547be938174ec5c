/*
 * Forwards task calls from the shared node to the copy that runs for an instance, and carries late
 * results back to the component. The Wrapped methods pick the copy from node memory on the way in.
 * The finish and wait methods go the other way and hand the component the template node, because
 * its active node and its message observers are recorded by template.
 */
#include "BehaviorTree/BTTaskNode.h"

#include "BehaviorTree/BehaviorTreeComponent.h"
#include "GameFramework/Actor.h"

UBTTaskNode::UBTTaskNode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bNotifyTick = false;
	bNotifyTaskFinished = false;
	bIgnoreRestartSelf = false;
}

EBTNodeResult::Type UBTTaskNode::WrappedExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	UBTTaskNode* NodeOb = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	// With no copy to run, the task counts as failed, so the search can move on instead of waiting
	// for a result.
	return NodeOb != nullptr ? NodeOb->ExecuteTask(OwnerComp, NodeMemory) : EBTNodeResult::Failed;
}

EBTNodeResult::Type UBTTaskNode::WrappedAbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const
{
	UBTTaskNode* NodeOb = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	// A missing copy counts as already aborted; InProgress here would leave the component waiting
	// for a finish that no one sends.
	return NodeOb != nullptr ? NodeOb->AbortTask(OwnerComp, NodeMemory) : EBTNodeResult::Aborted;
}

bool UBTTaskNode::WrappedTickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const
{
	UBTTaskNode* NodeOb = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	// The flag is read from the copy, not from this node, so SetNotifyTick on one copy leaves
	// other AIs running the same asset alone.
	if (NodeOb == nullptr || !NodeOb->bNotifyTick)
	{
		return false;
	}
	NodeOb->TickTask(OwnerComp, NodeMemory, DeltaSeconds);
	return true;
}

void UBTTaskNode::WrappedOnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) const
{
	UBTTaskNode* NodeOb = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory));
	if (NodeOb != nullptr && NodeOb->bNotifyTaskFinished)
	{
		NodeOb->OnTaskFinished(OwnerComp, NodeMemory, TaskResult);
	}
}

void UBTTaskNode::WrappedReceivedMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess) const
{
	if (UBTTaskNode* NodeOb = static_cast<UBTTaskNode*>(GetNodeInstance(OwnerComp, NodeMemory)))
	{
		NodeOb->OnMessage(OwnerComp, NodeMemory, Message, RequestID, bSuccess);
	}
}

void UBTTaskNode::OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* /*NodeMemory*/, FName /*Message*/, int32 /*RequestID*/, bool bSuccess)
{
	// The status decides which finish call fits. A task that is neither active nor aborting
	// ignores the message, and an abort ends the same way whether bSuccess is true or false.
	const EBTTaskStatus::Type Status = OwnerComp.GetTaskStatus(this);
	if (Status == EBTTaskStatus::Active)
	{
		FinishLatentTask(OwnerComp, bSuccess ? EBTNodeResult::Succeeded : EBTNodeResult::Failed);
	}
	else if (Status == EBTTaskStatus::Aborting)
	{
		FinishLatentAbort(OwnerComp);
	}
}

void UBTTaskNode::FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const
{
	OwnerComp.OnTaskFinished(static_cast<const UBTTaskNode*>(GetTemplateNode()), TaskResult);
}

void UBTTaskNode::FinishLatentAbort(UBehaviorTreeComponent& OwnerComp) const
{
	const UBTTaskNode* TemplateNode = static_cast<const UBTTaskNode*>(GetTemplateNode());
	// Checked first because OnTaskFinished also accepts an active task: without this test a stray
	// call would end a running task with Aborted, a result that requests no further search.
	if (OwnerComp.GetTaskStatus(TemplateNode) != EBTTaskStatus::Aborting)
	{
		UE_LOG(LogBehaviorTree, Warning, TEXT("%s: FinishLatentAbort for %s, which is not aborting; ignored"), *GetAIObjectName(OwnerComp.GetOwner()), *GetNodeName());
		return;
	}
	OwnerComp.OnTaskFinished(TemplateNode, EBTNodeResult::Aborted);
}

void UBTTaskNode::WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType) const
{
	// INDEX_NONE makes the observer match any request ID.
	OwnerComp.RegisterMessageObserver(static_cast<const UBTTaskNode*>(GetTemplateNode()), MessageType, INDEX_NONE);
}

void UBTTaskNode::WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType, int32 RequestID) const
{
	OwnerComp.RegisterMessageObserver(static_cast<const UBTTaskNode*>(GetTemplateNode()), MessageType, RequestID);
}

void UBTTaskNode::StopWaitingForMessages(UBehaviorTreeComponent& OwnerComp) const
{
	OwnerComp.UnregisterMessageObserversFrom(static_cast<const UBTTaskNode*>(GetTemplateNode()));
}
