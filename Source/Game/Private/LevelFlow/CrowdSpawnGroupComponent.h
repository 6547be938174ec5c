#pragma once

// UCrowdSpawnGroupComponent: a crowd spawner's group. Each agent it spawns joins its group, and the
// spawner hears of a leader the agent spawned for it.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "CrowdSpawnGroupComponent.generated.h"

class AAIGroupLeader;
class APawn;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UCrowdSpawnGroupComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UCrowdSpawnGroupComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// A spawned agent joins its group (its controller's group component).
	void InitAgentGroup(APawn* Agent);

	UFUNCTION()
	void OnLeaderSpawned(AAIGroupLeader* SpawnedLeader);

	AAIGroupLeader* GetLeader() const { return Leader.Get(); }

private:
	TWeakObjectPtr<AAIGroupLeader> Leader;
};
