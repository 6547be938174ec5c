/*
 * Feeds the query a single point, read from the querying AI's blackboard through the shared source
 * helpers; the key name is built once and reused by later calls.
 */
#include "AI/BehaviorTree/EQContext_AlertLocation.h"

#include "AI/BehaviorTree/QueryContextSources.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"

void UEQContext_AlertLocation::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	static const FName AlertLocationKey(TEXT("AlertLocation"));
	UEnvQueryItemType_Point::SetContextHelper(ContextData,
		QueryContextSources::ReadBlackboardVector(QueryContextSources::GetQuerierController(QueryInstance), AlertLocationKey));
}
