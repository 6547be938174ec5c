#pragma once

// The AI movement suite's world: AI characters on a one-bone mesh that plays montages, with the
// game's AI movement opened up so tests can set what path following and braking would, an ally
// for stop animations, a pawn whose AI health says whether it lives, a drone with a hive, a
// ground block with and without the ground tag, and a listener for turn broadcasts.

#include "CoreMinimal.h"
#include "AI/BaseAIController.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "AI/Navigation/MyFloatingPathFollowingComponent.h"
#include "AIController.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Characters/FloatingPawn.h"
#include "Enemies/FriendlyAICharacter.h"
#include "GameFramework/Actor.h"

#include "MovementTestTypes.generated.h"

class UAiHealthComponent;
class UBoxComponent;
class UDroneHiveComponent;
class ULookAtComponent;

// The AI movement with its steps reachable from tests.
UCLASS()
class UMoveTestAIMovement : public UAIMovementComponent
{
	GENERATED_BODY()

public:
	void FillTurns() { FillCurrentTurnMontages(); }
	void RunTurnStep(float DeltaTime) { UpdateTurnAnimations(DeltaTime); }
	void StartTurn(int32 Index) { SetTurnAnimation(Index); }
	// What path following would leave: a requested velocity, or none.
	void Request(const FVector& InVelocity)
	{
		RequestedVelocity = InVelocity;
		bHasRequestedVelocity = !InVelocity.IsZero();
	}
	void SetAccelerationForTest(const FVector& InAcceleration) { Acceleration = InAcceleration; }
	bool SavedAvoidance() const { return bSavedUseRVOAvoidance; }
	void SetSavedAvoidance(bool bValue) { bSavedUseRVOAvoidance = bValue; }
	void SetCurveTurningActive(bool bValue) { bCurveTurningActive = bValue; }
	void SetAvoidanceLockTimer(float Value) { AvoidanceLockTimer = Value; }
};

// An AI character (capsule 34 x 88) on a one-bone mesh with an anim instance, the opened AI
// movement and a main look-at. Tests possess it themselves.
UCLASS()
class AMoveTestCharacter : public AAICharacter
{
	GENERATED_BODY()

public:
	AMoveTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	void PostInitializeComponents() override;

	UMoveTestAIMovement* Move() const { return Cast<UMoveTestAIMovement>(GetCharacterMovement()); }

	UPROPERTY()
	TObjectPtr<ULookAtComponent> LookAt;
};

// The same character with random walking and running speeds.
UCLASS()
class AMoveTestRandomSpeedCharacter : public AMoveTestCharacter
{
	GENERATED_BODY()

public:
	AMoveTestRandomSpeedCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A character whose AI health tells whether it lives.
UCLASS()
class AMoveTestMortalCharacter : public AMoveTestCharacter
{
	GENERATED_BODY()

public:
	AMoveTestMortalCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	UAiHealthComponent* GetAiHealthComponent() const override { return Health; }

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;
};

// An ally with the opened AI movement, for stop animations.
UCLASS()
class AMoveTestAlly : public AFriendlyAICharacter
{
	GENERATED_BODY()

public:
	AMoveTestAlly(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	UMoveTestAIMovement* Move() const { return Cast<UMoveTestAIMovement>(GetCharacterMovement()); }
};

UCLASS()
class AMoveTestController : public ABaseAIController
{
	GENERATED_BODY()

public:
	void PostInitializeComponents() override;
};

// The flying movement with its steps reachable from tests.
UCLASS()
class UMoveTestFlyingMovement : public UMyFloatingPawnMovement
{
	GENERATED_BODY()

public:
	void RunFlocking() { UpdateFlocking(); }
	void SetRequestedMoveVelocity(const FVector& Value) { RequestedMoveVelocity = Value; }
};

// Flying path following whose path tests may set.
UCLASS()
class UMoveTestFlyingPathFollowing : public UMyFloatingPathFollowingComponent
{
	GENERATED_BODY()

public:
	void SetPathForTest(FNavPathSharedPtr InPath) { Path = InPath; }
	bool BuildHeights() { return BuildPathPointHeights(); }
	void SetNoFloatingNavData(bool bValue) { bNoFloatingNavData = bValue; }
};

// A drone (capsule radius 40) with a hive component, the opened flying movement, updated
// whether or not it is seen.
UCLASS()
class AMoveTestDrone : public AFloatingPawn
{
	GENERATED_BODY()

public:
	AMoveTestDrone(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	UMoveTestFlyingMovement* Fly() const { return Cast<UMoveTestFlyingMovement>(GetFloatingMovement()); }

	UPROPERTY()
	TObjectPtr<UDroneHiveComponent> Hive;
};

// An AI controller that follows paths the flying way.
UCLASS()
class AMoveTestFlyingController : public AAIController
{
	GENERATED_BODY()

public:
	AMoveTestFlyingController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AMoveTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AMoveTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Records every turn broadcast.
UCLASS()
class UMoveTestTurnListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnTurning(bool RotatingState) { States.Add(RotatingState); }

	TArray<bool> States;
};
