#pragma once

// Blocks to build test maps from, and characters that move without a controller and count what
// happened to them.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameFramework/CharacterMovementComponent.h"

#include "CharacterMovementTestTypes.generated.h"

// A static box that blocks everything (floors, steps, walls, ceilings).
UCLASS()
class AMoveTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AMoveTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// Runs its movement without a controller and records its mode at begin play, landings and mode
// changes.
UCLASS()
class AMoveTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AMoveTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void Landed(const FHitResult& Hit) override;
	void OnMovementModeChanged(EMovementMode PrevMovementMode, uint8 PreviousCustomMode = 0) override;

	EMovementMode ModeAtBeginPlay = MOVE_None;
	int32 LandedCount = 0;
	FHitResult LastLandedHit;
	TArray<EMovementMode> ModesEntered;
};

// A movement whose speed limit and velocity step are replaced.
UCLASS()
class UMoveTestOverrideMovement : public UCharacterMovementComponent
{
	GENERATED_BODY()

public:
	float GetMaxSpeed() const override;
	void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration) override;

	// A speed limit of its own (negative: the engine's).
	float MaxSpeedOverride = -1.f;
	// The velocity step turns the velocity by 90 degrees to the left of the input.
	bool bTurnLeft = false;
	int32 CalcVelocityCalls = 0;
};

UCLASS()
class AMoveTestOverrideCharacter : public AMoveTestCharacter
{
	GENERATED_BODY()

public:
	AMoveTestOverrideCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
