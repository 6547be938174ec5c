/*
 * Picks one of three blackboard vectors by checking them in a fixed order, then hands the chosen
 * one to the query as its single point.
 */
#include "AI/BehaviorTree/EQContext_LastTargetPosition.h"

#include "AI/AINames.h"
#include "AI/BehaviorTree/QueryContextSources.h"
#include "AITypes.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "GameFramework/Controller.h"

void UEQContext_LastTargetPosition::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	static const FName LastTargetPositionKey(TEXT("LastTargetPosition"));
	static const FName AlertLocationKey(TEXT("AlertLocation"));
	const AController* Controller = QueryContextSources::GetQuerierController(QueryInstance);
	const UBlackboardComponent* Blackboard = GetComponentByNameOrClass<UBlackboardComponent>(Controller);
	if (!Blackboard)
	{
		UEnvQueryItemType_Point::SetContextHelper(ContextData, FVector::ZeroVector);
		return;
	}
	// The freshest knowledge first: the last known position, then the last sighting, then the alert.
	FName Key = AlertLocationKey;
	// An unset vector key reads as FAISystem::InvalidLocation, not as zero, so a stored position
	// at the world origin still counts as set. With this key unset and the visual one at (300, 0,
	// 0), the query gets (300, 0, 0). The alert key is the default and goes through without a
	// check.
	if (FAISystem::IsValidLocation(Blackboard->GetValueAsVector(LastTargetPositionKey)))
	{
		Key = LastTargetPositionKey;
	}
	else if (FAISystem::IsValidLocation(Blackboard->GetValueAsVector(AINames::AlertVisualLocation())))
	{
		Key = AINames::AlertVisualLocation();
	}
	UEnvQueryItemType_Point::SetContextHelper(ContextData, Blackboard->GetValueAsVector(Key));
}
