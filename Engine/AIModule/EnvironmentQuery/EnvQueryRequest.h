#pragma once

// FEnvQueryRequest: a query to run for a querier, with named parameters. Execute hands it to the
// querier's world's query manager and returns the query's id; the result arrives later, from the
// manager's tick.

#include "CoreMinimal.h"
#include "EnvironmentQuery/EnvQueryTypes.h"

class UEnvQuery;
class UWorld;

struct FEnvQueryRequest
{
	FEnvQueryRequest() = default;
	FEnvQueryRequest(const UEnvQuery* Query, UObject* RequestOwner);

	FEnvQueryRequest& SetFloatParam(FName ParamName, float Value);
	FEnvQueryRequest& SetIntParam(FName ParamName, int32 Value);
	FEnvQueryRequest& SetBoolParam(FName ParamName, bool bValue);
	FEnvQueryRequest& SetNamedParam(const FEnvNamedValue& Param);
	FEnvQueryRequest& SetNamedParams(const TArray<FEnvNamedValue>& Params);
	// Runs in this world instead of the querier's.
	FEnvQueryRequest& SetWorldOverride(UWorld* InWorld);

	// The query's id, or INDEX_NONE when it cannot run (no query, querier or manager).
	int32 Execute(EEnvQueryRunMode::Type RunMode, const FQueryFinishedSignature& FinishDelegate) const;

	const UEnvQuery* GetQueryTemplate() const { return QueryTemplate.Get(); }
	UObject* GetOwner() const { return Owner.Get(); }
	UWorld* GetWorld() const;
	const TMap<FName, float>& GetNamedParams() const { return NamedParams; }

private:
	TWeakObjectPtr<const UEnvQuery> QueryTemplate;
	TWeakObjectPtr<UObject> Owner;
	UWorld* World = nullptr;
	TMap<FName, float> NamedParams;
};
