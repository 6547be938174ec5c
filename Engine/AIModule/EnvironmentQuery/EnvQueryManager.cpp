#include "EnvironmentQuery/EnvQueryManager.h"

#include "Engine/World.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/EnvQueryRequest.h"
#include "HAL/PlatformTime.h"

UEnvQueryManager* UEnvQueryManager::GetCurrent(const UWorld* World)
{
	return World ? World->GetSubsystem<UEnvQueryManager>() : nullptr;
}

UEnvQueryManager* UEnvQueryManager::GetCurrent(const UObject* WorldContextObject)
{
	return WorldContextObject ? GetCurrent(WorldContextObject->GetWorld()) : nullptr;
}

void UEnvQueryManager::Initialize(FSubsystemCollectionBase& Collection)
{
	Super::Initialize(Collection);
	bInitialized = true;
}

void UEnvQueryManager::Deinitialize()
{
	// The world is going; nobody is told about queries that never finished.
	RunningQueries.Reset();
	InstancePool.Reset();
	bInitialized = false;
	Super::Deinitialize();
}

TSharedPtr<FEnvQueryInstance> UEnvQueryManager::CreateQueryInstance(const FEnvQueryRequest& Request, EEnvQueryRunMode::Type RunMode)
{
	const UEnvQuery* Query = Request.GetQueryTemplate();
	UObject* Owner = Request.GetOwner();
	if (!Query || !Owner)
	{
		UE_LOG(LogEQS, Warning, TEXT("A query request without %s cannot run"), Query ? TEXT("a querier") : TEXT("a query"));
		return nullptr;
	}
	TSharedPtr<FEnvQueryInstance> Instance = AcquireInstance();
	Instance->QueryID = NextQueryID++;
	Instance->NamedParams = Request.GetNamedParams();
	Instance->Setup(*Query, Owner, Request.GetWorld() ? Request.GetWorld() : GetWorld(), RunMode);
	return Instance;
}

TSharedPtr<FEnvQueryInstance> UEnvQueryManager::AcquireInstance()
{
	// A pooled instance nobody else holds any more (its result delivered and dropped) runs again
	// with the storage of its items and records, so a query run need not allocate them anew.
	for (const TSharedPtr<FEnvQueryInstance>& Pooled : InstancePool)
	{
		if (Pooled.GetSharedReferenceCount() == 1)
		{
			return Pooled;
		}
	}
	TSharedPtr<FEnvQueryInstance> Instance = MakeShared<FEnvQueryInstance>();
	if (InstancePool.Num() < MaxPooledInstances)
	{
		InstancePool.Add(Instance);
	}
	return Instance;
}

int32 UEnvQueryManager::RunQuery(const FEnvQueryRequest& Request, EEnvQueryRunMode::Type RunMode, const FQueryFinishedSignature& FinishDelegate)
{
	TSharedPtr<FEnvQueryInstance> Instance = CreateQueryInstance(Request, RunMode);
	if (!Instance)
	{
		return INDEX_NONE;
	}
	RunningQueries.Add({Instance, FinishDelegate});
	return Instance->QueryID;
}

TSharedPtr<FEnvQueryResult> UEnvQueryManager::RunInstantQuery(const FEnvQueryRequest& Request, EEnvQueryRunMode::Type RunMode)
{
	TSharedPtr<FEnvQueryInstance> Instance = CreateQueryInstance(Request, RunMode);
	if (!Instance)
	{
		return nullptr;
	}
	Instance->bIgnoreTimeLimit = true;
	// Listed while it runs, so its values can find its parameters.
	RunningQueries.Add({Instance, FQueryFinishedSignature()});
	while (!Instance->IsFinished())
	{
		if (!Instance->Owner.IsValid())
		{
			Instance->MarkAsAborted();
			break;
		}
		Instance->ExecuteOneStep(TNumericLimits<double>::Max());
	}
	RunningQueries.RemoveAll([&Instance](const FRunningQuery& Query) { return Query.Instance == Instance; });
	return Instance;
}

bool UEnvQueryManager::AbortQuery(int32 RequestID)
{
	for (FRunningQuery& Query : RunningQueries)
	{
		if (Query.Instance->QueryID == RequestID)
		{
			if (!Query.Instance->IsFinished())
			{
				Query.Instance->MarkAsAborted();
			}
			return true;
		}
	}
	return false;
}

FEnvQueryInstance* UEnvQueryManager::FindQueryInstance(int32 QueryID) const
{
	for (const FRunningQuery& Query : RunningQueries)
	{
		if (Query.Instance->QueryID == QueryID)
		{
			return Query.Instance.Get();
		}
	}
	return nullptr;
}

bool UEnvQueryManager::IsTickable() const
{
	return bInitialized && RunningQueries.Num() > 0;
}

UWorld* UEnvQueryManager::GetTickableGameObjectWorld() const
{
	return GetWorld();
}

void UEnvQueryManager::Tick(float /*DeltaTime*/)
{
	const double Deadline = FPlatformTime::Seconds() + FMath::Max(0.0, double(MaxAllowedTestingTime));
	// Turns of one step each, round the queries, until the budget is spent; the first step of a
	// tick always runs, so a small budget still moves on.
	bool bStepped = false;
	bool bWorkLeft = true;
	while (bWorkLeft)
	{
		bWorkLeft = false;
		for (int32 Index = 0; Index < RunningQueries.Num(); ++Index)
		{
			FEnvQueryInstance& Instance = *RunningQueries[Index].Instance;
			if (Instance.IsFinished())
			{
				continue;
			}
			if (!Instance.Owner.IsValid())
			{
				Instance.MarkAsAborted();
				continue;
			}
			const double Remaining = Deadline - FPlatformTime::Seconds();
			if (Remaining <= 0.0 && bStepped)
			{
				break;
			}
			Instance.ExecuteOneStep(FMath::Max(Remaining, 0.0));
			bStepped = true;
			bWorkLeft |= !Instance.IsFinished();
		}
		if (FPlatformTime::Seconds() >= Deadline)
		{
			break;
		}
	}
	for (FRunningQuery& Query : RunningQueries)
	{
		if (!Query.Instance->IsFinished() && !Query.Instance->Owner.IsValid())
		{
			Query.Instance->MarkAsAborted();
		}
	}

	// Delivered after the list is settled: a finish delegate may start new queries.
	TArray<FRunningQuery> Finished;
	for (int32 Index = 0; Index < RunningQueries.Num();)
	{
		if (RunningQueries[Index].Instance->IsFinished())
		{
			Finished.Add(MoveTemp(RunningQueries[Index]));
			RunningQueries.RemoveAt(Index);
		}
		else
		{
			++Index;
		}
	}
	for (FRunningQuery& Query : Finished)
	{
		Query.FinishDelegate.ExecuteIfBound(Query.Instance);
	}
}
