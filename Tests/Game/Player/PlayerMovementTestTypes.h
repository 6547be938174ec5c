// A player character simulated without a controller on small fixture maps (a floor, a wall, a low
// ceiling, a slope), with a listener for the movement's events.
#pragma once

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Player/FPPCharacter.h"
#include "Player/FPPMovementComponent.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

#include "PlayerMovementTestTypes.generated.h"

class UCurveFloat;

// Runs before the player's begin play, so a test can give the component what begin play reads.
extern TFunction<void(AFPPCharacter&)> GPlayerMovementTestBeforeBeginPlay;

UCLASS()
class APlayerMovementTestCharacter : public AFPPCharacter
{
	GENERATED_BODY()

public:
	// Moved without a controller, and allowed to crouch.
	APlayerMovementTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
};

UCLASS()
class APlayerMovementTestBlock : public AActor
{
	GENERATED_BODY()

public:
	APlayerMovementTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Counts the movement's events and keeps what they carried.
UCLASS()
class UPlayerMovementTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(UFPPMovementComponent* Movement);

	UFUNCTION()
	void OnExhaustionFinished() { ++ExhaustionFinished; }
	UFUNCTION()
	void OnSprintChanged(bool bState) { SprintStates.Add(bState); }
	UFUNCTION()
	void OnDashFinished() { ++DashFinished; }
	UFUNCTION()
	void OnStarted() { ++Started; }
	UFUNCTION()
	void OnStopped() { ++Stopped; }
	UFUNCTION()
	void OnModeChange(EMovementMode PreviousState, EMovementMode NewState) { Modes.Add(TPair<EMovementMode, EMovementMode>(PreviousState, NewState)); }

	int32 ExhaustionFinished = 0;
	int32 DashFinished = 0;
	int32 Started = 0;
	int32 Stopped = 0;
	TArray<bool> SprintStates;
	TArray<TPair<EMovementMode, EMovementMode>> Modes;
};

class FPlayerMovementTest : public ::testing::Test
{
protected:
	static constexpr double Frame = 1.0 / 60.0;

	void SetUp() override;
	void TearDown() override;

	// A box with centre and half size, rotated by Rotation.
	APlayerMovementTestBlock* AddBlock(const FVector& Centre, const FVector& Extent, const FRotator& Rotation = FRotator::ZeroRotator);
	// The player standing at Feet, settled on the ground.
	void AddPlayer(const FVector& Feet, double Yaw = 0.0);
	void Settle();
	// A curve straight from (0, A) to (Length, B).
	UCurveFloat* MakeLine(float A, float B, float Length = 1.f);
	float HalfHeight() const;

	TUniquePtr<FTestWorld> World;
	AFPPCharacter* Player = nullptr;
	UFPPMovementComponent* Movement = nullptr;
	TStrongObjectPtr<UPlayerMovementTestListener> Listener;
	TArray<TStrongObjectPtr<UCurveFloat>> Curves;
};
