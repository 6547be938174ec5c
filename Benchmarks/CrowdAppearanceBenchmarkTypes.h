#pragma once

// Types of the crowd appearance benchmark: a crowd agent with an appearance component under the
// game's AI controller, and a crowd spawn group that spawns its agents at given spots at once.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Appearance/CharacterAppearanceComponent.h"
#include "LevelFlow/CrowdSpawnGroupComponent.h"

#include "CrowdAppearanceBenchmarkTypes.generated.h"

UCLASS()
class ACrowdBenchmarkAgent : public AAICharacter
{
	GENERATED_BODY()

public:
	// Defined here: every benchmark program links the reflected types of all benchmarks.
	ACrowdBenchmarkAgent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get())
		: Super(ObjectInitializer)
	{
		Appearance = CreateDefaultSubobject<UCharacterAppearanceComponent>(TEXT("Appearance"));
		AIControllerClass = ABaseAIController::StaticClass();
		AutoPossessAI = EAutoPossessAI::PlacedInWorldOrSpawned;
	}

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
