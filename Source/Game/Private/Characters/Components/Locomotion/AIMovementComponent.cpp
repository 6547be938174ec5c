/*
 * Steers AI pawns by layering turn montages, stop animations and avoidance corrections over the
 * base movement. The tick first settles the look-ahead and picks a turn, then runs the base tick.
 * CurrentTurnIndex is the shared switch: while it is not -1, curve turning and rotation-rate
 * changes are refused. A turn ends through SetTurnAnimation(-1) or through the montage's end
 * callback, and both empty the turn list so that the next turn picks a fresh one. Stopping passes
 * from bWalkStopRequest to bStoppingStarted, which clears once the velocity is zero.
 */
#include "Characters/Components/Locomotion/AIMovementComponent.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequence.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Enemies/FriendlyAICharacter.h"
#include "TimerManager.h"

namespace AIMovementComponentPrivate
{
// The look ahead of moderate turns: how far and for how long.
constexpr double LookAheadDistance = 1000.0;
constexpr float LookAheadTime = 0.1f;
// Delay of avoidance coming back when the setting is not positive.
constexpr float FallbackAvoidanceDelay = 3.f;
// Stop animations: the tolerance on the blend-space axes and the side band.
constexpr float StopSideTolerance = 0.2f;
constexpr float StopCrossFactor = 0.355f;

FVector OwnerForward(const UActorComponent* Component)
{
	const AActor* Owner = Component->GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	return Root ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
}

FVector SafeUnit(const FVector& Vector)
{
	// Vectors shorter than 0.0001 become zero, which keeps the unsafe normalisation from dividing
	// by nothing.
	return Vector.SizeSquared() < 1e-8 ? FVector::ZeroVector : Vector.GetUnsafeNormal();
}

bool RotatorsWithin(const FRotator& A, const FRotator& B, float Tolerance)
{
	// Normalising each difference handles the wrap: yaws of 179 and -179 count as 2 degrees apart,
	// not 358.
	return FMath::Abs(FRotator::NormalizeAxis(A.Pitch - B.Pitch)) <= Tolerance && FMath::Abs(FRotator::NormalizeAxis(A.Yaw - B.Yaw)) <= Tolerance
		&& FMath::Abs(FRotator::NormalizeAxis(A.Roll - B.Roll)) <= Tolerance;
}
}

UAIMovementComponent::UAIMovementComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine would not call InitializeComponent, and the cached mesh and AI
	// component would stay empty.
	bWantsInitializeComponent = true;
	bUseRVOPostProcess = true;
	BrakingFrictionFactor = 0.f;
	AvoidanceConsiderationRadius = 100.f;
	DefaultLandMovementMode = MOVE_NavWalking;
	bSavedUseRVOAvoidance = bUseRVOAvoidance;
}

// ---- Start-up ----

void UAIMovementComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	if (const ABaseCharacter* Character = Cast<ABaseCharacter>(Owner))
	{
		CachedMesh = Character->GetCharacterMesh();
	}
	else
	{
		CachedMesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	}
	CachedAIComponent = Owner ? Owner->FindComponentByClass<UAIComponent>() : nullptr;
	// Taken again because the constructor ran before the instance's own property values were
	// loaded. Later code switches bUseRVOAvoidance off for a while and relies on this copy to know
	// whether it may come back.
	bSavedUseRVOAvoidance = bUseRVOAvoidance;
}

void UAIMovementComponent::BeginPlay()
{
	Super::BeginPlay();
	CachedAICharacter = Cast<AAICharacter>(GetOwner());
	LookAtResetTimer = 0.f;
	// Running before walking, each a uniform draw round its own value.
	if (bSetRandomMaxRunningSpeed)
	{
		// With a speed of 400 and the default spread of 25 the draw lies between 375 and 425. It
		// overwrites the property, so the configured centre value is gone afterwards.
		MaxSpeedRunning = FMath::FRandRange(MaxSpeedRunning - RunningSpeedDifferentiation, MaxSpeedRunning + RunningSpeedDifferentiation);
	}
	if (bSetRandomMaxWalkingSpeed)
	{
		MaxWalkSpeed = FMath::FRandRange(MaxWalkSpeed - WalkingSpeedDifferentiation, MaxWalkSpeed + WalkingSpeedDifferentiation);
	}
}

// ---- Tick ----

void UAIMovementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// The countdown runs before the turn step, so a look-ahead requested later in this same tick
	// gets its full time instead of being shortened at once.
	if (LookAtResetTimer > 0.f)
	{
		LookAtResetTimer -= DeltaTime;
		if (LookAtResetTimer <= 0.f)
		{
			LookAtResetTimer = 0.f;
			ResetLookAtDestination();
		}
	}
	// The turn is picked before the base tick, so this frame's movement already sees the new
	// CurrentTurnIndex. A pawn whose main look-at component is busy with a target skips the turn
	// step.
	if (bTurnUsingRootMotion && !bWantsToCrouch && bOrientRotationToMovement && AllowsAnimationTurningHere())
	{
		const ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(GetOwner());
		if (!LookAt || !LookAt->IsLookingAtSomething())
		{
			UpdateTurnAnimations(DeltaTime);
		}
	}
	if (bUseTickOptimization)
	{
		UpdateTickOptimization(DeltaTime);
	}
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (Velocity.IsZero())
	{
		bStoppingStarted = false;
	}
}

void UAIMovementComponent::UpdateTickOptimization(float DeltaTime)
{
	const AActor* Owner = GetOwner();
	const FRotator OwnerRotation = Owner ? Owner->GetActorRotation() : FRotator::ZeroRotator;
	if (!bTickSlowed && !bTickWakeRequested)
	{
		const bool bAimOffset = CachedAICharacter && CachedAICharacter->ShouldUseAimOffset();
		// The tiny tolerance makes practically any rotation count as activity. Storing the new
		// rotation here lets a pawn that has stopped turning pass this test on a later check.
		if (bAimOffset || !AIMovementComponentPrivate::RotatorsWithin(OwnerRotation, LastOwnerRotation, 0.000001f))
		{
			bTickWakeRequested = true;
			LastOwnerRotation = OwnerRotation;
			return;
		}
		if (Velocity.Size() == 0.0)
		{
			SetComponentTickInterval(OptimizeComponentTickInterval);
			bTickSlowed = true;
			bTickWakeRequested = false;
			return;
		}
	}
	// The timer runs down only while a wake is pending. When it is out, a slowed pawn goes back to
	// full rate but keeps the wake request, so the timer must run out once more before the idle
	// test above is reached again. That second run keeps a pawn from dropping back to the slow
	// tick right after waking.
	if (TickOptimizationTimer > 0.f)
	{
		if (bTickWakeRequested)
		{
			TickOptimizationTimer -= DeltaTime;
		}
	}
	else if (bTickWakeRequested)
	{
		TickOptimizationTimer = OptimizeComponentTickInterval;
		if (bTickSlowed)
		{
			SetComponentTickInterval(0.f);
			bTickSlowed = false;
		}
		else
		{
			bTickWakeRequested = false;
		}
	}
}

void UAIMovementComponent::SetComponentTickEnabled(bool bEnabled)
{
	Super::SetComponentTickEnabled(bEnabled);
	// A disabled tick can no longer count the timer down, so the look-ahead is ended now;
	// otherwise the pawn would keep looking at the old point.
	if (!bEnabled && LookAtResetTimer > 0.f)
	{
		LookAtResetTimer = 0.f;
		ResetLookAtDestination();
	}
}

// ---- Speeds ----

bool UAIMovementComponent::IsAIStateAggressive() const
{
	const APawn* Pawn = GetPawnOwner();
	const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	return Controller && Controller->AIStateComponent && Controller->AIStateComponent->IsState(EAIState::AGGRESIVE);
}

float UAIMovementComponent::GetDirectionalSpeedMultiplier() const
{
	float Aggressive = 1.f;
	// The multiplier is compared first, so pawns with the neutral value of 1 skip the controller
	// and state lookup.
	if (AggressiveSpeedMultiplier != 1.f && IsAIStateAggressive())
	{
		// The full factor along the world X axis, none beyond about 37 degrees off it.
		const double Cosine = Velocity.GetSafeNormal().X;
		// Maps cosines from 0.8 to 1 onto weights from 0 to 1. A cosine of 0.9 gives 0.5, so an
		// AggressiveSpeedMultiplier of 1.5 contributes a factor of 1.25.
		const float Weight = FMath::Clamp(float((Cosine - 0.8) * 5.0), 0.f, 1.f);
		Aggressive = 1.f + Weight * (AggressiveSpeedMultiplier - 1.f);
	}
	// The base's factor is the directional one times the weapon speed modifier.
	return Aggressive * FMath::Min(SmoothMovementSpeedMultiplier, SpeedMultiplier) * Super::GetDirectionalSpeedMultiplier();
}

// ---- Walk stop ----

void UAIMovementComponent::ActualStopWalking(bool bWithRightLeg)
{
	// One flag takes over from the other in the same call. ApplyVelocityBraking checks both, so
	// the base braking does not slip in between the request and the animation.
	bWalkStopRequest = false;
	bStoppingStarted = true;
	bStopWithRightLeg = bWithRightLeg;
}

void UAIMovementComponent::ApplyVelocityBraking(float DeltaTime, float Friction, float BrakingDeceleration)
{
	const FVector OldVelocity = Velocity;
	const double OldSpeed = OldVelocity.Size();
	const float GaitSpeed = GetMaxSpeedUnmodified_Implementation();
	// How far the modifiers scale the gait speed. A gait speed of zero gives 0 instead of a
	// division by zero.
	const float Ratio = GaitSpeed > 0.f ? GetMaxSpeed() / GaitSpeed : 0.f;
	if (!bWalkStopRequest && !bStoppingStarted)
	{
		Super::ApplyVelocityBraking(DeltaTime, Friction, BrakingDeceleration);
	}
	const double NewSpeed = Velocity.Size();
	if (NewSpeed < OldSpeed)
	{
		CurrentStopAnimation = ChooseStopAnimation(Ratio);
	}
	// Only a pawn that was at 90 percent of its maximum or more, is not above both walking speeds
	// and really lost speed goes on. With a maximum of 200 and walking speeds of 200, braking from
	// 200 to 180 passes: the speed returns to 200 if a stop animation was found and drops to 100
	// if not. At 100 the next call leaves here, so the halving does not repeat. While a request is
	// pending the base did not brake, so the speeds are equal and the call also ends here.
	if (bStoppingStarted || OldSpeed < 0.9 * GetCurrentMaxSpeed() || (NewSpeed > MaxWalkSpeed && NewSpeed > MaxWalkSpeedCrouched) || NewSpeed >= OldSpeed)
	{
		return;
	}
	if (CurrentStopAnimation)
	{
		// The stop animation brakes instead: hold the speed until it takes over.
		Velocity = OldVelocity;
		bWalkStopRequest = true;
	}
	else
	{
		Velocity = 0.5 * OldVelocity;
	}
}

// Finds the movement side by comparing the blend-space vector with points at half the speed ratio
// on each axis. With a Ratio of 1, (0.45, 0.1) is forward, because X is within 0.2 of 0.5 and Y is
// below 0.355. A vector of (1, 0) matches no side and gives null, which makes the caller halve the
// speed instead of holding it.
UAnimSequence* UAIMovementComponent::ChooseStopAnimation(float Ratio)
{
	using namespace AIMovementComponentPrivate;
	if (!bUseStopAnimations)
	{
		return nullptr;
	}
	StopAnimationPlayRate = Ratio;
	const FVector BlendSpace = GetBlendSpaceMoveVec();
	const float X = float(BlendSpace.X);
	const float Y = float(BlendSpace.Y);
	const float Half = 0.5f * Ratio;
	const float Cross = StopCrossFactor * Ratio;
	const FStopMovementAnimSet* Side = nullptr;
	if (FMath::Abs(X - Half) < StopSideTolerance)
	{
		// Once X fits this side, too much sideways movement ends the search without an animation;
		// it does not go on to right or left.
		Side = FMath::Abs(Y) >= Cross ? nullptr : &WalkStopAnimations.Forward;
	}
	else if (FMath::Abs(X + Half) < StopSideTolerance)
	{
		Side = FMath::Abs(Y) >= Cross ? nullptr : &WalkStopAnimations.Backward;
	}
	else if (FMath::Abs(X) < Cross)
	{
		if (FMath::Abs(Y - Half) < StopSideTolerance)
		{
			Side = &WalkStopAnimations.Right;
		}
		else if (FMath::Abs(Y + Half) < StopSideTolerance)
		{
			Side = &WalkStopAnimations.Left;
		}
	}
	// Only an ally knows its posture; any other owner has no stop animation.
	const AFriendlyAICharacter* Friendly = Cast<AFriendlyAICharacter>(GetOwner());
	if (!Side || !Friendly)
	{
		return nullptr;
	}
	if (Friendly->bIsCrouched)
	{
		return bStopWithRightLeg ? Side->WeaponCrouchWithRightFoot : Side->WeaponCrouchWithLeftFoot;
	}
	switch (Friendly->FriendlyAIState)
	{
	case EFriendlyAIState::RELAXED_NO_WEAPON:
		return bStopWithRightLeg ? Side->NoWeaponWithRightFoot : Side->NoWeaponWithLeftFoot;
	case EFriendlyAIState::RELAXED_WITH_WEAPON:
		return bStopWithRightLeg ? Side->WeaponRelaxedWithRightFoot : Side->WeaponRelaxedWithLeftFoot;
	case EFriendlyAIState::FIGHTER:
		return bStopWithRightLeg ? Side->WeaponWithRightFoot : Side->WeaponWithLeftFoot;
	}
	return nullptr;
}

// ---- Walking gate, orientation and avoidance ----

bool UAIMovementComponent::CanRunWalkingStep(float DeltaTime)
{
	// A pawn without a controller takes no walking step unless bRunPhysicsWithNoController allows
	// it.
	if (!HasValidData() || (!CharacterOwner->GetController() && !bRunPhysicsWithNoController))
	{
		return false;
	}
	if (!bOrientRotationToMovement || !bMustBeRotatedToMovement)
	{
		return true;
	}
	const USceneComponent* Root = GetOwner()->GetRootComponent();
	const FRotator Current = Root ? Root->GetComponentRotation() : FRotator::ZeroRotator;
	// The base may change this value through the reference, so the gate passes a local of its own.
	FRotator DeltaRotation = GetDeltaRotation(DeltaTime);
	const FRotator Desired = ComputeOrientToMovementRotation(Current, DeltaTime, DeltaRotation);
	DesiredRotationDeltaYaw = float(Desired.Yaw - Current.Yaw);
	// The gate opens when pitch, yaw and roll are each within one degree of the desired rotation.
	return AIMovementComponentPrivate::RotatorsWithin(Current, Desired, 1.f);
}

void UAIMovementComponent::PhysWalking(float DeltaTime, int32 Iterations)
{
	// A closed gate drops the base step for this call, and the skipped time is not made up later.
	if (CanRunWalkingStep(DeltaTime))
	{
		Super::PhysWalking(DeltaTime, Iterations);
	}
}

void UAIMovementComponent::PhysNavWalking(float DeltaTime, int32 Iterations)
{
	if (CanRunWalkingStep(DeltaTime))
	{
		Super::PhysNavWalking(DeltaTime, Iterations);
	}
}

FRotator UAIMovementComponent::ComputeOrientToMovementRotation(const FRotator& CurrentRotation, float DeltaTime, FRotator& DeltaRotation) const
{
	// Facing follows the actual velocity, including what avoidance did to it. Below a speed of
	// 0.01 the direction would be meaningless, so the base decides. CanRunWalkingStep uses this
	// same result, so its gate waits for the same direction.
	if (bUseRVOAvoidance && bOrientRotationToVelocityWhileAvoidanceIsTurnedOn && Velocity.SizeSquared() > 0.0001)
	{
		return Velocity.GetSafeNormal().Rotation();
	}
	return Super::ComputeOrientToMovementRotation(CurrentRotation, DeltaTime, DeltaRotation);
}

void UAIMovementComponent::PostProcessAvoidanceVelocity(FVector& NewVelocity)
{
	// During a curve turn the avoidance result passes through unchanged, without even the speed
	// limit below.
	if (bCurveTurningActive)
	{
		return;
	}
	NewVelocity = NewVelocity.GetClampedToMaxSize(GetMaxSpeed());
	// Rescaling applies only when avoidance really changed the velocity and its lock has run out.
	// With a running speed of 400 and a factor of 0.5 the corrected velocity is 200 long.
	if (!NewVelocity.Equals(Velocity, 0.0001) && AvoidanceLockTimer <= 0.f && AvoidanceVectorLengthFactor < 1.f)
	{
		NewVelocity = NewVelocity.GetSafeNormal() * MaxSpeedRunning * AvoidanceVectorLengthFactor;
	}
	// The limit is the cosine of one degree. If either velocity is zero the dot product is 0, so
	// starting or stopping here also requests the snap.
	if (bCalcBlendSpaceMoveVec && FVector::DotProduct(NewVelocity.GetSafeNormal(), Velocity.GetSafeNormal()) < 0.9998477)
	{
		bSnapBlendSpaceMoveVec = true;
	}
}

void UAIMovementComponent::SetMovementMode(EMovementMode NewMovementMode, uint8 NewCustomMode)
{
	// Any change to a real movement mode brings back avoidance that was on at start-up and has
	// been switched off since.
	if (bSavedUseRVOAvoidance && !bUseRVOAvoidance && NewMovementMode != MOVE_None)
	{
		SetAvoidanceEnabled(true);
	}
	Super::SetMovementMode(NewMovementMode, NewCustomMode);
}

// ---- Moves during montages and the dead pawn ----

bool UAIMovementComponent::MoveUpdatedComponentImpl(const FVector& Delta, const FQuat& NewRotation, bool bSweep, FHitResult* OutHit, ETeleportType Teleport)
{
	// The flags are put back after the move, so ignoring the movement base applies to this one
	// move only.
	const EMoveComponentFlags SavedFlags = MoveComponentFlags;
	MoveComponentFlags |= MOVECOMP_IgnoreBases;
	FQuat Rotation = NewRotation;
	if (!bRollRotationIsIntendent)
	{
		const USkeletalMeshComponent* Mesh = CachedMesh.Get();
		const UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
		if (Anim && Anim->GetActiveMontageInstance())
		{
			FRotator Rotator = Rotation.Rotator();
			if (FMath::Abs(Rotator.Pitch) > 0.1 || FMath::Abs(Rotator.Roll) > 0.1)
			{
				Rotator.Pitch = 0.0;
				Rotator.Roll = 0.0;
				Rotation = Rotator.Quaternion();
			}
		}
	}
	const bool bMoved = Super::MoveUpdatedComponentImpl(Delta, Rotation, bSweep, OutHit, Teleport);
	MoveComponentFlags = SavedFlags;
	return bMoved;
}

void UAIMovementComponent::PerformMovement(float DeltaTime)
{
	const AAICharacter* Character = Cast<AAICharacter>(GetOwner());
	const UAiHealthComponent* Health = Character ? Character->GetAiHealthComponent() : nullptr;
	// Only an owner with an AI health component can be held still here; others move as usual.
	if (Health && !Health->IsAlive())
	{
		return;
	}
	Super::PerformMovement(DeltaTime);
}

void UAIMovementComponent::StopMovementImmediately()
{
	// Ends a playing turn first, so its listeners hear that it is over; with no turn playing this
	// does nothing.
	SetTurnAnimation(-1);
	Super::StopMovementImmediately();
}

// ---- Turning rules ----

bool UAIMovementComponent::AllowsAnimationTurningHere() const
{
	const UAIComponent* AI = CachedAIComponent.Get();
	return !AI || AI->AIParams.bAllowAnimationTurningOnWaypoints || AI->GetPatrolState() != EPatrolState::WAYPOINTS;
}

bool UAIMovementComponent::ShouldUseCurveTurning() const
{
	// A playing turn montage or an aggressive state rules out curve turning before the AI
	// component's waypoint rule is read. If neither objects, the base still has the last word.
	if (CurrentTurnIndex != -1 || IsAIStateAggressive())
	{
		return false;
	}
	const UAIComponent* AI = CachedAIComponent.Get();
	if (AI && AI->AIParams.bAllowCurveTurningOnlyOnWaypoints && AI->GetPatrolState() != EPatrolState::WAYPOINTS)
	{
		return false;
	}
	return Super::ShouldUseCurveTurning();
}

bool UAIMovementComponent::CanModifyRotationRate() const
{
	return bHasRequestedVelocity && CurrentTurnIndex == -1;
}

// ---- Turn animations ----

TArray<FRotAnimDescription> UAIMovementComponent::GetTurnAnimationEntries() const
{
	if (CurrentTurnMontages.Num() > 0)
	{
		return CurrentTurnMontages;
	}
	if (TurnMontages.Num() > 0)
	{
		return TurnMontages;
	}
	if (const ULookAtComponent* LookAt = UPawnFunctionLibrary::GetMainLookAtComponent(GetOwner()))
	{
		return LookAt->StartAnimsWithRotation.Num() > 0 && bHasRequestedVelocity ? LookAt->StartAnimsWithRotation : LookAt->Rotations;
	}
	return {};
}

TArray<FRotAnimDescription> UAIMovementComponent::GetAllLookAtEntries() const
{
	TArray<FRotAnimDescription> Entries;
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return Entries;
	}
	TArray<ULookAtComponent*> LookAts;
	Owner->GetComponents<ULookAtComponent>(LookAts);
	for (const ULookAtComponent* LookAt : LookAts)
	{
		Entries.Append(LookAt->StartAnimsWithRotation);
		Entries.Append(LookAt->Rotations);
	}
	return Entries;
}

void UAIMovementComponent::FillCurrentTurnMontages()
{
	// CurrentTurnIndex points into this list, so it must not change under a playing turn. A filled
	// list is kept until a turn ends, even if the requested velocity or the look-at lists change
	// meanwhile.
	if (CurrentTurnMontages.Num() == 0)
	{
		CurrentTurnMontages = GetTurnAnimationEntries();
	}
}

int32 UAIMovementComponent::GetBestTurnAnimationIndex(float Angle) const
{
	// An empty list gives -1 and a single entry gives 0 whatever the angle.
	if (CurrentTurnMontages.Num() <= 1)
	{
		return CurrentTurnMontages.Num() - 1;
	}
	int32 Best = 0;
	float BestDistance = FMath::Abs(Angle - float(CurrentTurnMontages[0].Angle));
	for (int32 Index = 1; Index < CurrentTurnMontages.Num(); ++Index)
	{
		const float Distance = FMath::Abs(Angle - float(CurrentTurnMontages[Index].Angle));
		// On equal distances the earlier entry stays. For an angle of 100 and entries of -90, 90
		// and 180 the distances are 190, 10 and 80, so index 1 wins.
		if (Distance < BestDistance)
		{
			Best = Index;
			BestDistance = Distance;
		}
	}
	return Best;
}

void UAIMovementComponent::UpdateTurnAnimations(float DeltaTime)
{
	using namespace AIMovementComponentPrivate;
	FillCurrentTurnMontages();
	if (CurrentTurnMontages.Num() == 0)
	{
		return;
	}
	// When the path stops asking for velocity, a turn still playing is cut off.
	if (!bHasRequestedVelocity)
	{
		SetTurnAnimation(-1);
		return;
	}
	const FVector Direction = SafeUnit(ShouldUseCurveTurning() ? CurveTurningTargetVelocity : RequestedVelocity);
	const FVector Forward = OwnerForward(this);
	// The clamp keeps a dot product that rounding pushed slightly past 1 inside the range of Acos.
	float Angle = float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(Forward, Direction), -1.0, 1.0))));
	// The cross product's Z gives the side. Facing (1, 0), a direction of (0, 1) stays at 90 and
	// (0, -1) becomes -90; straight behind has no side and becomes -180.
	if (!(Forward.X * Direction.Y - Forward.Y * Direction.X > 0.0))
	{
		Angle = -Angle;
	}
	const int32 Index = GetBestTurnAnimationIndex(Angle);
	const float AbsAngle = FMath::Abs(Angle);
	if (CurrentTurnIndex == -1 && Index != -1)
	{
		const double Speed = Velocity.Size();
		// Starting off means accelerating below the maximum speed, or hardly moving at all. With
		// the default limits a 100 degree turn plays a montage when starting off but only a
		// look-ahead at full speed, where a montage needs 160 degrees.
		const bool bStartingOff = (!Acceleration.IsZero() && Speed < GetCurrentMaxSpeed()) || Speed <= 1.0;
		if ((bStartingOff && AbsAngle >= MinTurnAngleInPlace) || AbsAngle >= MinTurnAngleInMovement)
		{
			SetTurnAnimation(Index);
		}
		else if (bUseLookingAtDestinationPoint && AbsAngle > LookingAtDestinationPointAngleThreshold)
		{
			LookAtDestinationPoint(Direction);
		}
	}
	TurnAnimationElapsedTime += DeltaTime;
}

void UAIMovementComponent::SetTurnAnimation(int32 Index)
{
	USkeletalMeshComponent* Mesh = CachedMesh.Get();
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (Index >= 0)
	{
		if (CurrentTurnIndex != -1 && TurnAnimationElapsedTime < TimeBeforeSwappingAnim)
		{
			return;
		}
		if (!CurrentTurnMontages.IsValidIndex(Index))
		{
			return;
		}
		CurrentTurnMontage = CurrentTurnMontages[Index].Animation;
		UPawnFunctionLibrary::PlayAnimMontage(GetOwner(), CurrentTurnMontage, 1.f, NAME_None, NAME_None);
		if (bSavedUseRVOAvoidance && bTurnOffAvoidanceForTurnAnimation)
		{
			bUseRVOAvoidance = false;
		}
		// The active instance, not the play call, decides whether the turn counts as started.
		FAnimMontageInstance* Instance = Anim ? Anim->GetActiveMontageInstance() : nullptr;
		if (Instance)
		{
			// Bound end callbacks are counted because, if one turn replaces another, the first
			// montage can report its end while the second is playing. Only the callback that
			// brings the count to zero closes the turn.
			++TurnCallbackCount;
			Instance->OnMontageEnded.BindUObject(this, &UAIMovementComponent::RotAnimationFinished);
			TurnAnimationElapsedTime = 0.f;
			CurrentTurnIndex = Index;
			bDuringRotAndStartingMovement = FMath::Abs(RequestedVelocity.X) > 0.0001 || FMath::Abs(RequestedVelocity.Y) > 0.0001
				|| FMath::Abs(RequestedVelocity.Z) > 0.0001;
			RootMotionTurning.Broadcast(true);
		}
		else
		{
			// Nothing plays: the turn counts as finished at once.
			RotAnimationFinished(CurrentTurnMontage, true);
		}
		return;
	}
	if (CurrentTurnIndex == -1)
	{
		return;
	}
	FAnimMontageInstance* Instance = Anim && CurrentTurnMontage ? Anim->GetActiveInstanceForMontage(CurrentTurnMontage) : nullptr;
	// Unbound before the stop, so the montage's end does not run RotAnimationFinished and announce
	// the end of the turn twice. The count is lowered by hand because that callback no longer
	// comes.
	if (Instance && Instance->OnMontageEnded.IsBoundToObject(this))
	{
		Instance->OnMontageEnded.Unbind();
		--TurnCallbackCount;
	}
	UPawnFunctionLibrary::StopAnimMontage(GetOwner(), CurrentTurnMontage, NAME_None);
	CurrentTurnIndex = -1;
	RootMotionTurning.Broadcast(false);
	CurrentTurnMontages.Empty();
}

void UAIMovementComponent::RotAnimationFinished(UAnimMontage* /*AnimMontage*/, bool /*bInterrupted*/)
{
	UWorld* World = GetWorld();
	// A timer already running is not restarted, so a second turn ending meanwhile does not push
	// the return of avoidance further back.
	if (bSavedUseRVOAvoidance && bTurnOffAvoidanceForTurnAnimation && World && !World->GetTimerManager().IsTimerActive(AvoidanceBackOnTimer))
	{
		const float Delay = AvoidanceTurnedOffDurationWhileUsingTurnAnimations > 0.f ? AvoidanceTurnedOffDurationWhileUsingTurnAnimations
																				  : AIMovementComponentPrivate::FallbackAvoidanceDelay;
		World->GetTimerManager().SetTimer(AvoidanceBackOnTimer, this, &UAIMovementComponent::TurnAvoidanceBackOn, Delay, false);
	}
	// With no counted callback, as when nothing started playing, the turn state is left alone and
	// only the timer above has an effect.
	if (TurnCallbackCount > 0)
	{
		--TurnCallbackCount;
		if (TurnCallbackCount == 0)
		{
			bDuringRotAndStartingMovement = false;
			CurrentTurnIndex = -1;
			RootMotionTurning.Broadcast(false);
			CurrentTurnMontages.Empty();
		}
	}
}

void UAIMovementComponent::TurnAvoidanceBackOn()
{
	bUseRVOAvoidance = true;
	// Clearing the timer makes a direct call work as well: a pending timer will not fire a second
	// time later.
	if (UWorld* World = GetWorld(); World && World->GetTimerManager().TimerExists(AvoidanceBackOnTimer))
	{
		World->GetTimerManager().ClearTimer(AvoidanceBackOnTimer);
	}
	AvoidanceBackOnTimer.Invalidate();
}

// ---- Look ahead ----

void UAIMovementComponent::LookAtDestinationPoint(const FVector& Direction)
{
	// The look-at request needs the game's AI controller; without one the step is skipped.
	const APawn* Pawn = GetPawnOwner();
	ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	if (!Controller || !UpdatedComponent)
	{
		return;
	}
	FVector Point = UpdatedComponent->GetComponentLocation() + Direction * AIMovementComponentPrivate::LookAheadDistance;
	// The point is raised or lowered to eye height, so the pawn looks ahead level rather than at
	// the height of its root.
	Point.Z = UPawnFunctionLibrary::GetEyePoint(Pawn).Z;
	// Remembered so that the reset can name the same point to the controller.
	LookAtDestination = Point;
	Controller->LookAtLocation(Point, false, EGameplaySystemControlScheme::NotDefined);
	// Each new request restarts the countdown, so the look-at is released a tenth of a second
	// after the last one.
	LookAtResetTimer = AIMovementComponentPrivate::LookAheadTime;
}

void UAIMovementComponent::ResetLookAtDestination()
{
	const APawn* Pawn = GetPawnOwner();
	if (ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr)
	{
		Controller->ResetLookAtLocation(LookAtDestination, EGameplaySystemControlScheme::NotDefined);
	}
}
