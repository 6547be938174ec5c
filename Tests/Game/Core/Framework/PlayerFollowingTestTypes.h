#pragma once

// What the following tests place in their world: a game mode with the game's player controller
// and no default pawn, a floor block, a seat to ride, a leader that moves like the game's characters, a path
// follower that counts the moves it is given, and a listener for the end of waypoint following.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/GameModeBase.h"
#include "Navigation/PathFollowingComponent.h"

#include "PlayerFollowingTestTypes.generated.h"

UCLASS()
class AFollowingTestGameMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AFollowingTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AFollowingTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AFollowingTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Something that carries the player: a movable scene component and nothing else.
UCLASS()
class AFollowingTestSeat : public AActor
{
	GENERATED_BODY()

public:
	AFollowingTestSeat(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Seat;
};

// The allied character on the game's base movement (the rotation rates the player copies).
UCLASS()
class AFollowingTestLeader : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AFollowingTestLeader(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Every simple move of a player controller starts by initialising its path follower.
UCLASS()
class UFollowingTestPathFollowing : public UPathFollowingComponent
{
	GENERATED_BODY()

public:
	void Initialize() override
	{
		++MovesIssued;
		Super::Initialize();
	}

	int32 MovesIssued = 0;
};

UCLASS()
class UFollowingTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnFinishedWaypoints() { ++FinishedCount; }

	int32 FinishedCount = 0;
};
