#pragma once

// AAIGroupLeaderController: the controller of a group leader. It runs the leader's own tree and
// queues the group's ring queries, one at a time in arrival order: "HasEQSRequest" on the
// leader's blackboard tells the tree one is waiting, GetTargetActor is its context and the tree
// hands the result back with EQSFinished. A leader without a tree runs its ring query itself.

#include "CoreMinimal.h"
#include "AIController.h"
#include "AI/CrowdAIStates.h"
#include "AI/LeaderQueryRequest.h"
#include "Containers/Queue.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "Templates/SharedPointer.h"

#include "AIGroupLeaderController.generated.h"

class UBehaviorTree;
class UBehaviorTreeComponent;
class UBlackboardData;
struct FLeaderTargetInfo;

UCLASS(Blueprintable)
class AAIGroupLeaderController : public AAIController
{
	GENERATED_BODY()

public:
	AAIGroupLeaderController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~AAIGroupLeaderController() override;

	// Queues Request (the controller owns it from now); the queue is processed when it was empty.
	void RequestNewQuery(FLeaderQueryRequest* Request);
	// A ring query round Record's target.
	void RequestNewQuery(const TSharedPtr<FLeaderTargetInfo>& Record);
	// Clears the flag of the queued requests of Target: they are dropped when their turn comes.
	void InvalidateQueries(const AActor* Target);

	// The tree's query for the head request ended with Positions.
	UFUNCTION(BlueprintCallable, Category = "AI|Group")
	void EQSFinished(const TArray<FVector>& Positions);

	// The target of the head request: the context of the tree's query.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "AI|Group")
	AActor* GetTargetActor() const;

	UFUNCTION(BlueprintCallable, Category = "AI|Group")
	void SetCrowdLeaderState(ECrowdAIStates NewState);

	ECrowdAIStates GetCrowdLeaderState() const { return CrowdLeaderState; }
	int32 GetNumQueuedQueries() const { return NumQueued; }
	bool IsQueryRunning() const { return bQueryRunning; }

	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<UBehaviorTreeComponent> BehaviorTreeComponent;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<UBehaviorTree> BehaviorTreeAsset;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "AI|Group")
	TObjectPtr<UBlackboardData> BlackboardAsset;

	// A crowd group's members are removed at their escape point (also on the blackboard).
	UPROPERTY(BlueprintReadWrite, Category = "AI|Group")
	bool bDestroyAtEscapePoint = false;

protected:
	void OnPossess(APawn* InPawn) override;
	void OnUnPossess() override;

	// Starts the leader's ring query round Target itself (a leader without a tree); false when it
	// cannot run.
	virtual bool RunCircleQuery(AActor* Target);

private:
	void ProcessQueue();
	void SetHasRequest(bool bValue);
	void DestroyHead();
	void OnQueryFinished(TSharedPtr<FEnvQueryResult> Result);

	TQueue<FLeaderQueryRequest*, EQueueMode::Spsc> QueryRequests;
	int32 NumQueued = 0;
	ECrowdAIStates CrowdLeaderState = ECrowdAIStates::Idle;
	// The head request's query runs (asked of the tree, or run here).
	bool bQueryRunning = false;
	int32 RunningQueryId = INDEX_NONE;
};
