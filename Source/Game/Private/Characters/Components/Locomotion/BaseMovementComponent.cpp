/*
 * Extends the engine's character movement with gait speeds, direction-dependent limits, curved
 * turning along paths, a blend-space vector for animation, and surface-dependent sounds and
 * noises. Style setters only change wishes; the speed getters turn those into a limit that
 * CalcVelocity applies during the base tick. RequestDirectMove stores a turn target, and
 * UpdateCurveTurning bends the requested velocity towards it before each base tick. The
 * blend-space vector is computed after that tick, from the velocity it produced. Sounds take a
 * separate path: a request starts an asynchronous floor trace, and its callback plays the result.
 */
#include "Characters/Components/Locomotion/BaseMovementComponent.h"

#include "CollisionQueryParams.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "PhysicalMaterials/PhysicalMaterial.h"
#include "Sound/SoundBase.h"

namespace BaseMovementComponentPrivate
{
// CalcVelocity leaves the velocity untouched for steps shorter than this.
constexpr float MinTickTime = 1e-6f;
// Turns of at most this many degrees count as straight on.
constexpr float StraightAngle = 5.f;
// Length of the floor trace of movement sounds.
constexpr double SoundTraceLength = 200.0;
// Rate of the INSTANT blend-space mode: lands on the target at once.
constexpr float InstantRate = 3.4e38f;

// Degrees between a direction and the forward vector.
float AngleToForward(const FVector& Direction, const FVector& Forward)
{
	// Rounding can push the dot product of two unit vectors just outside -1 to 1, where Acos has
	// no result, hence the clamp. The angle runs from 0 to 180 without a sign, so left and right
	// turns look alike. A zero direction gives a dot product of 0 and therefore 90 degrees.
	return float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(Direction, Forward), -1.0, 1.0))));
}

// The owner's root component's forward vector, X without one.
FVector OwnerForward(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	return Root ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
}
}

UBaseMovementComponent::UBaseMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Replaces the engine's default walking speed. With bAlwaysCheckFloor off, the engine may skip
	// floor checks for a character that stands still.
	MaxWalkSpeed = 200.f;
	bAlwaysCheckFloor = false;
}

void UBaseMovementComponent::BeginPlay()
{
	Super::BeginPlay();
	// Has to be bound before the first sound request, because EmitMovementSoundAndNoise hands this
	// delegate to the trace; unbound, the trace would run without anyone receiving its result.
	MovementSoundTraceDelegate.BindUObject(this, &UBaseMovementComponent::OnMovementSoundTraceDone);
}

void UBaseMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// Runs before the base tick because that tick performs the move: the yaw rate and the bent
	// RequestedVelocity set here are meant for this frame's step.
	UpdateCurveTurning(DeltaTime);
	// The exact comparison does end the easing, since FInterpTo returns the target itself once the
	// remaining distance is tiny.
	if (bModifyMovementMultiplierWhileShooting && WeaponSpeedModifier != WeaponSpeedModifierTarget)
	{
		WeaponSpeedModifier = FMath::FInterpTo(WeaponSpeedModifier, WeaponSpeedModifierTarget, DeltaTime, WeaponSpeedModifierInterpolationSpeed);
	}

	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	if (!bCalcBlendSpaceMoveVec)
	{
		return;
	}
	// Placed after the base tick so that the target reflects the velocity of this frame's move.
	UpdateBlendSpaceMoveVec();
	float ReferenceSpeed = GetMaxSpeedUnmodified_Implementation();
	if (ReferenceSpeed == 0.f)
	{
		// Falls back to the walking or crouched limit when the movement mode itself allows no
		// speed, so the rate below still has something to divide by.
		ReferenceSpeed = IsCrouching() ? MaxWalkSpeedCrouched : GetDirectionalSpeedMultiplier() * MaxWalkSpeed;
	}
	// One-shot request: the flag is cleared, the vector jumps to its target, and easing resumes on
	// the next tick.
	if (bSnapBlendSpaceMoveVec)
	{
		bSnapBlendSpaceMoveVec = false;
		BlendSpaceMoveVec = BlendSpaceMoveVecTarget;
		return;
	}
	// A reference speed of 0 (a character that may not move at all) follows at once rather than
	// dividing by it.
	const float AccelerationRate = ReferenceSpeed > 0.f ? GetMaxAcceleration() / ReferenceSpeed : BaseMovementComponentPrivate::InstantRate;
	float Rate = BaseMovementComponentPrivate::InstantRate;
	switch (InterpolationModeBSMV)
	{
	case EInterpolationModeBSMV::ACCELERATION_BASED:
		// Makes the vector change about as fast as the character can speed up. With an
		// acceleration of 1000 and a reference speed of 500 the rate is 2 per second, so a change
		// of 1 takes half a second, as long as reaching 500 from rest.
		Rate = AccelerationRate;
		break;
	case EInterpolationModeBSMV::ACCELERATION_BASED_WITH_MAX:
		Rate = FMath::Min(AccelerationRate, MaxInterpolationSpeedBSMV);
		break;
	default:
		break;
	}
	BlendSpaceMoveVec = FMath::VInterpConstantTo(BlendSpaceMoveVec, BlendSpaceMoveVecTarget, DeltaTime, Rate);
}

// ---- Speeds ----

float UBaseMovementComponent::GetMaxSpeed() const
{
	if (bIsMovementStopped)
	{
		return 0.f;
	}
	// The direction multiplier scales the gait speed, but the result never drops below the floor.
	// For a standing character that floor is the equally scaled walking speed. For a crouched one
	// it is MaxWalkSpeedCrouched unscaled, so multipliers below 1 do not slow crouching.
	const float Directional = GetDirectionalSpeedMultiplier();
	const float Floor = IsCrouching() ? MaxWalkSpeedCrouched : Directional * MaxWalkSpeed;
	return FMath::Max(GetMaxSpeedUnmodified_Implementation() * Directional, Floor);
}

float UBaseMovementComponent::GetMaxSpeedForMovementStyle(EMovementStyle MovementStyle) const
{
	switch (MovementStyle)
	{
	case EMovementStyle::CROUCH:
		return MaxWalkSpeedCrouched;
	case EMovementStyle::RUN:
		return MaxSpeedRunning;
	case EMovementStyle::SPRINT:
		return MaxSpeedSprinting;
	default:
		return MaxWalkSpeed;
	}
}

float UBaseMovementComponent::GetMaxSpeedUnmodified_Implementation() const
{
	// On the ground and standing the gait decides; every other case is the engine's limit of the
	// mode (crouched, falling, swimming, flying, custom, none).
	if ((MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking) && !IsCrouching())
	{
		// Sprint before run: a character with both wishes sprints.
		if (ShouldBeSprinting())
		{
			return MaxSpeedSprinting;
		}
		return ShouldBeRunning() ? MaxSpeedRunning : MaxWalkSpeed;
	}
	return Super::GetMaxSpeed();
}

float UBaseMovementComponent::GetDirectionalSpeedMultiplier() const
{
	const double Speed = Velocity.Size();
	if (Speed < 0.1)
	{
		return WeaponSpeedModifier;
	}
	const float Angle = BaseMovementComponentPrivate::AngleToForward(Velocity.GetSafeNormal(), BaseMovementComponentPrivate::OwnerForward(this));
	float Result = 0.f;
	if (Angle <= 90.f)
	{
		Result = (1.f - Angle / 90.f) * ForwardsMultiplier + (Angle / 90.f) * StrafingMultiplier;
	}
	else
	{
		Result = ((Angle - 90.f) / 90.f) * BackwardsMultiplier + ((180.f - Angle) / 90.f) * StrafingMultiplier;
	}
	return Result * WeaponSpeedModifier;
}

// Maps speed piecewise onto one scale: 0 to walk becomes 0 to 0.5, walk to run 0.5 to 1, and run
// to sprint 1 to 1.5. With speeds of 200, 400 and 600, moving at 300 gives 0.75 and at 500 gives
// 1.25. Speeds above sprint are not clamped, so 700 gives 1.75.
FVector UBaseMovementComponent::GetRelativeMovementVector() const
{
	const float Speed = float(Velocity.Size());
	const float Walk = GetMaxSpeedForMovementStyle(EMovementStyle::WALK);
	const float Run = GetMaxSpeedForMovementStyle(EMovementStyle::RUN);
	const float Sprint = GetMaxSpeedForMovementStyle(EMovementStyle::SPRINT);
	float Value = 0.f;
	if (Speed > Run)
	{
		if (Sprint <= 0.f)
		{
			return FVector::ZeroVector;
		}
		// Equal run and sprint speeds leave no band between them: anything faster is a sprint.
		Value = Sprint == Run ? 1.5f : 1.f + 0.5f * (Speed - Run) / (Sprint - Run);
	}
	else if (Speed > Walk)
	{
		if (Run <= 0.f)
		{
			return FVector::ZeroVector;
		}
		// This branch needs Speed above Walk and not above Run, so Run - Walk is greater than 0
		// here.
		Value = 0.5f + 0.5f * (Speed - Walk) / (Run - Walk);
	}
	else
	{
		// A crouched character is measured against its own limit, so full crouching speed also
		// reads 0.5.
		const float Base = IsCrouching() ? GetMaxSpeedForMovementStyle(EMovementStyle::CROUCH) : Walk;
		if (Base <= 0.f)
		{
			return FVector::ZeroVector;
		}
		Value = 0.5f * Speed / Base;
	}
	// X and Y carry the same value because UpdateBlendSpaceMoveVec multiplies component by
	// component; the zero Z flattens the heading.
	return FVector(Value, Value, 0.0);
}

// Stores only the target; TickComponent eases the modifier in use towards it. Both sides test the
// same flag, so with it off the call has no effect.
void UBaseMovementComponent::SetWeaponSpeedModifier(float Value)
{
	if (bModifyMovementMultiplierWhileShooting)
	{
		WeaponSpeedModifierTarget = Value;
	}
}

// ---- Movement styles ----

EMovementStyle UBaseMovementComponent::GetMovementStyle_Implementation() const
{
	// Run before sprint: with both wishes the style reads RUN while the speed is the sprint's.
	if (ShouldBeRunning())
	{
		return EMovementStyle::RUN;
	}
	if (ShouldBeSprinting())
	{
		return EMovementStyle::SPRINT;
	}
	// Reads the wish to crouch, not IsCrouching, so the style can change before the capsule does.
	return bWantsToCrouch ? EMovementStyle::CROUCH : EMovementStyle::WALK;
}

bool UBaseMovementComponent::CanChangeMovementStyle(EMovementStyleChangeReason Reason) const
{
	return !ForbiddenMovementStyleChanges.Contains(Reason);
}

// A forbidden reason drops the request entirely. While an override is active the request is only
// parked, and a request for DEFAULT or the current style merely records the reason. Otherwise the
// wishes are rewritten and listeners are told.
void UBaseMovementComponent::SetMovementStyle_Implementation(EMovementStyle MovementStyle, EMovementStyleChangeReason InMovementStyleChangeReason)
{
	if (!CanChangeMovementStyle(InMovementStyleChangeReason))
	{
		return;
	}
	if (MovementStyleOverride != EMovementStyle::DEFAULT)
	{
		// Given back when the override is released.
		PendingMovementStyle = MovementStyle;
		MovementStyleChangeReason = InMovementStyleChangeReason;
		return;
	}
	if (MovementStyle == EMovementStyle::DEFAULT || MovementStyle == GetMovementStyle_Implementation())
	{
		MovementStyleChangeReason = InMovementStyleChangeReason;
		return;
	}
	// Cleared for every style first; the CROUCH case sets it again, so any other choice also asks
	// the character to stand up.
	bWantsToCrouch = false;
	switch (MovementStyle)
	{
	case EMovementStyle::CROUCH:
		bWantsToCrouch = true;
		bWantsToRun = false;
		bWantsToSprint = false;
		break;
	case EMovementStyle::WALK:
		bWantsToRun = false;
		bWantsToSprint = false;
		break;
	case EMovementStyle::RUN:
		bWantsToRun = true;
		bWantsToSprint = false;
		break;
	case EMovementStyle::SPRINT:
	case EMovementStyle::EXTREME_FAST:
		bWantsToSprint = true;
		break;
	default:
		break;
	}
	OnMovementStyleChanged.Broadcast(MovementStyle);
	MovementStyleChangeReason = InMovementStyleChangeReason;
}

// Yields the walking or crouched limit whatever the gait, the same value GetMaxSpeed uses as its
// floor; running and sprinting do not raise it.
float UBaseMovementComponent::GetCurrentMaxSpeed() const
{
	return IsCrouching() ? MaxWalkSpeedCrouched : GetDirectionalSpeedMultiplier() * MaxWalkSpeed;
}

// Forces a style until the same reason releases it with DEFAULT, then restores the parked one. For
// example, a walking character overridden to CROUCH parks WALK; a request for RUN meanwhile
// replaces that, and the release makes it run.
void UBaseMovementComponent::SetMovementStyleOverride(EMovementStyle MovementStyle, EMovementStyleChangeReason Reason)
{
	if (!CanChangeMovementStyle(Reason))
	{
		return;
	}
	if (MovementStyle != EMovementStyle::DEFAULT)
	{
		if (MovementStyleOverride == EMovementStyle::DEFAULT)
		{
			PendingMovementStyle = GetMovementStyle_Implementation();
		}
		else
		{
			// The new override replaces the old one; the style saved before the first stays.
			MovementStyleOverride = EMovementStyle::DEFAULT;
		}
		// Must happen while MovementStyleOverride is still DEFAULT, otherwise
		// SetMovementStyle_Implementation would park the style instead of applying it. That is why
		// the override is stored only afterwards.
		SetMovementStyle_Implementation(MovementStyle, EMovementStyleChangeReason::NotDefined);
		MovementStyleOverride = MovementStyle;
		MovementStyleOverrideReason = Reason;
		return;
	}
	// Only the reason that set the active override can release it, so one system cannot end
	// another's.
	if (Reason != MovementStyleOverrideReason)
	{
		return;
	}
	// Cleared before the parked style is applied, for the same reason as above: an active override
	// would park it again.
	MovementStyleOverride = EMovementStyle::DEFAULT;
	MovementStyleOverrideReason = EMovementStyleChangeReason::NotDefined;
	SetMovementStyle_Implementation(PendingMovementStyle, EMovementStyleChangeReason::NotDefined);
	PendingMovementStyle = EMovementStyle::DEFAULT;
}

// ---- Path following and curve turning ----

bool UBaseMovementComponent::ShouldUseCurveTurning() const
{
	return bEnableCurveTurning && bOrientRotationToMovement && bCurveTurningActive;
}

bool UBaseMovementComponent::CanModifyRotationRate() const
{
	// Holds only while a path-following request is pending, so movement by input alone keeps the
	// minimum yaw rate.
	return bHasRequestedVelocity;
}

// Starts or refreshes a curved turn on top of the engine's request. It applies when the requested
// speed is within 1 unit of the limit or above it, or when there is no input acceleration and the
// speed is not 0. Otherwise the engine's straight request stands and curve turning is switched
// off.
void UBaseMovementComponent::RequestDirectMove(const FVector& MoveVelocity, bool bForceMaxSpeed)
{
	using namespace BaseMovementComponentPrivate;
	Super::RequestDirectMove(MoveVelocity, bForceMaxSpeed);

	// Set first because ShouldUseCurveTurning tests this flag; the last line takes it back when no
	// curve applies.
	bCurveTurningActive = true;
	const float Speed = float(MoveVelocity.Size());
	const float MaxSpeed = GetMaxSpeed();
	const bool bNoAcceleration = Acceleration.IsZero();
	if (ShouldUseCurveTurning() && (Speed > MaxSpeed - 1.f || (bNoAcceleration && Speed > 0.f)))
	{
		const FVector Forward = OwnerForward(this);
		const float Angle = AngleToForward(MoveVelocity.GetSafeNormal(), Forward);
		if (Angle > StraightAngle)
		{
			// Sharper turns on a tighter arc, between 200 and 450 units.
			const float Radius = FMath::Max(FMath::Min(500.f - 3.f * Angle, 450.f), 200.f);
			// Speed over radius is the turn rate in radians per second, and 57.3 converts it to
			// degrees. At 90 degrees the radius is 500 - 270 = 230, so a speed of 400 gives about
			// 100 degrees per second before the multiplier.
			const float Rate = Speed / Radius * 57.3f * CurveTurningMultiplier;
			// The rate only rises during a turn: as the angle shrinks the computed rate falls, and
			// following it down would widen the arc. Writing both values skips the ramp-up.
			if (Rate > CurveTurningTargetYawRate)
			{
				CurveTurningTargetYawRate = Rate;
				CurveTurningYawRate = Rate;
			}
		}
		else
		{
			// Nearly aligned, so only the target drops; UpdateCurveTurning lets the current rate
			// run down gradually.
			CurveTurningTargetYawRate = RotationRateConfig.MinYawRotationRate;
		}
		CurveTurningTargetVelocity = MoveVelocity;
		// Keep going the way the character goes; UpdateCurveTurning bends it towards the target.
		const FVector Direction = Velocity.IsZero() ? Forward : Velocity.GetSafeNormal();
		RequestedVelocity = Direction * CurveTurningTargetVelocity.Size();
		return;
	}
	bCurveTurningActive = false;
}

void UBaseMovementComponent::UpdateCurveTurning(float DeltaTime)
{
	using namespace BaseMovementComponentPrivate;
	// With the feature off, RotationRate keeps whatever was configured elsewhere.
	if (!bCanEverModifyRotationRate)
	{
		return;
	}
	const FRotationRateConfig& Config = RotationRateConfig;
	if (!CanModifyRotationRate())
	{
		RotationRate.Yaw = Config.MinYawRotationRate;
		return;
	}
	const bool bCurveTurning = ShouldUseCurveTurning();
	const FVector Forward = OwnerForward(this);
	const FVector Direction = (bCurveTurning ? CurveTurningTargetVelocity : RequestedVelocity).GetSafeNormal();
	const float Angle = AngleToForward(Direction, Forward);

	if (bCurveTurning)
	{
		CurveTurningYawRate = FMath::FInterpConstantTo(CurveTurningYawRate, CurveTurningTargetYawRate, DeltaTime, Config.YawRotationRateAcceleration);
		RotationRate.Yaw = CurveTurningYawRate;
		// Turns the facing towards the target by at most the yaw rate times the frame time: 100
		// degrees per second over 0.02 seconds is 2 degrees. The speed stays that of the target
		// velocity, and the zeroed Z below keeps the request horizontal.
		const FRotator Turned = FMath::RInterpConstantTo(Forward.Rotation(), CurveTurningTargetVelocity.Rotation(), DeltaTime, CurveTurningYawRate);
		const FVector Bent = Turned.Vector() * CurveTurningTargetVelocity.Size();
		RequestedVelocity = FVector(Bent.X, Bent.Y, 0.0);
		return;
	}
	if (FMath::Abs(Angle) <= StraightAngle)
	{
		RotationRate.Yaw = Config.MinYawRotationRate;
		return;
	}
	// Outside curve turning the rate moves towards the band's value by a limited step per frame
	// instead of jumping.
	RotationRate.Yaw = FMath::FInterpConstantTo(float(RotationRate.Yaw), GetBandYawRotationRate(Angle), DeltaTime, Config.YawRotationRateAcceleration);
}

// Picks the band by current speed, then the first entry whose angle lies below the given one.
// Entries therefore have to be sorted from the largest angle down: with 90 and 45, a turn of 60
// takes the entry for 45, but with 45 listed first a turn of 120 would take it too. A rate of 0 in
// an entry means the band's default.
float UBaseMovementComponent::GetBandYawRotationRate(float Angle) const
{
	const FRotationRateConfig& Config = RotationRateConfig;
	const double Speed = Velocity.Size();
	const TArray<FRotationRateByAngle>* Rates = &Config.YawRotationRateWalkArray;
	float Default = Config.YawRotationRateWalk;
	// The 0.1 margin keeps a character moving exactly at its running limit in the run band despite
	// rounding.
	if (Speed > double(MaxSpeedRunning) + 0.1)
	{
		Rates = &Config.YawRotationRateSprintArray;
		Default = Config.YawRotationRateSprint;
	}
	else if (Speed > double(MaxWalkSpeed) + 0.1)
	{
		Rates = &Config.YawRotationRateRunArray;
		Default = Config.YawRotationRateRun;
	}
	for (const FRotationRateByAngle& Entry : *Rates)
	{
		if (float(Entry.Angle) < Angle)
		{
			return Entry.RotationRate != 0.f ? Entry.RotationRate : Default;
		}
	}
	return Default;
}

// ---- Velocity step ----

void UBaseMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	// Velocity belongs to the animation while root motion plays, so it is left alone then.
	if (!HasValidData() || HasAnimRootMotion() || DeltaTime < BaseMovementComponentPrivate::MinTickTime)
	{
		return;
	}
	Friction = FMath::Max(0.f, Friction);
	const float MaxAccel = GetMaxAcceleration();
	float MaxSpeed = GetMaxSpeed();

	bool bZeroRequestedAcceleration = true;
	FVector RequestedAcceleration = FVector::ZeroVector;
	float RequestedSpeed = 0.0f;
	// Path following contributes its own acceleration and speed, kept apart from input
	// acceleration and capped to the same maximum.
	if (ApplyRequestedMove(DeltaTime, MaxAccel, MaxSpeed, Friction, BrakingDeceleration, RequestedAcceleration, RequestedSpeed))
	{
		RequestedAcceleration = RequestedAcceleration.GetClampedToMaxSize(MaxAccel);
		bZeroRequestedAcceleration = false;
	}

	ApplyForcedMaxAcceleration(MaxAccel);

	// No minimum analog speed: a light push moves slowly.
	MaxSpeed = FMath::Max(MaxSpeed * AnalogInputModifier, RequestedSpeed);

	const bool bZeroAcceleration = Acceleration.IsZero();
	// Braking for lack of drive needs both sources to be idle; a path request alone keeps the
	// character going.
	bHasNoAcceleration = bZeroAcceleration && bZeroRequestedAcceleration;
	const bool bVelocityOverMax = IsExceedingMaxSpeed(MaxSpeed);

	if (bHasNoAcceleration || bVelocityOverMax)
	{
		// Kept because braking may reduce the velocity to zero, and the restored velocity needs
		// the earlier direction.
		const FVector OldVelocity = Velocity;
		ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
		// Braking from above the limit stops at the limit while the input or a path keeps pushing.
		if (bVelocityOverMax && Velocity.SizeSquared() < FMath::Square(double(MaxSpeed)) &&
			(FVector::DotProduct(Acceleration, OldVelocity) > 0.0 || bHasRequestedVelocity))
		{
			Velocity = OldVelocity.GetSafeNormal() * double(MaxSpeed);
		}
	}
	else if (!bZeroAcceleration)
	{
		// Reached only with input acceleration and a speed within the limit; a move driven by a
		// path request alone keeps its direction here.
		TurnVelocityByFriction(Acceleration.GetSafeNormal(), DeltaTime, Friction);
	}

	if (bFluid)
	{
		// The Min stops a long frame from reversing the velocity. A friction of 2 over 0.1 seconds
		// leaves 80 percent.
		Velocity = Velocity * double(1.f - FMath::Min(Friction * DeltaTime, 1.f));
	}

	// A speed still above the limit after braking becomes the cap for this step, so acceleration
	// can steer it but not raise it. With a limit of 400 and 590 left after braking, the result
	// stays at or below 590.
	const double Limit = IsExceedingMaxSpeed(MaxSpeed) ? Velocity.Size() : double(MaxSpeed);
	Velocity += (Acceleration + RequestedAcceleration) * double(DeltaTime);
	Velocity = Velocity.GetClampedToMaxSize(Limit);

	if (bUseRVOAvoidance)
	{
		CalcAvoidanceVelocity(DeltaTime);
	}
}

// ---- Blend-space vector ----

void UBaseMovementComponent::UpdateBlendSpaceMoveVec()
{
	if (Velocity.Size() == 0.0)
	{
		BlendSpaceMoveVecTarget = FVector::ZeroVector;
		return;
	}
	const FVector Direction = bCalcBlendSpaceMoveVecUsingInputVector ? GetLastInputVector() : Velocity;
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FQuat RootRotation = Root ? Root->GetComponentQuat() : FQuat::Identity;
	// Expresses the direction relative to the root's rotation, so only the heading relative to the
	// facing remains.
	double Yaw = (RootRotation.Inverse() * Direction.ToOrientationQuat()).Rotator().Yaw;
	if (Yaw > 180.0)
	{
		Yaw -= 360.0;
	}
	const FVector Up = Root ? Root->GetUpVector() : FVector(0.0, 0.0, 1.0);
	const FVector Heading = FVector(1.0, 0.0, 0.0).RotateAngleAxis(Yaw, Up);
	// For a character facing yaw 90 and moving towards yaw 180 at walking speed, the relative yaw
	// is 90, the heading is (0, 1, 0) and the target becomes (0, 0.5, 0).
	BlendSpaceMoveVecTarget = Heading * GetRelativeMovementVector();
}

// ---- Movement sounds and noises ----

void UBaseMovementComponent::EnableMovementSoundAndNoise(bool bEnable)
{
	// Counts disables, so two callers that each disable must each enable again before sounds
	// return. Surplus enables stop at 0 and do not build up credit.
	MovementSoundDisableCount = bEnable ? FMath::Max(0, MovementSoundDisableCount - 1) : MovementSoundDisableCount + 1;
}

void UBaseMovementComponent::EmitMovementSoundAndNoise(EMovementNoiseType Type, float VolumeMultiplier)
{
	if (MovementSoundDisableCount > 0)
	{
		return;
	}
	const bool bOnGround = MovementMode == MOVE_Walking || MovementMode == MOVE_NavWalking;
	// A jump start is also accepted while falling, because the movement mode may already have
	// changed when it is reported.
	if (!bOnGround && !(MovementMode == MOVE_Falling && Type == EMovementNoiseType::JumpStart))
	{
		return;
	}
	PendingMovementNoiseType = Type;
	PendingMovementSoundVolume = VolumeMultiplier;
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!World || !Owner || World->IsTraceHandleValid(MovementSoundTraceHandle, false))
	{
		// One trace at a time: the one in flight answers for the newest type and volume.
		return;
	}
	const USceneComponent* Root = Owner->GetRootComponent();
	const FVector Start = Root ? Root->GetComponentLocation() : Owner->GetActorLocation();
	const FVector End = Start - FVector(0.0, 0.0, BaseMovementComponentPrivate::SoundTraceLength);
	FCollisionQueryParams Params(SCENE_QUERY_STAT(MovementSound), true, Owner);
	// Without this the hit carries no physical material, and the surface could not be told apart
	// in the callback.
	Params.bReturnPhysicalMaterial = true;
	MovementSoundTraceHandle = World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, Params,
		FCollisionResponseParams::DefaultResponseParam, &MovementSoundTraceDelegate);
}

void UBaseMovementComponent::OnMovementSoundTraceDone(const FTraceHandle& Handle, FTraceDatum& Datum)
{
	// Ignores results of any trace but the latest, and stays silent when no floor was found within
	// the trace length.
	if (Handle != MovementSoundTraceHandle || Datum.OutHits.Num() == 0)
	{
		return;
	}
	MovementSoundTraceHandle = FTraceHandle();
	const FHitResult& Hit = Datum.OutHits[0];
	const uint8 Surface = uint8(UPhysicalMaterial::DetermineSurfaceType(Hit.PhysMaterial.Get()));
	if (USoundBase* Sound = GetMovementSound(PendingMovementNoiseType, Surface))
	{
		UGameplayStatics::PlaySoundAtLocation(this, Sound, Hit.Location, FRotator::ZeroRotator, PendingMovementSoundVolume, 1.f);
	}
	// Looked up separately from the sound, so a surface without a sound can still be heard by AI
	// and the other way round.
	const float Loudness = GetMovementNoise(PendingMovementNoiseType, Surface);
	if (Loudness > 0.f)
	{
		if (AActor* Owner = GetOwner())
		{
			Owner->MakeNoise(Loudness, nullptr, Owner->GetActorLocation());
		}
	}
}

namespace BaseMovementComponentPrivate
{
// The entry of SurfaceType whose override flag (sound or noise) is set, else the defaults.
// Surface 0 is the default surface and never looks at the list.
const FMovementSoundAndNoise& FindSoundAndNoise(const FMovementSoundAndNoise& Defaults, const TArray<FMovementSoundAndNoise>& PerSurface, uint8 SurfaceType, bool bForSound)
{
	if (SurfaceType == 0)
	{
		return Defaults;
	}
	for (const FMovementSoundAndNoise& Entry : PerSurface)
	{
		if (Entry.SurfaceType == SurfaceType)
		{
			// The first entry for the surface decides. If its flag is off, the defaults apply and
			// later duplicates are not considered.
			return (bForSound ? Entry.bOverrideSound : Entry.bOverrideNoise) ? Entry : Defaults;
		}
	}
	return Defaults;
}
}

// An overriding entry replaces the defaults as a whole: a sound left null in it means silence for
// that movement, not a fall back to the default sound.
USoundBase* UBaseMovementComponent::GetMovementSound(EMovementNoiseType Type, uint8 SurfaceType) const
{
	const FMovementSoundAndNoise& Entry = BaseMovementComponentPrivate::FindSoundAndNoise(DefaultSoundAndNoise, SoundAndNoisePerSurface, SurfaceType, true);
	switch (Type)
	{
	case EMovementNoiseType::Crouch:
		return Entry.CrouchSound;
	case EMovementNoiseType::UnCrouch:
		return Entry.UnCrouchSound;
	case EMovementNoiseType::CrouchWalk:
		return Entry.CrouchWalkSound;
	case EMovementNoiseType::Walk:
		return Entry.WalkSound;
	case EMovementNoiseType::Sprint:
		return Entry.SprintSound;
	case EMovementNoiseType::JumpStart:
		return Entry.JumpStartSound;
	case EMovementNoiseType::JumpEnd:
		return Entry.JumpEndSound;
	default:
		return nullptr;
	}
}

// Uses the noise flag where GetMovementSound uses the sound flag, so a surface can override one
// and keep the default of the other. A result of 0 makes the callback report no noise.
float UBaseMovementComponent::GetMovementNoise(EMovementNoiseType Type, uint8 SurfaceType) const
{
	const FMovementSoundAndNoise& Entry = BaseMovementComponentPrivate::FindSoundAndNoise(DefaultSoundAndNoise, SoundAndNoisePerSurface, SurfaceType, false);
	switch (Type)
	{
	case EMovementNoiseType::Crouch:
		return Entry.CrouchNosie;
	case EMovementNoiseType::UnCrouch:
		return Entry.UnCrouchNosie;
	case EMovementNoiseType::CrouchWalk:
		return Entry.CrouchWalkNosie;
	case EMovementNoiseType::Walk:
		return Entry.WalkNosie;
	case EMovementNoiseType::Sprint:
		return Entry.SprintNosie;
	case EMovementNoiseType::JumpStart:
		return Entry.JumpStartNosie;
	case EMovementNoiseType::JumpEnd:
		return Entry.JumpEndNosie;
	default:
		return 0.f;
	}
}
