/*
 * Moves a character's capsule each tick: input, path-following requests, pushes, launches and
 * animation root motion are merged into one velocity, which the routine for the current movement
 * mode turns into swept moves. TickComponent feeds PerformMovement, which settles the pending
 * state and lets StartNewPhysics dispatch by mode; a walking or falling step that changes the mode
 * midway hands its unused time and iteration count back to StartNewPhysics. Walking depends on
 * CurrentFloor, refreshed by FindFloor and kept at a small hover by AdjustFloorHeight.
 * bJustTeleported marks position changes that must not be read back as velocity, and
 * bForceNextFloorCheck voids the cached floor.
 */
#include "GameFramework/CharacterMovementComponent.h"

#include "AI/Navigation/PathFollowingAgentInterface.h"
#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "Math/RadialFalloff.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "NavigationSystem.h"

DEFINE_LOG_CATEGORY_STATIC(LogCharacterMovement, Log, All);

namespace CharacterMovementComponentPrivate
{
// Steps shorter than this are skipped, which also keeps the divisions by the step time (velocity
// from distance moved) away from zero. GetSimulationTimeStep returns at least this much, so the
// walking and falling loops that subtract its result always advance.
constexpr float MinTickTime = 1e-6f;
// The capsule rests between these distances above the floor, so small steps do not re-snap it.
constexpr float MinFloorDist = 1.9f;
// AdjustFloorHeight aims for the middle of the band, (1.9 + 2.4) / 2 = 2.15, so a small height
// error in either direction stays inside it and causes no move.
constexpr float MaxFloorDist = 2.4f;
// Below this speed braking stops the character outright.
constexpr float BrakeToStopVelocity = 10.f;
// Hits this close to the capsule's rim are its side, not its bottom.
constexpr float SweepEdgeRejectDistance = 0.15f;
// A step whose side is this close to vertical is a real step (not a slope) for the floor check.
constexpr float MaxStepSideZ = 0.08f;
// Normals with less Z are treated as vertical walls.
constexpr float VerticalSlopeNormalZ = 0.001f;
// Air and water resistance of the default physics volume, halved as the engine does.
constexpr float FluidFriction = 0.15f;

// Turns InCurrent towards InDesired by at most InDeltaRate degrees, the short way round.
float FixedTurn(float InCurrent, float InDesired, float InDeltaRate)
{
	// Zero means no turn at all, and 360 or more means the target is reached in one go. Both still
	// return an angle in [0, 360), the range ClampAxis gives.
	if (InDeltaRate == 0.f)
	{
		return float(FRotator::ClampAxis(InCurrent));
	}
	if (InDeltaRate >= 360.f)
	{
		return float(FRotator::ClampAxis(InDesired));
	}
	float Result = float(FRotator::ClampAxis(InCurrent));
	InCurrent = Result;
	InDesired = float(FRotator::ClampAxis(InDesired));
	const float Rate = FMath::Abs(InDeltaRate);
	// The larger angle decides which way is short. From 350 to 10 with rate 5 the gap is 340, so
	// the second branch adds min(10 + 360 - 350, 5) = 5 and gives 355. Later calls go on past 360,
	// and the final ClampAxis wraps the sum back to 0.
	if (InCurrent > InDesired)
	{
		if (InCurrent - InDesired < 180.f)
		{
			Result -= FMath::Min(InCurrent - InDesired, Rate);
		}
		else
		{
			Result += FMath::Min(InDesired + 360.f - InCurrent, Rate);
		}
	}
	else
	{
		if (InDesired - InCurrent < 180.f)
		{
			Result += FMath::Min(InDesired - InCurrent, Rate);
		}
		else
		{
			Result -= FMath::Min(InCurrent + 360.f - InDesired, Rate);
		}
	}
	return float(FRotator::ClampAxis(Result));
}

float GetAxisDeltaRotation(float InAxisRotationRate, float DeltaTime)
{
	return InAxisRotationRate >= 0.f ? FMath::Min(InAxisRotationRate * DeltaTime, 360.f) : 360.f;
}

// Restores a value when the scope ends (temporary acceleration or velocity of a sub-step).
template<typename T>
struct TScopedRestore
{
	// Held by reference, so the guarded variable must outlive the scope. Copying is deleted
	// because a second copy would write the old value back once more when it is destroyed.
	T& Ref;
	T Saved;
	TScopedRestore(T& InRef, const T& NewValue)
		: Ref(InRef)
		, Saved(InRef)
	{
		Ref = NewValue;
	}
	~TScopedRestore() { Ref = Saved; }
	TScopedRestore(const TScopedRestore&) = delete;
	TScopedRestore& operator=(const TScopedRestore&) = delete;
};

// The collision settings of the updated component (a scene component without a body has none).
ECollisionChannel CollisionObjectTypeOf(const USceneComponent* Component)
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
	return Primitive ? Primitive->GetCollisionObjectType() : ECC_Pawn;
}

bool IsSimulatingPhysicsOf(const USceneComponent* Component)
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
	return Primitive && Primitive->IsSimulatingPhysics();
}

bool IsQueryCollisionEnabledOf(const USceneComponent* Component)
{
	const UPrimitiveComponent* Primitive = Cast<UPrimitiveComponent>(Component);
	return Primitive && Primitive->IsQueryCollisionEnabled();
}

// A base that moves on its own: the floor must be checked again every frame.
bool IsDynamicBase(const UPrimitiveComponent* Base)
{
	return Base != nullptr && Base->IsMovable();
}
}

// ---- FFindFloorResult ----

void FFindFloorResult::Clear()
{
	bBlockingHit = false;
	bWalkableFloor = false;
	bLineTrace = false;
	FloorDist = 0.f;
	LineDist = 0.f;
	HitResult.Reset(1.f, false);
}

// FloorDist is passed in rather than read from the hit, because the floor sweep runs with a
// shortened capsule and its raw travel is longer than the gap under the real one. A start in
// penetration leaves bBlockingHit false, since IsValidBlockingHit rejects it, while HitResult
// still records it.
void FFindFloorResult::SetFromSweep(const FHitResult& InHit, const float InSweepFloorDist, const bool bIsWalkableFloor)
{
	bBlockingHit = InHit.IsValidBlockingHit();
	bWalkableFloor = bIsWalkableFloor;
	bLineTrace = false;
	FloorDist = InSweepFloorDist;
	LineDist = 0.f;
	HitResult = InHit;
}

// Does nothing unless a blocking sweep hit is already stored, because a line result only refines a
// sweep. ComputeFloorDist and the perch check in FindFloor call it after a sweep has filled the
// result.
void FFindFloorResult::SetFromLineTrace(const FHitResult& InHit, const float InSweepFloorDist, const float InLineDist, const bool bIsWalkableFloor)
{
	// The sweep's hit stays the result; the line trace gives the distance and the surface.
	if (HitResult.bBlockingHit && InHit.bBlockingHit)
	{
		const FHitResult OldHit(HitResult);
		HitResult = InHit;
		// Keep the sweep's time and location (callers use them as the capsule's rest).
		HitResult.Time = OldHit.Time;
		HitResult.ImpactPoint = OldHit.ImpactPoint;
		HitResult.Location = OldHit.Location;
		HitResult.TraceStart = OldHit.TraceStart;
		HitResult.TraceEnd = OldHit.TraceEnd;
		bLineTrace = true;
		FloorDist = InSweepFloorDist;
		LineDist = InLineDist;
		bWalkableFloor = bIsWalkableFloor;
	}
}

// ---- Construction and registration ----

UCharacterMovementComponent::UCharacterMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bUseSeparateBrakingFriction = false;
	bRunPhysicsWithNoController = false;
	bForceMaxAccel = false;
	bCanWalkOffLedges = true;
	bCanWalkOffLedgesWhenCrouching = false;
	bMaintainHorizontalGroundVelocity = true;
	bAlwaysCheckFloor = true;
	bUseFlatBaseForFloorChecks = false;
	bApplyGravityWhileJumping = true;
	bNotifyApex = false;
	bSweepWhileNavWalking = true;
	bOrientRotationToMovement = false;
	bUseControllerDesiredRotation = false;
	bWantsToCrouch = false;
	bCrouchMaintainsBaseLocation = false;
	bHasRequestedVelocity = false;
	bRequestedMoveWithMaxSpeed = false;
	bRequestedMoveUseAcceleration = true;
	bUseRVOAvoidance = false;
	bUseRVOPostProcess = false;
	bJustTeleported = false;
	// No floor has been looked for yet, so the first check may not reuse the cached CurrentFloor.
	bForceNextFloorCheck = true;
	bMovementInProgress = false;
	MovementMode = MOVE_None;
	DefaultLandMovementMode = MOVE_Walking;
	DefaultWaterMovementMode = MOVE_Swimming;
	GroundMovementMode = MOVE_Walking;
	NavAgentProps.bCanJump = true;
	NavAgentProps.bCanWalk = true;
	NavAgentProps.bCanSwim = true;
	// Derives WalkableFloorZ from the default angle, so the cosine the floor tests compare against
	// agrees with the angle from the start.
	SetWalkableFloorAngle(WalkableFloorAngle);
}

// PawnOwner is read after Super has run. A pawn that is not an ACharacter leaves CharacterOwner
// null, and HasValidData then keeps the movement from running. A new component also voids the
// cached floor, which belonged to the old one's position.
void UCharacterMovementComponent::SetUpdatedComponent(USceneComponent* NewUpdatedComponent)
{
	Super::SetUpdatedComponent(NewUpdatedComponent);
	CharacterOwner = Cast<ACharacter>(PawnOwner);
	bForceNextFloorCheck = true;
}

void UCharacterMovementComponent::OnRegister()
{
	Super::OnRegister();
	if (CharacterOwner)
	{
		UpdateNavAgent(*CharacterOwner);
	}
}

void UCharacterMovementComponent::BeginPlay()
{
	Super::BeginPlay();
	if (CharacterOwner)
	{
		UpdateNavAgent(*CharacterOwner);
	}
}

bool UCharacterMovementComponent::HasValidData() const
{
	return UpdatedComponent != nullptr && CharacterOwner != nullptr && IsValid(CharacterOwner);
}

void UCharacterMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// The input is consumed even when the update is then skipped, so it does not pile up and burst
	// out at the next real one.
	const FVector InputVector = ConsumeInputVector();
	if (!HasValidData() || ShouldSkipUpdate(DeltaTime))
	{
		return;
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// The check is repeated, since the first one says nothing about the owner and component after
	// Super's tick.
	if (!HasValidData())
	{
		return;
	}
	// A simulated capsule (a ragdoll) is moved by physics, not by us.
	if (UpdatedPrimitive && UpdatedPrimitive->IsSimulatingPhysics())
	{
		ClearAccumulatedForces();
		return;
	}
	AvoidanceLockTimer -= DeltaTime;

	// Without a controller nothing below runs unless bRunPhysicsWithNoController is set, so an
	// unpossessed character does not even fall. Forces and launches queued meanwhile stay queued.
	if (CharacterOwner->Controller == nullptr && !bRunPhysicsWithNoController)
	{
		return;
	}

	// The jump is checked before the input is turned into acceleration, so a new fall constrains it.
	CharacterOwner->CheckJumpInput(DeltaTime);
	// The order matters: AnalogInputModifier is computed from the finished acceleration. Half
	// input gives half of the maximum acceleration, a modifier of 0.5, and in CalcVelocity half of
	// the top speed.
	Acceleration = ScaleInputAcceleration(ConstrainInputAcceleration(InputVector));
	AnalogInputModifier = ComputeAnalogInputModifier();
	PerformMovement(DeltaTime);
}

FVector UCharacterMovementComponent::ConstrainInputAcceleration(const FVector& InputAcceleration) const
{
	// Walking and falling characters do not accelerate up or down by input.
	FVector NewAccel = InputAcceleration;
	if (NewAccel.Z != 0.0 && (IsMovingOnGround() || IsFalling()))
	{
		NewAccel.Z = 0.0;
	}
	return NewAccel;
}

FVector UCharacterMovementComponent::ScaleInputAcceleration(const FVector& InputVector) const
{
	// The input is a direction with a strength. Its length is capped at 1, so a diagonal of (1, 1)
	// does not accelerate more than a single axis does.
	return double(GetMaxAcceleration()) * InputVector.GetClampedToMaxSize(1.0);
}

float UCharacterMovementComponent::ComputeAnalogInputModifier() const
{
	const float MaxAccel = GetMaxAcceleration();
	if (Acceleration.SizeSquared() > 0.0 && MaxAccel > UE_SMALL_NUMBER)
	{
		return FMath::Clamp(float(Acceleration.Size()) / MaxAccel, 0.f, 1.f);
	}
	// No acceleration counts as no input, which lets the input speed limit in CalcVelocity drop to
	// GetMinAnalogSpeed. A maximum acceleration of zero ends here too, so it is not divided by.
	return 0.f;
}

// ---- Movement mode ----

void UCharacterMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	// The custom number has a meaning in MOVE_Custom only. It is zeroed otherwise, so a stale
	// number is not stored and later reported as the previous custom mode.
	if (NewMovementMode != MOVE_Custom)
	{
		NewCustomMode = 0;
	}
	// Nav walking needs navigation data; without it the character walks.
	if (NewMovementMode == MOVE_NavWalking && UpdatedComponent)
	{
		FVector Projected;
		if (!FindNavFloor(GetActorFeetLocation(), Projected))
		{
			NewMovementMode = MOVE_Walking;
		}
	}
	// Setting the current mode again does nothing: no floor search, no listener call. Nav walking
	// asked for off the navmesh by a character that already walks ends here as well. Switching
	// between two custom numbers still counts as a change.
	if (MovementMode == NewMovementMode && (NewMovementMode != MOVE_Custom || NewCustomMode == CustomMovementMode))
	{
		return;
	}
	const EMovementMode PrevMovementMode = MovementMode;
	const uint8 PrevCustomMode = CustomMovementMode;
	// Both fields are written before anyone is told, because OnMovementModeChanged and the floor
	// search it starts read the new mode from them.
	MovementMode = NewMovementMode;
	CustomMovementMode = NewCustomMode;
	// A mode may be set before there is anything to move (start-up); the change is announced later.
	if (!HasValidData())
	{
		return;
	}
	OnMovementModeChanged(PrevMovementMode, PrevCustomMode);
}

void UCharacterMovementComponent::SetDefaultMovementMode()
{
	if (CharacterOwner != nullptr && MovementMode == DefaultLandMovementMode)
	{
		return;
	}
	// Nav walking without navigation data walks (see SetMovementMode).
	FVector NavFloor;
	const bool bWouldWalk = DefaultLandMovementMode == MOVE_Walking
		|| (DefaultLandMovementMode == MOVE_NavWalking && HasValidData() && !FindNavFloor(GetActorFeetLocation(), NavFloor));
	if (bWouldWalk && HasValidData())
	{
		// Without a floor the character falls straight away: a walking moment in between would
		// tell its listeners it landed in mid-air (its jump state reset, a landing noise).
		FFindFloorResult Floor;
		{
			// Looked for as walking looks, a little further down than falling does.
			TGuardValue<TEnumAsByte<EMovementMode>, EMovementMode> AsWalking(MovementMode, MOVE_Walking);
			FindFloor(UpdatedComponent->GetComponentLocation(), Floor, false);
		}
		// The guard has put the real mode back by now, so SetMovementMode compares against it and
		// announces the true previous mode rather than the borrowed walking one.
		if (!Floor.IsWalkableFloor())
		{
			SetMovementMode(MOVE_Falling);
			return;
		}
	}
	SetMovementMode(DefaultLandMovementMode);
}

void UCharacterMovementComponent::DisableMovement()
{
	if (CharacterOwner)
	{
		SetMovementMode(MOVE_None);
	}
	else
	{
		MovementMode = MOVE_None;
		CustomMovementMode = 0;
	}
}

void UCharacterMovementComponent::SetGroundMovementMode(EMovementMode NewGroundMovementMode)
{
	// Only walking modes are ground modes.
	if (NewGroundMovementMode != MOVE_Walking && NewGroundMovementMode != MOVE_NavWalking)
	{
		return;
	}
	// On the ground the switch happens now, and OnMovementModeChanged records it in
	// GroundMovementMode. Off the ground the choice is only remembered until SetPostLandedPhysics
	// uses it at the next landing.
	if (IsMovingOnGround())
	{
		SetMovementMode(NewGroundMovementMode);
	}
	else
	{
		GroundMovementMode = NewGroundMovementMode;
	}
}

// Sets up the state that belongs to the new mode before path following and the character hear
// about the change, so their callbacks can already rely on CurrentFloor and on the flattened
// velocity.
void UCharacterMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	if (!HasValidData())
	{
		return;
	}
	if (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking)
	{
		// Walking moves in the plane only, on a floor found now; nav walking follows the navmesh.
		Velocity.Z = 0.0;
		// On the ground a crouch keeps the feet in place. In the other modes the capsule shrinks
		// around its centre, which pulls the feet up while falling.
		bCrouchMaintainsBaseLocation = true;
		GroundMovementMode = MovementMode;
		if (MovementMode == MOVE_Walking)
		{
			// MovementMode is already walking here, so the search uses the longer walking reach.
			// AdjustFloorHeight then settles the capsule into its hover band over whatever was
			// found.
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor, false);
			AdjustFloorHeight();
		}
		else
		{
			CurrentFloor.Clear();
		}
	}
	else
	{
		CurrentFloor.Clear();
		bCrouchMaintainsBaseLocation = false;
		if (MovementMode == MOVE_None)
		{
			StopMovementKeepPathing();
			CharacterOwner->ResetJumpState();
			ClearAccumulatedForces();
		}
	}

	if (MovementMode == MOVE_Falling && PreviousMovementMode != MOVE_Falling)
	{
		if (IPathFollowingAgentInterface* Agent = GetPathFollowingAgent())
		{
			Agent->OnStartedFalling();
		}
	}
	// Called last, with all state in place. An override may change the mode again from here, so
	// code that triggers a change must not assume the mode it asked for; PhysWalking tests the
	// mode after each move for this reason.
	CharacterOwner->OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
}

bool UCharacterMovementComponent::IsCrouching() const
{
	return CharacterOwner && CharacterOwner->bIsCrouched;
}

bool UCharacterMovementComponent::IsFalling() const
{
	return MovementMode == MOVE_Falling && UpdatedComponent;
}

bool UCharacterMovementComponent::IsMovingOnGround() const
{
	return (MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && UpdatedComponent;
}

bool UCharacterMovementComponent::IsSwimming() const
{
	return MovementMode == MOVE_Swimming && UpdatedComponent;
}

bool UCharacterMovementComponent::IsFlying() const
{
	return MovementMode == MOVE_Flying && UpdatedComponent;
}

bool UCharacterMovementComponent::IsWalking() const
{
	return IsMovingOnGround();
}

// ---- Speeds ----

float UCharacterMovementComponent::GetMaxSpeed() const
{
	// Falling uses the full walking speed even while crouched, so a crouch slows ground movement
	// only. Modes without an entry, MOVE_None among them, give 0.
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		return IsCrouching() ? MaxWalkSpeedCrouched : MaxWalkSpeed;
	case MOVE_Falling:
		return MaxWalkSpeed;
	case MOVE_Swimming:
		return MaxSwimSpeed;
	case MOVE_Flying:
		return MaxFlySpeed;
	case MOVE_Custom:
		return MaxCustomMovementSpeed;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetMaxBrakingDeceleration() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
		return BrakingDecelerationWalking;
	case MOVE_Falling:
		return BrakingDecelerationFalling;
	case MOVE_Swimming:
		return BrakingDecelerationSwimming;
	case MOVE_Flying:
		return BrakingDecelerationFlying;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetMinAnalogSpeed() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
	case MOVE_NavWalking:
	case MOVE_Falling:
		return MinAnalogWalkSpeed;
	default:
		return 0.f;
	}
}

float UCharacterMovementComponent::GetGravityZ() const
{
	return Super::GetGravityZ() * GravityScale;
}

void UCharacterMovementComponent::SetWalkableFloorAngle(float InWalkableFloorAngle)
{
	// The angle and its cosine are two forms of one setting and must change together, which both
	// setters ensure. At 45 degrees WalkableFloorZ is about 0.707: a surface whose normal has at
	// least that Z can be walked on, unless the component hit overrides the limit.
	WalkableFloorAngle = FMath::Clamp(InWalkableFloorAngle, 0.f, 90.0f);
	WalkableFloorZ = float(FMath::Cos(FMath::DegreesToRadians(double(WalkableFloorAngle))));
}

void UCharacterMovementComponent::SetWalkableFloorZ(float InWalkableFloorZ)
{
	WalkableFloorZ = FMath::Clamp(InWalkableFloorZ, 0.f, 1.f);
	WalkableFloorAngle = float(FMath::RadiansToDegrees(FMath::Acos(double(WalkableFloorZ))));
}

// ---- Jump, launch, impulses ----

float UCharacterMovementComponent::GetMaxJumpHeight() const
{
	// Ballistic height v * v / (2 * g). With JumpZVelocity 420 and gravity -980 that is 176400 /
	// 1960 = 90 units. Gravity near zero has no highest point and returns 0. Extra height from
	// holding the jump is not counted.
	const float Gravity = GetGravityZ();
	return FMath::Abs(Gravity) > UE_KINDA_SMALL_NUMBER ? FMath::Square(JumpZVelocity) / (-2.f * Gravity) : 0.f;
}

bool UCharacterMovementComponent::DoJump(bool /*bReplayingMoves*/)
{
	if (CharacterOwner && CharacterOwner->CanJump())
	{
		// A plane constraint that forbids vertical movement forbids jumping.
		if (!bConstrainToPlane || FMath::Abs(PlaneConstraintNormal.Z) != 1.0)
		{
			// A faster rise already under way is kept: 600 up stays 600 with a jump velocity of
			// 420, while a fall at -300 becomes 420 up. The mode switch then makes the next step a
			// falling one; left walking, the vertical speed would be stripped.
			Velocity.Z = FMath::Max(Velocity.Z, double(JumpZVelocity));
			SetMovementMode(MOVE_Falling);
			return true;
		}
	}
	return false;
}

bool UCharacterMovementComponent::CanAttemptJump() const
{
	// Falling passes too; limiting the jumps made in the air is left to the character, which holds
	// JumpMaxCount. A wish to crouch blocks the jump even before the crouch has taken place.
	return CanEverJump() && !bWantsToCrouch && (IsMovingOnGround() || IsFalling());
}

void UCharacterMovementComponent::Launch(FVector const& LaunchVel)
{
	// Only stored here: HandlePendingLaunch applies it in the next PerformMovement. A second
	// launch before that replaces the first instead of adding to it, and a disabled or inactive
	// movement ignores the call.
	if (MovementMode != MOVE_None && IsActive() && HasValidData())
	{
		PendingLaunchVelocity = LaunchVel;
	}
}

bool UCharacterMovementComponent::HandlePendingLaunch()
{
	// A zero vector stands for no launch. The velocity is replaced, not added to, which overrides
	// the forces applied earlier in the same update, and the vector is cleared so the launch runs
	// once.
	if (!PendingLaunchVelocity.IsZero() && HasValidData())
	{
		Velocity = PendingLaunchVelocity;
		SetMovementMode(MOVE_Falling);
		PendingLaunchVelocity = FVector::ZeroVector;
		bForceNextFloorCheck = true;
		return true;
	}
	return false;
}

void UCharacterMovementComponent::AddImpulse(FVector Impulse, bool bVelocityChange)
{
	if (Impulse.IsZero() || MovementMode == MOVE_None || !IsActive() || !HasValidData())
	{
		return;
	}
	// An impulse changes the velocity by impulse / mass: 50000 on a mass of 100 adds 500 units per
	// second. With bVelocityChange the vector already is that change, so the mass is not looked
	// at. Impulses add up until ApplyAccumulatedForces takes them.
	FVector FinalImpulse = Impulse;
	if (!bVelocityChange)
	{
		if (Mass <= UE_SMALL_NUMBER)
		{
			UE_LOG(LogCharacterMovement, Warning, TEXT("Attempt to apply an impulse to %s, which has a mass of zero."), *GetName());
			return;
		}
		FinalImpulse = FinalImpulse / double(Mass);
	}
	PendingImpulseToApply += FinalImpulse;
}

void UCharacterMovementComponent::AddRadialImpulse(const FVector& Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	if (!UpdatedComponent)
	{
		return;
	}
	// The push points from Origin to the component's location. Exactly at Origin that direction is
	// zero, so the impulse is zero and AddImpulse ignores it. The falloff is linear only for
	// RIF_Linear with a positive radius.
	const FVector Delta = UpdatedComponent->GetComponentLocation() - Origin;
	const double Distance = Delta.Size();
	if (Distance > Radius)
	{
		return;
	}
	const double Magnitude = Strength * FRadialFalloff::ImpulseScale(Distance, Radius, Falloff == RIF_Linear && Radius > 0.0f);
	AddImpulse(Delta.GetSafeNormal() * Magnitude, bVelChange);
}

void UCharacterMovementComponent::AddForce(FVector Force)
{
	if (Force.IsZero() || MovementMode == MOVE_None || !IsActive() || !HasValidData())
	{
		return;
	}
	if (Mass <= UE_SMALL_NUMBER)
	{
		UE_LOG(LogCharacterMovement, Warning, TEXT("Attempt to apply a force to %s, which has a mass of zero."), *GetName());
		return;
	}
	// Stored as an acceleration and multiplied by the frame time when applied, so a lasting push
	// must be added again every frame. An impulse, in contrast, is applied whole.
	PendingForceToApply += Force / double(Mass);
}

void UCharacterMovementComponent::ClearAccumulatedForces()
{
	PendingImpulseToApply = FVector::ZeroVector;
	PendingForceToApply = FVector::ZeroVector;
	PendingLaunchVelocity = FVector::ZeroVector;
}

void UCharacterMovementComponent::ApplyAccumulatedForces(float DeltaSeconds)
{
	// An upward push stronger than gravity lifts the character off the ground.
	if (PendingImpulseToApply.Z != 0.0 || PendingForceToApply.Z != 0.0)
	{
		// The net vertical speed gained in this update decides, gravity included. With gravity
		// -980 and 0.02 s, a pending velocity change of 15 loses to 19.6 and the character stays
		// down, while 30 lifts it off. Without the mode change the walking code would strip the
		// vertical velocity again.
		if (IsMovingOnGround() && PendingImpulseToApply.Z + PendingForceToApply.Z * DeltaSeconds + GetGravityZ() * DeltaSeconds > UE_SMALL_NUMBER)
		{
			SetMovementMode(MOVE_Falling);
		}
	}
	Velocity += PendingImpulseToApply + PendingForceToApply * double(DeltaSeconds);
	// The launch velocity stays: it is applied right after.
	PendingImpulseToApply = FVector::ZeroVector;
	PendingForceToApply = FVector::ZeroVector;
}

void UCharacterMovementComponent::StopActiveMovement()
{
	// The path-following request is dropped with the acceleration; left in place, the next
	// CalcVelocity would start moving the character again.
	Super::StopActiveMovement();
	Acceleration = FVector::ZeroVector;
	bHasRequestedVelocity = false;
	RequestedVelocity = FVector::ZeroVector;
	LastUpdateRequestedVelocity = FVector::ZeroVector;
}

// ---- Crouch ----

void UCharacterMovementComponent::Crouch(bool bClientSimulation)
{
	// With bClientSimulation the capsule is resized and the event fires, but bIsCrouched and the
	// position are left alone, and neither the crouch conditions nor the room are checked.
	if (!HasValidData() || CharacterOwner->GetCapsuleComponent() == nullptr)
	{
		return;
	}
	if (!bClientSimulation && !CanCrouchInCurrentState())
	{
		return;
	}
	UCapsuleComponent* Capsule = CharacterOwner->GetCapsuleComponent();
	// Already at crouch size: there is nothing to resize or move, so only the state and the event
	// follow, with a height change of zero.
	if (Capsule->GetUnscaledCapsuleHalfHeight() == CrouchedHalfHeight)
	{
		if (!bClientSimulation)
		{
			CharacterOwner->bIsCrouched = true;
		}
		CharacterOwner->OnStartCrouch(0.f, 0.f);
		return;
	}

	const float ComponentScale = Capsule->GetShapeScale();
	const float OldUnscaledHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight();
	const float OldUnscaledRadius = Capsule->GetUnscaledCapsuleRadius();
	// The capsule never gets shorter than it is wide.
	const float ClampedCrouchedHalfHeight = FMath::Max3(0.f, OldUnscaledRadius, CrouchedHalfHeight);
	// The change of the half height in world units. From 88 to 40 at scale 1 it is 48: moving the
	// centre down by 48 while the half height shrinks by 48 leaves the bottom of the capsule where
	// it was.
	const float ScaledHalfHeightAdjust = (OldUnscaledHalfHeight - ClampedCrouchedHalfHeight) * ComponentScale;
	// A "crouch" to a taller capsule needs the room for it.
	if (!bClientSimulation && ClampedCrouchedHalfHeight > OldUnscaledHalfHeight && IsCrouchEncroached(ClampedCrouchedHalfHeight))
	{
		return;
	}
	// The capsule shrinks before it moves down. The other way round, the swept move would carry
	// the tall capsule straight into the floor it stands on.
	Capsule->SetCapsuleSize(OldUnscaledRadius, ClampedCrouchedHalfHeight);

	if (!bClientSimulation)
	{
		if (bCrouchMaintainsBaseLocation)
		{
			// Not MoveUpdatedComponent: a plane constraint must not keep the feet from staying put.
			UpdatedComponent->MoveComponent(FVector(0.0, 0.0, -ScaledHalfHeightAdjust), UpdatedComponent->GetComponentQuat(), true, nullptr, MOVECOMP_NoFlags, ETeleportType::TeleportPhysics);
		}
		CharacterOwner->bIsCrouched = true;
	}
	bForceNextFloorCheck = true;

	// The crouch events take the change from the class default size.
	const ACharacter* DefaultCharacter = GetDefault<ACharacter>(CharacterOwner->GetClass());
	const UCapsuleComponent* DefaultCapsule = DefaultCharacter ? DefaultCharacter->GetCapsuleComponent() : nullptr;
	const float DefaultHalfHeight = DefaultCapsule ? DefaultCapsule->GetUnscaledCapsuleHalfHeight() : OldUnscaledHalfHeight;
	const float HalfHeightAdjust = DefaultHalfHeight - ClampedCrouchedHalfHeight;
	CharacterOwner->OnStartCrouch(HalfHeightAdjust, HalfHeightAdjust * ComponentScale);
}

void UCharacterMovementComponent::UnCrouch(bool bClientSimulation)
{
	using namespace CharacterMovementComponentPrivate;
	if (!HasValidData() || CharacterOwner->GetCapsuleComponent() == nullptr)
	{
		return;
	}
	UCapsuleComponent* Capsule = CharacterOwner->GetCapsuleComponent();
	const ACharacter* DefaultCharacter = GetDefault<ACharacter>(CharacterOwner->GetClass());
	const UCapsuleComponent* DefaultCapsule = DefaultCharacter ? DefaultCharacter->GetCapsuleComponent() : nullptr;
	const float DefaultHalfHeight = DefaultCapsule ? DefaultCapsule->GetUnscaledCapsuleHalfHeight() : Capsule->GetUnscaledCapsuleHalfHeight();
	const float DefaultRadius = DefaultCapsule ? DefaultCapsule->GetUnscaledCapsuleRadius() : Capsule->GetUnscaledCapsuleRadius();
	// Already at standing size, so no room has to be found; only the state and the event change.
	if (Capsule->GetUnscaledCapsuleHalfHeight() == DefaultHalfHeight)
	{
		if (!bClientSimulation)
		{
			CharacterOwner->bIsCrouched = false;
		}
		CharacterOwner->OnEndCrouch(0.f, 0.f);
		return;
	}

	const float ComponentScale = Capsule->GetShapeScale();
	const float OldUnscaledHalfHeight = Capsule->GetUnscaledCapsuleHalfHeight();
	const float HalfHeightAdjust = DefaultHalfHeight - OldUnscaledHalfHeight;
	const float ScaledHalfHeightAdjust = HalfHeightAdjust * ComponentScale;
	const FVector PawnLocation = UpdatedComponent->GetComponentLocation();

	if (!bClientSimulation)
	{
		FVector StandingLocation = PawnLocation;
		// No room: stay crouched.
		if (!FindRoomToStandUp(ScaledHalfHeightAdjust, StandingLocation))
		{
			return;
		}
		if (bCrouchMaintainsBaseLocation || StandingLocation != PawnLocation)
		{
			// Moved without a sweep, because FindRoomToStandUp has already tested the standing
			// capsule at this spot. The capsule grows after the move; grown first, it would reach
			// down into the floor.
			UpdatedComponent->MoveComponent(StandingLocation - PawnLocation, UpdatedComponent->GetComponentQuat(), false, nullptr, MOVECOMP_NoFlags, ETeleportType::TeleportPhysics);
			if (bCrouchMaintainsBaseLocation)
			{
				bForceNextFloorCheck = true;
			}
		}
		CharacterOwner->bIsCrouched = false;
	}

	Capsule->SetCapsuleSize(DefaultRadius, DefaultHalfHeight, true);
	CharacterOwner->OnEndCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
}

// ---- Room to stand up (shared by UnCrouch and movements that grow the capsule themselves) ----

bool UCharacterMovementComponent::IsCrouchEncroached(float CrouchedUnscaledHalfHeight) const
{
	// Tests a capsule of the given height with its bottom where the current one has it. Going from
	// 40 to 60 gives an adjustment of -20, so the test centre lies 20 higher. The owner and
	// whatever its moves ignore do not count. Without a capsule nothing is reported as blocking.
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	if (!Capsule || !UpdatedComponent)
	{
		return false;
	}
	const float ComponentScale = Capsule->GetShapeScale();
	const float ScaledHalfHeightAdjust = (Capsule->GetUnscaledCapsuleHalfHeight() - CrouchedUnscaledHalfHeight) * ComponentScale;
	FCollisionQueryParams CapsuleParams(SCENE_QUERY_STAT(CrouchTrace), false, CharacterOwner);
	FCollisionResponseParams ResponseParam;
	InitCollisionParams(CapsuleParams, ResponseParam);
	const FCollisionShape CrouchedShape = FCollisionShape::MakeCapsule(Capsule->GetUnscaledCapsuleRadius() * ComponentScale, CrouchedUnscaledHalfHeight * ComponentScale);
	return GetWorld()->OverlapBlockingTestByChannel(UpdatedComponent->GetComponentLocation() - FVector(0.0, 0.0, ScaledHalfHeightAdjust), FQuat::Identity,
		CharacterMovementComponentPrivate::CollisionObjectTypeOf(UpdatedComponent), CrouchedShape, CapsuleParams, ResponseParam);
}

// Returns whether the standing capsule fits and where its centre has to go. ScaledHalfHeightAdjust
// is the half height to be gained, in world units. When no fitting place is found,
// OutStandingLocation is the current position.
bool UCharacterMovementComponent::FindRoomToStandUp(float ScaledHalfHeightAdjust, FVector& OutStandingLocation) const
{
	using namespace CharacterMovementComponentPrivate;
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	const UWorld* MyWorld = GetWorld();
	if (!Capsule || !MyWorld || !UpdatedComponent)
	{
		return false;
	}
	const FVector PawnLocation = UpdatedComponent->GetComponentLocation();
	OutStandingLocation = PawnLocation;
	const float CurrentCrouchedHalfHeight = Capsule->GetScaledCapsuleHalfHeight();
	// The standing capsule must fit; a hair taller so a touching ceiling counts.
	const float SweepInflation = UE_KINDA_SMALL_NUMBER * 10.f;
	FCollisionQueryParams CapsuleParams(SCENE_QUERY_STAT(CrouchTrace), false, CharacterOwner);
	FCollisionResponseParams ResponseParam;
	InitCollisionParams(CapsuleParams, ResponseParam);
	float PawnRadius = 0.f;
	float PawnHalfHeight = 0.f;
	Capsule->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);
	const FCollisionShape StandingCapsuleShape = FCollisionShape::MakeCapsule(PawnRadius, PawnHalfHeight + ScaledHalfHeightAdjust + SweepInflation);
	const ECollisionChannel CollisionChannel = CollisionObjectTypeOf(UpdatedComponent);
	bool bEncroached = true;

	if (!bCrouchMaintainsBaseLocation)
	{
		// Grow in place; if that hits, stand up from where a short capsule reaches the ground.
		bEncroached = MyWorld->OverlapBlockingTestByChannel(PawnLocation, FQuat::Identity, CollisionChannel, StandingCapsuleShape, CapsuleParams, ResponseParam);
		if (bEncroached && ScaledHalfHeightAdjust > 0.f)
		{
			// The short capsule is as high as it is wide, in effect a ball. With half height 40
			// and radius 34 it sweeps 34 down; a hit at time 0.5 puts the ground 17 + 34 = 51
			// below the centre. NewLoc then stands the tall capsule on that ground with a small
			// gap below it.
			const float ShrinkHalfHeight = PawnHalfHeight - PawnRadius;
			const float TraceDist = PawnHalfHeight - ShrinkHalfHeight;
			const FCollisionShape ShortCapsuleShape = FCollisionShape::MakeCapsule(PawnRadius, PawnHalfHeight - ShrinkHalfHeight);
			FHitResult Hit(1.f);
			MyWorld->SweepSingleByChannel(Hit, PawnLocation, PawnLocation - FVector(0.0, 0.0, TraceDist), FQuat::Identity, CollisionChannel, ShortCapsuleShape, CapsuleParams, ResponseParam);
			if (!Hit.bStartPenetrating)
			{
				const float DistanceToBase = Hit.Time * TraceDist + ShortCapsuleShape.GetCapsuleHalfHeight();
				const FVector NewLoc(PawnLocation.X, PawnLocation.Y, PawnLocation.Z - DistanceToBase + StandingCapsuleShape.GetCapsuleHalfHeight() + SweepInflation + MinFloorDist / 2.f);
				bEncroached = MyWorld->OverlapBlockingTestByChannel(NewLoc, FQuat::Identity, CollisionChannel, StandingCapsuleShape, CapsuleParams, ResponseParam);
				if (!bEncroached)
				{
					OutStandingLocation = NewLoc;
				}
			}
		}
	}
	else
	{
		// Grow upwards, keeping the feet where they are.
		FVector StandingLocation = PawnLocation + FVector(0.0, 0.0, StandingCapsuleShape.GetCapsuleHalfHeight() - CurrentCrouchedHalfHeight);
		bEncroached = MyWorld->OverlapBlockingTestByChannel(StandingLocation, FQuat::Identity, CollisionChannel, StandingCapsuleShape, CapsuleParams, ResponseParam);
		if (bEncroached && IsMovingOnGround())
		{
			// Something just overhead: try a little lower, closer to the floor.
			const float MinFloorDistance = UE_KINDA_SMALL_NUMBER * 10.f;
			if (CurrentFloor.bBlockingHit && CurrentFloor.FloorDist > MinFloorDistance)
			{
				// A floor distance of 2.15 allows 2.149 of lowering. The remaining 0.001 keeps the
				// test capsule from touching the floor itself, which would count as blocked.
				StandingLocation.Z -= CurrentFloor.FloorDist - MinFloorDistance;
				bEncroached = MyWorld->OverlapBlockingTestByChannel(StandingLocation, FQuat::Identity, CollisionChannel, StandingCapsuleShape, CapsuleParams, ResponseParam);
			}
		}
		if (!bEncroached)
		{
			OutStandingLocation = StandingLocation;
		}
	}
	return !bEncroached;
}

bool UCharacterMovementComponent::CanCrouchInCurrentState() const
{
	if (!CanEverCrouch())
	{
		return false;
	}
	return (IsFalling() || IsMovingOnGround()) && UpdatedComponent && !CharacterMovementComponentPrivate::IsSimulatingPhysicsOf(UpdatedComponent);
}

void UCharacterMovementComponent::UpdateCharacterStateBeforeMovement(float /*DeltaSeconds*/)
{
	// Wish and state are separate: bWantsToCrouch is what was asked for, bIsCrouched is what the
	// capsule does. UnCrouch can fail for lack of room, and as this runs in every update the
	// character stands up as soon as there is space.
	const bool bIsCrouching = IsCrouching();
	if (bIsCrouching && (!bWantsToCrouch || !CanCrouchInCurrentState()))
	{
		UnCrouch(false);
	}
	else if (!bIsCrouching && bWantsToCrouch && CanCrouchInCurrentState())
	{
		Crouch(false);
	}
}

// ---- Collision helpers ----

FCollisionShape UCharacterMovementComponent::GetPawnCapsuleCollisionShape(float Inflation) const
{
	float Radius = 0.f;
	float HalfHeight = 0.f;
	if (CharacterOwner && CharacterOwner->GetCapsuleComponent())
	{
		CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(Radius, HalfHeight);
	}
	// A negative inflation can shrink the shape, but not below zero size. Without a capsule the
	// shape is just the inflation.
	return FCollisionShape::MakeCapsule(FMath::Max(0.f, Radius + Inflation), FMath::Max(0.f, HalfHeight + Inflation));
}

void UCharacterMovementComponent::InitCollisionParams(FCollisionQueryParams& OutParams, FCollisionResponseParams& OutResponseParam) const
{
	// Gives the queries the ignore lists and channel responses of the component itself, so that a
	// test and the move that follows it agree on what blocks.
	if (UpdatedPrimitive)
	{
		OutParams.AddIgnoredActors(UpdatedPrimitive->GetMoveIgnoreActors());
		OutParams.AddIgnoredComponents(UpdatedPrimitive->GetMoveIgnoreComponents());
		OutResponseParam.CollisionResponse = UpdatedPrimitive->GetCollisionResponseToChannels();
	}
}

// Replaces ImpactNormal only. Normal stays the contact normal of the capsule, and a difference
// between the two is how ShouldCheckForValidLandingSpot recognises an edge. Each early exit leaves
// the hit as it was.
void UCharacterMovementComponent::ComputeImpactSurfaceNormal(FHitResult& Hit) const
{
	if (!Hit.bBlockingHit || Hit.bStartPenetrating)
	{
		return;
	}
	UPrimitiveComponent* HitComponent = Hit.GetComponent();
	const FVector SweepDir = (Hit.TraceEnd - Hit.TraceStart).GetSafeNormal();
	if (HitComponent == nullptr || SweepDir.IsZero())
	{
		return;
	}
	// A contact normal straight against the sweep is the face's own normal already.
	const FVector Across = Hit.Normal - SweepDir * FVector::DotProduct(Hit.Normal, SweepDir);
	// Example: a sweep straight down that meets an edge with contact normal (0.6, 0, 0.8) leaves
	// Across = (0.6, 0, 0). The ray below then runs half a unit to the -X side of the impact
	// point, over the flat top, and brings back (0, 0, 1) for IsWalkable to judge.
	if (Across.SizeSquared() < 1e-6)
	{
		return;
	}
	// Off the contact normal's side, a little into the surface: an edge's flat face, not its corner.
	const FVector Tangent = Across.GetSafeNormal();
	const FVector RayCenter = Hit.ImpactPoint - Tangent * 0.5;
	FHitResult RayHit;
	FCollisionQueryParams Params(SCENE_QUERY_STAT(ImpactSurfaceNormal), false);
	// The trace tests the hit component alone, from 2 units before the point to 2 units behind it.
	// A start inside the component, or a face that does not look against the sweep, is rejected
	// and the old normal stays.
	if (HitComponent->LineTraceComponent(RayHit, RayCenter - SweepDir * 2.0, RayCenter + SweepDir * 2.0, Params) && !RayHit.bStartPenetrating && FVector::DotProduct(RayHit.ImpactNormal, SweepDir) < 0.0)
	{
		Hit.ImpactNormal = RayHit.ImpactNormal;
	}
}

bool UCharacterMovementComponent::MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	const bool bMoved = Super::MoveUpdatedComponentImpl(Delta, NewRotation, bSweep, OutHit, Teleport);
	if (bSweep && OutHit)
	{
		// Hits from moves get the same corrected normal as hits from the floor queries, so
		// IsWalkable judges both alike.
		ComputeImpactSurfaceNormal(*OutHit);
	}
	return bMoved;
}

bool UCharacterMovementComponent::ResolvePenetrationImpl(const FVector& Adjustment, const FHitResult& Hit, const FQuat& NewRotation)
{
	const bool bMoved = Super::ResolvePenetrationImpl(Adjustment, Hit, NewRotation);
	// A push-out is not distance travelled. The flag keeps the movement routines from dividing it
	// by the step time and taking it for speed.
	bJustTeleported |= bMoved;
	return bMoved;
}

UPrimitiveComponent* UCharacterMovementComponent::GetMovementBase() const
{
	// Worked out from the current floor on each call rather than stored, so it is null in the air
	// and as soon as CurrentFloor has been cleared.
	return IsMovingOnGround() && CurrentFloor.IsWalkableFloor() ? CurrentFloor.HitResult.GetComponent() : nullptr;
}

// ---- Simulation ----

float UCharacterMovementComponent::GetSimulationTimeStep(float RemainingTime, int32 Iterations) const
{
	using namespace CharacterMovementComponentPrivate;
	// With a limit of 0.05, 0.08 s left gives 0.04 and 0.04 rather than 0.05 and a scrap of 0.03.
	// Callers count the iteration before they ask, so on the last permitted one this condition
	// fails and the whole rest is returned, however long it is.
	if (RemainingTime > MaxSimulationTimeStep && Iterations < MaxSimulationIterations)
	{
		// Halve long steps, so no step is longer than MaxSimulationTimeStep; the last takes the rest.
		RemainingTime = FMath::Min(MaxSimulationTimeStep, RemainingTime * 0.5f);
	}
	return FMath::Max(MinTickTime, RemainingTime);
}

void UCharacterMovementComponent::PerformMovement(float DeltaTime)
{
	using namespace CharacterMovementComponentPrivate;
	if (!HasValidData() || DeltaTime < MinTickTime)
	{
		return;
	}
	// Forces are dropped rather than kept here, so a character that is disabled for a while does
	// not shoot off with everything collected in the meantime.
	if (MovementMode == MOVE_None || !UpdatedComponent->IsMovable() || CharacterMovementComponentPrivate::IsSimulatingPhysicsOf(UpdatedComponent))
	{
		ClearAccumulatedForces();
		return;
	}

	// Moved by someone else since the last update: the floor may be gone.
	bForceNextFloorCheck |= (IsMovingOnGround() && UpdatedComponent->GetComponentLocation() != LastUpdateLocation);

	// Taken before forces and launches change anything, so OnMovementUpdated receives the state
	// from the start of the whole update.
	const FVector OldVelocity = Velocity;
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();

	// The order counts. Forces come first because a launch overwrites the velocity, the crouch is
	// settled before the move so that the sweeps use the right capsule, and the last clear drops
	// what was queued in between.
	ApplyAccumulatedForces(DeltaTime);
	UpdateCharacterStateBeforeMovement(DeltaTime);
	HandlePendingLaunch();
	ClearAccumulatedForces();

	CharacterOwner->ClearJumpInput(DeltaTime);

	// Root motion comes after forces and launches, so its velocity replaces theirs, except for the
	// vertical part while falling. It also has to be in place before the physics, as CalcVelocity
	// leaves the velocity alone when there is root motion.
	TakeAnimRootMotion(DeltaTime);
	StartNewPhysics(DeltaTime, 0);
	// Landing, impact and mode callbacks run inside the physics, so the owner and component are
	// checked again before they are used.
	if (!HasValidData())
	{
		RootMotionParams.Clear();
		return;
	}
	// A mode change may have made the crouch impossible.
	if (IsCrouching() && !CanCrouchInCurrentState())
	{
		UnCrouch(false);
	}
	if (HasAnimRootMotion())
	{
		// The animation turns the character; facing rules wait until it is over.
		ApplyAnimRootMotionRotation();
	}
	else
	{
		PhysicsRotation(DeltaTime);
	}

	// Path following asks again every frame.
	LastUpdateRequestedVelocity = bHasRequestedVelocity ? RequestedVelocity : FVector::ZeroVector;
	bHasRequestedVelocity = false;

	OnMovementUpdated(DeltaTime, OldLocation, OldVelocity);
	UpdateComponentVelocity();
	// The next update compares the position with this one to notice that something else has moved
	// the character, and then searches for the floor anew.
	LastUpdateLocation = UpdatedComponent ? UpdatedComponent->GetComponentLocation() : FVector::ZeroVector;
	LastUpdateVelocity = Velocity;
	RootMotionParams.Clear();
}

void UCharacterMovementComponent::TakeAnimRootMotion(float DeltaTime)
{
	RootMotionParams.Clear();
	USkeletalMeshComponent* Mesh = CharacterOwner ? CharacterOwner->GetMesh() : nullptr;
	UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (!AnimInstance)
	{
		return;
	}
	// The last update's motion is taken even when its montage ended in that update.
	const FRootMotionMovementParams Extracted = AnimInstance->ConsumeExtractedRootMotion(1.f);
	if (!Extracted.HasRootMotion())
	{
		return;
	}
	RootMotionParams.Set(Mesh->ConvertLocalRootMotionToWorld(Extracted.GetRootMotionTransform()));
	// The distance from the animation becomes a speed, so the usual sweeping, sliding and floor
	// code can carry it out: 5 units in 0.02 s are 250 per second. DeltaTime is at least
	// MinTickTime here, as PerformMovement has checked.
	AnimRootMotionVelocity = RootMotionParams.GetRootMotionTransform().GetTranslation() / double(DeltaTime);
	if (IsFalling())
	{
		// In the air the animation steers sideways only. Taking its height as well would cancel
		// gravity and the jump.
		AnimRootMotionVelocity.Z = Velocity.Z;
	}
	Velocity = AnimRootMotionVelocity;
}

void UCharacterMovementComponent::ApplyAnimRootMotionRotation()
{
	const FQuat DeltaRotation = RootMotionParams.GetRootMotionTransform().GetRotation();
	if (!UpdatedComponent || DeltaRotation.IsIdentity(UE_KINDA_SMALL_NUMBER))
	{
		return;
	}
	// The delta was converted to world space, so it is multiplied on the left of the current
	// rotation; on the right it would be applied in the component's own axes.
	const FQuat NewRotation = DeltaRotation * UpdatedComponent->GetComponentQuat();
	MoveUpdatedComponent(FVector::ZeroVector, NewRotation, true);
}

void UCharacterMovementComponent::StartNewPhysics(float DeltaTime, int32 Iterations)
{
	using namespace CharacterMovementComponentPrivate;
	// Walking and falling call back in here with the time they did not use, and the iteration
	// count travels along. That bounds the recursion: a character that alternates between the two
	// stops after MaxSimulationIterations steps in one update.
	if (DeltaTime < MinTickTime || Iterations >= MaxSimulationIterations || !HasValidData())
	{
		return;
	}
	if (CharacterMovementComponentPrivate::IsSimulatingPhysicsOf(UpdatedComponent))
	{
		return;
	}
	// Saved instead of being reset to false at the end, because these calls nest: an inner one
	// must leave the flag set for the outer one that is still moving.
	const bool bSavedMovementInProgress = bMovementInProgress;
	bMovementInProgress = true;
	switch (MovementMode)
	{
	case MOVE_Walking:
		PhysWalking(DeltaTime, Iterations);
		break;
	case MOVE_NavWalking:
		PhysNavWalking(DeltaTime, Iterations);
		break;
	case MOVE_Falling:
		PhysFalling(DeltaTime, Iterations);
		break;
	case MOVE_Flying:
		PhysFlying(DeltaTime, Iterations);
		break;
	case MOVE_Swimming:
		PhysSwimming(DeltaTime, Iterations);
		break;
	case MOVE_Custom:
		PhysCustom(DeltaTime, Iterations);
		break;
	default:
		SetMovementMode(MOVE_None);
		break;
	}
	bMovementInProgress = bSavedMovementInProgress;
}

// Works out Velocity from input, path following, friction and braking without moving anything; the
// calling mode routine does the move. Acceleration and AnalogInputModifier must be up to date, and
// PhysFalling swaps Acceleration for a while to reuse this for air control.
void UCharacterMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	using namespace CharacterMovementComponentPrivate;
	// Root motion has set the velocity for this update.
	if (!HasValidData() || HasAnimRootMotion() || DeltaTime < MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction);
	const float MaxAccel = GetMaxAcceleration();
	float MaxSpeed = GetMaxSpeed();

	// Path following's request, as an acceleration of its own.
	bool bZeroRequestedAcceleration = true;
	FVector RequestedAcceleration = FVector::ZeroVector;
	float RequestedSpeed = 0.0f;
	if (ApplyRequestedMove(DeltaTime, MaxAccel, MaxSpeed, Friction, BrakingDeceleration, RequestedAcceleration, RequestedSpeed))
	{
		bZeroRequestedAcceleration = false;
	}

	ApplyForcedMaxAcceleration(MaxAccel);

	// Partial input lowers the limit and not only the acceleration: half input with a top speed of
	// 600 allows 300. GetMinAnalogSpeed sets a lower bound for slight input. The larger of this
	// and the path request then decides when braking starts.
	const float MaxInputSpeed = FMath::Max(MaxSpeed * AnalogInputModifier, GetMinAnalogSpeed());
	MaxSpeed = FMath::Max(RequestedSpeed, MaxInputSpeed);

	const bool bZeroAcceleration = Acceleration.IsZero();
	const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxSpeed);

	// Brake without input, or to come back down to the speed limit.
	if ((bZeroAcceleration && bZeroRequestedAcceleration) || bVelocityOverMax)
	{
		const FVector OldVelocity = Velocity;
		const float ActualBrakingFriction = bUseSeparateBrakingFriction ? BrakingFriction : Friction;
		ApplyVelocityBraking(DeltaTime, ActualBrakingFriction, BrakingDeceleration);
		// Braking from above the limit stops at the limit while the input keeps pushing.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(double(MaxSpeed)) && FVector::DotProduct(Acceleration, OldVelocity) > 0.0)
		{
			Velocity = OldVelocity.GetSafeNormal() * double(MaxSpeed);
		}
	}
	else if (!bZeroAcceleration)
	{
		// Friction limits how fast the character changes direction (input only, not path following).
		TurnVelocityByFriction(Acceleration.GetSafeNormal(), DeltaTime, Friction);
	}

	if (bFluid)
	{
		// Drag takes the share Friction * DeltaTime of the speed, at most all of it, so a long
		// step cannot reverse the motion.
		Velocity = Velocity * double(1.f - FMath::Min(Friction * DeltaTime, 1.f));
	}

	if (!bZeroAcceleration)
	{
		// Input may not raise the speed beyond its limit, but a speed already above it is kept
		// rather than cut. At 800 with a limit of 600 the clamp is 800, so the input can turn the
		// motion while braking brings it down gradually.
		const double NewMaxInputSpeed = IsExceedingMaxSpeed(MaxInputSpeed) ? Velocity.Size() : double(MaxInputSpeed);
		Velocity += Acceleration * double(DeltaTime);
		Velocity = Velocity.GetClampedToMaxSize(NewMaxInputSpeed);
	}

	if (!bZeroRequestedAcceleration)
	{
		// The same rule with the request's own speed, so input and path following are each held to
		// their own limit even when both act in one step.
		const double NewMaxRequestedSpeed = IsExceedingMaxSpeed(RequestedSpeed) ? Velocity.Size() : double(RequestedSpeed);
		Velocity += RequestedAcceleration * double(DeltaTime);
		Velocity = Velocity.GetClampedToMaxSize(NewMaxRequestedSpeed);
	}

	if (bUseRVOAvoidance)
	{
		CalcAvoidanceVelocity(DeltaTime);
	}
}

void UCharacterMovementComponent::ApplyForcedMaxAcceleration(float MaxAccel)
{
	if (!bForceMaxAccel)
	{
		return;
	}
	// Full acceleration along the input, else the velocity, else the facing.
	if (Acceleration.SizeSquared() > UE_SMALL_NUMBER)
	{
		Acceleration = Acceleration.GetSafeNormal() * double(MaxAccel);
	}
	else
	{
		Acceleration = double(MaxAccel) * (Velocity.SizeSquared() < UE_SMALL_NUMBER ? UpdatedComponent->GetForwardVector() : Velocity.GetSafeNormal());
	}
	// Forced acceleration counts as full input. Otherwise a weak input would still lower the speed
	// limit in CalcVelocity.
	AnalogInputModifier = 1.f;
}

void UCharacterMovementComponent::TurnVelocityByFriction(const FVector& Direction, float DeltaTime, float Friction)
{
	// Blends the velocity towards the same speed in the new direction. At (100, 0) with direction
	// (0, 1) and DeltaTime * Friction = 0.1 the result is (90, 10). The share is capped at 1,
	// where the turn is complete, so high friction does not overshoot.
	const double VelSize = Velocity.Size();
	Velocity = Velocity - (Velocity - Direction * VelSize) * double(FMath::Min(DeltaTime * Friction, 1.f));
}

bool UCharacterMovementComponent::ApplyRequestedMove(float DeltaTime, float MaxAccel, float MaxSpeed, float Friction, float /*BrakingDeceleration*/, FVector& OutAcceleration, float& OutRequestedSpeed)
{
	if (!bHasRequestedVelocity)
	{
		return false;
	}
	const double RequestedSpeedSquared = RequestedVelocity.SizeSquared();
	if (RequestedSpeedSquared < UE_KINDA_SMALL_NUMBER)
	{
		return false;
	}

	float RequestedSpeed = float(FMath::Sqrt(RequestedSpeedSquared));
	const FVector RequestedMoveDir = RequestedVelocity / double(RequestedSpeed);
	// With bRequestedMoveWithMaxSpeed only the direction of the request counts and the mode's top
	// speed is used. Otherwise the requested speed is kept, up to that top speed.
	RequestedSpeed = bRequestedMoveWithMaxSpeed ? MaxSpeed : FMath::Min(MaxSpeed, RequestedSpeed);
	const FVector MoveVelocity = RequestedMoveDir * double(RequestedSpeed);

	FVector NewAcceleration = FVector::ZeroVector;
	if (ShouldComputeAccelerationToReachRequestedVelocity(RequestedSpeed))
	{
		// Turn as input does, then accelerate by at most MaxAccel towards the request.
		TurnVelocityByFriction(RequestedMoveDir, DeltaTime, Friction);
		// The acceleration that would reach the request within this very step, then capped. From
		// rest to 300 in 0.02 s would take 15000, so it is cut to MaxAccel and the speed builds up
		// over several steps.
		NewAcceleration = (MoveVelocity - Velocity) / double(DeltaTime);
		NewAcceleration = NewAcceleration.GetClampedToMaxSize(MaxAccel);
	}
	else
	{
		// Slowing down happens at once, so the character does not overshoot its goal.
		Velocity = MoveVelocity;
	}
	OutRequestedSpeed = RequestedSpeed;
	OutAcceleration = NewAcceleration;
	return true;
}

bool UCharacterMovementComponent::ShouldComputeAccelerationToReachRequestedVelocity(const float RequestedSpeed) const
{
	// 1% tolerance so rounding does not keep accelerating.
	return bRequestedMoveUseAcceleration && Velocity.SizeSquared() < FMath::Square(double(RequestedSpeed) * 1.01);
}

void UCharacterMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	using namespace CharacterMovementComponentPrivate;
	if (Velocity.IsZero() || !HasValidData() || DeltaTime < MinTickTime)
	{
		return;
	}
	const float FrictionFactor = FMath::Max(0.f, BrakingFrictionFactor);
	Friction = FMath::Max(0.f, Friction * FrictionFactor);
	BrakingDeceleration = FMath::Max(0.f, BrakingDeceleration);
	const bool bZeroFriction = Friction == 0.f;
	const bool bZeroBraking = BrakingDeceleration == 0.f;
	// Without friction and without deceleration nothing can slow the character, so it keeps its
	// speed, small speeds included.
	if (bZeroFriction && bZeroBraking)
	{
		return;
	}

	const FVector OldVel = Velocity;
	float RemainingTime = DeltaTime;
	const float MaxTimeStep = FMath::Clamp(BrakingSubStepTime, 1.0f / 75.0f, 1.0f / 20.0f);
	// The reverse direction is taken once, from the starting velocity. Friction and deceleration
	// both act along that line, so the loop changes the length of the velocity but not its
	// direction.
	const FVector RevAccel = bZeroBraking ? FVector::ZeroVector : (double(-BrakingDeceleration) * Velocity.GetSafeNormal());
	while (RemainingTime >= MinTickTime)
	{
		// Constant deceleration needs no sub-steps.
		const float Dt = (RemainingTime > MaxTimeStep && !bZeroFriction) ? FMath::Min(MaxTimeStep, RemainingTime * 0.5f) : RemainingTime;
		RemainingTime -= Dt;
		// Friction takes a share of the speed, deceleration a fixed amount. At 600 with friction
		// 16, deceleration 2048 and Dt 0.02 the loss is (9600 + 2048) * 0.02 = 233, leaving 367. A
		// share taken in one long step differs from the same share taken in several short ones,
		// hence the sub-steps for friction.
		Velocity = Velocity + (double(-Friction) * Velocity + RevAccel) * double(Dt);
		// Braking never reverses the direction.
		if (FVector::DotProduct(Velocity, OldVel) <= 0.0)
		{
			Velocity = FVector::ZeroVector;
			return;
		}
	}
	// Friction alone only creeps towards zero, so tiny speeds are cut off here. With a
	// deceleration the character already stops at 10 units per second or less.
	const double VSizeSq = Velocity.SizeSquared();
	if (VSizeSq <= UE_KINDA_SMALL_NUMBER || (!bZeroBraking && VSizeSq <= FMath::Square(double(BrakeToStopVelocity))))
	{
		Velocity = FVector::ZeroVector;
	}
}

// ---- Walking ----

void UCharacterMovementComponent::PhysWalking(float DeltaTime, int32 Iterations)
{
	using namespace CharacterMovementComponentPrivate;
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	if (!CharacterOwner || (!CharacterOwner->Controller && !bRunPhysicsWithNoController))
	{
		Acceleration = FVector::ZeroVector;
		Velocity = FVector::ZeroVector;
		return;
	}
	if (!CharacterMovementComponentPrivate::IsQueryCollisionEnabledOf(UpdatedComponent))
	{
		SetMovementMode(MOVE_Walking);
		return;
	}

	// bCheckedFall and bTriedLedgeMove last for the whole call. An unforced fall is examined once
	// and a detour along a ledge is tried once, so a corner cannot send the loop back and forth.
	bJustTeleported = false;
	bool bCheckedFall = false;
	bool bTriedLedgeMove = false;
	float RemainingTime = DeltaTime;

	while (RemainingTime >= MinTickTime && Iterations < MaxSimulationIterations && HasValidData())
	{
		Iterations++;
		bJustTeleported = false;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;

		// Base, location and floor from before the step are kept, so that the step can be undone
		// at a ledge and a fall can be reported with the floor that was left.
		UPrimitiveComponent* const OldBase = GetMovementBase();
		const FVector OldLocation = UpdatedComponent->GetComponentLocation();
		const FFindFloorResult OldFloor = CurrentFloor;

		MaintainHorizontalGroundVelocity();
		Acceleration.Z = 0.0;

		CalcVelocity(TimeTick, GroundFriction, false, GetMaxBrakingDeceleration());

		const FVector MoveVelocity = Velocity;
		const FVector Delta = double(TimeTick) * MoveVelocity;
		const bool bZeroDelta = Delta.IsNearlyZero();
		FStepDownResult StepDownResult;

		if (bZeroDelta)
		{
			// Standing still needs no further steps. The floor is still checked below, and as the
			// capsule has not moved FindFloor is allowed to answer from its cache.
			RemainingTime = 0.f;
		}
		else
		{
			MoveAlongFloor(MoveVelocity, TimeTick, &StepDownResult);
			if (IsFalling())
			{
				// A step or a push made the character leave the ground: the rest of the time falls.
				const double DesiredDist = Delta.Size();
				if (DesiredDist > UE_KINDA_SMALL_NUMBER)
				{
					const double ActualDist = (UpdatedComponent->GetComponentLocation() - OldLocation).Size2D();
					// The share of the step that was not covered is given back: 4 of 10 units in a
					// step of 0.02 s return 0.012 s. Distance is measured in the plane, so height
					// gained does not count as progress.
					RemainingTime += TimeTick * (1.f - FMath::Min(1.f, float(ActualDist / DesiredDist)));
				}
				StartNewPhysics(RemainingTime, Iterations);
				return;
			}
			if (!IsMovingOnGround())
			{
				StartNewPhysics(RemainingTime, Iterations);
				return;
			}
		}

		// The step down of a step-up may already have found the floor.
		if (StepDownResult.bComputedFloor)
		{
			CurrentFloor = StepDownResult.FloorResult;
		}
		else
		{
			FindFloor(UpdatedComponent->GetComponentLocation(), CurrentFloor, bZeroDelta, nullptr);
		}

		const bool bCheckLedges = !CanWalkOffLedges();
		if (bCheckLedges && !CurrentFloor.IsWalkableFloor())
		{
			// Not allowed off the ledge: try sideways, else go back.
			const FVector GravDir(0.0, 0.0, -1.0);
			const FVector NewDelta = bTriedLedgeMove ? FVector::ZeroVector : GetLedgeMove(OldLocation, Delta, GravDir);
			if (!NewDelta.IsZero())
			{
				// The step is taken back completely, so its time is returned as well. The next
				// pass starts from the old place with a velocity that points along the edge.
				UpdatedComponent->SetWorldLocation(OldLocation, false, nullptr, ETeleportType::None);
				CurrentFloor = OldFloor;
				bTriedLedgeMove = true;
				Velocity = NewDelta / double(TimeTick);
				RemainingTime += TimeTick;
				continue;
			}
			// The fall is forced, whatever the ledge rule says, when there is nothing to stay on:
			// the character stands still without a floor, had no base before, or its movable base
			// has lost its collision.
			const bool bMustJump = bZeroDelta || OldBase == nullptr || (!OldBase->IsQueryCollisionEnabled() && IsDynamicBase(OldBase));
			if ((bMustJump || !bCheckedFall) && CheckFall(OldFloor, CurrentFloor.HitResult, Delta, OldLocation, RemainingTime, TimeTick, Iterations, bMustJump))
			{
				return;
			}
			bCheckedFall = true;
			// Stay on the ledge.
			UpdatedComponent->SetWorldLocation(OldLocation, false, nullptr, ETeleportType::None);
			CurrentFloor = OldFloor;
			Velocity = FVector::ZeroVector;
			Acceleration = FVector::ZeroVector;
			RemainingTime = 0.f;
			break;
		}

		if (CurrentFloor.IsWalkableFloor())
		{
			AdjustFloorHeight();
		}
		else if (CurrentFloor.HitResult.bStartPenetrating && RemainingTime <= 0.f)
		{
			// The floor check started inside the floor: push up out of it rather than down.
			FHitResult Hit(CurrentFloor.HitResult);
			Hit.TraceEnd = Hit.TraceStart + FVector(0.0, 0.0, MaxFloorDist);
			const FVector RequestedAdjustment = GetPenetrationAdjustment(Hit);
			ResolvePenetration(RequestedAdjustment, Hit, UpdatedComponent->GetComponentQuat());
			bForceNextFloorCheck = true;
		}

		if (!CurrentFloor.IsWalkableFloor() && !CurrentFloor.HitResult.bStartPenetrating)
		{
			// Same test as at a ledge, with the push-out added: after one, the old floor says
			// nothing about the new place, so the character must be allowed to fall.
			const bool bMustJump = bJustTeleported || bZeroDelta || OldBase == nullptr || (!OldBase->IsQueryCollisionEnabled() && IsDynamicBase(OldBase));
			if ((bMustJump || !bCheckedFall) && CheckFall(OldFloor, CurrentFloor.HitResult, Delta, OldLocation, RemainingTime, TimeTick, Iterations, bMustJump))
			{
				return;
			}
			bCheckedFall = true;
		}

		// StepUp raises bJustTeleported only while bMaintainHorizontalGroundVelocity is off. While
		// it is on, the vertical part is zeroed below, so the height of a step cannot turn into
		// speed.
		if (IsMovingOnGround())
		{
			// The velocity is what the move really achieved (a wall slows it down).
			if (!bJustTeleported && TimeTick >= MinTickTime)
			{
				// For example, 4 units covered in 0.02 s give 200, whatever CalcVelocity had asked
				// for. The call after it removes the vertical part that a ramp has brought in.
				Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(TimeTick);
				MaintainHorizontalGroundVelocity();
			}
		}

		// Stuck: later iterations would be too.
		if (UpdatedComponent->GetComponentLocation() == OldLocation)
		{
			RemainingTime = 0.f;
			break;
		}
	}

	if (IsMovingOnGround())
	{
		MaintainHorizontalGroundVelocity();
	}
}

void UCharacterMovementComponent::MoveAlongFloor(const FVector& InVelocity, float DeltaSeconds, FStepDownResult* OutStepDownResult)
{
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	const FVector Delta = FVector(InVelocity.X, InVelocity.Y, 0.0) * double(DeltaSeconds);
	FHitResult Hit(1.f);
	// The horizontal move is tilted along the ramp before the sweep. Swept flat, it would run into
	// a rising slope and lift off a descending one.
	FVector RampVector = ComputeGroundMovementDelta(Delta, CurrentFloor.HitResult, CurrentFloor.bLineTrace);
	SafeMoveUpdatedComponent(RampVector, UpdatedComponent->GetComponentQuat(), true, Hit);
	float LastMoveTimeSlice = DeltaSeconds;

	if (Hit.bStartPenetrating)
	{
		// Deflect off what we are stuck in rather than stand still.
		HandleImpact(Hit);
		SlideAlongSurface(Delta, 1.f, Hit.Normal, Hit, true);
		if (Hit.bStartPenetrating)
		{
			OnCharacterStuckInGeometry(&Hit);
		}
	}
	else if (Hit.IsValidBlockingHit())
	{
		// Adds up the share of the move already used. Stopped at 0.4 by a second ramp and then
		// halfway through the remaining 0.6, it is 0.7, so stepping up or sliding gets the last
		// 0.3 of Delta.
		float PercentTimeApplied = Hit.Time;
		if (Hit.Time > 0.f && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER && IsWalkable(Hit))
		{
			// Another walkable ramp: follow it.
			const float InitialPercentRemaining = 1.f - PercentTimeApplied;
			RampVector = ComputeGroundMovementDelta(Delta * double(InitialPercentRemaining), Hit, false);
			LastMoveTimeSlice = InitialPercentRemaining * LastMoveTimeSlice;
			SafeMoveUpdatedComponent(RampVector, UpdatedComponent->GetComponentQuat(), true, Hit);
			const float SecondHitPercent = Hit.Time * InitialPercentRemaining;
			PercentTimeApplied = FMath::Clamp(PercentTimeApplied + SecondHitPercent, 0.f, 1.f);
		}

		if (Hit.IsValidBlockingHit())
		{
			if (CanStepUp(Hit))
			{
				// A barrier: try to step over it, else slide along it.
				const FVector GravDir(0.0, 0.0, -1.0);
				if (!StepUp(GravDir, Delta * double(1.f - PercentTimeApplied), Hit, OutStepDownResult))
				{
					HandleImpact(Hit, LastMoveTimeSlice, RampVector);
					SlideAlongSurface(Delta, 1.f - PercentTimeApplied, Hit.Normal, Hit, true);
				}
			}
			else if (Hit.GetComponent() && !Hit.GetComponent()->CanCharacterStepUp(CharacterOwner))
			{
				HandleImpact(Hit, LastMoveTimeSlice, RampVector);
				SlideAlongSurface(Delta, 1.f - PercentTimeApplied, Hit.Normal, Hit, true);
			}
		}
	}
}

FVector UCharacterMovementComponent::ComputeGroundMovementDelta(const FVector& Delta, const FHitResult& RampHit, const bool bHitFromLineTrace) const
{
	const FVector FloorNormal = RampHit.ImpactNormal;
	const FVector ContactNormal = RampHit.Normal;
	if (FloorNormal.Z < (1.0 - UE_KINDA_SMALL_NUMBER) && FloorNormal.Z > UE_KINDA_SMALL_NUMBER && ContactNormal.Z > UE_KINDA_SMALL_NUMBER && !bHitFromLineTrace && IsWalkable(RampHit))
	{
		// The horizontal move projected onto the ramp.
		const double FloorDotDelta = FVector::DotProduct(FloorNormal, Delta);
		// Z is chosen so that the move lies in the plane of the ramp. With normal (-0.6, 0, 0.8)
		// and Delta (10, 0, 0) it is 6 / 0.8 = 7.5: the character keeps its speed as seen from
		// above and covers 12.5 along the ramp.
		const FVector RampMovement(Delta.X, Delta.Y, -FloorDotDelta / FloorNormal.Z);
		if (bMaintainHorizontalGroundVelocity)
		{
			return RampMovement;
		}
		// Here the speed along the ramp is kept instead. The same example becomes (8, 0, 6) with
		// length 10, so the character gets ahead more slowly uphill.
		return RampMovement.GetSafeNormal() * Delta.Size();
	}
	return Delta;
}

bool UCharacterMovementComponent::CanStepUp(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit() || !HasValidData() || MovementMode == MOVE_Falling)
	{
		return false;
	}
	const UPrimitiveComponent* HitComponent = Hit.GetComponent();
	if (HitComponent == nullptr)
	{
		return true;
	}
	return HitComponent->CanCharacterStepUp(CharacterOwner);
}

// Moves the capsule up, forward and down, and puts it back when one of the checks fails. True
// means the remaining move has been dealt with here; false tells the caller to slide instead.
// Through OutStepDownResult the floor found on the way down is passed on, which spares PhysWalking
// a second search.
bool UCharacterMovementComponent::StepUp(const FVector& GravDir, const FVector& Delta, const FHitResult& InHit, FStepDownResult* OutStepDownResult)
{
	using namespace CharacterMovementComponentPrivate;
	if (!CanStepUp(InHit) || MaxStepHeight <= 0.f || GravDir.IsZero())
	{
		return false;
	}
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FQuat PawnRotation = UpdatedComponent->GetComponentQuat();
	float PawnRadius = 0.f;
	float PawnHalfHeight = 0.f;
	CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);

	// Something hitting the top of the capsule is not a step.
	const double InitialImpactZ = InHit.ImpactPoint.Z;
	if (InitialImpactZ > OldLocation.Z + (PawnHalfHeight - PawnRadius))
	{
		return false;
	}

	float StepTravelUpHeight = MaxStepHeight;
	float StepTravelDownHeight = StepTravelUpHeight;
	const double StepSideZ = -1.0 * FVector::DotProduct(InHit.ImpactNormal, GravDir);
	double PawnInitialFloorBaseZ = OldLocation.Z - PawnHalfHeight;
	double PawnFloorPointZ = PawnInitialFloorBaseZ;

	if (IsMovingOnGround() && CurrentFloor.IsWalkableFloor())
	{
		// The character hovers a little over the floor: the step height counts from the floor itself.
		const float FloorDist = FMath::Max(0.f, CurrentFloor.GetDistanceToFloor());
		// With a step height of 45 and a hover of 2.15 the capsule rises 42.85, so the step is
		// measured from the floor itself. It may then go down 45 + 4.8 = 49.8, which is enough to
		// reach the old floor again from up there.
		PawnInitialFloorBaseZ -= FloorDist;
		StepTravelUpHeight = FMath::Max(StepTravelUpHeight - FloorDist, 0.f);
		StepTravelDownHeight = MaxStepHeight + MaxFloorDist * 2.f;
		// PawnFloorPointZ is the height that the step is measured against further down. The
		// contact point of the floor is used when the floor came from a sweep and the barrier was
		// touched inside the capsule's rim; otherwise it is the capsule's bottom less the floor
		// distance.
		const bool bHitVerticalFace = !IsWithinEdgeTolerance(InHit.Location, InHit.ImpactPoint, PawnRadius);
		if (!CurrentFloor.bLineTrace && !bHitVerticalFace)
		{
			PawnFloorPointZ = CurrentFloor.HitResult.ImpactPoint.Z;
		}
		else
		{
			PawnFloorPointZ -= CurrentFloor.FloorDist;
		}
	}

	// The impact is below the feet: nothing to step onto.
	if (InitialImpactZ <= PawnInitialFloorBaseZ)
	{
		return false;
	}

	// Any failure puts the capsule back where it started.
	auto RevertMove = [this, &OldLocation, &PawnRotation]()
	{
		UpdatedComponent->SetWorldLocationAndRotation(OldLocation, PawnRotation, false, nullptr, ETeleportType::TeleportPhysics);
		return false;
	};

	// Up.
	FHitResult SweepUpHit(1.f);
	// A ceiling just makes the rise shorter, and the step may still succeed with the height
	// gained. Only a start in penetration gives up here.
	MoveUpdatedComponent(-GravDir * double(StepTravelUpHeight), PawnRotation, true, &SweepUpHit);
	if (SweepUpHit.bStartPenetrating)
	{
		return RevertMove();
	}

	// Forward.
	FHitResult Hit(1.f);
	MoveUpdatedComponent(Delta, PawnRotation, true, &Hit);
	if (Hit.bBlockingHit)
	{
		if (Hit.bStartPenetrating)
		{
			return RevertMove();
		}
		// Blocked above and ahead: both are impacts.
		if (SweepUpHit.bBlockingHit)
		{
			HandleImpact(SweepUpHit);
		}
		// An impact callback can switch the character to falling, which is why the mode is tested
		// right after this call and again after the slide.
		HandleImpact(Hit);
		if (IsFalling())
		{
			return true;
		}
		const float ForwardHitTime = Hit.Time;
		const float ForwardSlideAmount = SlideAlongSurface(Delta, 1.f - Hit.Time, Hit.Normal, Hit, true);
		if (IsFalling())
		{
			return RevertMove();
		}
		// Neither the forward move nor the slide got anywhere: no point in stepping up.
		if (ForwardHitTime == 0.f && ForwardSlideAmount == 0.f)
		{
			return RevertMove();
		}
	}

	// Down.
	MoveUpdatedComponent(GravDir * double(StepTravelDownHeight), UpdatedComponent->GetComponentQuat(), true, &Hit);
	if (Hit.bStartPenetrating)
	{
		return RevertMove();
	}

	FStepDownResult StepDownResult;
	if (Hit.IsValidBlockingHit())
	{
		// Higher than a step allows.
		const double DeltaZ = Hit.ImpactPoint.Z - PawnFloorPointZ;
		if (DeltaZ > MaxStepHeight)
		{
			return RevertMove();
		}
		if (!IsWalkable(Hit))
		{
			// A steep surface facing us, or one that would leave us higher than we were, is no step.
			const bool bNormalTowardsMe = FVector::DotProduct(Delta, Hit.ImpactNormal) < 0.0;
			if (bNormalTowardsMe || Hit.Location.Z > OldLocation.Z)
			{
				return RevertMove();
			}
		}
		// A landing on the capsule's rim is not a floor (FindFloor would reject it too).
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius))
		{
			return RevertMove();
		}
		if (DeltaZ > 0.0 && !CanStepUp(Hit))
		{
			return RevertMove();
		}
		if (OutStepDownResult != nullptr)
		{
			// The hit of the downward move is handed on, so FindFloor can use it instead of
			// sweeping once more.
			FindFloor(UpdatedComponent->GetComponentLocation(), StepDownResult.FloorResult, false, &Hit);
			// A real step we cannot stand on: slide along it instead.
			if (Hit.Location.Z > OldLocation.Z && !StepDownResult.FloorResult.bBlockingHit && StepSideZ < MaxStepSideZ)
			{
				return RevertMove();
			}
			StepDownResult.bComputedFloor = true;
		}
	}

	if (OutStepDownResult != nullptr)
	{
		*OutStepDownResult = StepDownResult;
	}
	// The height change of a step is not velocity.
	bJustTeleported |= !bMaintainHorizontalGroundVelocity;
	return true;
}

FVector UCharacterMovementComponent::GetLedgeMove(const FVector& OldLocation, const FVector& Delta, const FVector& GravDir) const
{
	if (!HasValidData() || Delta.IsZero())
	{
		return FVector::ZeroVector;
	}
	// A quarter turn of the move in the plane, with the same length, so the speed along the edge
	// matches the speed towards it. (3, 4) gives (4, -3), and the second try gives (-4, 3).
	FVector SideDir(Delta.Y, -1.0 * Delta.X, 0.0);
	if (CheckLedgeDirection(OldLocation, SideDir, GravDir))
	{
		return SideDir;
	}
	SideDir *= -1.0;
	if (CheckLedgeDirection(OldLocation, SideDir, GravDir))
	{
		return SideDir;
	}
	return FVector::ZeroVector;
}

bool UCharacterMovementComponent::CheckLedgeDirection(const FVector& OldLocation, const FVector& SideStep, const FVector& GravDir) const
{
	// Sweeps sideways first, then down from the far end by the step height plus
	// LedgeCheckThreshold. A walkable surface met on the way sideways is enough by itself; another
	// obstacle there rules this side out.
	const FVector SideDest = OldLocation + SideStep;
	FCollisionQueryParams CapsuleParams(SCENE_QUERY_STAT(CheckLedgeDirection), false, CharacterOwner);
	FCollisionResponseParams ResponseParam;
	InitCollisionParams(CapsuleParams, ResponseParam);
	const FCollisionShape CapsuleShape = GetPawnCapsuleCollisionShape();
	const ECollisionChannel CollisionChannel = CharacterMovementComponentPrivate::CollisionObjectTypeOf(UpdatedComponent);
	FHitResult Result(1.f);
	GetWorld()->SweepSingleByChannel(Result, OldLocation, SideDest, FQuat::Identity, CollisionChannel, CapsuleShape, CapsuleParams, ResponseParam);
	ComputeImpactSurfaceNormal(Result);
	if (!Result.bBlockingHit || IsWalkable(Result))
	{
		if (!Result.bBlockingHit)
		{
			GetWorld()->SweepSingleByChannel(Result, SideDest, SideDest + GravDir * double(MaxStepHeight + LedgeCheckThreshold), FQuat::Identity, CollisionChannel, CapsuleShape, CapsuleParams, ResponseParam);
			ComputeImpactSurfaceNormal(Result);
		}
		if (Result.Time < 1.f && IsWalkable(Result))
		{
			return true;
		}
	}
	return false;
}

bool UCharacterMovementComponent::CanWalkOffLedges() const
{
	// Walking off while crouched needs its own permission in addition to bCanWalkOffLedges, not in
	// place of it.
	if (!bCanWalkOffLedgesWhenCrouching && IsCrouching())
	{
		return false;
	}
	return bCanWalkOffLedges;
}

void UCharacterMovementComponent::HandleWalkingOffLedge(const FVector& PreviousFloorImpactNormal, const FVector& PreviousFloorContactNormal, const FVector& PreviousLocation, float TimeDelta)
{
	if (CharacterOwner)
	{
		CharacterOwner->OnWalkingOffLedge(PreviousFloorImpactNormal, PreviousFloorContactNormal, PreviousLocation, TimeDelta);
	}
}

// True means the walking step is over and PhysWalking must return at once: StartFalling has
// already used the remaining time, or the ledge callback has chosen another mode. False leaves the
// character walking.
bool UCharacterMovementComponent::CheckFall(const FFindFloorResult& OldFloor, const FHitResult& /*Hit*/, const FVector& Delta, const FVector& OldLocation, float RemainingTime, float TimeTick, int32 Iterations, bool bMustJump)
{
	if (!HasValidData())
	{
		return false;
	}
	if (bMustJump || CanWalkOffLedges())
	{
		HandleWalkingOffLedge(OldFloor.HitResult.ImpactNormal, OldFloor.HitResult.Normal, OldLocation, TimeTick);
		// The ledge callback may have chosen another mode; keep it.
		if (IsMovingOnGround())
		{
			StartFalling(Iterations, RemainingTime, TimeTick, Delta, OldLocation);
		}
		return true;
	}
	return false;
}

void UCharacterMovementComponent::StartFalling(int32 Iterations, float RemainingTime, float TimeTick, const FVector& Delta, const FVector& SubLoc)
{
	// The part of the step the walk did not use is spent falling.
	const double DesiredDist = Delta.Size();
	const double ActualDist = (UpdatedComponent->GetComponentLocation() - SubLoc).Size2D();
	// A step without length has nothing to give back. The time becomes 0, StartNewPhysics returns
	// at once, and the fall itself begins with the next update.
	RemainingTime = DesiredDist < UE_KINDA_SMALL_NUMBER ? 0.f : RemainingTime + TimeTick * (1.f - FMath::Min(1.f, float(ActualDist / DesiredDist)));
	if (IsMovingOnGround())
	{
		SetMovementMode(MOVE_Falling);
	}
	StartNewPhysics(RemainingTime, Iterations);
}

void UCharacterMovementComponent::MaintainHorizontalGroundVelocity()
{
	if (Velocity.Z != 0.0)
	{
		if (bMaintainHorizontalGroundVelocity)
		{
			Velocity.Z = 0.0;
		}
		else
		{
			// Turns the whole speed into the plane instead of dropping the vertical part: (3, 0,
			// 4) becomes (5, 0, 0).
			Velocity = Velocity.GetSafeNormal2D() * Velocity.Size();
		}
	}
}

float UCharacterMovementComponent::SlideAlongSurface(const FVector& Delta, float Time, const FVector& InNormal, FHitResult& Hit, bool bHandleImpact)
{
	using namespace CharacterMovementComponentPrivate;
	if (!Hit.bBlockingHit)
	{
		return 0.f;
	}
	FVector Normal(InNormal);
	if (IsMovingOnGround())
	{
		if (Normal.Z > 0.0)
		{
			// No sliding up a surface too steep to walk.
			if (!IsWalkable(Hit))
			{
				Normal = Normal.GetSafeNormal2D();
			}
		}
		else if (Normal.Z < -UE_KINDA_SMALL_NUMBER)
		{
			// A hit on the upper capsule must not push it down into the floor.
			if (CurrentFloor.FloorDist < MinFloorDist && CurrentFloor.bBlockingHit)
			{
				const FVector FloorNormal = CurrentFloor.HitResult.Normal;
				const bool bFloorOpposedToMovement = FVector::DotProduct(Delta, FloorNormal) < 0.0 && FloorNormal.Z < 1.0 - UE_DELTA;
				if (bFloorOpposedToMovement)
				{
					// The head meets a sloping ceiling while the feet climb a ramp. The floor's
					// normal then decides the slide, so the character is sent back along the ramp
					// rather than pressed into it.
					Normal = FloorNormal;
				}
				Normal = Normal.GetSafeNormal2D();
			}
		}
	}
	return Super::SlideAlongSurface(Delta, Time, Normal, Hit, bHandleImpact);
}

FVector UCharacterMovementComponent::ComputeSlideVector(const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const
{
	FVector Result = Super::ComputeSlideVector(Delta, Time, Normal, Hit);
	// A falling character does not slide higher than it was going.
	if (IsFalling())
	{
		Result = HandleSlopeBoosting(Result, Delta, Time, Normal, Hit);
	}
	return Result;
}

FVector UCharacterMovementComponent::HandleSlopeBoosting(const FVector& SlideResult, const FVector& Delta, const float Time, const FVector& Normal, const FHitResult& Hit) const
{
	FVector Result = SlideResult;
	if (Result.Z > 0.0)
	{
		// ZLimit is the height the unhindered move would have gained. If the slide rises 5 where
		// the move had 2 left, the vector is scaled by 2 / 5 = 0.4. A move that was level or going
		// down has no height to give, so its slide is dropped before the horizontal remainder is
		// added.
		const double ZLimit = Delta.Z * Time;
		if (Result.Z - ZLimit > UE_KINDA_SMALL_NUMBER)
		{
			if (ZLimit > 0.0)
			{
				// Scale the whole vector, so the direction stays out of the impact.
				const double UpPercent = ZLimit / Result.Z;
				Result *= UpPercent;
			}
			else
			{
				Result = FVector::ZeroVector;
			}
			// The rest goes horizontally, along the wall.
			const FVector RemainderXY = (SlideResult - Result) * FVector(1.0, 1.0, 0.0);
			const FVector NormalXY = Normal.GetSafeNormal2D();
			const FVector Adjust = Super::ComputeSlideVector(RemainderXY, 1.f, NormalXY, Hit);
			Result += Adjust;
		}
	}
	return Result;
}

void UCharacterMovementComponent::TwoWallAdjust(FVector& Delta, const FHitResult& Hit, const FVector& OldHitNormal) const
{
	using namespace CharacterMovementComponentPrivate;
	const FVector InDelta = Delta;
	Super::TwoWallAdjust(Delta, Hit, OldHitNormal);
	if (!IsMovingOnGround())
	{
		return;
	}
	if (Delta.Z > 0.0)
	{
		// Sliding up is fine on walkable surfaces only; others are vertical walls.
		if ((Hit.Normal.Z >= WalkableFloorZ || IsWalkable(Hit)) && Hit.Normal.Z > UE_KINDA_SMALL_NUMBER)
		{
			// The second surface is treated as a ramp: the remaining horizontal move is kept and
			// the climb along the surface supplies Z. Where that exceeds a step height the whole
			// vector is scaled down, which keeps its direction.
			const double Time = 1.0 - Hit.Time;
			const FVector ScaledDelta = Delta.GetSafeNormal() * InDelta.Size() * Time;
			Delta = FVector(InDelta.X, InDelta.Y, ScaledDelta.Z / Hit.Normal.Z) * Time;
			if (Delta.Z > MaxStepHeight)
			{
				Delta *= double(MaxStepHeight) / Delta.Z;
			}
		}
		else
		{
			Delta.Z = 0.0;
		}
	}
	else if (Delta.Z < 0.0)
	{
		// Not down into the floor.
		if (CurrentFloor.FloorDist < MinFloorDist && CurrentFloor.bBlockingHit)
		{
			// The capsule already sits below its hover band here; a further slide downwards would
			// end in the floor and block the sideways part as well.
			Delta.Z = 0.0;
		}
	}
}

void UCharacterMovementComponent::HandleImpact(const FHitResult& Impact, float /*TimeSlice*/, const FVector& /*MoveDelta*/)
{
	// Both listeners hear of the impact while the move is still being worked out. PhysFalling
	// tests the owner and the mode again after this call, since a listener may have changed
	// either.
	if (CharacterOwner)
	{
		CharacterOwner->MoveBlockedBy(Impact);
	}
	if (IPathFollowingAgentInterface* Agent = GetPathFollowingAgent())
	{
		Agent->OnMoveBlockedBy(Impact);
	}
}

void UCharacterMovementComponent::OnCharacterStuckInGeometry(const FHitResult* Hit)
{
	UE_LOG(LogCharacterMovement, Verbose, TEXT("%s is stuck in %s"), CharacterOwner ? *CharacterOwner->GetName() : TEXT("None"), (Hit && Hit->GetComponent()) ? *Hit->GetComponent()->GetName() : TEXT("geometry"));
	// A fresh floor check next frame, so a push-out there has a chance.
	bForceNextFloorCheck = true;
}

// ---- Floor ----

bool UCharacterMovementComponent::IsWalkable(const FHitResult& Hit) const
{
	if (!Hit.IsValidBlockingHit())
	{
		return false;
	}
	// Never walk up vertical surfaces.
	if (Hit.ImpactNormal.Z < UE_KINDA_SMALL_NUMBER)
	{
		return false;
	}
	// The component hit can widen or narrow the limit with its slope override, so one angle may be
	// walkable on one object and not on another. ImpactNormal is compared because it belongs to
	// the surface; at an edge the contact normal leans with the capsule.
	float TestWalkableZ = WalkableFloorZ;
	if (const UPrimitiveComponent* HitComponent = Hit.GetComponent())
	{
		TestWalkableZ = HitComponent->GetWalkableSlopeOverride().ModifyWalkableFloorZ(TestWalkableZ);
	}
	return Hit.ImpactNormal.Z >= TestWalkableZ;
}

bool UCharacterMovementComponent::IsWithinEdgeTolerance(const FVector& CapsuleLocation, const FVector& TestImpactPoint, const float CapsuleRadius) const
{
	using namespace CharacterMovementComponentPrivate;
	// Measured in the plane, from the capsule's axis. With radius 34 a point nearer than 33.85
	// counts as under the capsule, and one further out as touching its side. The lower bound keeps
	// the radius positive for a very thin capsule.
	const double DistFromCenterSq = (TestImpactPoint - CapsuleLocation).SizeSquared2D();
	const double ReducedRadius = FMath::Max(SweepEdgeRejectDistance + UE_KINDA_SMALL_NUMBER, CapsuleRadius - SweepEdgeRejectDistance);
	return DistFromCenterSq < ReducedRadius * ReducedRadius;
}

// Fills OutFloorResult for a capsule at CapsuleLocation without moving anything. Although const,
// it writes bForceNextFloorCheck, because a fresh search uses that request up. DownwardSweepResult
// is optional and can spare a sweep.
void UCharacterMovementComponent::FindFloor(const FVector& CapsuleLocation, FFindFloorResult& OutFloorResult, bool bCanUseCachedLocation, const FHitResult* DownwardSweepResult) const
{
	using namespace CharacterMovementComponentPrivate;
	if (!HasValidData() || !CharacterMovementComponentPrivate::IsQueryCollisionEnabledOf(UpdatedComponent) || CharacterOwner->GetCapsuleComponent() == nullptr)
	{
		OutFloorResult.Clear();
		return;
	}

	// A walking character looks a little further, so the height adjustment cannot lose the floor.
	const float HeightCheckAdjust = IsMovingOnGround() ? MaxFloorDist + UE_KINDA_SMALL_NUMBER : -MaxFloorDist;
	// With a step height of 45 a walking character searches 47.4 down and any other 42.6, but not
	// less than MaxFloorDist. As walking reaches further, a floor that was accepted at a landing
	// is still within reach of the walking check right after it.
	const float FloorSweepTraceDist = FMath::Max(MaxFloorDist, MaxStepHeight + HeightCheckAdjust);
	const float FloorLineTraceDist = FloorSweepTraceDist;
	bool bNeedToValidateFloor = true;
	UCharacterMovementComponent* MutableThis = const_cast<UCharacterMovementComponent*>(this);
	const float CapsuleRadius = CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleRadius();

	// Each of these rules out the cached floor. The constructor turns bAlwaysCheckFloor on, so the
	// cheaper branch below runs only for a character that has it switched off.
	if (bAlwaysCheckFloor || !bCanUseCachedLocation || bForceNextFloorCheck || bJustTeleported)
	{
		MutableThis->bForceNextFloorCheck = false;
		ComputeFloorDist(CapsuleLocation, FloorLineTraceDist, FloorSweepTraceDist, OutFloorResult, CapsuleRadius, DownwardSweepResult);
	}
	else
	{
		// The character did not move: a still, blocking base is still the floor.
		const UPrimitiveComponent* MovementBase = GetMovementBase();
		const ECollisionChannel CollisionChannel = CharacterMovementComponentPrivate::CollisionObjectTypeOf(UpdatedComponent);
		if (MovementBase != nullptr)
		{
			MutableThis->bForceNextFloorCheck = !MovementBase->IsQueryCollisionEnabled() || MovementBase->GetCollisionResponseToChannel(CollisionChannel) != ECR_Block || IsDynamicBase(MovementBase);
		}
		const AActor* BaseActor = MovementBase ? MovementBase->GetOwner() : nullptr;
		const bool bIsActorBasePendingKill = BaseActor && !IsValid(BaseActor);
		// Copying CurrentFloor also skips the perch test further down, since the cached result has
		// already been through it.
		if (!bForceNextFloorCheck && !bIsActorBasePendingKill && MovementBase)
		{
			OutFloorResult = CurrentFloor;
			bNeedToValidateFloor = false;
		}
		else
		{
			MutableThis->bForceNextFloorCheck = false;
			ComputeFloorDist(CapsuleLocation, FloorLineTraceDist, FloorSweepTraceDist, OutFloorResult, CapsuleRadius, DownwardSweepResult);
		}
	}

	// Standing on an edge: with a perch radius the character needs ground within it.
	if (bNeedToValidateFloor && OutFloorResult.bBlockingHit && !OutFloorResult.bLineTrace)
	{
		if (ShouldComputePerchResult(OutFloorResult.HitResult))
		{
			float MaxPerchFloorDist = FMath::Max(MaxFloorDist, MaxStepHeight + HeightCheckAdjust);
			if (IsMovingOnGround())
			{
				MaxPerchFloorDist += FMath::Max(0.f, PerchAdditionalHeight);
			}
			// The edge is tested again with a capsule of just the perch radius. If that finds no
			// ground near enough, the floor is marked as not walkable, and walking treats the
			// place as a drop.
			FFindFloorResult PerchFloorResult;
			if (ComputePerchResult(GetValidPerchRadius(), OutFloorResult.HitResult, MaxPerchFloorDist, PerchFloorResult))
			{
				// The height adjustment must not lift the capsule beyond the perch distance.
				const float AvgFloorDist = (MinFloorDist + MaxFloorDist) * 0.5f;
				const float MoveUpDist = AvgFloorDist - OutFloorResult.FloorDist;
				if (MoveUpDist + PerchFloorResult.FloorDist >= MaxPerchFloorDist)
				{
					// The middle of the hover band makes AdjustFloorHeight see nothing to correct,
					// so the height stays as it is.
					OutFloorResult.FloorDist = AvgFloorDist;
				}
				if (!OutFloorResult.bWalkableFloor)
				{
					// The line distance is raised to at least MinFloorDist. With a floor distance
					// of 1 it becomes 1.9, and AdjustFloorHeight then returns early instead of
					// lifting the capsule off its perch.
					OutFloorResult.SetFromLineTrace(PerchFloorResult.HitResult, OutFloorResult.FloorDist, FMath::Max(OutFloorResult.FloorDist, MinFloorDist), true);
				}
			}
			else
			{
				OutFloorResult.bWalkableFloor = false;
			}
		}
	}
}

// Tries up to three sources in turn: a downward sweep the caller already has, a sweep with a
// shortened capsule, and a line from the centre; the first walkable one ends the search. Distances
// count from the bottom of the real capsule and are negative in penetration. The character's
// capsule must exist, which FindFloor checks.
void UCharacterMovementComponent::ComputeFloorDist(const FVector& CapsuleLocation, float LineDistance, float SweepDistance, FFindFloorResult& OutFloorResult, float SweepRadius, const FHitResult* DownwardSweepResult) const
{
	using namespace CharacterMovementComponentPrivate;
	OutFloorResult.Clear();
	float PawnRadius = 0.f;
	float PawnHalfHeight = 0.f;
	CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);

	bool bSkipSweep = false;
	if (DownwardSweepResult != nullptr && DownwardSweepResult->IsValidBlockingHit())
	{
		// A vertical downward sweep someone just made answers the question already.
		if (DownwardSweepResult->TraceStart.Z > DownwardSweepResult->TraceEnd.Z && (DownwardSweepResult->TraceStart - DownwardSweepResult->TraceEnd).SizeSquared2D() <= UE_KINDA_SMALL_NUMBER)
		{
			if (IsWithinEdgeTolerance(DownwardSweepResult->Location, DownwardSweepResult->ImpactPoint, PawnRadius))
			{
				bSkipSweep = true;
				const bool bIsWalkable = IsWalkable(*DownwardSweepResult);
				const float FloorDist = float(CapsuleLocation.Z - DownwardSweepResult->Location.Z);
				OutFloorResult.SetFromSweep(*DownwardSweepResult, FloorDist, bIsWalkable);
				// An unwalkable hit still goes on to the line trace, but not to a new sweep, as
				// bSkipSweep is set.
				if (bIsWalkable)
				{
					return;
				}
			}
		}
	}

	// The hit is read as the sweep's, so the sweep must reach at least as far as the line.
	if (SweepDistance < LineDistance)
	{
		return;
	}

	const UWorld* World = GetWorld();
	FCollisionQueryParams QueryParams(SCENE_QUERY_STAT(ComputeFloorDist), false, CharacterOwner);
	FCollisionResponseParams ResponseParam;
	InitCollisionParams(QueryParams, ResponseParam);
	const ECollisionChannel CollisionChannel = CharacterMovementComponentPrivate::CollisionObjectTypeOf(UpdatedComponent);

	auto FloorSweepTest = [&](FHitResult& OutHit, const FVector& Start, const FVector& End, const FCollisionShape& Shape)
	{
		if (!bUseFlatBaseForFloorChecks)
		{
			const bool bBlocking = World->SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, CollisionChannel, Shape, QueryParams, ResponseParam);
			ComputeImpactSurfaceNormal(OutHit);
			return bBlocking;
		}
		// A box turned 45 degrees, then an upright one: flat bottoms at every edge direction.
		const float Radius = Shape.GetCapsuleRadius();
		const float HalfHeight = Shape.GetCapsuleHalfHeight();
		// 0.707 of the radius puts the corners of the box on the capsule's circle, so neither of
		// the two orientations reaches out beyond the capsule.
		const FCollisionShape BoxShape = FCollisionShape::MakeBox(FVector(Radius * 0.707, Radius * 0.707, HalfHeight));
		bool bBlocking = World->SweepSingleByChannel(OutHit, Start, End, FQuat(FVector(0.0, 0.0, -1.0), UE_PI * 0.25), CollisionChannel, BoxShape, QueryParams, ResponseParam);
		if (!bBlocking)
		{
			OutHit.Reset(1.f, false);
			bBlocking = World->SweepSingleByChannel(OutHit, Start, End, FQuat::Identity, CollisionChannel, BoxShape, QueryParams, ResponseParam);
		}
		ComputeImpactSurfaceNormal(OutHit);
		return bBlocking;
	};

	if (!bSkipSweep && SweepDistance > 0.f && SweepRadius > 0.f)
	{
		// A shorter capsule, so a start on the surface still gives a hit and penetrations can be left.
		const float ShrinkScale = 0.9f;
		const float ShrinkScaleOverlap = 0.1f;
		// With half height 88 and radius 34 the sweep capsule is 5.4 shorter at each end and
		// travels 5.4 further, which is taken off again below. A gap of 2 is met after 7.4 and
		// reported as 2; an overlap of 3 is met after 2.4 and reported as -3.
		float ShrinkHeight = (PawnHalfHeight - PawnRadius) * (1.f - ShrinkScale);
		float TraceDist = SweepDistance + ShrinkHeight;
		float SweepCapsuleRadius = SweepRadius;
		FCollisionShape CapsuleShape = FCollisionShape::MakeCapsule(SweepCapsuleRadius, PawnHalfHeight - ShrinkHeight);
		FHitResult Hit(1.f);
		bool bBlockingHit = FloorSweepTest(Hit, CapsuleLocation, CapsuleLocation + FVector(0.0, 0.0, -TraceDist), CapsuleShape);
		if (bBlockingHit)
		{
			// Only the bottom of the capsule matters: a hit at its side (a wall) is tried again narrower.
			if (Hit.bStartPenetrating || !IsWithinEdgeTolerance(CapsuleLocation, Hit.ImpactPoint, SweepCapsuleRadius))
			{
				SweepCapsuleRadius = FMath::Max(0.f, SweepCapsuleRadius - SweepEdgeRejectDistance - UE_KINDA_SMALL_NUMBER);
				if (SweepCapsuleRadius > UE_KINDA_SMALL_NUMBER)
				{
					// Much shorter this time, by 48.6 in the example above, so the sweep starts
					// well above a floor it may have been stuck in. The smaller radius keeps it
					// off the wall at the side.
					ShrinkHeight = (PawnHalfHeight - PawnRadius) * (1.f - ShrinkScaleOverlap);
					TraceDist = SweepDistance + ShrinkHeight;
					CapsuleShape = FCollisionShape::MakeCapsule(SweepCapsuleRadius, FMath::Max(PawnHalfHeight - ShrinkHeight, SweepCapsuleRadius));
					Hit.Reset(1.f, false);
					bBlockingHit = FloorSweepTest(Hit, CapsuleLocation, CapsuleLocation + FVector(0.0, 0.0, -TraceDist), CapsuleShape);
				}
			}

			// Negative distances are allowed: they pull the capsule out of the floor.
			const float MaxPenetrationAdjust = FMath::Max(MaxFloorDist, PawnRadius);
			// The lower limit keeps a deep overlap from asking for a lift of more than the
			// capsule's radius (or MaxFloorDist, if that is larger) in one correction.
			const float SweepResult = FMath::Max(-MaxPenetrationAdjust, Hit.Time * TraceDist - ShrinkHeight);
			OutFloorResult.SetFromSweep(Hit, SweepResult, false);
			if (Hit.IsValidBlockingHit() && IsWalkable(Hit) && SweepResult <= SweepDistance)
			{
				OutFloorResult.bWalkableFloor = true;
				return;
			}
		}
	}

	// Nothing under the sweep: a line cannot find more (unless the sweep was stuck).
	if (!OutFloorResult.bBlockingHit && !OutFloorResult.HitResult.bStartPenetrating)
	{
		// The full search distance stands for no floor within reach; the walkable flag is still
		// false from the Clear at the top.
		OutFloorResult.FloorDist = SweepDistance;
		return;
	}

	// A line straight down from the centre, for edges the sweep only grazed.
	if (LineDistance > 0.f)
	{
		// The line starts at the capsule's centre, so half the height is added to its length and
		// taken off the distance it finds. For half height 88, a hit 90 below the centre is a gap
		// of 2.
		const float ShrinkHeight = PawnHalfHeight;
		const FVector LineTraceStart = CapsuleLocation;
		const float TraceDist = LineDistance + ShrinkHeight;
		FHitResult Hit(1.f);
		const bool bBlockingHit = World->LineTraceSingleByChannel(Hit, LineTraceStart, LineTraceStart + FVector(0.0, 0.0, -TraceDist), CollisionChannel, QueryParams, ResponseParam);
		if (bBlockingHit && Hit.Time > 0.f)
		{
			const float MaxPenetrationAdjust = FMath::Max(MaxFloorDist, PawnRadius);
			const float LineResult = FMath::Max(-MaxPenetrationAdjust, Hit.Time * TraceDist - ShrinkHeight);
			OutFloorResult.bBlockingHit = true;
			if (LineResult <= LineDistance && IsWalkable(Hit))
			{
				// The sweep's distance is kept as FloorDist and the line's goes into LineDist.
				// AdjustFloorHeight compares the two to avoid climbing at an edge.
				OutFloorResult.SetFromLineTrace(Hit, OutFloorResult.FloorDist, LineResult, true);
				return;
			}
		}
	}
	OutFloorResult.bWalkableFloor = false;
}

bool UCharacterMovementComponent::ShouldComputePerchResult(const FHitResult& InHit, bool bCheckRadius) const
{
	using namespace CharacterMovementComponentPrivate;
	if (!InHit.IsValidBlockingHit())
	{
		return false;
	}
	// A tiny perch radius means standing anywhere the capsule touches.
	if (GetPerchRadiusThreshold() <= SweepEdgeRejectDistance)
	{
		return false;
	}
	if (bCheckRadius)
	{
		// A contact within the perch radius already has the capsule resting on enough ground, so
		// the second, narrower search can be spared.
		const double DistFromCenterSq = (InHit.ImpactPoint - InHit.Location).SizeSquared2D();
		const double StandOnEdgeRadius = GetValidPerchRadius();
		if (DistFromCenterSq <= StandOnEdgeRadius * StandOnEdgeRadius)
		{
			return false;
		}
	}
	return true;
}

float UCharacterMovementComponent::GetValidPerchRadius() const
{
	if (CharacterOwner && CharacterOwner->GetCapsuleComponent())
	{
		const float PawnRadius = CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleRadius();
		// The capsule radius less the threshold: 34 and 10 leave 24, the distance from the axis
		// within which there must be ground. The lower bound leaves a radius that can still be
		// swept when the threshold is as large as the capsule.
		return FMath::Clamp(PawnRadius - GetPerchRadiusThreshold(), 0.11f, PawnRadius);
	}
	return 0.f;
}

bool UCharacterMovementComponent::ComputePerchResult(const float TestRadius, const FHitResult& InHit, const float InMaxFloorDist, FFindFloorResult& OutPerchFloorResult) const
{
	if (InMaxFloorDist <= 0.f)
	{
		return false;
	}
	float PawnRadius = 0.f;
	float PawnHalfHeight = 0.f;
	CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);
	// A narrower capsule may miss what the full one touched, so it sweeps further.
	const FVector CapsuleLocation = bUseFlatBaseForFloorChecks ? InHit.TraceStart : InHit.Location;
	// The height of the touched edge above the capsule's bottom, more than zero on the rounded
	// rim. The drop is counted from the edge: an edge 10 above the bottom and perch ground 30
	// below it make 40, and that sum must not exceed InMaxFloorDist.
	const float InHitAboveBase = FMath::Max(0.f, float(InHit.ImpactPoint.Z - (CapsuleLocation.Z - PawnHalfHeight)));
	const float PerchLineDist = FMath::Max(0.f, InMaxFloorDist - InHitAboveBase);
	const float PerchSweepDist = FMath::Max(0.f, InMaxFloorDist);
	const float ActualSweepDist = PerchSweepDist + PawnRadius;
	ComputeFloorDist(CapsuleLocation, PerchLineDist, ActualSweepDist, OutPerchFloorResult, TestRadius);
	if (!OutPerchFloorResult.IsWalkableFloor())
	{
		return false;
	}
	if (InHitAboveBase + OutPerchFloorResult.FloorDist > InMaxFloorDist)
	{
		OutPerchFloorResult.bWalkableFloor = false;
		return false;
	}
	return true;
}

// Moves the capsule up or down into the hover band and corrects CurrentFloor to match, so that
// floor and position agree without another search. It acts on a walkable CurrentFloor only, so the
// floor must have been found for the present position first.
void UCharacterMovementComponent::AdjustFloorHeight()
{
	using namespace CharacterMovementComponentPrivate;
	if (!CurrentFloor.IsWalkableFloor())
	{
		return;
	}
	float OldFloorDist = CurrentFloor.FloorDist;
	if (CurrentFloor.bLineTrace)
	{
		// Lifting by the line distance here would climb unwalkable walls.
		if (OldFloorDist < MinFloorDist && CurrentFloor.LineDist >= MinFloorDist)
		{
			return;
		}
		OldFloorDist = CurrentFloor.LineDist;
	}

	if (OldFloorDist < MinFloorDist || OldFloorDist > MaxFloorDist)
	{
		FHitResult AdjustHit(1.f);
		const double InitialZ = UpdatedComponent->GetComponentLocation().Z;
		const float AvgFloorDist = (MinFloorDist + MaxFloorDist) * 0.5f;
		// A distance of 1 gives 1.15 up, and a distance of 5 gives 2.85 down. The move is swept,
		// so a ceiling or another surface may cut it short, which the branches below account for.
		const float MoveDist = AvgFloorDist - OldFloorDist;
		SafeMoveUpdatedComponent(FVector(0.0, 0.0, MoveDist), UpdatedComponent->GetComponentQuat(), true, AdjustHit);
		if (!AdjustHit.IsValidBlockingHit())
		{
			CurrentFloor.FloorDist += MoveDist;
		}
		else if (MoveDist > 0.f)
		{
			// Blocked on the way up: the floor distance grows by the height really gained, not by
			// the height wanted.
			CurrentFloor.FloorDist += float(UpdatedComponent->GetComponentLocation().Z - InitialZ);
		}
		else
		{
			CurrentFloor.FloorDist = float(UpdatedComponent->GetComponentLocation().Z - AdjustHit.Location.Z);
			// Something was met on the way down, above the floor that had been expected. If it can
			// be walked on, it becomes the floor.
			if (IsWalkable(AdjustHit))
			{
				CurrentFloor.SetFromSweep(AdjustHit, CurrentFloor.FloorDist, true);
			}
		}
		// The height change is not velocity; a push-out needs a fresh check next frame.
		bJustTeleported |= !bMaintainHorizontalGroundVelocity || (OldFloorDist < 0.f);
		bForceNextFloorCheck = true;
	}
}

bool UCharacterMovementComponent::IsValidLandingSpot(const FVector& CapsuleLocation, const FHitResult& Hit) const
{
	if (!Hit.bBlockingHit)
	{
		return false;
	}
	if (!Hit.bStartPenetrating)
	{
		if (!IsWalkable(Hit))
		{
			return false;
		}
		float PawnRadius = 0.f;
		float PawnHalfHeight = 0.f;
		CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(PawnRadius, PawnHalfHeight);
		// A hit above the lower hemisphere is a wall brushed while sliding down.
		const double LowerHemisphereZ = Hit.Location.Z - PawnHalfHeight + PawnRadius;
		if (Hit.ImpactPoint.Z >= LowerHemisphereZ)
		{
			return false;
		}
		if (!IsWithinEdgeTolerance(Hit.Location, Hit.ImpactPoint, PawnRadius))
		{
			return false;
		}
	}
	else if (Hit.Normal.Z < UE_KINDA_SMALL_NUMBER)
	{
		// A push-out sideways from a wall is no floor.
		return false;
	}

	FFindFloorResult FloorResult;
	// The hit is handed over so that a straight fall needs no extra sweep. For a slanted fall
	// ComputeFloorDist does not accept it as a vertical sweep and looks down anew.
	FindFloor(CapsuleLocation, FloorResult, false, &Hit);
	return FloorResult.IsWalkableFloor();
}

bool UCharacterMovementComponent::ShouldCheckForValidLandingSpot(float /*DeltaTime*/, const FVector& /*Delta*/, const FHitResult& Hit) const
{
	// An edge under the lower capsule: a sweep down may find its walkable top.
	if (Hit.Normal.Z > UE_KINDA_SMALL_NUMBER && !Hit.Normal.Equals(Hit.ImpactNormal))
	{
		// Asked only for a contact under the capsule and not at its rim, since the floor search
		// does not take a rim contact for a floor either.
		const FVector PawnLocation = UpdatedComponent->GetComponentLocation();
		if (IsWithinEdgeTolerance(PawnLocation, Hit.ImpactPoint, CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleRadius()))
		{
			return true;
		}
	}
	return false;
}

// ---- Falling ----

FVector UCharacterMovementComponent::GetFallingLateralAcceleration(float DeltaTime)
{
	FVector FallAcceleration(Acceleration.X, Acceleration.Y, 0.0);
	if (FallAcceleration.SizeSquared2D() > 0.0)
	{
		// AirControl is a share of the input: 0.05 of 2048 leaves about 102. The result is still
		// held to the normal maximum after a boost.
		FallAcceleration = double(GetAirControl(DeltaTime, AirControl, FallAcceleration)) * FallAcceleration;
		FallAcceleration = FallAcceleration.GetClampedToMaxSize(GetMaxAcceleration());
	}
	return FallAcceleration;
}

float UCharacterMovementComponent::GetAirControl(float DeltaTime, float TickAirControl, const FVector& FallAcceleration)
{
	if (TickAirControl != 0.f)
	{
		TickAirControl = BoostAirControl(DeltaTime, TickAirControl, FallAcceleration);
	}
	return TickAirControl;
}

float UCharacterMovementComponent::BoostAirControl(float /*DeltaTime*/, float TickAirControl, const FVector& /*FallAcceleration*/)
{
	// A burst of control while nearly still, so a jump in place can be steered.
	if (AirControlBoostMultiplier > 0.f && Velocity.SizeSquared2D() < FMath::Square(double(AirControlBoostVelocityThreshold)))
	{
		TickAirControl = FMath::Min(1.f, AirControlBoostMultiplier * TickAirControl);
	}
	return TickAirControl;
}

FVector UCharacterMovementComponent::NewFallVelocity(const FVector& InitialVelocity, const FVector& Gravity, float DeltaTime) const
{
	FVector Result = InitialVelocity;
	if (DeltaTime > 0.f)
	{
		Result += Gravity * double(DeltaTime);
		const double TerminalLimit = FMath::Abs(double(TerminalVelocity));
		// The total speed is a cheap first test; what gets limited is the part along gravity. With
		// a limit of 4000, falling at 4500 with 300 sideways becomes 4000 down and keeps the 300.
		if (Result.SizeSquared() > TerminalLimit * TerminalLimit)
		{
			const FVector GravityDir = Gravity.GetSafeNormal();
			if (FVector::DotProduct(Result, GravityDir) > TerminalLimit)
			{
				Result = FVector::PointPlaneProject(Result, FVector::ZeroVector, GravityDir) + GravityDir * TerminalLimit;
			}
		}
	}
	return Result;
}

FVector UCharacterMovementComponent::LimitAirControl(float /*DeltaTime*/, const FVector& FallAcceleration, const FHitResult& HitResult, bool bCheckForValidLandingSpot)
{
	using namespace CharacterMovementComponentPrivate;
	FVector Result(FallAcceleration);
	if (HitResult.IsValidBlockingHit() && HitResult.Normal.Z > VerticalSlopeNormalZ)
	{
		if (!bCheckForValidLandingSpot || !IsValidLandingSpot(HitResult.Location, HitResult))
		{
			// Along the wall, not into it (that would push the character up it).
			if (FVector::DotProduct(FallAcceleration, HitResult.Normal) < 0.0)
			{
				// The normal is flattened first, so the projected acceleration stays horizontal.
				// Projected on the slope itself it would gain an upward part.
				const FVector Normal2D = HitResult.Normal.GetSafeNormal2D();
				Result = FVector::VectorPlaneProject(FallAcceleration, Normal2D);
			}
		}
	}
	else if (HitResult.bStartPenetrating)
	{
		// Only out of the penetration.
		return FVector::DotProduct(Result, HitResult.Normal) > 0.0 ? Result : FVector::ZeroVector;
	}
	return Result;
}

void UCharacterMovementComponent::PhysFalling(float DeltaTime, int32 Iterations)
{
	using namespace CharacterMovementComponentPrivate;
	if (DeltaTime < MinTickTime)
	{
		return;
	}

	// Worked out once from the input and speed at the start of the call, then reused for each
	// sub-step, so a boost does not switch on or off halfway through.
	FVector FallAcceleration = GetFallingLateralAcceleration(DeltaTime);
	FallAcceleration.Z = 0.0;
	const bool bHasLimitedAirControl = FallAcceleration.SizeSquared2D() > 0.0;

	float RemainingTime = DeltaTime;
	while (RemainingTime >= MinTickTime && Iterations < MaxSimulationIterations)
	{
		Iterations++;
		const float TimeTick = GetSimulationTimeStep(RemainingTime, Iterations);
		RemainingTime -= TimeTick;

		const FQuat PawnRotation = UpdatedComponent->GetComponentQuat();
		bJustTeleported = false;
		const FVector OldVelocity = Velocity;
		const float MaxDecel = GetMaxBrakingDeceleration();

		// Lateral velocity from the (air-controlled) input; the vertical part is gravity's.
		{
			// CalcVelocity reads the member Acceleration, so the air-controlled one is swapped in
			// for this block. The vertical speed is taken out meanwhile; otherwise friction and
			// the speed limit would slow the fall, and a fast fall would use up the sideways
			// limit.
			TScopedRestore<FVector> RestoreAcceleration(Acceleration, FallAcceleration);
			Velocity.Z = 0.0;
			CalcVelocity(TimeTick, FallingLateralFriction, false, MaxDecel);
			Velocity.Z = OldVelocity.Z;
		}

		const FVector Gravity(0.0, 0.0, GetGravityZ());
		float GravityTime = TimeTick;
		bool bEndingJumpForce = false;
		if (CharacterOwner->JumpForceTimeRemaining > 0.0f)
		{
			// A held jump: its time runs down; gravity may wait until it is over.
			const float JumpForceTime = FMath::Min(CharacterOwner->JumpForceTimeRemaining, TimeTick);
			// With 0.01 s of jump force left in a step of 0.02 s and bApplyGravityWhileJumping
			// off, gravity acts during the other 0.01 s.
			GravityTime = bApplyGravityWhileJumping ? TimeTick : FMath::Max(0.0f, TimeTick - JumpForceTime);
			CharacterOwner->JumpForceTimeRemaining -= JumpForceTime;
			if (CharacterOwner->JumpForceTimeRemaining <= 0.0f)
			{
				CharacterOwner->ResetJumpState();
				bEndingJumpForce = true;
			}
		}

		// From rest with gravity -980, a step of 0.02 s gives a speed of -19.6. The move below
		// uses the average of old and new velocity, 0.196 down, which keeps the height of a fall
		// from depending on the step length.
		Velocity = NewFallVelocity(Velocity, Gravity, GravityTime);

		if (bNotifyApex && Velocity.Z < 0.0)
		{
			// Just passed the apex.
			bNotifyApex = false;
			CharacterOwner->NotifyJumpApex();
		}

		// Midpoint integration.
		FVector Adjusted = 0.5 * (OldVelocity + Velocity) * double(TimeTick);
		// The average fits only if gravity acted during the whole step. When the jump force ran
		// out midway, the step is split there.
		if (bEndingJumpForce && !bApplyGravityWhileJumping)
		{
			// Part of the step at constant speed, the rest under gravity.
			const float NonGravityTime = FMath::Max(0.f, TimeTick - GravityTime);
			Adjusted = OldVelocity * double(NonGravityTime) + 0.5 * (OldVelocity + Velocity) * double(GravityTime);
		}

		FHitResult Hit(1.f);
		SafeMoveUpdatedComponent(Adjusted, PawnRotation, true, Hit);
		if (!HasValidData())
		{
			return;
		}

		float LastMoveTimeSlice = TimeTick;
		// The time the hit left unused: blocked at 0.25 of a 0.02 s step, 0.015 s remain for the
		// slide or, after a landing, for walking on.
		float SubTimeTickRemaining = TimeTick * (1.f - Hit.Time);

		if (Hit.bBlockingHit)
		{
			if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
			{
				RemainingTime += SubTimeTickRemaining;
				ProcessLanded(Hit, RemainingTime, Iterations);
				return;
			}

			// Deflect by the final velocity, so the slide includes all of gravity.
			Adjusted = Velocity * double(TimeTick);

			// An edge may still have a walkable top under the capsule.
			if (!Hit.bStartPenetrating && ShouldCheckForValidLandingSpot(TimeTick, Adjusted, Hit))
			{
				const FVector PawnLocation = UpdatedComponent->GetComponentLocation();
				FFindFloorResult FloorResult;
				FindFloor(PawnLocation, FloorResult, false);
				if (FloorResult.IsWalkableFloor() && IsValidLandingSpot(PawnLocation, FloorResult.HitResult))
				{
					RemainingTime += SubTimeTickRemaining;
					ProcessLanded(FloorResult.HitResult, RemainingTime, Iterations);
					return;
				}
			}

			HandleImpact(Hit, LastMoveTimeSlice, Adjusted);
			if (!HasValidData() || !IsFalling())
			{
				return;
			}

			// Air control must not push into what was hit.
			FVector VelocityNoAirControl = OldVelocity;
			FVector AirControlAccel = Acceleration;
			if (bHasLimitedAirControl)
			{
				{
					// Runs the same step again without input. The difference from the first result
					// is what air control contributed, and that part alone is limited against the
					// wall. Both guards end with the block, so Velocity below is the result with
					// input again.
					TScopedRestore<FVector> RestoreAcceleration(Acceleration, FVector::ZeroVector);
					TScopedRestore<FVector> RestoreVelocity(Velocity, OldVelocity);
					Velocity.Z = 0.0;
					CalcVelocity(TimeTick, FallingLateralFriction, false, MaxDecel);
					VelocityNoAirControl = FVector(Velocity.X, Velocity.Y, OldVelocity.Z);
					VelocityNoAirControl = NewFallVelocity(VelocityNoAirControl, Gravity, GravityTime);
				}
				AirControlAccel = (Velocity - VelocityNoAirControl) / double(TimeTick);
				const FVector AirControlDeltaV = LimitAirControl(LastMoveTimeSlice, AirControlAccel, Hit, false) * double(LastMoveTimeSlice);
				Adjusted = (VelocityNoAirControl + AirControlDeltaV) * double(LastMoveTimeSlice);
			}

			const FVector OldHitNormal = Hit.Normal;
			const FVector OldHitImpactNormal = Hit.ImpactNormal;
			FVector Delta = ComputeSlideVector(Adjusted, 1.f - Hit.Time, OldHitNormal, Hit);

			// The slide becomes the new velocity, so the speed into the wall is lost. Without the
			// time test a tiny remainder would blow the division up, and after a push-out the
			// distance is no measure of speed.
			if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && !bJustTeleported)
			{
				Velocity = Delta / double(SubTimeTickRemaining);
			}

			if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && FVector::DotProduct(Delta, Adjusted) > 0.0)
			{
				SafeMoveUpdatedComponent(Delta, PawnRotation, true, Hit);
				if (Hit.bBlockingHit)
				{
					// A second wall.
					LastMoveTimeSlice = SubTimeTickRemaining;
					// A share of the remaining time: 0.015 s blocked at 0.4 leaves 0.009 s.
					SubTimeTickRemaining = SubTimeTickRemaining * (1.f - Hit.Time);
					if (IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit))
					{
						RemainingTime += SubTimeTickRemaining;
						ProcessLanded(Hit, RemainingTime, Iterations);
						return;
					}
					HandleImpact(Hit, LastMoveTimeSlice, Delta);
					if (!HasValidData() || !IsFalling())
					{
						return;
					}
					if (bHasLimitedAirControl && Hit.Normal.Z > VerticalSlopeNormalZ)
					{
						const FVector LastMoveNoAirControl = VelocityNoAirControl * double(LastMoveTimeSlice);
						Delta = ComputeSlideVector(LastMoveNoAirControl, 1.f, OldHitNormal, Hit);
					}
					TwoWallAdjust(Delta, Hit, OldHitNormal);
					if (bHasLimitedAirControl)
					{
						const FVector AirControlDeltaV = LimitAirControl(SubTimeTickRemaining, AirControlAccel, Hit, false) * double(SubTimeTickRemaining);
						// Not back into the first wall.
						if (FVector::DotProduct(AirControlDeltaV, OldHitNormal) > 0.0)
						{
							Delta += AirControlDeltaV * double(SubTimeTickRemaining);
						}
					}
					if (SubTimeTickRemaining > UE_KINDA_SMALL_NUMBER && !bJustTeleported)
					{
						Velocity = Delta / double(SubTimeTickRemaining);
					}

					// Straddling two slopes neither of which can be stood on.
					const bool bDitch = OldHitImpactNormal.Z > 0.0 && Hit.ImpactNormal.Z > 0.0 && FMath::Abs(Delta.Z) <= UE_KINDA_SMALL_NUMBER && FVector::DotProduct(Hit.ImpactNormal, OldHitImpactNormal) < 0.0;
					SafeMoveUpdatedComponent(Delta, PawnRotation, true, Hit);
					if (Hit.Time == 0.f)
					{
						// Stuck: try a side step.
						FVector SideDelta = (OldHitNormal + Hit.ImpactNormal).GetSafeNormal2D();
						if (SideDelta.IsNearlyZero())
						{
							SideDelta = FVector(OldHitNormal.Y, -OldHitNormal.X, 0.0).GetSafeNormal();
						}
						SafeMoveUpdatedComponent(SideDelta, PawnRotation, true, Hit);
					}
					// The character is wedged. It is treated as landed with no time left;
					// otherwise it could hang in the falling mode without getting any lower. The
					// mode set by the landing looks for its own footing from there.
					if (bDitch || IsValidLandingSpot(UpdatedComponent->GetComponentLocation(), Hit) || Hit.Time == 0.f)
					{
						RemainingTime = 0.f;
						ProcessLanded(Hit, RemainingTime, Iterations);
						return;
					}
				}
			}
		}

		// A leftover drift of about 0.03 units per second or less is dropped, so a straight fall
		// stays straight.
		if (Velocity.SizeSquared2D() <= UE_KINDA_SMALL_NUMBER * 10.0)
		{
			Velocity.X = 0.0;
			Velocity.Y = 0.0;
		}
	}
}

// Landed runs while the mode is still falling, so its handlers can pick another mode; the ground
// mode is restored only if they did not. Path following is told afterwards, when the new mode is
// in place, and the remaining time goes on in that mode.
void UCharacterMovementComponent::ProcessLanded(const FHitResult& Hit, float RemainingTime, int32 Iterations)
{
	if (CharacterOwner)
	{
		CharacterOwner->Landed(Hit);
	}
	if (IsFalling())
	{
		if (GroundMovementMode == MOVE_NavWalking)
		{
			// Landing off the navmesh walks, or nav walking and falling would alternate forever.
			FVector Projected;
			if (!FindNavFloor(GetActorFeetLocation(), Projected))
			{
				GroundMovementMode = MOVE_Walking;
			}
		}
		SetPostLandedPhysics(Hit);
	}
	if (IPathFollowingAgentInterface* Agent = GetPathFollowingAgent())
	{
		Agent->OnLanded();
	}
	StartNewPhysics(RemainingTime, Iterations);
}

void UCharacterMovementComponent::SetPostLandedPhysics(const FHitResult& /*Hit*/)
{
	if (CharacterOwner == nullptr)
	{
		return;
	}
	// Characters that live on land, or start out falling, return to the ground mode they used
	// last. Others, such as flyers, go back to their own default mode.
	if (DefaultLandMovementMode == MOVE_Walking || DefaultLandMovementMode == MOVE_NavWalking || DefaultLandMovementMode == MOVE_Falling)
	{
		SetMovementMode(GroundMovementMode);
	}
	else
	{
		SetDefaultMovementMode();
	}
}

// ---- Nav walking ----

bool UCharacterMovementComponent::FindNavFloor(const FVector& TestLocation, FVector& OutProjectedLocation) const
{
	// Without a navigation system, navigation data for this agent or a capsule there is no nav
	// floor, and the callers then choose walking. OutProjectedLocation is written on success only.
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(GetWorld());
	const ANavigationData* NavData = NavSys ? NavSys->GetNavDataForProps(NavAgentProps) : nullptr;
	if (NavData == nullptr || CharacterOwner == nullptr || CharacterOwner->GetCapsuleComponent() == nullptr)
	{
		return false;
	}
	// Around the feet: twice the radius sideways, a share of the height up and down.
	float Radius = 0.f;
	float HalfHeight = 0.f;
	CharacterOwner->GetCapsuleComponent()->GetScaledCapsuleSize(Radius, HalfHeight);
	// For radius 34, half height 88 and a scale of 0.5 the search reaches 68 to each side and 88
	// up and down from the tested point.
	const double SearchRadius = Radius * 2.0;
	const double SearchHeight = HalfHeight * 2.0 * NavAgentProps.NavWalkingSearchHeightScale;
	FNavLocation NavLocation;
	if (!NavSys->ProjectPointToNavigation(TestLocation, NavLocation, FVector(SearchRadius, SearchRadius, SearchHeight), NavData))
	{
		return false;
	}
	OutProjectedLocation = NavLocation.Location;
	return true;
}

void UCharacterMovementComponent::PhysNavWalking(float DeltaTime, int32 Iterations)
{
	using namespace CharacterMovementComponentPrivate;
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	if (!CharacterOwner || (!CharacterOwner->Controller && !bRunPhysicsWithNoController))
	{
		Acceleration = FVector::ZeroVector;
		Velocity = FVector::ZeroVector;
		return;
	}

	// The whole DeltaTime is one step here, without sub-steps or floor sweeps, as the navmesh
	// supplies the height. bSweepWhileNavWalking decides whether obstacles still stop the move.
	Iterations++;
	bJustTeleported = false;
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	Acceleration.Z = 0.0;
	Velocity.Z = 0.0;
	CalcVelocity(DeltaTime, GroundFriction, false, GetMaxBrakingDeceleration());

	const FVector DesiredMove(Velocity.X, Velocity.Y, 0.0);
	const FVector Delta = DesiredMove * double(DeltaTime);
	if (!Delta.IsNearlyZero())
	{
		// The navmesh decides the height: find it under the destination first.
		const FVector FeetOffset(0.0, 0.0, OldLocation.Z - GetActorFeetLocation().Z);
		FVector ProjectedFeet;
		if (!FindNavFloor(GetActorFeetLocation() + Delta, ProjectedFeet))
		{
			// Off the navmesh: walk (and fall) like anyone else.
			SetMovementMode(MOVE_Walking);
			// Nothing has been moved yet, so walking gets the full time, and the iteration counted
			// above is given back.
			StartNewPhysics(DeltaTime, Iterations - 1);
			return;
		}
		// The navmesh point lies at the feet; FeetOffset lifts it to the component's own location
		// before the difference is taken.
		const FVector NewDelta = ProjectedFeet + FeetOffset - OldLocation;
		FHitResult Hit(1.f);
		SafeMoveUpdatedComponent(NewDelta, UpdatedComponent->GetComponentQuat(), bSweepWhileNavWalking, Hit);
		if (Hit.IsValidBlockingHit())
		{
			HandleImpact(Hit, DeltaTime, NewDelta);
			SlideAlongSurface(NewDelta, 1.f - Hit.Time, Hit.Normal, Hit, true);
		}
		if (!bJustTeleported)
		{
			Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(DeltaTime);
			Velocity.Z = 0.0;
		}
	}
}

// ---- Flying and swimming ----

void UCharacterMovementComponent::PhysFlying(float DeltaTime, int32 Iterations)
{
	using namespace CharacterMovementComponentPrivate;
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	// Flying spends the whole time in a single step, so MaxSimulationTimeStep does not apply to
	// it. The fluid flag adds drag that acts even while there is input.
	CalcVelocity(DeltaTime, FluidFriction, true, GetMaxBrakingDeceleration());

	Iterations++;
	bJustTeleported = false;
	FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FVector Adjusted = Velocity * double(DeltaTime);
	FHitResult Hit(1.f);
	SafeMoveUpdatedComponent(Adjusted, UpdatedComponent->GetComponentQuat(), true, Hit);

	if (Hit.Time < 1.f)
	{
		// Flying into a low wall steps over it, as walking would.
		const FVector GravDir(0.0, 0.0, -1.0);
		const FVector VelDir = Velocity.GetSafeNormal();
		const double UpDown = FVector::DotProduct(GravDir, VelDir);
		bool bSteppedUp = false;
		// Only nearly vertical faces and fairly level flight qualify. The dot product allows
		// descending at less than 30 degrees (below 0.5) and climbing at less than about 12
		// degrees (above -0.2).
		if (FMath::Abs(Hit.ImpactNormal.Z) < 0.2 && UpDown < 0.5 && UpDown > -0.2 && CanStepUp(Hit))
		{
			const double StepZ = UpdatedComponent->GetComponentLocation().Z;
			bSteppedUp = StepUp(GravDir, Adjusted * double(1.f - Hit.Time), Hit);
			if (bSteppedUp)
			{
				// The start height is shifted by as much as the step lifted the capsule, so the
				// velocity taken below has no climb in it. Started at 100, at 98 before the step
				// and at 128 after it, the start becomes 130 and the difference stays -2.
				OldLocation.Z = UpdatedComponent->GetComponentLocation().Z + (OldLocation.Z - StepZ);
			}
		}
		if (!bSteppedUp)
		{
			HandleImpact(Hit, DeltaTime, Adjusted);
			SlideAlongSurface(Adjusted, 1.f - Hit.Time, Hit.Normal, Hit, true);
		}
	}
	if (!bJustTeleported)
	{
		Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(DeltaTime);
	}
}

void UCharacterMovementComponent::PhysSwimming(float DeltaTime, int32 Iterations)
{
	using namespace CharacterMovementComponentPrivate;
	if (DeltaTime < MinTickTime)
	{
		return;
	}
	// Gravity is added after this call, so the speed limit does not hold it back within the same
	// step. A Buoyancy of 0.5 leaves half of the gravity, and more than 1 makes the character
	// rise.
	CalcVelocity(DeltaTime, FluidFriction, true, GetMaxBrakingDeceleration());
	// Buoyancy 1 floats: gravity is balanced.
	Velocity.Z += GetGravityZ() * (1.f - Buoyancy) * DeltaTime;

	Iterations++;
	bJustTeleported = false;
	const FVector OldLocation = UpdatedComponent->GetComponentLocation();
	const FVector Adjusted = Velocity * double(DeltaTime);
	FHitResult Hit(1.f);
	SafeMoveUpdatedComponent(Adjusted, UpdatedComponent->GetComponentQuat(), true, Hit);
	if (Hit.Time < 1.f)
	{
		HandleImpact(Hit, DeltaTime, Adjusted);
		SlideAlongSurface(Adjusted, 1.f - Hit.Time, Hit.Normal, Hit, true);
	}
	if (!bJustTeleported)
	{
		// The velocity is what the move achieved, so a swimmer held by the ground or a wall does
		// not store up speed against it.
		Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(DeltaTime);
	}
}

void UCharacterMovementComponent::PhysCustom(float DeltaTime, int32 /*Iterations*/)
{
	if (CharacterOwner)
	{
		// The component does no moving of its own in this mode: velocity, collision and leaving
		// the mode are up to the blueprint event.
		CharacterOwner->K2_UpdateCustomMovement(DeltaTime);
	}
}

// ---- Path following ----

void UCharacterMovementComponent::RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	// A vector close to zero is ignored rather than taken as a wish to stop, and an earlier
	// request stays as it is; StopActiveMovement is what clears one. CalcVelocity uses the
	// request, and PerformMovement drops it at the end of the update.
	if (MoveVelocity.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		return;
	}
	// In the air the request waits for the landing.
	if (IsFalling())
	{
		return;
	}
	RequestedVelocity = MoveVelocity;
	bHasRequestedVelocity = true;
	bRequestedMoveWithMaxSpeed = bForceMaxSpeed;
	if (IsMovingOnGround())
	{
		RequestedVelocity.Z = 0.0;
	}
}

void UCharacterMovementComponent::RequestPathMove(const FVector& MoveInput)
{
	FVector AdjustedMoveInput(MoveInput);
	// On the ground and in the air the input is horizontal, with its length kept.
	if (MoveInput.Z != 0.0 && (IsMovingOnGround() || IsFalling()))
	{
		const double Mag = MoveInput.Size();
		// (3, 0, 4) becomes (5, 0, 0). An input that points straight up has no horizontal
		// direction and becomes zero.
		AdjustedMoveInput = MoveInput.GetSafeNormal2D() * Mag;
	}
	Super::RequestPathMove(AdjustedMoveInput);
}

bool UCharacterMovementComponent::CanStartPathFollowing() const
{
	if (!HasValidData())
	{
		return false;
	}
	if (CharacterOwner->GetRootComponent() && CharacterMovementComponentPrivate::IsSimulatingPhysicsOf(CharacterOwner->GetRootComponent()))
	{
		return false;
	}
	return Super::CanStartPathFollowing();
}

bool UCharacterMovementComponent::CanStopPathFollowing() const
{
	// In the air there is nothing to brake against, so a stop is refused until the character has
	// landed.
	return !IsFalling();
}

float UCharacterMovementComponent::GetPathFollowingBrakingDistance(float MaxSpeed) const
{
	if (bUseFixedBrakingDistanceForPaths)
	{
		return FixedPathBrakingDistance;
	}
	// Stopping distance v * v / (2 * a): 600 with a deceleration of 2048 needs 360000 / 4096,
	// about 88 units. Friction is left out of the sum.
	const float BrakingDeceleration = FMath::Abs(GetMaxBrakingDeceleration());
	// Without braking the full speed is the distance (path following stops the move itself).
	return BrakingDeceleration < UE_SMALL_NUMBER ? MaxSpeed : FMath::Square(MaxSpeed) / (2.f * BrakingDeceleration);
}

// ---- Avoidance ----

void UCharacterMovementComponent::SetAvoidanceEnabled(bool bEnable)
{
	bUseRVOAvoidance = bEnable;
}

void UCharacterMovementComponent::SetAvoidanceGroup(int32 GroupFlags)
{
	AvoidanceGroup.SetFlagsDirectly(uint32(GroupFlags));
}

void UCharacterMovementComponent::SetAvoidanceGroupMask(const FNavAvoidanceMask& GroupMask)
{
	AvoidanceGroup = GroupMask;
}

void UCharacterMovementComponent::SetGroupsToAvoid(int32 GroupFlags)
{
	GroupsToAvoid.SetFlagsDirectly(uint32(GroupFlags));
}

void UCharacterMovementComponent::SetGroupsToAvoidMask(const FNavAvoidanceMask& GroupMask)
{
	GroupsToAvoid = GroupMask;
}

void UCharacterMovementComponent::SetGroupsToIgnore(int32 GroupFlags)
{
	GroupsToIgnore.SetFlagsDirectly(uint32(GroupFlags));
}

void UCharacterMovementComponent::SetGroupsToIgnoreMask(const FNavAvoidanceMask& GroupMask)
{
	GroupsToIgnore = GroupMask;
}

void UCharacterMovementComponent::SetAvoidanceVelocityLock(float Duration)
{
	// Takes the velocity at the moment of the call. TickComponent counts the timer down and lets
	// it run below zero.
	AvoidanceLockVelocity = Velocity;
	AvoidanceLockTimer = Duration;
}

void UCharacterMovementComponent::CalcAvoidanceVelocity(float /*DeltaTime*/)
{
	// No avoidance system runs in this build: nothing proposes another velocity.
}

// ---- Rotation ----

FRotator UCharacterMovementComponent::GetDeltaRotation(float DeltaTime) const
{
	using CharacterMovementComponentPrivate::GetAxisDeltaRotation;
	return FRotator(GetAxisDeltaRotation(float(RotationRate.Pitch), DeltaTime), GetAxisDeltaRotation(float(RotationRate.Yaw), DeltaTime), GetAxisDeltaRotation(float(RotationRate.Roll), DeltaTime));
}

FRotator UCharacterMovementComponent::ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float /*DeltaTime*/, FRotator& /*DeltaRotation*/) const
{
	// Input comes first, then the path request, then the present facing, so a character that stops
	// keeps looking the way it went. The request can still be read here because PerformMovement
	// clears it only after the rotation.
	if (Acceleration.SizeSquared() < UE_KINDA_SMALL_NUMBER)
	{
		// A path-following request counts as acceleration.
		if (bHasRequestedVelocity && RequestedVelocity.SizeSquared() > UE_KINDA_SMALL_NUMBER)
		{
			return RequestedVelocity.GetSafeNormal().Rotation();
		}
		return CurrentRotation;
	}
	return Acceleration.GetSafeNormal().Rotation();
}

void UCharacterMovementComponent::PhysicsRotation(float DeltaTime)
{
	using CharacterMovementComponentPrivate::FixedTurn;
	if (!(bOrientRotationToMovement || bUseControllerDesiredRotation) || !HasValidData())
	{
		return;
	}
	if (CharacterOwner->Controller == nullptr && !bRunPhysicsWithNoController)
	{
		return;
	}
	const FRotator CurrentRotation = UpdatedComponent->GetComponentRotation();
	FRotator DeltaRot = GetDeltaRotation(DeltaTime);
	FRotator DesiredRotation = CurrentRotation;
	// With both flags set, facing the movement wins and the controller's rotation is not looked
	// at.
	if (bOrientRotationToMovement)
	{
		DesiredRotation = ComputeOrientToMovementRotation(CurrentRotation, DeltaTime, DeltaRot);
	}
	else if (CharacterOwner->Controller && bUseControllerDesiredRotation)
	{
		DesiredRotation = CharacterOwner->Controller->GetControlRotation();
	}
	else
	{
		return;
	}

	// On the ground and in the air the character stays upright.
	if (IsMovingOnGround() || IsFalling())
	{
		// The target is flattened before it is compared, so a controller that looks 40 degrees up
		// turns the character in yaw alone.
		DesiredRotation.Pitch = 0.0;
		DesiredRotation.Yaw = FRotator::NormalizeAxis(DesiredRotation.Yaw);
		DesiredRotation.Roll = 0.0;
	}
	else
	{
		DesiredRotation.Normalize();
	}

	constexpr float AngleTolerance = 1e-3f;
	if (CurrentRotation.Equals(DesiredRotation, AngleTolerance))
	{
		return;
	}
	// Each axis turns only when it is off by more than the tolerance, so one that has arrived
	// keeps its exact value instead of taking a rounded one from FixedTurn.
	if (!FMath::IsNearlyEqual(CurrentRotation.Pitch, DesiredRotation.Pitch, double(AngleTolerance)))
	{
		DesiredRotation.Pitch = FixedTurn(float(CurrentRotation.Pitch), float(DesiredRotation.Pitch), float(DeltaRot.Pitch));
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Yaw, DesiredRotation.Yaw, double(AngleTolerance)))
	{
		DesiredRotation.Yaw = FixedTurn(float(CurrentRotation.Yaw), float(DesiredRotation.Yaw), float(DeltaRot.Yaw));
	}
	if (!FMath::IsNearlyEqual(CurrentRotation.Roll, DesiredRotation.Roll, double(AngleTolerance)))
	{
		DesiredRotation.Roll = FixedTurn(float(CurrentRotation.Roll), float(DesiredRotation.Roll), float(DeltaRot.Roll));
	}
	MoveUpdatedComponent(FVector::ZeroVector, DesiredRotation, false);
}
