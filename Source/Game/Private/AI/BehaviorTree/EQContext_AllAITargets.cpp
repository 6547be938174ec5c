/*
 * Collects the targets known to the querying AI's targets component into one actor list for the
 * query; without a controller or component the list stays empty.
 */
#include "AI/BehaviorTree/EQContext_AllAITargets.h"

#include "AI/BehaviorTree/QueryContextSources.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

void UEQContext_AllAITargets::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	TArray<AActor*> Targets;
	const AController* Controller = QueryContextSources::GetQuerierController(QueryInstance);
	if (const UAITargetsComponent* TargetsComponent = GetComponentByNameOrClass<UAITargetsComponent>(Controller))
	{
		Targets.Reserve(TargetsComponent->GetNumTargets());
		for (const FTargetInfo& Record : TargetsComponent->GetTargets())
		{
			// Targets are held weakly, so records whose pawn is gone are skipped and the list can
			// be shorter than the reserved size.
			if (APawn* Target = Record.Target.Get())
			{
				Targets.Add(Target);
			}
		}
	}
	UEnvQueryItemType_Actor::SetContextHelper(ContextData, Targets);
}
