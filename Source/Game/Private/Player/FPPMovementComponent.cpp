/*
 * Adds sprinting with stamina and breathing sounds, sliding, dashing, curve-driven crouching and
 * jump bookkeeping to the character's movement. TickComponent runs the engine's movement first,
 * then reads the resulting velocity to end slides, dashes and slow sprints, to report starts and
 * stops of movement, and to drain or refill stamina. Crouch and UnCrouch only choose a blend
 * direction; UpdateSmoothCrouch resizes the capsule over later ticks and resumes a wanted sprint
 * once the player stands. Starting to move also launches an async ground trace, whose stored
 * normal later shapes a dash. BeginPlay must run before any of this, since it fills the stamina,
 * sorts the breaths and binds the callbacks.
 */
#include "Player/FPPMovementComponent.h"

#include "CollisionQueryParams.h"
#include "Components/AudioComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SceneComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "Player/FPPCharacter.h"
#include "Player/MyCameraComponent.h"
#include "Sound/SoundBase.h"
#include "Weapons/AimingComponent.h"
#include "Weapons/FPPWeaponComponent.h"

DEFINE_LOG_CATEGORY_STATIC(LogFPPMovement, Log, All);

namespace FPPMovementComponentPrivate
{
constexpr float DefaultWalkableFloorAngle = 45.f;
// Squared local speed above which the player counts as moving.
constexpr double MovingSpeedSquared = 4.0;
// Idle time tolerated right after standing up into a held sprint, and for how long.
constexpr float ResumedSprintIdleTime = 50.f;
constexpr float ResumedSprintGraceTime = 0.3f;
constexpr int32 CurveSearchSamples = 256;
constexpr int32 CurveSearchRefinements = 24;

// The first time in the curve's range at which it reaches Value (the closest sample when it never
// does), so a hand-over between two curves continues from the value on screen.
float FindCurveTimeForValue(const UCurveFloat* Curve, float Value)
{
	// Curve is dereferenced unchecked, so callers test it first, as TickComponent does.
	float MinTime = 0.f;
	float MaxTime = 0.f;
	Curve->GetTimeRange(MinTime, MaxTime);
	if (MaxTime <= MinTime)
	{
		return MinTime;
	}
	// Over a range of 0 to 0.512 s this samples every 0.002 s; a curve that crosses the value and
	// returns between two samples goes unnoticed.
	const float Step = (MaxTime - MinTime) / float(CurveSearchSamples);
	float BestTime = MinTime;
	float BestError = FMath::Abs(Curve->GetFloatValue(MinTime) - Value);
	float PrevTime = MinTime;
	float PrevDiff = Curve->GetFloatValue(MinTime) - Value;
	if (PrevDiff == 0.f)
	{
		return MinTime;
	}
	for (int32 Index = 1; Index <= CurveSearchSamples; ++Index)
	{
		const float Time = MinTime + Step * float(Index);
		const float Diff = Curve->GetFloatValue(Time) - Value;
		if ((PrevDiff < 0.f) != (Diff < 0.f) || Diff == 0.f)
		{
			// Crossed between the two samples: narrow it down.
			float Low = PrevTime;
			float High = Time;
			for (int32 Refine = 0; Refine < CurveSearchRefinements; ++Refine)
			{
				const float Mid = 0.5f * (Low + High);
				const float MidDiff = Curve->GetFloatValue(Mid) - Value;
				// Low stays on the side the search came from and High on the side that has reached
				// the value, so the High returned is at or past it. The caller's comparison with
				// the shown value then holds after the hand-over.
				if ((MidDiff < 0.f) == (PrevDiff < 0.f) && MidDiff != 0.f)
				{
					Low = Mid;
				}
				else
				{
					High = Mid;
				}
			}
			return High;
		}
		if (FMath::Abs(Diff) < BestError)
		{
			BestError = FMath::Abs(Diff);
			BestTime = Time;
		}
		PrevTime = Time;
		PrevDiff = Diff;
	}
	return BestTime;
}
}

UFPPMovementComponent::UFPPMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// A fatal log stops the program, so the check skips templates, which have no character as
	// owner.
	if (!IsTemplate() && !Cast<ACharacter>(GetOwner()))
	{
		UE_LOG(LogFPPMovement, Fatal, TEXT("Component %s requires actor of type %s"), *GetName(), TEXT("ACharacter"));
	}
	BreatheAudioComponent = CreateDefaultSubobject<UAudioComponent>(TEXT("BreatheAudioComponent"));
	if (BreatheAudioComponent)
	{
		// Breaths are started on demand, never by activation.
		BreatheAudioComponent->bAutoActivate = false;
	}
	PrimaryComponentTick.bCanEverTick = true;
	bAlwaysCheckFloor = true;
	MaxSpeedSprinting = 800.f;
}

// ---- Component ----

void UFPPMovementComponent::BeginPlay()
{
	Super::BeginPlay();
	// Stamina is counted in seconds of sprinting and starts full.
	SprintStamina = SprintingTime;
	// FindBreatheSoundIndex compares each level with the next one, which works only on an
	// ascending list.
	BreatheSounds.StableSort([](const FBreatheSound& A, const FBreatheSound& B) { return A.ExhastionLevel < B.ExhastionLevel; });
	FPPCharacterOwner = Cast<AFPPCharacter>(GetOwner());
	if (const AFPPCharacter* Character = FPPCharacterOwner.Get(); Character && Character->RotatingComponent)
	{
		InitialPivotLocation = Character->RotatingComponent->GetRelativeLocation();
	}
	// Bound at begin play, on this instance's own audio component: a binding made in the
	// constructor does not survive into spawned instances.
	if (BreatheAudioComponent)
	{
		BreatheAudioComponent->OnAudioFinished.AddUniqueDynamic(this, &UFPPMovementComponent::OnBreatheAudioFinished);
	}
	StandingTraceDelegate.BindUObject(this, &UFPPMovementComponent::OnStandingTraceDone);
	OnStartedMoving.AddDynamic(this, &UFPPMovementComponent::FindStandingOnPoint);
}

void UFPPMovementComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		// Keeps the timer set by ResumeSprintAfterUncrouch from firing once play has ended.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}

void UFPPMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);

	if (bSliding && Velocity.Size() < MinimumSlideMantainSpeed)
	{
		EndSlide();
	}

	UpdateSmoothCrouch(DeltaTime);

	// SprintFovTime carries its direction in its sign: positive seconds since a sprint began,
	// negative seconds since it ended. The end curve is therefore read at the negated time.
	if (bIsSprintingAffectingFov && SprintBeginFovCurve && SprintEndFovCurve)
	{
		float Value = 0.f;
		if (bSprintActive)
		{
			Value = SprintBeginFovCurve->GetFloatValue(SprintFovTime);
			if (Value < SprintFovValue)
			{
				SprintFovTime = FPPMovementComponentPrivate::FindCurveTimeForValue(SprintBeginFovCurve, SprintFovValue);
				Value = SprintBeginFovCurve->GetFloatValue(SprintFovTime);
			}
		}
		else
		{
			Value = SprintEndFovCurve->GetFloatValue(-SprintFovTime);
			// Suppose a sprint ends with the shown value at 0.5 and the end curve falls evenly
			// from 1 to 0 over 0.4 s. Its first value, 1, would make the view jump, so the time is
			// moved to -0.2, where the curve also gives 0.5. The begin curve gets the mirrored
			// treatment above.
			if (Value > SprintFovValue)
			{
				SprintFovTime = -FPPMovementComponentPrivate::FindCurveTimeForValue(SprintEndFovCurve, SprintFovValue);
				Value = SprintEndFovCurve->GetFloatValue(-SprintFovTime);
			}
		}
		SprintFovValue = Value;
		SprintFovOffset = Value * FovSprintDiff;
		if (const AFPPCharacter* Character = FPPCharacterOwner.Get(); Character && Character->Camera)
		{
			Character->Camera->SetAdditionalMovementFOV(SprintFovOffset);
		}
	}

	const USceneComponent* Root = GetOwner() ? GetOwner()->GetRootComponent() : nullptr;
	// In the root's own space X is the forward speed, which the sprint checks below need; the
	// length is the same in either space.
	const FVector LocalVelocity = Root ? Root->GetComponentQuat().UnrotateVector(Velocity) : Velocity;
	// The flag makes each event fire once per change, not once per tick. OnStartedMoving also
	// triggers FindStandingOnPoint, bound in BeginPlay.
	if (bIsMoving && LocalVelocity.SizeSquared() <= FPPMovementComponentPrivate::MovingSpeedSquared)
	{
		bIsMoving = false;
		OnStoppedMoving.Broadcast();
	}
	else if (!bIsMoving && LocalVelocity.SizeSquared() > FPPMovementComponentPrivate::MovingSpeedSquared)
	{
		bIsMoving = true;
		OnStartedMoving.Broadcast();
	}

	// The speed is read after Super::TickComponent, where the engine applies pending launches, so
	// a dash is judged by its launched velocity.
	if (bDashLaunch && LocalVelocity.Size() < DashMinSpeed)
	{
		bDashLaunch = false;
		OnDashFinished.Broadcast();
	}

	if (TimeBelowSprintSpeed > SprintMaximumIdleTime && bSprintActive)
	{
		StopSprint();
	}
	if (TimeBelowRunSpeed > SprintMaximumIdleTime && ICommonMovementInterface::Execute_GetMovementStyle(this) == EMovementStyle::RUN)
	{
		StopSprint();
	}

	const double ForwardSpeed = LocalVelocity.X;
	// One tick above the threshold resets the count, so only an unbroken slow spell ends a sprint.
	// Strafing or moving backwards counts as slow, because only forward speed is compared.
	TimeBelowSprintSpeed = ForwardSpeed > SprintMinimumForwardSpeed ? 0.f : TimeBelowSprintSpeed + DeltaTime;
	TimeBelowRunSpeed = ForwardSpeed > MaxSpeedRunning ? 0.f : TimeBelowRunSpeed + DeltaTime;

	if (!bSprintActive)
	{
		// Min drops the positive time left by a sprint, so the count down starts from zero on the
		// first tick without one.
		SprintFovTime = FMath::Min(SprintFovTime, 0.f) - DeltaTime;
		if (SprintStamina < SprintingTime)
		{
			// An empty reserve refills in SprintRecoveryTime seconds, however large it is: with a
			// SprintingTime of 6 and a recovery time of 3, a 0.1 s tick returns 0.2.
			SprintStamina += SprintingTime * DeltaTime / SprintRecoveryTime;
			if (SprintStamina > SprintingTime)
			{
				SprintStamina = SprintingTime;
				bExhausted = false;
				OnExhastionFinished.Broadcast();
			}
			if (!bBreathingStarted)
			{
				OnBreatheAudioFinished();
			}
		}
		return;
	}

	SprintStamina -= DeltaTime * SprintingTimeMultiplier;
	SprintFovTime = FMath::Max(SprintFovTime, 0.f) + DeltaTime;
	if (SprintStamina < 0.f)
	{
		// StopSprint has to come first, because it clears both the run and the sprint wish and
		// would undo the run wish set below.
		StopSprint();
		// Out of breath: the player drops to running.
		SetWantsToRun(true);
		bExhausted = true;
		if (BreatheSoundOnMaxExhastion)
		{
			bMaxExhaustionBreathPending = true;
		}
	}
	if (!bBreathingStarted)
	{
		// The breath for full exhaustion goes before the graded ones. If breathing has already
		// started, it is left pending for OnBreatheAudioFinished.
		if (bMaxExhaustionBreathPending)
		{
			bMaxExhaustionBreathPending = false;
			PlayBreath(BreatheSoundOnMaxExhastion);
		}
		else
		{
			// Exhaustion is the used share of the stamina: 1.5 left of 6 gives 0.75.
			const int32 Index = FindBreatheSoundIndex(1.f - SprintStamina / SprintingTime);
			if (Index != INDEX_NONE)
			{
				PlayBreath(BreatheSounds[Index].Sound);
			}
		}
	}
}

// ---- Breathing ----

int32 UFPPMovementComponent::FindBreatheSoundIndex(float Exhaustion) const
{
	// A level is exclusive below and inclusive above. With levels 0.2, 0.5 and 0.8, an exhaustion
	// of 0.6 picks index 1, 0.5 still picks index 0, and 0.2 or less picks none. The last entry
	// has no upper limit.
	for (int32 Index = 0; Index < BreatheSounds.Num(); ++Index)
	{
		const bool bLast = Index == BreatheSounds.Num() - 1;
		if (BreatheSounds[Index].ExhastionLevel < Exhaustion && (bLast || Exhaustion <= BreatheSounds[Index + 1].ExhastionLevel))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void UFPPMovementComponent::PlayBreath(USoundBase* Sound)
{
	if (!BreatheAudioComponent)
	{
		return;
	}
	BreatheAudioComponent->SetSound(Sound);
	BreatheAudioComponent->Play(0.f);
	bBreathingStarted = true;
}

void UFPPMovementComponent::OnBreatheAudioFinished()
{
	// Each finished sound chooses its successor from the stamina at that moment, so the breaths
	// follow exhaustion and recovery without a timer.
	if (bMaxExhaustionBreathPending)
	{
		bMaxExhaustionBreathPending = false;
		PlayBreath(BreatheSoundOnMaxExhastion);
		return;
	}
	// A SprintingTime of zero would divide by zero here, so it counts as having no fitting sound.
	const int32 Index = SprintingTime != 0.f ? FindBreatheSoundIndex(1.f - SprintStamina / SprintingTime) : INDEX_NONE;
	if (Index != INDEX_NONE)
	{
		PlayBreath(BreatheSounds[Index].Sound);
	}
}

// ---- Sprint ----

void UFPPMovementComponent::StartSprint()
{
	// A sprint refused because of a crouch leaves the wish untouched, and
	// ResumeSprintAfterUncrouch acts on it later.
	if (bSprintActive || IsCrouching())
	{
		return;
	}
	AFPPCharacter* Character = FPPCharacterOwner.Get();
	UFPPWeaponComponent* Weapons = Character ? Character->WeaponComponent.Get() : nullptr;
	if (Weapons && Weapons->IsShooting())
	{
		Weapons->StopShooting(false);
	}
	bSprintActive = true;
	// The below-speed counts also run while not sprinting; left as they were, a sprint started from
	// a walk or a run would end on its first tick.
	ResetSprintIdleCounters();
	// Aiming gives way to the sprint; StopSprint asks for it again if the weapon component still
	// wants it.
	if (UAimingComponent* Aiming = Character ? Character->AimingComponent.Get() : nullptr; Aiming && Aiming->IsAiming())
	{
		Aiming->InterruptAiming(true);
	}
	OnSprintingStateChanged.Broadcast(true);
}

void UFPPMovementComponent::StopSprint()
{
	// Listeners are told while bSprintActive is still true, whereas StartSprint sets the flag
	// before its broadcast. The rest of the method also runs without a sprint, which TickComponent
	// uses to end a slow run.
	if (bSprintActive)
	{
		OnSprintingStateChanged.Broadcast(false);
	}
	// Takes back the raised limit that ResumeSprintAfterUncrouch may have set, so it does not
	// carry over to the next sprint.
	SprintMaximumIdleTime = DefaultSprintIdleTime;
	bSprintActive = false;
	SetWantsToRun(false);
	SetWantsToSprint(false);
	ResumeAimingIfWanted();
}

void UFPPMovementComponent::ResumeAimingIfWanted() const
{
	const AFPPCharacter* Character = FPPCharacterOwner.Get();
	if (UFPPWeaponComponent* Weapons = Character ? Character->WeaponComponent.Get() : nullptr; Weapons && Weapons->StillWantsToAim())
	{
		Weapons->RequestAiming();
	}
}

float UFPPMovementComponent::GetMaxAcceleration() const
{
	const float Base = Super::GetMaxAcceleration();
	// The multiplier applies only from running speed upwards; below that a sprint accelerates like
	// any other movement.
	return bSprintActive && Velocity.Size() >= MaxSpeedRunning ? Base * SprintingAccelerationMultiplier : Base;
}

void UFPPMovementComponent::ResumeSprintAfterUncrouch()
{
	if (!GetWantsToSprint())
	{
		return;
	}
	// A player rising from a crouch is still slow. The limit of 50 s keeps the idle checks from
	// ending the sprint during the 0.3 s grace period, after which the timer calls
	// RestoreSprintIdleTime.
	SprintMaximumIdleTime = FPPMovementComponentPrivate::ResumedSprintIdleTime;
	StartSprint();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(SprintIdleTimerHandle, this, &UFPPMovementComponent::RestoreSprintIdleTime, FPPMovementComponentPrivate::ResumedSprintGraceTime, false);
	}
}

// ---- Sliding ----

void UFPPMovementComponent::TryStartSlide()
{
	if (Velocity.Size() >= MinimumSlideStartSpeed)
	{
		bSliding = true;
		// The floor angle decides which slopes count as walkable, so a slide runs under its own
		// limit until EndSlide.
		SetWalkableFloorAngle(SlidingFloorAngle);
	}
}

void UFPPMovementComponent::EndSlide()
{
	bSliding = false;
	// The angle returns to the fixed 45 degrees, not to a value saved when the slide began.
	SetWalkableFloorAngle(FPPMovementComponentPrivate::DefaultWalkableFloorAngle);
	// If the player is still crouched, StartSprint refuses and the wish waits for the end of the
	// uncrouch blend.
	if (GetWantsToSprint())
	{
		StartSprint();
	}
}

void UFPPMovementComponent::CalcVelocity(float DeltaTime, float Friction, bool bFluid, float BrakingDeceleration)
{
	if (bSliding)
	{
		// Only the arguments are scaled, so the component's own friction and braking settings need
		// no restoring after a slide.
		Super::CalcVelocity(DeltaTime, Friction * SlidingFrictionMultiplier, bFluid, BrakingDeceleration * SlidingBrakingMultiplier);
		return;
	}
	Super::CalcVelocity(DeltaTime, Friction, bFluid, BrakingDeceleration);
}

// ---- Speeds ----

float UFPPMovementComponent::GetMaxSpeedUnmodified_Implementation() const
{
	switch (MovementMode)
	{
	case MOVE_Walking:
		// Sliding is tested before crouching, because a slide in a crouched state would otherwise
		// be capped at the crouched speed.
		if (bSliding)
		{
			return MaxSpeedSprinting;
		}
		if (IsCrouching())
		{
			return MaxWalkSpeedCrouched;
		}
		if (bSprintActive)
		{
			return MaxSpeedSprinting;
		}
		return ShouldBeRunning() ? MaxSpeedRunning : MaxWalkSpeed;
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

FVector UFPPMovementComponent::GetRelativeMovementVector() const
{
	// The divisor is the limit for sprinting, crouching or walking: a speed of 300 against 600
	// gives 0.5 in both X and Y. Running has no limit of its own here, so the ratio can exceed 1.
	const float Limit = bSprintActive ? MaxSpeedSprinting : (IsCrouching() ? MaxWalkSpeedCrouched : MaxWalkSpeed);
	if (Limit <= 0.f)
	{
		return FVector::ZeroVector;
	}
	const double Ratio = Velocity.Size() / double(Limit);
	return FVector(Ratio, Ratio, 0.0);
}

// ---- Sounds ----

void UFPPMovementComponent::EmitMovementSoundAndNoise(EMovementNoiseType Type, float VolumeMultiplier)
{
	// Crouch and UnCrouch set their blend flag before emitting, so their own sounds are covered by
	// this test too.
	if ((bCrouchBlending || bUncrouchBlending) && !bCanEverCrouch)
	{
		return;
	}
	Super::EmitMovementSoundAndNoise(Type, VolumeMultiplier);
}

void UFPPMovementComponent::OnMovementSoundTraceDone(const FTraceHandle& Handle, FTraceDatum& Datum)
{
	Super::OnMovementSoundTraceDone(Handle, Datum);
}

// ---- Jump and landing ----

float UFPPMovementComponent::GetCurrentJumpHeight() const
{
	// Height follows from speed squared over twice the gravity: a Velocity.Z of 420 under -980
	// gives 176400 / 1960 = 90 units. On the way up this is the rise still to come, not the height
	// already gained. Near-zero gravity returns 0 to avoid the division.
	const float Gravity = GetGravityZ();
	if (FMath::Abs(Gravity) <= 0.0001f)
	{
		return 0.f;
	}
	return float(FMath::Square(Velocity.Z) / (-2.0 * Gravity));
}

bool UFPPMovementComponent::DoJump(bool bReplayingMoves)
{
	if (!Super::DoJump(bReplayingMoves))
	{
		return false;
	}
	// Separates a jump from a fall off a ledge, so that only a jump gets the landing steps in
	// OnMovementModeChanged.
	bJumping = true;
	JumpStartTime = GetWorld() ? float(GetWorld()->GetTimeSeconds()) : 0.f;
	const AFPPCharacter* Character = FPPCharacterOwner.Get();
	const UAimingComponent* Aiming = Character ? Character->AimingComponent.Get() : nullptr;
	if (Aiming && Aiming->IsInAnyAimingState() && Character->WeaponComponent)
	{
		Character->WeaponComponent->StopAiming();
	}
	EmitMovementSoundAndNoise(EMovementNoiseType::JumpStart, 1.f);
	return true;
}

void UFPPMovementComponent::OnMovementModeChanged(EMovementMode PreviousMovementMode, uint8 PreviousCustomMode)
{
	Super::OnMovementModeChanged(PreviousMovementMode, PreviousCustomMode);
	if (MovementMode == MOVE_Falling && PreviousMovementMode != MOVE_Falling)
	{
		FallStartTime = GetWorld() ? float(GetWorld()->GetTimeSeconds()) : 0.f;
	}
	// Leaving the fall for any other mode, swimming included, ends the jump. Aiming stopped by
	// DoJump is requested again here if still wanted.
	if (MovementMode != MOVE_Falling && PreviousMovementMode == MOVE_Falling && bJumping)
	{
		bJumping = false;
		LandTime = GetWorld() ? float(GetWorld()->GetTimeSeconds()) : 0.f;
		ResumeAimingIfWanted();
		EmitMovementSoundAndNoise(EMovementNoiseType::JumpEnd, 1.f);
	}
	// Broadcast last, so listeners find the fall and landing times already updated.
	OnMovementModeChange.Broadcast(PreviousMovementMode, MovementMode);
}

// ---- Standing surface and dash ----

void UFPPMovementComponent::FindStandingOnPoint()
{
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	if (!World || !Root)
	{
		return;
	}
	// The trace is asynchronous: its result reaches OnStandingTraceDone later, so StandingHit must
	// not be expected to be fresh right after this call.
	const FVector Start = Root->GetComponentLocation();
	const FVector End = Start - FVector(0.0, 0.0, StandingTraceLength);
	FCollisionQueryParams Params(SCENE_QUERY_STAT(StandingOnPoint), true, Owner);
	Params.bReturnPhysicalMaterial = true;
	World->AsyncLineTraceByChannel(EAsyncTraceType::Single, Start, End, ECC_Visibility, Params, FCollisionResponseParams::DefaultResponseParam, &StandingTraceDelegate);
}

void UFPPMovementComponent::OnStandingTraceDone(const FTraceHandle& /*Handle*/, FTraceDatum& Datum)
{
	// A trace without a hit keeps the previous one, and DashAlongGround uses whichever normal was
	// stored last.
	if (Datum.OutHits.Num() > 0)
	{
		StandingHit = Datum.OutHits[0];
	}
}

void UFPPMovementComponent::DashAlongGround(float Strength, float MinSpeed)
{
	// Both values are set before the launch, because HandlePendingLaunch reads the flag to decide
	// whether the character leaves the ground.
	DashMinSpeed = MinSpeed;
	bDashLaunch = true;
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector Forward = Root ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
	// Without a standing hit the normal is zero: a plain forward launch.
	const FVector Normal = StandingHit.Normal;
	if (CharacterOwner)
	{
		// Removing the part along the normal turns the launch parallel to the surface. For a
		// forward of (1, 0, 0) and a normal of (0.6, 0, 0.8) the result is (0.64, 0, -0.48). Its
		// length is 0.8, so a Strength of 1000 launches at 800. Both flags replace the present
		// velocity instead of adding to it.
		CharacterOwner->LaunchCharacter((Forward - Normal * FVector::DotProduct(Normal, Forward)) * double(Strength), true, true);
	}
}

bool UFPPMovementComponent::HandlePendingLaunch()
{
	if (PendingLaunchVelocity.IsZero() || !HasValidData())
	{
		return false;
	}
	Velocity = PendingLaunchVelocity;
	// A dash stays on the ground.
	if (!bDashLaunch)
	{
		SetMovementMode(MOVE_Falling);
	}
	// Clearing the request makes the launch apply once; the forced floor check then looks for
	// ground afresh at the new velocity.
	PendingLaunchVelocity = FVector::ZeroVector;
	bForceNextFloorCheck = true;
	return true;
}

// ---- Crouch ----

float UFPPMovementComponent::GetDefaultHalfHeight() const
{
	// The standing height comes from the class defaults, because the live capsule shrinks during a
	// crouch and could not tell how tall to grow back.
	const ACharacter* DefaultCharacter = CharacterOwner ? GetDefault<ACharacter>(CharacterOwner->GetClass()) : nullptr;
	const UCapsuleComponent* DefaultCapsule = DefaultCharacter ? DefaultCharacter->GetCapsuleComponent() : nullptr;
	if (DefaultCapsule)
	{
		return DefaultCapsule->GetUnscaledCapsuleHalfHeight();
	}
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	return Capsule ? Capsule->GetUnscaledCapsuleHalfHeight() : 0.f;
}

float UFPPMovementComponent::GetCrouchedBlendHalfHeight() const
{
	const UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	const float Radius = Capsule ? Capsule->GetUnscaledCapsuleRadius() : 0.f;
	// A capsule's half height cannot be less than its radius: radius 34 with a crouched half
	// height of 30 gives 34.
	return FMath::Max3(0.f, Radius, CrouchedHalfHeight);
}

FVector UFPPMovementComponent::GetCrouchedPivotLocation() const
{
	// X and Y are halves of the standing offset, while Z is taken from the setting as it is, not
	// added to the standing Z.
	return FVector(0.5 * InitialPivotLocation.X, 0.5 * InitialPivotLocation.Y, CrouchedRotatingComponentRelativeDifference);
}

void UFPPMovementComponent::SetPivotLocation(const FVector& Location) const
{
	const AFPPCharacter* Character = FPPCharacterOwner.Get();
	if (USceneComponent* Pivot = Character ? Character->RotatingComponent.Get() : nullptr)
	{
		Pivot->SetRelativeLocationAndRotation(Location, Pivot->GetRelativeRotation().GetNormalized());
	}
}

// Checks and records the crouch and picks the blend direction, but leaves the capsule's size to
// UpdateSmoothCrouch. bClientSimulation skips the permission and room checks and leaves
// bIsCrouched as it was.
void UFPPMovementComponent::Crouch(bool bClientSimulation)
{
	UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	if (!HasValidData() || !Capsule)
	{
		return;
	}
	if (!bClientSimulation && !CanCrouchInCurrentState())
	{
		return;
	}
	// Already at crouched height, so the state is recorded and no blend or sound is started.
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
	const float ClampedCrouchedHalfHeight = FMath::Max3(0.f, OldUnscaledRadius, CrouchedHalfHeight);
	if (!bClientSimulation)
	{
		// A "crouch" to a taller capsule needs the room for it; the capsule itself keeps its size.
		if (ClampedCrouchedHalfHeight > OldUnscaledHalfHeight && IsCrouchEncroached(ClampedCrouchedHalfHeight))
		{
			return;
		}
		CharacterOwner->bIsCrouched = true;
	}
	bForceNextFloorCheck = true;

	// With a curve the height changes over several ticks, so the callback is given no one-step
	// adjustment.
	if (CrouchCurve)
	{
		CharacterOwner->OnStartCrouch(0.f, 0.f);
	}
	else
	{
		const float HalfHeightAdjust = GetDefaultHalfHeight() - ClampedCrouchedHalfHeight;
		CharacterOwner->OnStartCrouch(HalfHeightAdjust, HalfHeightAdjust * ComponentScale);
	}

	if (CharacterOwner->bIsCrouched)
	{
		// The two flags exclude each other and CrouchProgress is kept, so reversing halfway
		// continues from the height reached.
		bCrouchBlending = true;
		bUncrouchBlending = false;
		EmitMovementSoundAndNoise(EMovementNoiseType::Crouch, 1.f);
	}
}

void UFPPMovementComponent::UnCrouch(bool bClientSimulation)
{
	UCapsuleComponent* Capsule = CharacterOwner ? CharacterOwner->GetCapsuleComponent() : nullptr;
	if (!HasValidData() || !Capsule)
	{
		return;
	}
	const float DefaultHalfHeight = GetDefaultHalfHeight();
	if (Capsule->GetUnscaledCapsuleHalfHeight() == DefaultHalfHeight)
	{
		// Still full height (a crouch blend that has not shrunk it yet): nothing to test.
		if (!bClientSimulation)
		{
			CharacterOwner->bIsCrouched = false;
		}
		CharacterOwner->OnEndCrouch(0.f, 0.f);
	}
	else
	{
		const float ComponentScale = Capsule->GetShapeScale();
		const float HalfHeightAdjust = DefaultHalfHeight - Capsule->GetUnscaledCapsuleHalfHeight();
		const float ScaledHalfHeightAdjust = HalfHeightAdjust * ComponentScale;
		if (!bClientSimulation)
		{
			// The engine's room test; the capsule is grown by the smooth crouch, never moved here.
			FVector StandingLocation;
			// Without headroom the call ends with the crouched state unchanged, and standing up
			// has to be requested again.
			if (!FindRoomToStandUp(ScaledHalfHeightAdjust, StandingLocation))
			{
				return;
			}
			CharacterOwner->bIsCrouched = false;
		}
		if (CrouchCurve)
		{
			CharacterOwner->OnEndCrouch(0.f, 0.f);
		}
		else
		{
			CharacterOwner->OnEndCrouch(HalfHeightAdjust, ScaledHalfHeightAdjust);
		}
	}

	if (!CharacterOwner->bIsCrouched)
	{
		bCrouchBlending = false;
		bUncrouchBlending = true;
		EmitMovementSoundAndNoise(EMovementNoiseType::UnCrouch, 1.f);
	}
}

void UFPPMovementComponent::UpdateSmoothCrouch(float DeltaTime)
{
	if (!CrouchCurve || !CharacterOwner || !CharacterOwner->GetCapsuleComponent())
	{
		return;
	}
	UCapsuleComponent* Capsule = CharacterOwner->GetCapsuleComponent();
	// CrouchProgress runs from 1 at full height down to 0 when crouched. With a CrouchTime of 0.25
	// and ticks of 0.05 s each step is 0.2, so a full crouch takes about five ticks.
	if (bCrouchBlending)
	{
		// A blend time that is not positive completes the blend in this step.
		CrouchProgress = CrouchTime > 0.f ? CrouchProgress - DeltaTime / CrouchTime : 0.f;
		ApplyCrouchBlend();
		if (CrouchProgress <= 0.f)
		{
			bCrouchBlending = false;
			// The end size and pivot are set outright, since progress can pass 0 within a tick and
			// the curve need not end exactly at the crouched value.
			Capsule->SetCapsuleSize(Capsule->GetUnscaledCapsuleRadius(), GetCrouchedBlendHalfHeight(), true);
			SetPivotLocation(GetCrouchedPivotLocation());
			CharacterOwner->bIsCrouched = true;
		}
	}
	else if (bUncrouchBlending)
	{
		CrouchProgress = CrouchTime > 0.f ? CrouchProgress + DeltaTime / CrouchTime : 1.f;
		ApplyCrouchBlend();
		if (CrouchProgress >= 1.f)
		{
			bUncrouchBlending = false;
			Capsule->SetCapsuleSize(Capsule->GetUnscaledCapsuleRadius(), GetDefaultHalfHeight(), true);
			SetPivotLocation(InitialPivotLocation);
			CharacterOwner->bIsCrouched = false;
			// Has to follow the clearing of bIsCrouched, because StartSprint refuses while
			// IsCrouching is true.
			ResumeSprintAfterUncrouch();
		}
	}
}

// Relies on UpdateSmoothCrouch having checked the curve, the owner and the capsule. A curve value
// of 0 means crouched and 1 standing: between half heights of 44 and 88, a value of 0.5 gives 66.
void UFPPMovementComponent::ApplyCrouchBlend()
{
	UCapsuleComponent* Capsule = CharacterOwner->GetCapsuleComponent();
	const float Blend = CrouchCurve->GetFloatValue(CrouchProgress);
	const float Crouched = GetCrouchedBlendHalfHeight();
	Capsule->SetCapsuleSize(Capsule->GetUnscaledCapsuleRadius(), Crouched + (GetDefaultHalfHeight() - Crouched) * Blend, true);
	const FVector CrouchedPivot = GetCrouchedPivotLocation();
	// Only Z follows the curve. X and Y take their crouched values from the first step and return
	// to the standing ones when the uncrouch blend completes.
	SetPivotLocation(FVector(CrouchedPivot.X, CrouchedPivot.Y, CrouchedPivot.Z + (InitialPivotLocation.Z - CrouchedPivot.Z) * Blend));
}
