/*
 * Collects what one query run needs through setters that return the request itself, so calls can
 * be chained before Execute. Query and querier are held weakly, and Execute finds the manager
 * through GetWorld. The manager copies the named parameters when it creates the instance, so
 * changing the request later does not affect a query already started.
 */
#include "EnvironmentQuery/EnvQueryRequest.h"

#include "EnvironmentQuery/EnvQuery.h"
#include "EnvironmentQuery/EnvQueryManager.h"

FEnvQueryRequest::FEnvQueryRequest(const UEnvQuery* Query, UObject* RequestOwner)
	: QueryTemplate(Query)
	, Owner(RequestOwner)
{
}

FEnvQueryRequest& FEnvQueryRequest::SetFloatParam(FName ParamName, float Value)
{
	NamedParams.Add(ParamName, Value);
	return *this;
}

FEnvQueryRequest& FEnvQueryRequest::SetIntParam(FName ParamName, int32 Value)
{
	NamedParams.Add(ParamName, float(Value));
	return *this;
}

FEnvQueryRequest& FEnvQueryRequest::SetBoolParam(FName ParamName, bool bValue)
{
	NamedParams.Add(ParamName, bValue ? 1.f : 0.f);
	return *this;
}

FEnvQueryRequest& FEnvQueryRequest::SetNamedParam(const FEnvNamedValue& Param)
{
	// Unnamed entries are skipped. ParamType is not consulted: Value is stored as it is, and a
	// repeated name replaces the earlier value.
	if (!Param.ParamName.IsNone())
	{
		NamedParams.Add(Param.ParamName, Param.Value);
	}
	return *this;
}

FEnvQueryRequest& FEnvQueryRequest::SetNamedParams(const TArray<FEnvNamedValue>& Params)
{
	for (const FEnvNamedValue& Param : Params)
	{
		SetNamedParam(Param);
	}
	return *this;
}

FEnvQueryRequest& FEnvQueryRequest::SetWorldOverride(UWorld* InWorld)
{
	World = InWorld;
	return *this;
}

UWorld* FEnvQueryRequest::GetWorld() const
{
	if (World)
	{
		return World;
	}
	// With no override the world comes from the querier, so once that is gone the result is null
	// and Execute returns INDEX_NONE.
	const UObject* RequestOwner = Owner.Get();
	return RequestOwner ? RequestOwner->GetWorld() : nullptr;
}

int32 FEnvQueryRequest::Execute(EEnvQueryRunMode::Type RunMode, const FQueryFinishedSignature& FinishDelegate) const
{
	UEnvQueryManager* Manager = UEnvQueryManager::GetCurrent(GetWorld());
	if (!Manager)
	{
		UE_LOG(LogEQS, Warning, TEXT("Query %s has no world to run in"), QueryTemplate.IsValid() ? *QueryTemplate->GetName() : TEXT("(none)"));
		return INDEX_NONE;
	}
	return Manager->RunQuery(*this, RunMode, FinishDelegate);
}
