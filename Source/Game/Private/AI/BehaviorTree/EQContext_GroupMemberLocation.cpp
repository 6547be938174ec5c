/*
 * Follows the query's owner through pawn, AI controller and blackboard to a stored actor, and
 * hands the query one point in every case.
 */
#include "AI/BehaviorTree/EQContext_GroupMemberLocation.h"

#include "AIController.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Components/SceneComponent.h"
#include "EnvironmentQuery/EnvQueryInstance.h"
#include "EnvironmentQuery/Items/EnvQueryItemType_Point.h"
#include "GameFramework/Pawn.h"

void UEQContext_GroupMemberLocation::ProvideContext(FEnvQueryInstance& QueryInstance, FEnvQueryContextData& ContextData) const
{
	static const FName GroupMemberKey(TEXT("GroupMember"));
	FVector Location = FVector::ZeroVector;
	// The owner must itself be a pawn: were it the controller, this cast would give null and the
	// point would stay at the origin.
	const APawn* Querier = Cast<APawn>(QueryInstance.Owner.Get());
	const AAIController* Controller = Querier ? Cast<AAIController>(Querier->GetController()) : nullptr;
	const UBlackboardComponent* Blackboard = Controller ? Controller->GetBlackboardComponent() : nullptr;
	if (const AActor* Member = Blackboard ? Cast<AActor>(Blackboard->GetValueAsObject(GroupMemberKey)) : nullptr)
	{
		if (const USceneComponent* Root = Member->GetRootComponent())
		{
			Location = Root->GetComponentLocation();
		}
	}
	UEnvQueryItemType_Point::SetContextHelper(ContextData, Location);
}
