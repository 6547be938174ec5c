/*
 * Resolves the querier's controller and reads one blackboard vector through the shared
 * QueryContextSources helpers, so the query gets exactly one point, with the fallback left to the
 * reader.
 */
#include "AI/BehaviorTree/EQContext_ThreatLocation.h"

#include "AI/BehaviorTree/QueryContextSources.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

void UEQContext_ThreatLocation::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	static const FName ThreatLocationKey(TEXT("ThreatLocation"));
	UEnvQueryItemType_Point::SetContextHelper(ContextData,
		QueryContextSources::ReadBlackboardVector(QueryContextSources::GetQuerierController(QueryInstance), ThreatLocationKey));
}
