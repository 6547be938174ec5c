#pragma once

// UEnvQueryManager: runs a world's environment queries. Queries started with RunQuery (or
// FEnvQueryRequest::Execute) wait for the manager's tick, which gives them turns of one step each
// until the frame's budget (MaxAllowedTestingTime) is spent, and delivers the finished ones from
// there, so a finish delegate never runs inside the call that started its query. A query whose
// querier is gone ends Aborted.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryTypes.h"
#include "Subsystems/WorldSubsystem.h"
#include "Tickable.h"

#include "EnvQueryManager.generated.h"

class UEnvQuery;
struct FEnvQueryInstance;
struct FEnvQueryRequest;

UCLASS(Config = Game)
class UEnvQueryManager : public UWorldSubsystem, public FTickableGameObject
{
	GENERATED_BODY()

public:
	static UEnvQueryManager* GetCurrent(const UWorld* World);
	static UEnvQueryManager* GetCurrent(const UObject* WorldContextObject);

	void Initialize(FSubsystemCollectionBase& Collection) override;
	void Deinitialize() override;

	// Queues the query; returns its id (INDEX_NONE when it cannot run).
	int32 RunQuery(const FEnvQueryRequest& Request, EEnvQueryRunMode::Type RunMode, const FQueryFinishedSignature& FinishDelegate);
	// Runs the query to its end now, without a time budget.
	TSharedPtr<FEnvQueryResult> RunInstantQuery(const FEnvQueryRequest& Request, EEnvQueryRunMode::Type RunMode);
	// Stops a queued query; it is delivered as Aborted on the next tick. False for an unknown id.
	bool AbortQuery(int32 RequestID);

	// The running (or just finished, not yet delivered) query of that id.
	FEnvQueryInstance* FindQueryInstance(int32 QueryID) const;
	int32 GetNumRunningQueries() const { return RunningQueries.Num(); }

	// ---- FTickableGameObject ----
	void Tick(float DeltaTime) override;
	bool IsTickable() const override;
	UWorld* GetTickableGameObjectWorld() const override;

	// Seconds of query work per frame.
	UPROPERTY(Config, EditAnywhere, Category = EQS)
	float MaxAllowedTestingTime = 0.01f;

private:
	TSharedPtr<FEnvQueryInstance> CreateQueryInstance(const FEnvQueryRequest& Request, EEnvQueryRunMode::Type RunMode);
	// A free pooled instance, or a new one (pooled while the pool has room).
	TSharedPtr<FEnvQueryInstance> AcquireInstance();

	struct FRunningQuery
	{
		TSharedPtr<FEnvQueryInstance> Instance;
		FQueryFinishedSignature FinishDelegate;
	};
	TArray<FRunningQuery> RunningQueries;
	// Instances kept for reuse; one is free when the pool holds its only reference.
	TArray<TSharedPtr<FEnvQueryInstance>> InstancePool;
	static constexpr int32 MaxPooledInstances = 16;
	int32 NextQueryID = 1;
	bool bInitialized = false;
};
