#pragma once

// AAIGroupLeaderController: the controller of a group leader. It runs the leader's circle query
// round one target at a time, queued, and hands each result to the leader's circle manager.

#include "CoreMinimal.h"
#include "AIController.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "Templates/SharedPointer.h"

#include "AIGroupLeaderController.generated.h"

struct FLeaderTargetInfo;

UCLASS(Blueprintable)
class AAIGroupLeaderController : public AAIController
{
	GENERATED_BODY()

public:
	AAIGroupLeaderController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Queues a circle query round Record's target; it starts at once when none runs.
	void RequestNewQuery(const TSharedPtr<FLeaderTargetInfo>& Record);
	// The running query ended with Positions: they go to the circle manager with its record.
	void EQSFinished(const TArray<FVector>& Positions);

	int32 GetNumQueuedQueries() const { return Queue.Num(); }
	bool IsQueryRunning() const { return bQueryRunning; }

	void EndPlay(EEndPlayReason::Type EndPlayReason) override;

protected:
	// Starts the leader's query round Target; false when it cannot run.
	virtual bool RunCircleQuery(AActor* Target);

private:
	void StartNextQuery();
	void OnQueryFinished(TSharedPtr<FEnvQueryResult> Result);

	// The front record is the running query's; each is held until its query ends.
	TArray<TSharedPtr<FLeaderTargetInfo>> Queue;
	bool bQueryRunning = false;
	int32 RunningQueryId = INDEX_NONE;
};
