/*
 * Moves the AI to the actor or location held by a blackboard key, as a latent task. ExecuteTask
 * resets the node memory and calls PerformMoveTask, which builds the request, hands it to the
 * controller and waits for messages. AbortTask cancels a running move, and OnTaskFinished drops
 * the observer and the request id. With bObserveBlackboardValue set, a changed key reaches
 * OnBlackboardValueChange, which can stop the current move and call PerformMoveTask again. The
 * request id, last goal and observer handle live in FBTMoveToTaskMemory.
 */
#include "BehaviorTree/Tasks/BTTask_MoveTo.h"

#include "AIController.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Object.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "GameFramework/Actor.h"
#include "Navigation/PathFollowingComponent.h"

#include <new>

UBTTask_MoveTo::UBTTask_MoveTo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	NodeName = TEXT("Move To");
	bNotifyTick = false;
	// OnTaskFinished unregisters the observer, so it depends on this notification.
	bNotifyTaskFinished = true;
	// Slightly below the acceptance radius as it stands during construction: a radius of 100 would
	// give 95.
	ObservedBlackboardValueTolerance = AcceptableRadius * 0.95f;
	bObserveBlackboardValue = false;
	bAllowStrafe = false;
	bAllowPartialPath = true;
	bTrackMovingGoal = true;
	bProjectGoalLocation = true;
	bReachTestIncludesAgentRadius = true;
	bReachTestIncludesGoalRadius = true;
	bUsePathfinding = true;
	// The two filters match the two key kinds that PerformMoveTask can turn into a goal.
	BlackboardKey.AddObjectFilter(this, TEXT("BlackboardKey"), AActor::StaticClass());
	BlackboardKey.AddVectorFilter(this, TEXT("BlackboardKey"));
}

void UBTTask_MoveTo::InitializeMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryInit /*InitType*/) const
{
	new (NodeMemory) FBTMoveToTaskMemory();
}

void UBTTask_MoveTo::CleanupMemory(UBehaviorTreeComponent& /*OwnerComp*/, uint8* NodeMemory, EBTMemoryClear /*CleanupType*/) const
{
	// Counterpart of the placement new in InitializeMemory: only the destructor runs, and the
	// bytes aren't freed here.
	reinterpret_cast<FBTMoveToTaskMemory*>(NodeMemory)->~FBTMoveToTaskMemory();
}

EBTNodeResult::Type UBTTask_MoveTo::ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* Memory = reinterpret_cast<FBTMoveToTaskMemory*>(NodeMemory);
	// Clears what an earlier run left: an old id could make AbortTask name a past move, and an old
	// goal would distort the tolerance check.
	Memory->PreviousGoalLocation = FAISystem::InvalidLocation;
	Memory->MoveRequestID = FAIRequestID::InvalidRequest;
	if (OwnerComp.GetAIOwner() == nullptr)
	{
		return EBTNodeResult::Failed;
	}
	const EBTNodeResult::Type Result = PerformMoveTask(OwnerComp, NodeMemory);
	// Only a move under way is observed; a task that ends at once has nothing to update.
	if (Result == EBTNodeResult::InProgress && bObserveBlackboardValue)
	{
		if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
		{
			// A valid handle means the observer is already registered. Registering again would
			// overwrite it, and OnTaskFinished could then remove only the newer one.
			if (!Memory->BBObserverDelegateHandle.IsValid())
			{
				Memory->BBObserverDelegateHandle = Blackboard->RegisterObserver(BlackboardKey.GetSelectedKeyID(), this,
					FOnBlackboardChangeNotification::CreateUObject(this, &UBTTask_MoveTo::OnBlackboardValueChange));
			}
		}
	}
	return Result;
}

EBTNodeResult::Type UBTTask_MoveTo::PerformMoveTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* Memory = reinterpret_cast<FBTMoveToTaskMemory*>(NodeMemory);
	AAIController* Controller = OwnerComp.GetAIOwner();
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (Controller == nullptr || Blackboard == nullptr)
	{
		return EBTNodeResult::Failed;
	}

	FAIMoveRequest MoveReq;
	MoveReq.SetNavigationFilter(FilterClass != nullptr ? FilterClass : Controller->GetDefaultNavigationFilterClass());
	MoveReq.SetAllowPartialPath(bAllowPartialPath);
	MoveReq.SetAcceptanceRadius(AcceptableRadius);
	MoveReq.SetCanStrafe(bAllowStrafe);
	MoveReq.SetReachTestIncludesAgentRadius(bReachTestIncludesAgentRadius);
	MoveReq.SetReachTestIncludesGoalRadius(bReachTestIncludesGoalRadius);
	MoveReq.SetProjectGoalLocation(bProjectGoalLocation);
	MoveReq.SetUsePathfinding(bUsePathfinding);

	const FBlackboard::FKey KeyID = BlackboardKey.GetSelectedKeyID();
	if (Blackboard->IsKeyOfType<UBlackboardKeyType_Object>(KeyID))
	{
		// An empty key and an object that isn't an actor both give null, and the task fails.
		AActor* TargetActor = Cast<AActor>(Blackboard->GetValue<UBlackboardKeyType_Object>(KeyID));
		if (TargetActor == nullptr)
		{
			return EBTNodeResult::Failed;
		}
		if (bTrackMovingGoal)
		{
			// Passing the actor lets the move follow it, while the location in the other branch is
			// a snapshot that later movement doesn't change.
			MoveReq.SetGoalActor(TargetActor);
		}
		else
		{
			MoveReq.SetGoalLocation(TargetActor->GetActorLocation());
		}
	}
	else if (Blackboard->IsKeyOfType<UBlackboardKeyType_Vector>(KeyID))
	{
		const FVector TargetLocation = Blackboard->GetValue<UBlackboardKeyType_Vector>(KeyID);
		if (!FAISystem::IsValidLocation(TargetLocation))
		{
			return EBTNodeResult::Failed;
		}
		MoveReq.SetGoalLocation(TargetLocation);
		// Kept for the distance check in OnBlackboardValueChange. Actor goals leave it invalid.
		Memory->PreviousGoalLocation = TargetLocation;
	}
	// A key of neither kind arrives here with no goal set.
	if (!MoveReq.IsValid())
	{
		return EBTNodeResult::Failed;
	}
	// The adjustment comes after the settings and the goal, so it works on a complete request.
	AdjustMoveRequest(MoveReq, NodeMemory);

	const FPathFollowingRequestResult RequestResult = Controller->MoveTo(MoveReq);
	if (RequestResult.Code == EPathFollowingRequestResult::RequestSuccessful)
	{
		Memory->MoveRequestID = RequestResult.MoveId;
		// The finish message is matched by move id, so the end of another move doesn't finish this
		// task. The repath message is awaited without an id.
		WaitForMessage(OwnerComp, UBrainComponent::AIMessage_MoveFinished, int32(RequestResult.MoveId.GetID()));
		WaitForMessage(OwnerComp, UBrainComponent::AIMessage_RepathFailed);
		return EBTNodeResult::InProgress;
	}
	// Being at the goal already counts as success, with no move started and no message to wait
	// for.
	return RequestResult.Code == EPathFollowingRequestResult::AlreadyAtGoal ? EBTNodeResult::Succeeded : EBTNodeResult::Failed;
}

EBTNodeResult::Type UBTTask_MoveTo::AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory)
{
	FBTMoveToTaskMemory* Memory = reinterpret_cast<FBTMoveToTaskMemory*>(NodeMemory);
	AAIController* Controller = OwnerComp.GetAIOwner();
	// The id is valid only once a move has been accepted in this run; passing it on limits the
	// abort to that move.
	if (Controller != nullptr && Memory->MoveRequestID.IsValid() && Controller->GetPathFollowingComponent() != nullptr)
	{
		Controller->GetPathFollowingComponent()->AbortMove(*this, FPathFollowingResultFlags::OwnerFinished, Memory->MoveRequestID);
	}
	return Super::AbortTask(OwnerComp, NodeMemory);
}

void UBTTask_MoveTo::OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult)
{
	FBTMoveToTaskMemory* Memory = reinterpret_cast<FBTMoveToTaskMemory*>(NodeMemory);
	if (Memory->BBObserverDelegateHandle.IsValid())
	{
		if (UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent())
		{
			Blackboard->UnregisterObserver(BlackboardKey.GetSelectedKeyID(), Memory->BBObserverDelegateHandle);
		}
		// Reset even when the blackboard is gone, so that the next ExecuteTask can register again.
		Memory->BBObserverDelegateHandle.Reset();
	}
	Memory->MoveRequestID = FAIRequestID::InvalidRequest;
	Super::OnTaskFinished(OwnerComp, NodeMemory, TaskResult);
}

void UBTTask_MoveTo::OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess)
{
	// A repath that failed ends the move as a failure.
	bSuccess &= Message != UBrainComponent::AIMessage_RepathFailed;
	Super::OnMessage(OwnerComp, NodeMemory, Message, RequestID, bSuccess);
}

EBlackboardNotificationResult UBTTask_MoveTo::OnBlackboardValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID)
{
	UBehaviorTreeComponent* BehaviorComp = Cast<UBehaviorTreeComponent>(Blackboard.GetBrainComponent());
	// A task that is no longer active, such as one being aborted, must not start a new move.
	if (BehaviorComp == nullptr || BehaviorComp->GetTaskStatus(this) != EBTTaskStatus::Active)
	{
		return EBlackboardNotificationResult::RemoveObserver;
	}
	// The callback receives no node memory, so it is looked up through the tree instance that
	// contains this node.
	uint8* NodeMemory = BehaviorComp->GetNodeMemory(this, BehaviorComp->FindInstanceContainingNode(this));
	if (NodeMemory == nullptr || ChangedKeyID != BlackboardKey.GetSelectedKeyID())
	{
		return EBlackboardNotificationResult::ContinueObserving;
	}
	FBTMoveToTaskMemory* Memory = reinterpret_cast<FBTMoveToTaskMemory*>(NodeMemory);
	// Stays true for an object key, so a change of the actor reference restarts the move without a
	// distance check.
	bool bUpdateMove = true;
	if (Blackboard.IsKeyOfType<UBlackboardKeyType_Vector>(ChangedKeyID))
	{
		const FVector NewGoal = Blackboard.GetValue<UBlackboardKeyType_Vector>(ChangedKeyID);
		// With a tolerance of 95, a goal shifted by 60 keeps the current move and one shifted by
		// 120 replaces it. A skipped change doesn't touch PreviousGoalLocation, so small shifts
		// add up against the goal last requested. An invalid location on either side forces the
		// update, and PerformMoveTask then fails if the new goal is the invalid one.
		bUpdateMove = !FAISystem::IsValidLocation(NewGoal) || !FAISystem::IsValidLocation(Memory->PreviousGoalLocation) ||
			FVector::Dist(NewGoal, Memory->PreviousGoalLocation) > ObservedBlackboardValueTolerance;
	}
	if (bUpdateMove)
	{
		AAIController* Controller = BehaviorComp->GetAIOwner();
		if (Memory->MoveRequestID.IsValid() && Controller != nullptr && Controller->GetPathFollowingComponent() != nullptr)
		{
			// Has to come before AbortMove: the finish message of the aborted move would otherwise
			// end the task. Velocity is kept so the AI needn't halt between the two moves.
			StopWaitingForMessages(*BehaviorComp);
			Controller->GetPathFollowingComponent()->AbortMove(*this, FPathFollowingResultFlags::NewRequest, Memory->MoveRequestID, EPathFollowingVelocityMode::Keep);
		}
		const EBTNodeResult::Type Result = PerformMoveTask(*BehaviorComp, NodeMemory);
		// There is no ExecuteTask caller to return to, so a final result is reported through
		// FinishLatentTask. InProgress needs nothing more, as PerformMoveTask has set up the new
		// waits.
		if (Result != EBTNodeResult::InProgress)
		{
			FinishLatentTask(*BehaviorComp, Result);
		}
	}
	return EBlackboardNotificationResult::ContinueObserving;
}

FString UBTTask_MoveTo::GetStaticDescription() const
{
	return FString::Printf(TEXT("%s: %s"), *Super::GetStaticDescription(), *BlackboardKey.SelectedKeyName.ToString());
}
