/*
 * Follows the chain from a query's owner to its instigator's controller and on to a blackboard
 * vector, with a fallback where an owner, controller or blackboard is absent.
 */
#include "AI/BehaviorTree/QueryContextSources.h"

#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"

namespace QueryContextSources
{
AController* GetQuerierController(const FEnvQueryInstance& QueryInstance)
{
	// An owner that is not an actor fails this cast, so the answer is null.
	const AActor* Querier = Cast<AActor>(QueryInstance.Owner.Get());
	return Querier ? Querier->GetInstigatorController() : nullptr;
}

FVector ReadBlackboardVector(const AController* Controller, const FName& Key)
{
	const UBlackboardComponent* Blackboard = GetComponentByNameOrClass<UBlackboardComponent>(Controller);
	return Blackboard ? Blackboard->GetValueAsVector(Key) : FVector::ZeroVector;
}
}
