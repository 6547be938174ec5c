#pragma once

// UCharacterMovementComponent: walking, falling, flying, swimming and custom movement of a
// character. The floor and collision come with the collision world; until then each mode turns
// the pending input into velocity (acceleration, braking, gravity while falling) and moves the
// character without collision.

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/PawnMovementComponent.h"

#include "CharacterMovementComponent.generated.h"

class ACharacter;

UCLASS()
class UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }

	// ---- Settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float GravityScale = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float MaxAcceleration = 2048.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float BrakingFrictionFactor = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float BrakingFriction = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bUseSeparateBrakingFriction : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float Mass = 100.f;

	// A character without a controller moves only when set (otherwise it waits to be possessed).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bRunPhysicsWithNoController : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float MaxStepHeight = 45.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float GroundFriction = 8.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float MaxWalkSpeed = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float MaxWalkSpeedCrouched = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float MinAnalogWalkSpeed = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float BrakingDecelerationWalking = 2048.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	uint8 bCanWalkOffLedges : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	uint8 bCanWalkOffLedgesWhenCrouching : 1;

	// Half-height of the capsule while crouched.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float CrouchedHalfHeight = 40.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float JumpZVelocity = 420.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float BrakingDecelerationFalling = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float AirControl = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float FallingLateralFriction = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Swimming")
	float MaxSwimSpeed = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Swimming")
	float BrakingDecelerationSwimming = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Swimming")
	float Buoyancy = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Flying")
	float MaxFlySpeed = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Flying")
	float BrakingDecelerationFlying = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Custom Movement")
	float MaxCustomMovementSpeed = 600.f;

	// ---- Rotation ----

	// Degrees per second the character turns at (orient to movement, desired rotation).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
	FRotator RotationRate = FRotator(0.f, 360.f, 0.f);

	// Turns towards the acceleration; takes precedence over bUseControllerDesiredRotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
	uint8 bOrientRotationToMovement : 1;

	// Turns towards the control rotation at RotationRate.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (Rotation Settings)")
	uint8 bUseControllerDesiredRotation : 1;

	// ---- Movement mode ----

	UPROPERTY(BlueprintReadOnly, Category = "Character Movement: MovementMode")
	TEnumAsByte<EMovementMode> MovementMode;

	UPROPERTY(BlueprintReadOnly, Category = "Character Movement: MovementMode")
	uint8 CustomMovementMode = 0;

	// The mode the character returns to on the ground.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: MovementMode")
	TEnumAsByte<EMovementMode> DefaultLandMovementMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: MovementMode")
	TEnumAsByte<EMovementMode> DefaultWaterMovementMode;

	// The ground mode kept while falling (walking or nav-walking).
	UPROPERTY(Transient)
	TEnumAsByte<EMovementMode> GroundMovementMode;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	// Walking, or the default land mode.
	virtual void SetDefaultMovementMode();
	// The mode changed (the character is told too).
	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);

	bool IsCrouching() const override;
	bool IsFalling() const override;
	bool IsMovingOnGround() const override;
	bool IsSwimming() const override;
	bool IsFlying() const override;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	bool IsWalking() const;

	// The speed limit of the current mode (crouched speed while crouching on the ground).
	float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }
	virtual float GetMaxBrakingDeceleration() const;
	float GetGravityZ() const override;

	// The acceleration of this frame (from the input).
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	FVector GetCurrentAcceleration() const { return Acceleration; }

	// ---- Jump, launch, impulses ----

	// Starts a jump: vertical speed JumpZVelocity and falling. False when jumping is not possible.
	virtual bool DoJump(bool bReplayingMoves);
	virtual bool CanAttemptJump() const;
	// The velocity to take at the next update (replaces the current one).
	virtual void Launch(FVector const& LaunchVel);
	virtual bool HandlePendingLaunch();

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void AddImpulse(FVector Impulse, bool bVelocityChange = false);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void AddForce(FVector Force);
	virtual void ClearAccumulatedForces();

	FVector PendingLaunchVelocity = FVector::ZeroVector;

	// ---- Crouch ----

	UPROPERTY(BlueprintReadOnly, Category = "Character Movement (General Settings)")
	uint8 bWantsToCrouch : 1;

	// Crouching keeps the capsule's bottom where it was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bCrouchMaintainsBaseLocation : 1;

	virtual void Crouch(bool bClientSimulation = false);
	virtual void UnCrouch(bool bClientSimulation = false);
	virtual bool CanCrouchInCurrentState() const;

	// ---- Simulation ----

	// One update of the current mode: launch, forces, mode physics, rotation.
	virtual void PerformMovement(float DeltaTime);
	virtual void StartNewPhysics(float DeltaTime, int32 Iterations);
	// Velocity change towards Acceleration with friction and braking (the engine's rule).
	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
	virtual void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	virtual void PhysicsRotation(float DeltaTime);
	virtual FRotator ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime, FRotator& DeltaRotation) const;
	virtual FRotator GetDeltaRotation(float DeltaTime) const;

protected:
	virtual void PhysWalking(float DeltaTime, int32 Iterations);
	virtual void PhysFalling(float DeltaTime, int32 Iterations);
	virtual void PhysFlying(float DeltaTime, int32 Iterations);
	virtual void PhysSwimming(float DeltaTime, int32 Iterations);
	virtual void PhysCustom(float /*DeltaTime*/, int32 /*Iterations*/) {}

	// Input vector (length <= 1) scaled to the acceleration.
	FVector ScaleInputAcceleration(const FVector& InputVector) const;
	void ApplyAccumulatedForces(float DeltaSeconds);

	UPROPERTY(Transient)
	TObjectPtr<ACharacter> CharacterOwner;

	UPROPERTY()
	FVector Acceleration = FVector::ZeroVector;

	// How far the input was pushed (0..1), scaling the speed limit.
	float AnalogInputModifier = 0.f;

	FVector PendingImpulseToApply = FVector::ZeroVector;
	FVector PendingForceToApply = FVector::ZeroVector;
};
