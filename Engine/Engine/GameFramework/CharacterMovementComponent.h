#pragma once

// UCharacterMovementComponent: walking, falling, flying, swimming, nav walking and custom
// movement of a character's capsule through the collision world. Walking keeps the capsule on a
// walkable floor found by a sweep down, steps up small ledges and slides along walls; falling
// applies gravity and air control until a walkable landing; path following feeds it requested
// velocities or input.

#include "CoreMinimal.h"
#include "AI/Navigation/NavigationTypes.h"
#include "Animation/RootMotionMovementParams.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "GameFramework/PawnMovementComponent.h"

#include "CharacterMovementComponent.generated.h"

class ACharacter;
class UCapsuleComponent;
class UPrimitiveComponent;
struct FCollisionQueryParams;
struct FCollisionResponseParams;
struct FCollisionShape;

// What the floor check found under the capsule.
USTRUCT(BlueprintType)
struct FFindFloorResult
{
	GENERATED_BODY()

	FFindFloorResult()
		: bBlockingHit(false)
		, bWalkableFloor(false)
		, bLineTrace(false)
	{
	}

	// Something is under the capsule within the search distance.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "CharacterFloor")
	uint8 bBlockingHit : 1;

	// That something can be walked on.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "CharacterFloor")
	uint8 bWalkableFloor : 1;

	// The result came from a line trace (the sweep touched only an edge).
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "CharacterFloor")
	uint8 bLineTrace : 1;

	// Distance from the capsule's bottom to the floor, by the sweep.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "CharacterFloor")
	float FloorDist = 0.f;

	// Distance by the line trace, when bLineTrace.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "CharacterFloor")
	float LineDist = 0.f;

	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "CharacterFloor")
	FHitResult HitResult;

	bool IsWalkableFloor() const { return bBlockingHit && bWalkableFloor; }
	void Clear();
	void SetFromSweep(const FHitResult& InHit, const float InSweepFloorDist, const bool bIsWalkableFloor);
	void SetFromLineTrace(const FHitResult& InHit, const float InSweepFloorDist, const float InLineDist, const bool bIsWalkableFloor);
	float GetDistanceToFloor() const { return bLineTrace ? LineDist : FloorDist; }
};

// The floor a step down found, so the walking step need not search again.
struct FStepDownResult
{
	uint32 bComputedFloor : 1;
	FFindFloorResult FloorResult;

	FStepDownResult()
		: bComputedFloor(false)
	{
	}
};

UCLASS()
class UCharacterMovementComponent : public UPawnMovementComponent
{
	GENERATED_BODY()

public:
	UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetUpdatedComponent(USceneComponent* NewUpdatedComponent) override;
	void OnRegister() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	ACharacter* GetCharacterOwner() const { return CharacterOwner; }
	// A character, an updated component and a live owner: there is something to simulate.
	virtual bool HasValidData() const;

	// ---- General settings ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float GravityScale = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float MaxAcceleration = 2048.f;

	// Multiplies the friction while braking (BrakingFriction or the mode's friction).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float BrakingFrictionFactor = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float BrakingFriction = 0.f;

	// Braking is integrated in steps of at most this, so it does not depend on the frame rate.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float BrakingSubStepTime = 1.0f / 33.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bUseSeparateBrakingFriction : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float Mass = 100.f;

	// A character without a controller moves only when set (otherwise it waits to be possessed).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bRunPhysicsWithNoController : 1;

	// Full acceleration whatever the input (in the input's, else the velocity's, else the facing direction).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bForceMaxAccel : 1;

	// Longest time of one simulation step; longer frames are cut into steps.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	float MaxSimulationTimeStep = 0.05f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	int32 MaxSimulationIterations = 8;

	// Impulses and launches of this frame, applied at the next update.
	UPROPERTY(Transient)
	FVector PendingLaunchVelocity = FVector::ZeroVector;

	// ---- Walking ----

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

	// Walking keeps the speed horizontal on slopes (the move follows the slope).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	uint8 bMaintainHorizontalGroundVelocity : 1;

	// Search for the floor every frame, even when the last move did not need it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	uint8 bAlwaysCheckFloor : 1;

	// The floor sweep uses a box, so edges do not round the capsule off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	uint8 bUseFlatBaseForFloorChecks : 1;

	// Distance from the capsule's edge within which the character cannot stand on a ledge
	// (0: anywhere the capsule touches).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float PerchRadiusThreshold = 0.f;

	// Extra height below the capsule a perch may be found at.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float PerchAdditionalHeight = 40.f;

	// How far below the capsule a ledge check looks for ground.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float LedgeCheckThreshold = 4.f;

	// Half-height of the capsule while crouched.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Walking")
	float CrouchedHalfHeight = 40.f;

	// Steepest walkable slope in degrees; WalkableFloorZ follows it.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	void SetWalkableFloorAngle(float InWalkableFloorAngle);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	float GetWalkableFloorAngle() const { return WalkableFloorAngle; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	void SetWalkableFloorZ(float InWalkableFloorZ);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	float GetWalkableFloorZ() const { return WalkableFloorZ; }

	// ---- Jumping and falling ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float JumpZVelocity = 420.f;

	// Share of JumpZVelocity used when the character is pushed off a base it cannot stand on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float JumpOffJumpZFactor = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float BrakingDecelerationFalling = 0.f;

	// Share of the acceleration input gets while falling.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float AirControl = 0.05f;

	// Air control multiplier while the lateral speed is below AirControlBoostVelocityThreshold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float AirControlBoostMultiplier = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float AirControlBoostVelocityThreshold = 25.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float FallingLateralFriction = 0.f;

	// Vertical speed a fall never exceeds (positive, cm/s).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	float TerminalVelocity = 4000.f;

	// Gravity also applies while a held jump still provides force.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	uint8 bApplyGravityWhileJumping : 1;

	// The owner is told when the fall reaches its apex (ACharacter::NotifyJumpApex), once.
	UPROPERTY(Transient, BlueprintReadWrite, Category = "Character Movement: Jumping / Falling")
	uint8 bNotifyApex : 1;

	// ---- Swimming, flying, custom ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Swimming")
	float MaxSwimSpeed = 300.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Swimming")
	float BrakingDecelerationSwimming = 0.f;

	// 1 floats (gravity balanced); below sinks, above rises.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Swimming")
	float Buoyancy = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Flying")
	float MaxFlySpeed = 600.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Flying")
	float BrakingDecelerationFlying = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Custom Movement")
	float MaxCustomMovementSpeed = 600.f;

	// ---- Nav walking ----

	// Nav walking sweeps the capsule while moving (else it only follows the navmesh).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: NavMesh Movement")
	uint8 bSweepWhileNavWalking : 1;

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

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode = 0);
	// Walking, or the default land mode.
	virtual void SetDefaultMovementMode();
	// Stops the character and switches movement off (MOVE_None).
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void DisableMovement();
	// The ground mode kept while falling (walking or nav-walking).
	void SetGroundMovementMode(EMovementMode NewGroundMovementMode);
	EMovementMode GetGroundMovementMode() const { return GroundMovementMode; }

	bool IsCrouching() const override;
	bool IsFalling() const override;
	bool IsMovingOnGround() const override;
	bool IsSwimming() const override;
	bool IsFlying() const override;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	bool IsWalking() const;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	bool IsNavWalking() const { return MovementMode == MOVE_NavWalking; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	bool IsCustomMovementMode(uint8 CustomMovementSubMode) const { return MovementMode == MOVE_Custom && CustomMovementMode == CustomMovementSubMode; }

	// ---- Speeds ----

	// The speed limit of the current mode (crouched speed while crouching on the ground).
	float GetMaxSpeed() const override;
	virtual float GetMaxAcceleration() const { return MaxAcceleration; }
	// Braking deceleration of the current mode.
	virtual float GetMaxBrakingDeceleration() const;
	virtual float GetMinAnalogSpeed() const;
	float GetGravityZ() const override;

	// The acceleration of this frame (from the input).
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	FVector GetCurrentAcceleration() const { return Acceleration; }
	// How far the input was pushed this frame (0..1).
	float GetAnalogInputModifier() const { return AnalogInputModifier; }
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	FVector GetLastUpdateVelocity() const { return LastUpdateVelocity; }
	FVector GetLastUpdateLocation() const { return LastUpdateLocation; }
	FVector GetLastUpdateRequestedVelocity() const { return LastUpdateRequestedVelocity; }

	// ---- Jump, launch, impulses ----

	// Starts a jump: vertical speed JumpZVelocity and falling. False when jumping is not possible.
	virtual bool DoJump(bool bReplayingMoves);
	virtual bool CanAttemptJump() const;
	// The apex height of a jump at JumpZVelocity under the current gravity; 0 without gravity.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual float GetMaxJumpHeight() const;
	// The velocity to take at the next update (replaces the current one).
	virtual void Launch(FVector const& LaunchVel);
	virtual bool HandlePendingLaunch();

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void AddImpulse(FVector Impulse, bool bVelocityChange = false);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void AddForce(FVector Force);
	// An impulse away from Origin, full strength or fading linearly to nothing at Radius; none
	// beyond Radius.
	void AddRadialImpulse(const FVector& Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange) override;
	virtual void ClearAccumulatedForces();
	// Impulses and forces waiting for the next update.
	FVector GetPendingImpulseToApply() const { return PendingImpulseToApply; }
	FVector GetPendingForceToApply() const { return PendingForceToApply; }

	// Also forgets this frame's path-following request and acceleration.
	void StopActiveMovement() override;

	// ---- Crouch ----

	UPROPERTY(BlueprintReadOnly, Category = "Character Movement (General Settings)")
	uint8 bWantsToCrouch : 1;

	// Crouching keeps the capsule's bottom where it was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement (General Settings)")
	uint8 bCrouchMaintainsBaseLocation : 1;

	virtual void Crouch(bool bClientSimulation = false);
	// Stands up when there is room for the standing capsule; stays crouched otherwise.
	virtual void UnCrouch(bool bClientSimulation = false);
	virtual bool CanCrouchInCurrentState() const;
	// Whether the capsule, grown by ScaledHalfHeightAdjust, fits where the stand-up would put it
	// (on the spot or, after the engine's fallbacks, where OutStandingLocation says). Nothing is moved.
	bool FindRoomToStandUp(float ScaledHalfHeightAdjust, FVector& OutStandingLocation) const;
	// Whether a crouch to a capsule of CrouchedUnscaledHalfHeight (taller than the capsule is now)
	// would overlap something blocking, with the feet kept where they are. Nothing is moved.
	bool IsCrouchEncroached(float CrouchedUnscaledHalfHeight) const;
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	float GetCrouchedHalfHeight() const { return CrouchedHalfHeight; }
	void SetCrouchedHalfHeight(float NewValue) { CrouchedHalfHeight = NewValue; }

	// ---- Floor ----

	// The floor found by the last check.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadOnly, Category = "Character Movement: Walking")
	FFindFloorResult CurrentFloor;

	// Sweeps the capsule down from CapsuleLocation to find the floor.
	virtual void FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult, bool bCanUseCachedLocation, const FHitResult* DownwardSweepResult = nullptr) const;
	// The sweep (and line trace at an edge) under the capsule, within SweepDistance.
	virtual void ComputeFloorDist(const FVector& CapsuleLocation, float LineDistance, float SweepDistance, FFindFloorResult& OutFloorResult, float SweepRadius, const FHitResult* DownwardSweepResult = nullptr) const;
	// A surface steep at most by the walkable angle.
	virtual bool IsWalkable(const FHitResult& Hit) const;
	// The hit lies within the capsule's radius minus the edge tolerance.
	virtual bool IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint, const float CapsuleRadius) const;
	virtual bool ShouldComputePerchResult(const FHitResult& InHit, bool bCheckRadius = true) const;
	virtual bool ComputePerchResult(const float TestRadius, const FHitResult& InHit, const float InMaxFloorDist, FFindFloorResult& OutPerchFloorResult) const;
	float GetPerchRadiusThreshold() const { return FMath::Max(0.f, PerchRadiusThreshold); }
	float GetValidPerchRadius() const;
	// Whether the character could stand on the hit as a landing spot.
	virtual bool IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const;
	virtual bool ShouldCheckForValidLandingSpot(float DeltaTime, const FVector& Delta, const FHitResult& Hit) const;
	// Moves the capsule to its resting height above CurrentFloor.
	virtual void AdjustFloorHeight();
	// Walking with the ground under the character.
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	UPrimitiveComponent* GetMovementBase() const;

	// ---- Path following ----

	void RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed) override;
	void RequestPathMove(const FVector& MoveInput) override;
	bool CanStartPathFollowing() const override;
	bool CanStopPathFollowing() const override;
	float GetPathFollowingBrakingDistance(float MaxSpeed) const override;

	// The velocity path following asked for this frame.
	UPROPERTY(Transient)
	FVector RequestedVelocity = FVector::ZeroVector;

	UPROPERTY(Transient)
	uint8 bHasRequestedVelocity : 1;

	UPROPERTY(Transient)
	uint8 bRequestedMoveWithMaxSpeed : 1;

	// Requested moves accelerate up to speed (else the velocity is taken at once).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: NavMesh Movement")
	uint8 bRequestedMoveUseAcceleration : 1;

	// ---- Avoidance (settings kept for the avoidance system) ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Character Movement: Avoidance")
	uint8 bUseRVOAvoidance : 1;

	// PostProcessAvoidanceVelocity is called on avoidance results.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Avoidance")
	uint8 bUseRVOPostProcess : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Avoidance")
	float AvoidanceConsiderationRadius = 500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Avoidance")
	float AvoidanceWeight = 0.5f;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character Movement: Avoidance")
	int32 AvoidanceUID = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Avoidance")
	FNavAvoidanceMask AvoidanceGroup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Avoidance")
	FNavAvoidanceMask GroupsToAvoid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Character Movement: Avoidance")
	FNavAvoidanceMask GroupsToIgnore;

	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	virtual void SetAvoidanceEnabled(bool bEnable);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	void SetAvoidanceGroup(int32 GroupFlags);
	void SetAvoidanceGroupMask(const FNavAvoidanceMask& GroupMask);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	void SetGroupsToAvoid(int32 GroupFlags);
	void SetGroupsToAvoidMask(const FNavAvoidanceMask& GroupMask);
	UFUNCTION(BlueprintCallable, Category = "Pawn|Components|CharacterMovement")
	void SetGroupsToIgnore(int32 GroupFlags);
	void SetGroupsToIgnoreMask(const FNavAvoidanceMask& GroupMask);
	// Holds the velocity avoidance chose for Duration seconds.
	void SetAvoidanceVelocityLock(float Duration);
	// Asks the avoidance system for a velocity; there is no avoidance system in this build, so
	// the velocity stays as the step computed it.
	virtual void CalcAvoidanceVelocity(float DeltaTime);
	// Adjusts a velocity the avoidance system chose (subclasses).
	virtual void PostProcessAvoidanceVelocity(FVector& /*NewVelocity*/) {}

	// ---- Simulation ----

	// One update of the current mode: crouch, launch, forces, mode physics, rotation.
	virtual void PerformMovement(float DeltaTime);
	// Runs the physics of the current mode for the remaining time.
	virtual void StartNewPhysics(float DeltaTime, int32 Iterations);
	// Velocity change towards Acceleration (and a requested velocity) with friction and braking.
	virtual void CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration);
	// Path following's requested velocity as an acceleration and speed; false without one.
	virtual bool ApplyRequestedMove(float DeltaTime, float MaxAccel, float MaxSpeed, float Friction, float BrakingDeceleration, FVector& OutAcceleration, float& OutRequestedSpeed);
	virtual bool ShouldComputeAccelerationToReachRequestedVelocity(const float RequestedSpeed) const;
	// With bForceMaxAccel: the acceleration at MaxAccel along the input, else the velocity, else
	// the facing, and a full analog push. Nothing otherwise.
	void ApplyForcedMaxAcceleration(float MaxAccel);
	// Friction turns the velocity towards Direction (a unit vector), keeping its length.
	void TurnVelocityByFriction(const FVector& Direction, float DeltaTime, float Friction);
	virtual void ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration);
	virtual void PhysicsRotation(float DeltaTime);
	virtual FRotator ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime, FRotator& DeltaRotation) const;
	virtual FRotator GetDeltaRotation(float DeltaTime) const;
	// Physics time step for the given remaining time and iteration.
	float GetSimulationTimeStep(float RemainingTime, int32 Iterations) const;

	// ---- Root motion ----

	// Root motion is moving the character in this update (velocity and rotation come from it).
	bool HasAnimRootMotion() const { return RootMotionParams.HasRootMotion(); }
	// Takes what the mesh's anim instance extracted in its last update, in world space; the
	// velocity becomes its translation over the frame (falling keeps gravity's vertical speed).
	virtual void TakeAnimRootMotion(float DeltaTime);
	// After the move: the root motion's turn, swept like any rotation change.
	virtual void ApplyAnimRootMotionRotation();

	// The root motion of the current update, in world space.
	UPROPERTY(Transient)
	FRootMotionMovementParams RootMotionParams;

	// The velocity root motion set in the last update that had it.
	UPROPERTY(Transient)
	FVector AnimRootMotionVelocity = FVector::ZeroVector;

	// ---- Events ----

	// The mode changed (the character is told too).
	virtual void OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode);
	// After each update.
	virtual void OnMovementUpdated(float /*DeltaSeconds*/, const FVector& /*OldLocation*/, const FVector& /*OldVelocity*/) {}
	// The character hit something it could not walk through; tells path following.
	void HandleImpact(const FHitResult& Hit, float TimeSlice = 0.f, const FVector& MoveDelta = FVector::ZeroVector) override;
	// The capsule started inside geometry and could not get out.
	virtual void OnCharacterStuckInGeometry(const FHitResult* Hit);

	// ---- Collision helpers ----

	// The capsule of the character, grown (or shrunk) by the inflation.
	FCollisionShape GetPawnCapsuleCollisionShape(float Inflation = 0.f) const;
	// The query settings of the updated component's moves (owner ignored, its responses).
	void InitCollisionParams(FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam) const;
	// Sets the hit's ImpactNormal to the normal of the surface the sweep struck, found by a
	// short ray into the impact point: a capsule resting on a box's top edge touches it with a
	// slanted contact normal, but stands on the flat top.
	void ComputeImpactSurfaceNormal(FHitResult& Hit) const;

protected:
	// Every move of the capsule: the hit gets its surface normal.
	bool MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit = nullptr, ETeleportType Teleport = ETeleportType::None) override;
	// A push-out is no movement: the velocity must not follow it.
	bool ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation) override;

	// ---- Mode physics ----

	virtual void PhysWalking(float DeltaTime, int32 Iterations);
	virtual void PhysNavWalking(float DeltaTime, int32 Iterations);
	virtual void PhysFalling(float DeltaTime, int32 Iterations);
	virtual void PhysFlying(float DeltaTime, int32 Iterations);
	virtual void PhysSwimming(float DeltaTime, int32 Iterations);
	// The custom modes: the character's blueprint event here; subclasses move as they like.
	virtual void PhysCustom(float DeltaTime, int32 Iterations);

	// ---- Walking helpers ----

	// Moves along the floor by InVelocity, stepping up what blocks when it can.
	virtual void MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds, FStepDownResult* OutStepDownResult = nullptr);
	// The move along a ramp, so the capsule follows the floor's slope.
	virtual FVector ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit, const bool bHitFromLineTrace) const;
	virtual bool CanStepUp(const FHitResult& Hit) const;
	// Up, forward, down over what blocks; false when it cannot be climbed.
	virtual bool StepUp(const FVector& GravDir, const FVector& Delta, const FHitResult& Hit, FStepDownResult* OutStepDownResult = nullptr);
	// Where to go instead of walking off a ledge (zero: stay).
	virtual FVector GetLedgeMove(const FVector& OldLocation, const FVector& Delta, const FVector& GravDir) const;
	virtual bool CheckLedgeDirection(const FVector& OldLocation, const FVector& SideStep, const FVector& GravDir) const;
	virtual bool CanWalkOffLedges() const;
	virtual void HandleWalkingOffLedge(const FVector& PreviousFloorImpactNormal, const FVector& PreviousFloorContactNormal, const FVector& PreviousLocation, float TimeDelta);
	// No floor any more: start falling (true) unless the ledge can't be walked off.
	virtual bool CheckFall(const FFindFloorResult& OldFloor, const FHitResult& Hit, const FVector& Delta, const FVector& OldLocation, float RemainingTime, float TimeTick, int32 Iterations, bool bMustJump);
	virtual void StartFalling(int32 Iterations, float RemainingTime, float TimeTick, const FVector& Delta, const FVector& SubLoc);
	// Keeps walking velocity horizontal.
	void MaintainHorizontalGroundVelocity();
	// Slides along walls; a walkable surface the slide would climb counts as a wall.
	float SlideAlongSurface(const FVector& Delta, float Time, const FVector& Normal, FHitResult& Hit, bool bHandleImpact = false) override;
	FVector ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const override;
	void TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const override;
	// A wall hit while walking counts as a vertical wall (no climbing by sliding).
	FVector HandleSlopeBoosting(const FVector& SlideResult, const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const;

	// ---- Falling helpers ----

	virtual FVector GetFallingLateralAcceleration(float DeltaTime);
	virtual float GetAirControl(float DeltaTime, float TickAirControl, const FVector& FallAcceleration);
	virtual float BoostAirControl(float DeltaTime, float TickAirControl, const FVector& FallAcceleration);
	virtual FVector NewFallVelocity(const FVector& InitialVelocity, const FVector& Gravity, float DeltaTime) const;
	// Keeps air control from pushing the character into what it hit.
	virtual FVector LimitAirControl(float DeltaTime, const FVector& FallAcceleration, const FHitResult& HitResult, bool bCheckForValidLandingSpot);
	virtual void ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations);
	virtual void SetPostLandedPhysics(const FHitResult& Hit);

	// ---- Nav walking helpers ----

	// Projects a point onto the navmesh of the world's navigation system; false without one.
	virtual bool FindNavFloor(const FVector& TestLocation, FVector& OutProjectedLocation) const;

	// ---- Input ----

	// Input vector (length <= 1) scaled to the acceleration.
	FVector ScaleInputAcceleration(const FVector& InputVector) const;
	virtual FVector ConstrainInputAcceleration(const FVector& InputAcceleration) const;
	float ComputeAnalogInputModifier() const;
	void ApplyAccumulatedForces(float DeltaSeconds);
	// Standing up or crouching as bWantsToCrouch asks.
	void UpdateCharacterStateBeforeMovement(float DeltaSeconds);

	UPROPERTY(Transient)
	TObjectPtr<ACharacter> CharacterOwner;

	UPROPERTY()
	FVector Acceleration = FVector::ZeroVector;

	// How far the input was pushed (0..1), scaling the speed limit.
	float AnalogInputModifier = 0.f;

	FVector PendingImpulseToApply = FVector::ZeroVector;
	FVector PendingForceToApply = FVector::ZeroVector;

	FVector LastUpdateLocation = FVector::ZeroVector;
	FVector LastUpdateVelocity = FVector::ZeroVector;
	FVector LastUpdateRequestedVelocity = FVector::ZeroVector;

	// The velocity avoidance locked and until when (seconds of world time).
	FVector AvoidanceLockVelocity = FVector::ZeroVector;
	float AvoidanceLockTimer = 0.f;

	// The ground mode kept while falling.
	UPROPERTY(Transient)
	TEnumAsByte<EMovementMode> GroundMovementMode;

	// Set when the capsule was teleported or a floor check must run on the next walking step.
	uint8 bJustTeleported : 1;
	uint8 bForceNextFloorCheck : 1;
	uint8 bMovementInProgress : 1;

private:
	UPROPERTY(EditAnywhere, Category = "Character Movement: Walking")
	float WalkableFloorAngle = 44.765f;

	UPROPERTY(EditAnywhere, Category = "Character Movement: Walking")
	float WalkableFloorZ = 0.71f;
};
