// Characters and a floor for the movement tests: one character on the game's base movement and
// one on the engine's plain character movement, both simulated without a controller, so the two
// velocity steps can be run side by side on the same state.
#pragma once

#include "CoreMinimal.h"
#include "Characters/Components/Locomotion/BaseMovementComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

#include "MovementTestTypes.generated.h"

class UPawnNoiseEmitterComponent;
class UPhysicalMaterial;

// The base movement with this frame's acceleration and analog modifier settable, as the input
// would leave them.
UCLASS()
class UMovementTestBaseMovement : public UBaseMovementComponent
{
	GENERATED_BODY()

public:
	void SetInputState(const FVector& InAcceleration, float InAnalogModifier)
	{
		Acceleration = InAcceleration;
		AnalogInputModifier = InAnalogModifier;
	}
	void RunCurveTurning(float DeltaTime) { UpdateCurveTurning(DeltaTime); }
};

UCLASS()
class UMovementTestEngineMovement : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	void SetInputState(const FVector& InAcceleration, float InAnalogModifier)
	{
		Acceleration = InAcceleration;
		AnalogInputModifier = InAnalogModifier;
	}
};

// Capsule 34 x 88 facing +X, moved without a controller; it keeps the noises it makes.
UCLASS()
class AMovementTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AMovementTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UMovementTestBaseMovement* GetMovement() const;

	UPROPERTY()
	TObjectPtr<UPawnNoiseEmitterComponent> NoiseEmitter;
};

UCLASS()
class AMovementTestEngineCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AMovementTestEngineCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UMovementTestEngineMovement* GetMovement() const;
};

UCLASS()
class AMovementTestFloor : public AActor
{
	GENERATED_BODY()

public:
	AMovementTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Records the style changes the movement announces.
UCLASS()
class UMovementTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnStyleChanged(EMovementStyle NewStyle) { Styles.Add(NewStyle); }

	TArray<EMovementStyle> Styles;
};

// A world with a wide floor whose top is at Z 0.
class FMovementTest : public ::testing::Test
{
protected:
	// The capsule's centre above the feet (half height 88 plus the walking gap).
	static constexpr double CentreAboveFeet = 90.15;

	void SetUp() override { NewWorld(); }
	void TearDown() override { World.Reset(); }

	// A fresh world with a square floor of that half size (the previous world is torn down first).
	void NewWorld(double FloorHalfSize = 20000.0);

	// A floor block: Centre and half-size Extent, with a surface when Material is given.
	AMovementTestFloor* AddFloor(const FVector& Centre, const FVector& Extent, UPhysicalMaterial* Material = nullptr);

	template<class T>
	T* AddCharacter(const FVector& Feet, double Yaw = 0.0)
	{
		const FTransform Where(FRotator(0.0, Yaw, 0.0), Feet + FVector(0.0, 0.0, CentreAboveFeet));
		T* Character = World->Spawn<T>(T::StaticClass(), Where);
		EXPECT_NE(Character, nullptr);
		return Character;
	}

	// Frames until the character stands on the floor in walking mode.
	void Settle(ACharacter* Character);

	TUniquePtr<FTestWorld> World;
};
