#include "LevelFlow/CrowdSpawnGroupComponent.h"

#include "AI/AIGroupComponent.h"
#include "AI/AIGroupLeader.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

UCrowdSpawnGroupComponent::UCrowdSpawnGroupComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UCrowdSpawnGroupComponent::InitAgentGroup(APawn* Agent)
{
	AController* Controller = Agent ? Agent->GetController() : nullptr;
	UAIGroupComponent* Group = Controller ? Controller->FindComponentByClass<UAIGroupComponent>() : nullptr;
	if (!Group)
	{
		return;
	}
	Group->LeaderSpawnedDelegate.AddUniqueDynamic(this, &UCrowdSpawnGroupComponent::OnLeaderSpawned);
	Group->TryToInitLeader();
	if (!Leader.IsValid())
	{
		Leader = Group->GetLeader();
	}
}

void UCrowdSpawnGroupComponent::OnLeaderSpawned(AAIGroupLeader* SpawnedLeader)
{
	Leader = SpawnedLeader;
}
