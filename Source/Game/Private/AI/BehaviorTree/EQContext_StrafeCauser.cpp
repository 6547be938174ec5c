/*
 * Asks the querier's controller for a single actor and hands it to the query.
 */
#include "AI/BehaviorTree/EQContext_StrafeCauser.h"

#include "AI/BaseAIController.h"
#include "AI/BehaviorTree/QueryContextSources.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "GameFramework/Pawn.h"

void UEQContext_StrafeCauser::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	// A controller of another class fails the cast, and the query is then given null in place of
	// an actor.
	const ABaseAIController* Controller = Cast<ABaseAIController>(QueryContextSources::GetQuerierController(QueryInstance));
	UEnvQueryItemType_Actor::SetContextHelper(ContextData, Controller ? Controller->GetStrafeCauser() : nullptr);
}
