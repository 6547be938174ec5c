#include "AI/AIGroupLeaderController.h"

#include "AI/AIGroupLeader.h"
#include "AI/CircleManagerComponent.h"
#include "AI/LeaderTargetInfo.h"
#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryRequest.h"

AAIGroupLeaderController::AAIGroupLeaderController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AAIGroupLeaderController::RequestNewQuery(const TSharedPtr<FLeaderTargetInfo>& Record)
{
	if (!Record.IsValid())
	{
		return;
	}
	Queue.Add(Record);
	if (!bQueryRunning)
	{
		StartNextQuery();
	}
}

void AAIGroupLeaderController::StartNextQuery()
{
	while (!Queue.IsEmpty())
	{
		AActor* Target = Queue[0]->Target.Get();
		bQueryRunning = true;
		if (Target && RunCircleQuery(Target))
		{
			return;
		}
		bQueryRunning = false;
		// A query that cannot run ends the update without a result, so the record can ask again.
		Queue[0]->bUpdateInProgress = false;
		Queue.RemoveAt(0);
	}
}

bool AAIGroupLeaderController::RunCircleQuery(AActor* Target)
{
	const AAIGroupLeader* Leader = Cast<AAIGroupLeader>(GetPawn());
	if (!Leader || !Leader->EnvQuery)
	{
		return false;
	}
	// The ring is built round the target: it is the query's querier.
	RunningQueryId = FEnvQueryRequest(Leader->EnvQuery, Target)
		.SetWorldOverride(GetWorld())
		.Execute(EEnvQueryRunMode::AllMatching, FQueryFinishedSignature::CreateUObject(this, &AAIGroupLeaderController::OnQueryFinished));
	return RunningQueryId != INDEX_NONE;
}

void AAIGroupLeaderController::OnQueryFinished(TSharedPtr<FEnvQueryResult> Result)
{
	TArray<FVector> Positions;
	if (Result.IsValid() && Result->IsSuccessful())
	{
		Positions.Reserve(Result->Items.Num());
		for (int32 Index = 0; Index < Result->Items.Num(); ++Index)
		{
			Positions.Add(Result->GetItemAsLocation(Index));
		}
	}
	EQSFinished(Positions);
}

void AAIGroupLeaderController::EQSFinished(const TArray<FVector>& Positions)
{
	bQueryRunning = false;
	RunningQueryId = INDEX_NONE;
	if (Queue.IsEmpty())
	{
		return;
	}
	// Held here until applied: a target removed meanwhile keeps its record until now.
	const TSharedPtr<FLeaderTargetInfo> Record = Queue[0];
	Queue.RemoveAt(0);
	const AAIGroupLeader* Leader = Cast<AAIGroupLeader>(GetPawn());
	// A group that does not share the ring takes no result.
	UCircleManagerComponent* Circle = Leader && Leader->bUseCircleComponent ? Leader->CircleManagerComponent.Get() : nullptr;
	if (Circle)
	{
		Circle->ApplyQueryResult(Positions, *Record);
	}
	else
	{
		Record->bUpdateInProgress = false;
	}
	StartNextQuery();
}

void AAIGroupLeaderController::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	if (RunningQueryId != INDEX_NONE)
	{
		if (UEnvQueryManager* Manager = UEnvQueryManager::GetCurrent(GetWorld()))
		{
			Manager->AbortQuery(RunningQueryId);
		}
	}
	Queue.Empty();
	bQueryRunning = false;
	RunningQueryId = INDEX_NONE;
	Super::EndPlay(EndPlayReason);
}
