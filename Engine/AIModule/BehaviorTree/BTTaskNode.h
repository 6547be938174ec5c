#pragma once

// UBTTaskNode: a leaf that does the work. ExecuteTask answers at once (Succeeded, Failed) or
// InProgress and finishes later through FinishLatentTask; an abort that answers InProgress ends
// through FinishLatentAbort. Tasks may carry services that tick while they run.

#include "CoreMinimal.h"
#include "UObject/ObjectPtr.h"
#include "BehaviorTree/BTNode.h"

#include "BTTaskNode.generated.h"

class UBTService;

UCLASS(Abstract)
class UBTTaskNode : public UBTNode
{
	GENERATED_BODY()

public:
	UBTTaskNode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Through the copy when the node is instanced.
	EBTNodeResult::Type WrappedExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	EBTNodeResult::Type WrappedAbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) const;
	// Ticks while bNotifyTick is set (it may change while the task runs).
	bool WrappedTickTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, float DeltaSeconds) const;
	void WrappedOnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) const;
	void WrappedReceivedMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess) const;

	// Ends the running task with TaskResult (a warning and nothing else when it does not run).
	void FinishLatentTask(UBehaviorTreeComponent& OwnerComp, EBTNodeResult::Type TaskResult) const;
	// Ends an abort that answered InProgress.
	void FinishLatentAbort(UBehaviorTreeComponent& OwnerComp) const;

	// OnMessage hears MessageType (for RequestID, when given) while the task runs.
	void WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType) const;
	void WaitForMessage(UBehaviorTreeComponent& OwnerComp, FName MessageType, int32 RequestID) const;
	void StopWaitingForMessages(UBehaviorTreeComponent& OwnerComp) const;

	void SetNotifyTick(bool bNewNotifyTick) { bNotifyTick = bNewNotifyTick; }
	bool ShouldNotifyTick() const { return bNotifyTick; }

	UPROPERTY()
	TArray<TObjectPtr<UBTService>> Services;

	void AddService(UBTService* Service) { Services.Add(Service); }

protected:
	virtual EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) { return EBTNodeResult::Succeeded; }
	virtual EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/) { return EBTNodeResult::Aborted; }
	virtual void TickTask(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, float /*DeltaSeconds*/) {}
	// With bNotifyTaskFinished: the task ended (any result but InProgress).
	virtual void OnTaskFinished(UBehaviorTreeComponent& /*OwnerComp*/, uint8* /*NodeMemory*/, EBTNodeResult::Type /*TaskResult*/) {}
	// A message the task waits for arrived: by default the running task ends with its outcome and
	// an aborting one finishes its abort.
	virtual void OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess);

	uint8 bNotifyTick : 1;
	uint8 bNotifyTaskFinished : 1;
	// A restart that finds this task again leaves it running.
	uint8 bIgnoreRestartSelf : 1;
};
