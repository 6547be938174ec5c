#pragma once

// Types of the crowd spawning suite: a crowd agent with an appearance component whose group spawns
// the test crowd leader, that leader with its controller, a panic preset and a spawner holding a
// crowd spawn group.

#include "CoreMinimal.h"
#include "AI/AIGroupLeaderController.h"
#include "Enemies/CrowdGroupLeader.h"
#include "Enemies/CrowdPanicPreset.h"
#include "SpawningTestTypes.h"

#include "CrowdSpawnTestTypes.generated.h"

class UCharacterAppearanceComponent;
class UCrowdSpawnGroupComponent;

UCLASS()
class ACrowdTestLeaderController : public AAIGroupLeaderController
{
	GENERATED_BODY()
};

UCLASS()
class ACrowdTestLeader : public ACrowdGroupLeader
{
	GENERATED_BODY()

public:
	ACrowdTestLeader();
};

UCLASS()
class ACrowdTestAgent : public ASpawningTestCharacter
{
	GENERATED_BODY()

public:
	ACrowdTestAgent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCharacterAppearanceComponent> Appearance;
};

// Flees 2 to 3 seconds after a restore.
UCLASS()
class UCrowdTestPanicPreset : public UCrowdPanicPreset
{
	GENERATED_BODY()

public:
	UCrowdTestPanicPreset();
};

UCLASS()
class ACrowdTestSpawner : public AActor
{
	GENERATED_BODY()

public:
	ACrowdTestSpawner(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCrowdSpawnGroupComponent> Crowd;
};
