#pragma once

// Types of the crowd appearance benchmark: a crowd agent with an appearance component under the
// game's AI controller, and a crowd spawn group that spawns its agents at given spots at once.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "LevelFlow/CrowdSpawnGroupComponent.h"

#include "CrowdAppearanceBenchmarkTypes.generated.h"

class UCharacterAppearanceComponent;

UCLASS()
class ACrowdBenchmarkAgent : public AAICharacter
{
	GENERATED_BODY()

public:
	ACrowdBenchmarkAgent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCharacterAppearanceComponent> Appearance;
};

UCLASS()
class UCrowdBenchmarkGroup : public UCrowdSpawnGroupComponent
{
	GENERATED_BODY()

public:
	// Spawns one agent per spot, as the group's spawn steps do, into the group's spawned list.
	int32 SpawnAt(const TArray<FVector>& Spots);
	// Destroys the spawned agents and forgets them.
	void DestroyAgents();
};
