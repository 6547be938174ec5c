/*
 * Moves a flying pawn by its own step in place of the engine's floating one. Path following calls
 * RequestDirectMove, which only stores a wish; each tick then blends in flocking, refreshes the
 * height band, collects root motion, sweeps the pawn by Velocity and turns Velocity towards the
 * wish. That steering comes after the sweep, so on a path a new heading moves the pawn in the next
 * tick. The pawn's rotation is settled last, from the resulting velocity. The current style
 * selects the movement and tilt properties that these steps share.
 */
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"

#include "AI/BaseAIController.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "CollisionQueryParams.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Enemies/Drones/DroneHiveComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "Navigation/PathFollowingComponent.h"

namespace MyFloatingPawnMovementPrivate
{
const FName HeightTraceTag(TEXT("FloatingHeightTest"));
const FName GroundMeshTag(TEXT("GroundMesh"));
// The trace goes straight down to here.
constexpr double HeightTraceBottom = -1.0e13;
// Turns of at most this many degrees take the requested direction at once.
constexpr float SnapTurnAngle = 0.5f;

// Each component is compared on its own, with a tolerance of 0.0001.
bool IsZero(const FVector& Vector)
{
	return Vector.IsNearlyZero(0.0001);
}

// Vectors shorter than 0.0001 (squared 1e-8) give zero, so GetUnsafeNormal never divides by a zero
// length.
FVector SafeUnit(const FVector& Vector)
{
	return Vector.SizeSquared() < 1e-8 ? FVector::ZeroVector : Vector.GetUnsafeNormal();
}
}

UMyFloatingPawnMovement::UMyFloatingPawnMovement(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// The engine calls InitializeComponent only with this flag set; without it the mesh would not
	// be cached and the height band not centred on the start height.
	bWantsInitializeComponent = true;
	Acceleration = 350.f;
	Deceleration = 600.f;
	bUpdateOnlyIfRendered = true;
	// Both pointers start on the run entries, because the tick dereferences them without a null
	// check.
	CurrentMovementProperties = &RunMovementProperties;
	CurrentTiltProperties = &RunTiltProperties;
	// A random first delay spreads the traces of several flyers over different frames.
	HeightTraceTimer = FMath::FRandRange(HeightTraceIntervalMin, HeightTraceIntervalMax);
}

// ---- Operations ----

void UMyFloatingPawnMovement::GetMinMaxThresholds(float& Min, float& Max) const
{
	Min = MinHeightThreshold;
	Max = MaxHeightThreshold;
}

void UMyFloatingPawnMovement::SetDestinantionPoint(FVector DestPoint)
{
	// The point counts as set until StopMovementImmediately drops the flag.
	DestinationPoint = DestPoint;
	bDestinationPointSet = true;
}

// Takes effect when UpdateHeightBand next computes the band. A height above ground of -1 selects
// the fixed band around the default height.
void UMyFloatingPawnMovement::SetHeightParameters(float InHeightAboveGround, float InDefaultHeight, float InHeightTolerance)
{
	HeightAboveGround = InHeightAboveGround;
	DefaultHeight = InDefaultHeight;
	HeightTolerance = InHeightTolerance;
}

float UMyFloatingPawnMovement::GetMaxSpeed() const
{
	// A multiplier of 0 makes this 0, and RequestDirectMove then turns each request into a zero
	// wish.
	return GetMaxSpeedUnmodified_Implementation() * SmoothMovementSpeedMultiplier;
}

// ---- Styles ----

float UMyFloatingPawnMovement::GetMaxSpeedForMovementStyle(EMovementStyle MovementStyle) const
{
	switch (MovementStyle)
	{
	case EMovementStyle::WALK:
		return WalkMovementProperties.MaxSpeed;
	case EMovementStyle::RUN:
		return RunMovementProperties.MaxSpeed;
	case EMovementStyle::SPRINT:
		return SprintMovementProperties.MaxSpeed;
	case EMovementStyle::EXTREME_FAST:
		return ExtremeFastProperties.MaxSpeed;
	case EMovementStyle::DEFAULT:
		// Resolves to the current style; the check keeps a current style of DEFAULT from calling
		// itself without end.
		return CurrentMovementStyle == EMovementStyle::DEFAULT ? 0.f : GetMaxSpeedForMovementStyle(CurrentMovementStyle);
	// CROUCH lands here: flyers have no crouched speed.
	default:
		return 0.f;
	}
}

float UMyFloatingPawnMovement::GetMaxSpeedUnmodified_Implementation() const
{
	return GetMaxSpeedForMovementStyle(CurrentMovementStyle);
}

void UMyFloatingPawnMovement::SetMovementStyle_Implementation(EMovementStyle MovementStyle, EMovementStyleChangeReason /*InMovementStyleChangeReason*/)
{
	// The reason is ignored, so no style change is refused because of who asks for it.
	switch (MovementStyle)
	{
	case EMovementStyle::WALK:
		CurrentMovementProperties = &WalkMovementProperties;
		CurrentTiltProperties = &WalkTiltProperties;
		break;
	case EMovementStyle::RUN:
		CurrentMovementProperties = &RunMovementProperties;
		CurrentTiltProperties = &RunTiltProperties;
		break;
	case EMovementStyle::SPRINT:
		CurrentMovementProperties = &SprintMovementProperties;
		CurrentTiltProperties = &SprintTiltProperties;
		break;
	case EMovementStyle::EXTREME_FAST:
		CurrentMovementProperties = &ExtremeFastProperties;
		// The fastest style has its own speeds but shares the tilt of sprinting.
		CurrentTiltProperties = &SprintTiltProperties;
		break;
	default:
		// Flyers neither crouch nor keep a default style.
		return;
	}
	CurrentMovementStyle = MovementStyle;
	// Copied out of the style's entry because the engine's control input step and UpdateHeading
	// read these two fields.
	Acceleration = CurrentMovementProperties->Acceleration;
	Deceleration = CurrentMovementProperties->Deceleration;
}

void UMyFloatingPawnMovement::SetMovementStyleOverride(EMovementStyle /*MovementStyle*/, EMovementStyleChangeReason /*Reason*/)
{
	// Overrides are not held here: the requested style is dropped and the current one applied
	// again.
	SetMovementStyle_Implementation(CurrentMovementStyle, EMovementStyleChangeReason::NotDefined);
}

// ---- Start-up ----

void UMyFloatingPawnMovement::InitializeComponent()
{
	Super::InitializeComponent();
	const AActor* Owner = GetOwner();
	CachedMesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	// The flyer's size chooses its navigation data (the flying data for anything wider than a walker).
	if (Owner)
	{
		UpdateNavAgent(*Owner);
	}
	// The first band is centred on the start height: a start at 300 with a margin of 50 gives 250
	// to 350.
	const double Z = UpdatedComponent ? UpdatedComponent->GetComponentLocation().Z : 0.0;
	MinHeightThreshold = float(Z) - HeightThresholdMargin;
	MaxHeightThreshold = float(Z) + HeightThresholdMargin;
}

void UMyFloatingPawnMovement::BeginPlay()
{
	const AActor* Owner = GetOwner();
	// UpdatePawnRotation steers the yaw to DesiredRotation, so starting from the actor's own
	// rotation keeps its facing until a path request changes it.
	DesiredRotation = Owner && Owner->GetRootComponent() ? Owner->GetActorRotation() : FRotator::ZeroRotator;
	Super::BeginPlay();
	if (UPathFollowingComponent* PathFollowing = Cast<UPathFollowingComponent>(PathFollowingComp.Get()))
	{
		PathFollowing->SetPreciseReachThreshold(1.1f, 25.f);
	}
	// Loads the acceleration of the configured style. For CROUCH or DEFAULT the call returns early
	// and the constructor's run entries stay.
	SetMovementStyle_Implementation(CurrentMovementStyle, EMovementStyleChangeReason::NotDefined);
	// Optional: without a hive UpdateFlocking leaves the request as it is.
	DroneHive = Owner ? Owner->FindComponentByClass<UDroneHiveComponent>() : nullptr;
	CurrentTurningRate = 0.f;
}

// ---- Requests ----

void UMyFloatingPawnMovement::RequestDirectMove(const FVector& MoveVelocity, bool /*bForceMaxSpeed*/)
{
	const float MaxSpeedNow = GetMaxSpeed();
	// Kept apart from RequestedMoveVelocity, so that flocking adds its offset to the plain request
	// each tick instead of piling up on the last result.
	DirectMoveVelocity = MaxSpeedNow < 0.0001f ? FVector::ZeroVector : MoveVelocity.GetClampedToMaxSize(MaxSpeedNow);
	RequestedMoveVelocity = DirectMoveVelocity;
	// The path-following component knows the segment; without one every move starts afresh.
	const UPathFollowingComponent* PathFollowing = Cast<UPathFollowingComponent>(PathFollowingComp.Get());
	const int32 Segment = PathFollowing ? int32(PathFollowing->GetCurrentPathIndex()) : -1;
	// The turning rate carries over only while the pawn is moving along a path; a start from rest
	// builds it up from 0.
	if (!Velocity.IsZero() && IsControllerFollowingAPath())
	{
		if (bOrientRotationToMovement)
		{
			// Faces the way the pawn really moves, not the requested way, so the body follows the
			// arc of a curved turn.
			DesiredRotation = Velocity.Rotation();
		}
		// A new path segment is a new turn, so its rate starts at 0 again. Repeated requests on
		// the same segment keep the rate reached so far.
		if (Segment != CurrentPathSegment)
		{
			CurrentTurningRate = 0.f;
		}
	}
	else
	{
		CurrentTurningRate = 0.f;
	}
	CurrentPathSegment = Segment;
}

void UMyFloatingPawnMovement::StopMovementImmediately()
{
	RequestedMoveVelocity = FVector::ZeroVector;
	DirectMoveVelocity = FVector::ZeroVector;
	CurrentTurningRate = 0.f;
	bDestinationPointSet = false;
	CurrentPathSegment = -1;
}

// ---- Tick ----

void UMyFloatingPawnMovement::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	if (ShouldSkipUpdate(DeltaTime))
	{
		return;
	}
	// The engine's floating step is replaced by MovePawn; the component's own tick still runs.
	UPawnMovementComponent::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (!PawnOwner || !UpdatedComponent)
	{
		return;
	}
	// Order matters: flocking settles the wish that UpdateHeading steers to, and root motion must
	// write Velocity before MovePawn uses it.
	UpdateFlocking();
	UpdateHeightBand(DeltaTime);
	GatherRootMotion();
	if (RootMotionParams.HasRootMotion())
	{
		ApplyRootMotion(DeltaTime);
	}
	MovePawn(DeltaTime);
	// Off a path, or under root motion, a leftover wish must not steer the pawn; clearing it also
	// makes UpdatePawnRotation level the roll.
	if (!IsControllerFollowingAPath() || bRootMotionActive)
	{
		RequestedMoveVelocity = FVector::ZeroVector;
		CurrentPathSegment = -1;
		CurrentTurningRate = 0.f;
	}
	else
	{
		UpdateHeading(DeltaTime);
	}
	UpdatePawnRotation(DeltaTime);
}

bool UMyFloatingPawnMovement::IsControllerFollowingAPath() const
{
	const AController* Controller = PawnOwner ? PawnOwner->GetController() : nullptr;
	return Controller && Controller->IsFollowingAPath();
}

bool UMyFloatingPawnMovement::IsControllerAggressive() const
{
	const ABaseAIController* Controller = PawnOwner ? Cast<ABaseAIController>(PawnOwner->GetController()) : nullptr;
	// Any missing link (pawn, AI controller, state component) counts as not aggressive.
	return Controller && Controller->AIStateComponent && Controller->AIStateComponent->IsState(EAIState::AGGRESIVE);
}

void UMyFloatingPawnMovement::UpdateFlocking()
{
	using namespace MyFloatingPawnMovementPrivate;
	if (!DroneHive)
	{
		return;
	}
	const float MaxSpeedNow = GetMaxSpeed();
	FVector Offset = DroneHive->CalculateFlockingOffset(MaxSpeedNow);
	// With no offset the plain request comes back, which drops the offset of an earlier tick.
	if (IsZero(Offset))
	{
		RequestedMoveVelocity = DirectMoveVelocity;
		return;
	}
	Offset = MaxSpeedNow < 0.0001f ? FVector::ZeroVector : Offset.GetClampedToMaxSize(MaxSpeedNow);
	// Never faster than what was asked for.
	const double Limit = RequestedMoveVelocity.Size();
	// Flocking bends the direction but adds no speed: a request of 400 with an offset of 300 the
	// same way sums to 700 and is cut to 400.
	RequestedMoveVelocity = Limit < 0.0001 ? FVector::ZeroVector : (Offset + DirectMoveVelocity).GetClampedToMaxSize(Limit);
}

void UMyFloatingPawnMovement::UpdateHeightBand(float DeltaTime)
{
	if (!bUseDynamicZThreshold && !bZThresholdRayAlways)
	{
		return;
	}
	// A value of -1 means no height above ground is set, and the fixed band below applies.
	if (HeightAboveGround != -1.f)
	{
		bool bGroundFound = false;
		const bool bTraced = RunHeightTrace(DeltaTime, bGroundFound);
		// Between traces the band of the last one stays in force.
		if (bUseDynamicZThreshold && bTraced)
		{
			// Ground at 100, height 500, tolerance 50 and margin 20 give a base of 600 and a band
			// of 530 to 670. Without ground the default height is used as a world height.
			const float Base = bGroundFound ? float(ZHeightHitTest.ImpactPoint.Z) + HeightAboveGround : DefaultHeight;
			MinHeightThreshold = Base - HeightTolerance - HeightThresholdMargin;
			MaxHeightThreshold = Base + HeightTolerance + HeightThresholdMargin;
		}
		return;
	}
	bUseDynamicZThreshold = false;
	MinHeightThreshold = DefaultHeight - (HeightTolerance + HeightThresholdMargin);
	MaxHeightThreshold = DefaultHeight + (HeightTolerance + HeightThresholdMargin);
	// This trace only refreshes ZHeightHitTest; the fixed band does not depend on it.
	if (bZThresholdRayAlways)
	{
		bool bGroundFound = false;
		RunHeightTrace(DeltaTime, bGroundFound);
	}
}

bool UMyFloatingPawnMovement::RunHeightTrace(float DeltaTime, bool& bOutGroundFound)
{
	using namespace MyFloatingPawnMovementPrivate;
	bOutGroundFound = false;
	HeightTraceTimer -= DeltaTime;
	UWorld* World = GetWorld();
	// Returns false while the interval is running, which tells the caller that there is no new
	// result.
	if (HeightTraceTimer >= 0.f || !World)
	{
		return false;
	}
	const FVector Start = UpdatedComponent->GetComponentLocation();
	FCollisionQueryParams Params(HeightTraceTag, false, GetOwner());
	// Cleared first, so that a miss leaves no old impact point behind.
	ZHeightHitTest = FHitResult();
	World->LineTraceSingleByObjectType(ZHeightHitTest, Start, FVector(Start.X, Start.Y, HeightTraceBottom), FCollisionObjectQueryParams(ECC_WorldStatic), Params);
	HeightTraceTimer = FMath::FRandRange(HeightTraceIntervalMin, HeightTraceIntervalMax);
	const AActor* HitActor = ZHeightHitTest.GetActor();
	// Only the first static object below decides: if its actor lacks the ground tag, no ground is
	// reported, even if tagged ground lies beneath it.
	bOutGroundFound = ZHeightHitTest.bBlockingHit && HitActor && HitActor->ActorHasTag(GroundMeshTag);
	return true;
}

void UMyFloatingPawnMovement::GatherRootMotion()
{
	USkeletalMeshComponent* Mesh = CachedMesh.Get();
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	// Covers both animation instances that take root motion from everything and a montage that is
	// playing root motion.
	if (Anim && (Anim->GetRootMotionMode() == ERootMotionMode::RootMotionFromEverything || Anim->IsPlayingRootMotion()))
	{
		const FRootMotionMovementParams Extracted = Anim->ConsumeExtractedRootMotion(1.f);
		if (Extracted.HasRootMotion())
		{
			RootMotionParams.Accumulate(Extracted);
		}
	}
	// Remembered as a flag because ApplyRootMotion clears the parameters before the later steps
	// ask whether root motion drives the pawn.
	bRootMotionActive = RootMotionParams.HasRootMotion();
	// Reset each tick, else the turn of an earlier animation step would be added again.
	RootMotionRotation = FRotator::ZeroRotator;
}

void UMyFloatingPawnMovement::ApplyRootMotion(float DeltaTime)
{
	FTransform Motion = RootMotionParams.GetRootMotionTransform();
	if (const USkeletalMeshComponent* Mesh = CachedMesh.Get())
	{
		// The mesh's frame turns the step into the world's.
		const FTransform MeshTransform = Mesh->GetComponentTransform();
		Motion = FTransform(MeshTransform.GetRotation() * Motion.GetRotation() * MeshTransform.GetRotation().Inverse(),
			MeshTransform.TransformVector(Motion.GetTranslation()));
	}
	Motion.SetScale3D(FVector::OneVector);
	if (DeltaTime > 0.f)
	{
		// MovePawn multiplies by the same time again and so gets the step back: 5 units in 0.02 s
		// become 250 units per second.
		Velocity = Motion.GetTranslation() / double(DeltaTime);
	}
	const FRotator Rotation = Motion.GetRotation().Rotator();
	if (FMath::Abs(Rotation.Pitch) > 0.0001 || FMath::Abs(Rotation.Yaw) > 0.0001 || FMath::Abs(Rotation.Roll) > 0.0001)
	{
		// Only stored here; UpdatePawnRotation adds it to the final rotation.
		RootMotionRotation = Rotation;
	}
	// Consumed: left in place, this step would be accumulated into the next tick's motion.
	RootMotionParams.Clear();
}

void UMyFloatingPawnMovement::MovePawn(float DeltaTime)
{
	const AController* Controller = PawnOwner->GetController();
	const bool bLocalPlayer = Controller && Controller->IsLocalPlayerController();
	if (bLocalPlayer || !IsControllerFollowingAPath())
	{
		// Control input gives no velocity while root motion drives the pawn.
		if (!bRootMotionActive)
		{
			ApplyControlInputToVelocity(DeltaTime);
		}
	}
	else if (IsExceedingMaxSpeed(GetMaxSpeed()))
	{
		Velocity = Velocity.GetSafeNormal() * double(GetMaxSpeed());
	}
	// The engine sets this when it pushes the component out of an overlap during the move; such a
	// push must not be read as speed below.
	bPositionCorrected = false;
	const FVector Delta = Velocity * double(DeltaTime);
	if (!Delta.IsNearlyZero(1e-6) && DeltaTime > 0.f)
	{
		const FVector OldLocation = UpdatedComponent->GetComponentLocation();
		FHitResult Hit(1.f);
		SafeMoveUpdatedComponent(Delta, UpdatedComponent->GetComponentQuat(), true, Hit);
		if (Hit.IsValidBlockingHit())
		{
			HandleImpact(Hit, DeltaTime, Delta);
			// Spends what is left of the step along the surface: a hit at time 0.25 leaves 0.75 of
			// it.
			SlideAlongSurface(Delta, 1.f - Hit.Time, Hit.Normal, Hit, true);
		}
		if (!bPositionCorrected)
		{
			// Speed follows the distance really covered, so a wall takes away the blocked part: 4
			// units in 0.02 s give 200, even if 10 units were wanted.
			Velocity = (UpdatedComponent->GetComponentLocation() - OldLocation) / double(DeltaTime);
		}
	}
	UpdateComponentVelocity();
}

float UMyFloatingPawnMovement::ComputeTargetTurningRate(const FFloatingMovementProperties& Properties, float Angle)
{
	// Small angles turn fast and wide ones slowly. With angles 10 to 90 and rates 40 to 120, an
	// angle of 50 gives 80; 10 or less gives 120, and 90 or more gives 40.
	const float Span = Properties.TurningMaxAngle - Properties.TurningMinAngle;
	// Equal angles leave no band to interpolate in: the slower rate.
	if (Span <= 0.f)
	{
		return Properties.TurningRateMin;
	}
	const float Into = FMath::Clamp(FMath::Abs(Angle), Properties.TurningMinAngle, Properties.TurningMaxAngle) - Properties.TurningMinAngle;
	return (Span - Into) / Span * (Properties.TurningRateMax - Properties.TurningRateMin) + Properties.TurningRateMin;
}

FRotator UMyFloatingPawnMovement::CurvedTurn(const FRotator& From, const FRotator& To, float DeltaTime, float Rate, float Slowdown)
{
	if (DeltaTime == 0.f || From == To)
	{
		return From;
	}
	// Takes the short way round on each axis: from 170 to -170 is a turn of 20, not of -340.
	const FRotator Difference(FRotator::NormalizeAxis(To.Pitch - From.Pitch), FRotator::NormalizeAxis(To.Yaw - From.Yaw),
		FRotator::NormalizeAxis(To.Roll - From.Roll));
	// A rate of 0 or less means no limit, so the target is taken at once, as it is when all axes
	// are within 0.01 degrees.
	if (Rate <= 0.f || (FMath::Abs(Difference.Pitch) <= 0.01 && FMath::Abs(Difference.Yaw) <= 0.01 && FMath::Abs(Difference.Roll) <= 0.01))
	{
		return To;
	}
	const double Step = double(Rate) * DeltaTime;
	const double SlowZone = double(Rate) * Slowdown;
	const auto Axis = [Step, SlowZone](double Start, double Delta)
	{
		// Eases out near the target. Rate 90, 0.1 s and slowdown 0.5 give a step of 9 and a slow
		// zone of 45: with 30 degrees to go the turn is 9 * 30 / 45 = 6, with 90 to go it is the
		// full 9.
		const double Scale = SlowZone > 0.0 ? FMath::Clamp(FMath::Abs(Delta) / SlowZone, 0.0, 1.0) : 1.0;
		return FRotator::NormalizeAxis(Start + FMath::Clamp(Delta, -Step, Step) * Scale);
	};
	return FRotator(Axis(From.Pitch, Difference.Pitch), Axis(From.Yaw, Difference.Yaw), Axis(From.Roll, Difference.Roll));
}

void UMyFloatingPawnMovement::UpdateHeading(float DeltaTime)
{
	using namespace MyFloatingPawnMovementPrivate;
	const FFloatingMovementProperties& Properties = *CurrentMovementProperties;
	const FRotator OwnerRotation = GetOwner()->GetActorRotation();
	const FVector Direction = SafeUnit(RequestedMoveVelocity);
	const double Speed = Velocity.Size();
	// A pawn at rest has no direction of travel, so its facing stands in.
	const FVector Heading = Speed == 0.0 ? OwnerRotation.Vector() : Velocity / Speed;
	// Rounding can push the dot product of two unit vectors just past 1, outside the range of the
	// arc cosine.
	const float Angle = float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(Direction, Heading), -1.0, 1.0))));
	const float TargetRate = ComputeTargetTurningRate(Properties, Angle);

	const float TargetSpeed = GetMaxSpeed();
	const float Step = (Speed >= TargetSpeed ? Deceleration : Acceleration) * DeltaTime;
	// The speed heads for the style's limit, not for the size of the request, which gives only the
	// direction. At 300 with a limit of 600, an acceleration of 350 and 0.1 s the result is 335;
	// the clamp keeps it from overshooting.
	const double NewSpeed = FMath::Square(TargetSpeed - Speed) < 1e-8 ? double(TargetSpeed) : Speed + FMath::Clamp(TargetSpeed - Speed, double(-Step), double(Step));

	FRotator Start = OwnerRotation;
	if (bOrientRotationToMovement)
	{
		if (Speed > 0.0)
		{
			Start = Velocity.Rotation();
		}
	}
	else if (Speed > GetMaxSpeedUnmodified_Implementation() * SpeedThresholdMultiplierForNotOrientVelocityDirection)
	{
		Start = Velocity.Rotation();
	}
	else if (!RequestedMoveVelocity.IsZero())
	{
		Start = RequestedMoveVelocity.Rotation();
	}

	if (CurrentTurningRate < Properties.TurningMinAngle && CurrentTurningRate < TargetRate)
	{
		if (FMath::Square(TargetRate - CurrentTurningRate) >= 1e-8)
		{
			CurrentTurningRate = FMath::Min(CurrentTurningRate + TurningRateInterpSpeed * DeltaTime, TargetRate);
		}
	}
	else
	{
		CurrentTurningRate = TargetRate;
	}

	const FRotator Requested = RequestedMoveVelocity.Rotation();
	const FRotator NewHeading = bUseCurveTurning && Angle > SnapTurnAngle
		? CurvedTurn(Start, Requested, DeltaTime, CurrentTurningRate, TurningRateSlowdownMultiplier)
		: Requested;
	Velocity = NewHeading.Vector() * NewSpeed;
}

void UMyFloatingPawnMovement::UpdatePawnRotation(float DeltaTime)
{
	AActor* Owner = GetOwner();
	const FRotator Current = Owner->GetActorRotation();
	// Yaw goes to the desired facing; pitch and roll keep their current values unless a branch
	// below replaces them.
	FRotator Target(Current.Pitch, DesiredRotation.Yaw, Current.Roll);
	if (!RequestedMoveVelocity.IsZero() && SmoothMovementSpeedMultiplier >= 1.f && IsControllerFollowingAPath())
	{
		Target.Pitch = FMath::Clamp(DesiredRotation.Pitch, double(OrientMinPitch), double(OrientMaxPitch));
	}
	else
	{
		Target.Roll = 0.0;
		// An aggressive AI keeps its pitch when it is not travelling; others level out.
		if (!IsControllerAggressive())
		{
			Target.Pitch = 0.0;
		}
	}
	const FFloatingMovementTiltProperties& Tilt = *CurrentTiltProperties;
	const bool bTilt = bTiltTowardsAcceleration && !bRootMotionActive;
	if (bTilt)
	{
		// The check avoids a division by zero for styles without a speed.
		const float SpeedRatio = GetMaxSpeedUnmodified_Implementation() > 0.f ? float(Velocity.Size()) / GetMaxSpeedUnmodified_Implementation() : 0.f;
		// The horizontal axis across the velocity, in the pawn's own frame.
		const FVector Across = Current.UnrotateVector(FVector::CrossProduct(FVector::UpVector, Velocity.GetSafeNormal2D()));
		// The lean grows with speed: at half the limit, with a maximum of 20 and a rate of 1, it
		// is 10 degrees about the axis across the movement.
		const FRotator Pitched = FQuat(Across.GetSafeNormal(), FMath::DegreesToRadians(SpeedRatio * Tilt.TiltMaxPitch * Tilt.TiltRatePitch)).Rotator();
		const FRotator Rolled = FQuat(Across.GetSafeNormal(), FMath::DegreesToRadians(SpeedRatio * Tilt.TiltMaxRoll * Tilt.TiltRateRoll)).Rotator();
		Target.Pitch += FMath::Clamp(Pitched.Pitch, double(-Tilt.TiltMaxPitch), double(Tilt.TiltMaxPitch));
		// Replaces the roll, while the line above adds to the pitch already chosen.
		Target.Roll = FMath::Clamp(Rolled.Roll, double(-Tilt.TiltMaxRoll), double(Tilt.TiltMaxRoll));
	}
	else
	{
		LocalSpaceVelocity = Current.UnrotateVector(Velocity);
	}

	const float YawDifference = float(FMath::Abs(Target.Yaw - Current.Yaw));
	float Factor = 1.f;
	if (YawDifference > YawRotationMultiplierThresholdAngle)
	{
		const float Width = YawRotationMultiplierMaxAngle - YawRotationMultiplierThresholdAngle;
		if (Width > 0.f)
		{
			// Wide turns run slower. With threshold 30, maximum 90 and multiplier 0.5, a
			// difference of 60 gives 1 - 30 / 60 * 0.5 = 0.75, and 90 or more gives 0.5.
			Factor = 1.f - (Width - FMath::Clamp(YawRotationMultiplierMaxAngle - YawDifference, 0.f, Width)) / Width * YawRotationMultiplier;
		}
	}
	// Only the yaw of this result is used; pitch and roll are interpolated below at their own
	// rate.
	const double NewYaw = FMath::RInterpTo(Current, Target, DeltaTime, Factor * CurrentMovementProperties->RotationRateYaw).Yaw;
	if (bTiltTowardsAcceleration && DeltaTime > 0.f)
	{
		const double YawDelta = NewYaw - Current.Yaw;
		const double YawSpeed = FMath::Abs(YawDelta) / DeltaTime;
		const double Sign = YawDelta >= 0.0 ? 1.0 : -1.0;
		// Banks into the turn by the yaw speed of this tick, so it needs NewYaw and must come
		// before the roll is interpolated. A modifier of 0.1 at 40 degrees per second adds 4
		// degrees.
		Target.Roll = FMath::Clamp(Target.Roll + Sign * YawRotationTiltModifier * YawSpeed, double(-Tilt.TiltMaxRoll), double(Tilt.TiltMaxRoll));
	}
	// RInterpTo takes the target at once when the rate is 0 or less.
	const FRotator PitchRoll = FMath::RInterpTo(Current, Target, DeltaTime, CurrentMovementProperties->RotationRatePitchRoll);
	// The root motion turn is added after the interpolation, so the animation's rotation arrives
	// in full and is not smoothed.
	const FRotator Result(FRotator::NormalizeAxis(PitchRoll.Pitch + RootMotionRotation.Pitch), FRotator::NormalizeAxis(NewYaw + RootMotionRotation.Yaw),
		FRotator::NormalizeAxis(PitchRoll.Roll + RootMotionRotation.Roll));
	Owner->SetActorRotation(Result);
}
