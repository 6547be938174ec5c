#pragma once

// What the look tests put in front of the player: boxes that stop the weapon trace and count being
// targeted, snap-sphere targets (a character with a skinned body and a plain actor), and a wall
// that only blocks sight.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameModeBase.h"
#include "Player/TargetedByPlayerInterface.h"
#include "PlayerTestGameMode.h"

#include "PlayerLookTestTypes.generated.h"

class UBoxComponent;
class UCursorSnapSphereComponent;

// A box that stops the weapon trace and counts the targeted events it gets.
UCLASS()
class ALookTargetBox : public AActor, public ITargetedByPlayerInterface
{
	GENERATED_BODY()

public:
	ALookTargetBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void StartBeingTargetedByPlayer_Implementation() override { ++Starts; }
	void StopBeingTargetedByPlayer_Implementation() override { ++Stops; }

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;

	int32 Starts = 0;
	int32 Stops = 0;
};

// A box that stops the weapon trace and knows nothing of being targeted.
UCLASS()
class APlainLookBlocker : public AActor
{
	GENERATED_BODY()

public:
	APlainLookBlocker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A wall that blocks sight (the visibility channel) but lets the weapon trace through.
UCLASS()
class ASightWall : public AActor
{
	GENERATED_BODY()

public:
	ASightWall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A character with a snap sphere of radius 60 around it (the tests give its mesh the hip-and-head
// body). Its capsule and mesh let the weapon trace and sight through, so several can stand on one
// line of sight.
UCLASS()
class ASnapTargetCharacter : public ABaseCharacter
{
	GENERATED_BODY()

public:
	ASnapTargetCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCursorSnapSphereComponent> SnapSphere;
};

// A plain actor whose root is a snap sphere of radius 60.
UCLASS()
class ASnapTargetActor : public AActor
{
	GENERATED_BODY()

public:
	ASnapTargetActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UCursorSnapSphereComponent> SnapSphere;
};
