/*
 * Leads an environment query from its querier to the controller, from there to the targets
 * component, and hands over the current target.
 */
#include "AI/BehaviorTree/EQContext_AITarget.h"

#include "AI/Perception/AITargetsComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Actor.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

void UEQContext_AITarget::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	const AActor* Querier = Cast<AActor>(QueryInstance.Owner.Get());
	// Goes through the instigator, so an actor that an AI's pawn instigated also resolves to that
	// AI's target.
	const AController* Controller = Querier ? Querier->GetInstigatorController() : nullptr;
	const UAITargetsComponent* Targets = GetComponentByNameOrClass<UAITargetsComponent>(Controller);
	UEnvQueryItemType_Actor::SetContextHelper(ContextData, Targets ? Targets->GetTargetCharacter() : nullptr);
}
