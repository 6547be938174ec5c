#pragma once

// UBTTask_MoveTo: moves the AI's pawn to the actor or location in BlackboardKey along a
// navigation path. Succeeds when the move reaches its goal, fails when it cannot start or ends
// otherwise; an abort stops the move. With bObserveBlackboardValue a goal that moves further
// than ObservedBlackboardValueTolerance starts a new move.

#include "CoreMinimal.h"
#include "AITypes.h"
#include "BehaviorTree/Tasks/BTTask_BlackboardBase.h"
#include "Delegates/IDelegateInstance.h"
#include "Templates/SubclassOf.h"

#include "BTTask_MoveTo.generated.h"

class UNavigationQueryFilter;

struct FBTMoveToTaskMemory
{
	FAIRequestID MoveRequestID;
	FDelegateHandle BBObserverDelegateHandle;
	// Where the last move went (a vector goal), for the observer's tolerance.
	FVector PreviousGoalLocation = FAISystem::InvalidLocation;
	uint8 bObserverCanFinishTask : 1;

	FBTMoveToTaskMemory()
		: bObserverCanFinishTask(true)
	{
	}
};

UCLASS()
class UBTTask_MoveTo : public UBTTask_BlackboardBase
{
	GENERATED_BODY()

public:
	UBTTask_MoveTo(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	uint32 GetInstanceMemorySize() const override { return sizeof(FBTMoveToTaskMemory); }
	void InitializeMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryInit InitType) const override;
	void CleanupMemory(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTMemoryClear CleanupType) const override;
	FString GetStaticDescription() const override;

	// The goal key changed while the move runs.
	EBlackboardNotificationResult OnBlackboardValueChange(const UBlackboardComponent& Blackboard, FBlackboard::FKey ChangedKeyID);

	// Distance at which the goal counts as reached.
	UPROPERTY(EditAnywhere, Category = "Node", meta = (ClampMin = "0.0"))
	float AcceptableRadius = 5.f;

	// Navigation filter of the path (the controller's default when none).
	UPROPERTY(EditAnywhere, Category = "Node")
	TSubclassOf<UNavigationQueryFilter> FilterClass;

	// A goal this much further away than the last move's gets a new move.
	UPROPERTY(EditAnywhere, Category = "Blackboard")
	float ObservedBlackboardValueTolerance = 0.f;

	UPROPERTY(EditAnywhere, Category = "Blackboard")
	uint8 bObserveBlackboardValue : 1;

	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bAllowStrafe : 1;

	// A path that ends short of the goal is followed too.
	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bAllowPartialPath : 1;

	// A goal actor is followed while it moves.
	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bTrackMovingGoal : 1;

	// A goal location is projected onto the navigation mesh first.
	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bProjectGoalLocation : 1;

	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bReachTestIncludesAgentRadius : 1;

	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bReachTestIncludesGoalRadius : 1;

	// Without it the pawn moves straight to the goal.
	UPROPERTY(EditAnywhere, Category = "Node")
	uint8 bUsePathfinding : 1;

protected:
	EBTNodeResult::Type ExecuteTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	EBTNodeResult::Type AbortTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory) override;
	void OnTaskFinished(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, EBTNodeResult::Type TaskResult) override;
	void OnMessage(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory, FName Message, int32 RequestID, bool bSuccess) override;

	// Requests the move to the key's goal: InProgress while it runs.
	virtual EBTNodeResult::Type PerformMoveTask(UBehaviorTreeComponent& OwnerComp, uint8* NodeMemory);
	// Last word on the request before it goes out: subclasses that keep settings per AI in node
	// memory (not in the shared node) put them in here.
	virtual void AdjustMoveRequest(FAIMoveRequest& /*MoveReq*/, const uint8* /*NodeMemory*/) const {}
};
