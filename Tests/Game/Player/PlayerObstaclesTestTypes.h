#pragma once

// What the obstacle and look-at tests put around the player: walls and floor slabs that stop the
// weapon trace, a friendly character, and a target character with a skinned body.

#include "CoreMinimal.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "PlayerTestGameMode.h"

#include "PlayerObstaclesTestTypes.generated.h"

class UBoxComponent;

// A 40 x 200 x 400 wall that stops the weapon trace; its face is 20 units in front of its centre
// along its own -X.
UCLASS()
class AObstacleTestWall : public AActor
{
	GENERATED_BODY()

public:
	AObstacleTestWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A 400 x 400 x 40 slab (floor or ceiling) that stops the weapon trace.
UCLASS()
class AObstacleTestSlab : public AActor
{
	GENERATED_BODY()

public:
	AObstacleTestSlab(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A friendly character whose capsule stops the weapon trace.
UCLASS()
class AObstacleTestFriendly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AObstacleTestFriendly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
