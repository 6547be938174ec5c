/*
 * Runs the query template with this pawn as querier, on request or every tick, and keeps the
 * latest result.
 */
#include "EnvironmentQuery/EQSTestingPawn.h"

#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryManager.h"
#include "EnvironmentQuery/EnvQueryRequest.h"

AEQSTestingPawn::AEQSTestingPawn(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void AEQSTestingPawn::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (bTickDuringGame)
	{
		RunEQSQuery();
	}
}

bool AEQSTestingPawn::RunEQSQuery()
{
	UEnvQueryManager* Manager = UEnvQueryManager::GetCurrent(GetWorld());
	// Returning here leaves the previous QueryResult in place.
	if (!QueryTemplate || !Manager)
	{
		return false;
	}
	// The pawn itself is passed as the querier.
	FEnvQueryRequest Request(QueryTemplate, this);
	Request.SetNamedParams(QueryParams);
	QueryResult = Manager->RunInstantQuery(Request, QueryingMode);
	return QueryResult != nullptr;
}
