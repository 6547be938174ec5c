/*
 * Aims a socket of the pawn's mesh at an actor, a kept location or a direction, and turns the body
 * when the target lies too far to the side. Looks pass through LookAtInternal, which converts a
 * world point to an aim offset, stores the clamped part in DestAimOffset and decides on a body
 * turn; the tick then moves CurrentAimOffset towards it. The body turns by montage, step,
 * controller focus, outside listeners or gradually while walking, and shared flags record which
 * turn is under way. InitializeComponent has to run first, because it sets the mesh, the socket
 * and the interpolation functions.
 */
#include "Characters/Components/AI/LookAtComponent.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "AIController.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/AIMovementComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/Engine.h"
#include "Engine/SkinnedAsset.h"
#include "GameFramework/Actor.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/MovementComponent.h"
#include "GameFramework/Pawn.h"
#include "Navigation/PathFollowingComponent.h"

namespace LookAtComponentPrivate
{
const FName DefaultLookFromSocket(TEXT("RightUpperArmSocket"));
// Parent chains are short; a cycle set up by mistake must not hang the game.
constexpr int32 MaxParentDepth = 16;

// Clamping takes the minimum with the upper limit first, so a lower limit above the upper one wins.
inline double ClampLimits(double Value, double Min, double Max)
{
	return FMath::Max(FMath::Min(Value, Max), Min);
}

// Each axis is brought into the half-turn range, so the short way is measured: 170 minus -170 is
// 340 and becomes -20.
inline FRotator NormalizedDelta(const FRotator& A, const FRotator& B)
{
	return FRotator(FRotator::NormalizeAxis(A.Pitch - B.Pitch), FRotator::NormalizeAxis(A.Yaw - B.Yaw), FRotator::NormalizeAxis(A.Roll - B.Roll));
}

// The comparison is exact, with whole turns counting as zero: 360 passes, 0.001 does not.
inline bool IsZeroModulo360(const FRotator& R)
{
	return FRotator::ClampAxis(R.Pitch) == 0.0 && FRotator::ClampAxis(R.Yaw) == 0.0 && FRotator::ClampAxis(R.Roll) == 0.0;
}

// A value outside the three cases leaves the function already in place.
ULookAtComponent::FInterpFunction InterpFunctionFor(ELookAtInterpFunType Type, ULookAtComponent::FInterpFunction Fallback)
{
	switch (Type)
	{
	case ELookAtInterpFunType::INTERPTO:
		return &FMath::RInterpTo;
	case ELookAtInterpFunType::CONSTANTTO:
		return &FMath::RInterpConstantTo;
	case ELookAtInterpFunType::INTERPTOBYZERO:
		return &ULookAtComponent::RInterpToByZero;
	}
	return Fallback;
}

}

using namespace LookAtComponentPrivate;

ULookAtComponent::ULookAtComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	bAutoActivate = true;
	// Needed for InitializeComponent to be called; without it the reference mesh stays unset and
	// the tick returns early.
	bWantsInitializeComponent = true;
}

void ULookAtComponent::InitializeComponent()
{
	Super::InitializeComponent();
	if (LookFromSocket.IsNone())
	{
		LookFromSocket = DefaultLookFromSocket;
	}
	CurrentAimInterpSpeed = MinAimInterpolationSpeed;
	PrepareRotationAnimations(Rotations);
	USkeletalMeshComponent* Mesh = UPawnFunctionLibrary::GetMainMesh(GetOwner());
	ReferenceMesh = Mesh;
	// For an attached mesh the relative rotation is its turn inside the pawn. For a mesh that is
	// itself the root it would be the world rotation, and subtracting that in GetReferenceRotation
	// would cancel the pawn's facing.
	if (Mesh && Mesh->GetAttachParent())
	{
		ReferenceRotationOffset = Mesh->GetRelativeRotation();
	}
	// Limits beyond a half turn need a routine that does not wrap.
	if (MaxYaw > 180.f || MinYaw < -180.f)
	{
		AimInterpFunction = &ULookAtComponent::InterpPitchYawLinear;
	}
	else
	{
		AimInterpFunction = InterpFunctionFor(InterpFunctionType, AimInterpFunction);
	}
	SimpleRotationInterpFunction = InterpFunctionFor(SimpleRotationInterpFunctionType, SimpleRotationInterpFunction);
}

// ---- Frames and eyes ----

FRotator ULookAtComponent::GetReferenceRotation() const
{
	if (const USkeletalMeshComponent* Mesh = ReferenceMesh.Get())
	{
		// Takes the mesh's own turn out again, which leaves the pawn's facing: a component yaw of
		// -60 with a relative yaw of -90 gives 30.
		return Mesh->GetComponentRotation() - ReferenceRotationOffset;
	}
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetActorRotation() : FRotator::ZeroRotator;
}

FVector ULookAtComponent::GetEyePoint() const
{
	if (const USkeletalMeshComponent* Mesh = ReferenceMesh.Get())
	{
		// A mesh without the look-from socket measures from its eyes. The answer is kept while the
		// socket name and the mesh asset stay (the eye point is read several times a frame).
		if (EyePointSocketCache.Name != LookFromSocket || EyePointSocketCache.Asset != Mesh->GetSkinnedAsset())
		{
			EyePointSocketCache.Name = LookFromSocket;
			EyePointSocketCache.Asset = Mesh->GetSkinnedAsset();
			EyePointSocketCache.bExists = Mesh->DoesSocketExist(LookFromSocket);
		}
		return Mesh->GetSocketLocation(EyePointSocketCache.bExists ? LookFromSocket : EyesSocketName);
	}
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FVector ULookAtComponent::GetEyesLocation() const
{
	if (const USkeletalMeshComponent* Mesh = ReferenceMesh.Get())
	{
		return Mesh->GetSocketLocation(EyesSocketName);
	}
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FRotator ULookAtComponent::GetLookRotation() const
{
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	if (Mesh && (!bUseRenderOptimization || Mesh->WasRecentlyRendered()))
	{
		return Mesh->GetSocketRotation(LookFromSocket);
	}
	// Off screen the bones are not posed: the aim offsets say where the head points.
	FRotator Result = GetReferenceRotation() + GetCurrentAimOffset();
	int32 Depth = 0;
	for (const ULookAtComponent* Parent = ParentLookAtComponent; Parent && Depth < MaxParentDepth; Parent = Parent->ParentLookAtComponent, ++Depth)
	{
		// A child's offset is counted from its parent's look, so the chain is summed: body yaw 10,
		// parent 20 and own 5 give 35.
		Result += Parent->GetCurrentAimOffset();
	}
	return Result;
}

// Sums destinations rather than current offsets, so it tells where the look will end, while
// GetLookRotation tells where it points now.
FRotator ULookAtComponent::GetDesiredWorldRotation() const
{
	const FRotator Base = ParentLookAtComponent ? ParentLookAtComponent->GetDesiredWorldRotation() : GetReferenceRotation();
	return Base + DestAimOffset;
}

// TargetPoint counts only while a look is on, since ResetLookAt zeroes it. An eye at the target
// itself has no direction, so the actor's rotation is used.
FRotator ULookAtComponent::GetLookingRotation() const
{
	const AActor* Owner = GetOwner();
	if (!Owner)
	{
		return FRotator::ZeroRotator;
	}
	if (bIsLookingAtSomething)
	{
		const FVector ToTarget = TargetPoint - GetEyePoint();
		if (!ToTarget.IsNearlyZero())
		{
			return ToTarget.Rotation();
		}
	}
	return Owner->GetActorRotation();
}

// ---- Aim offsets ----

FRotator ULookAtComponent::NormalizeAimOffset(const FRotator& AimOffset) const
{
	FRotator Result(FRotator::NormalizeAxis(AimOffset.Pitch), FRotator::NormalizeAxis(AimOffset.Yaw), FRotator::NormalizeAxis(AimOffset.Roll));
	// The yaw is rewritten by a full turn when that brings it closer to the opposite limit. With
	// limits -200 and 100, 170 becomes -190, which is 10 from its limit rather than 70. With -90
	// and 30 it also becomes -190, and SetDestFromAim then clamps it to -90, the nearer side.
	const double Yaw = Result.Yaw;
	if (Yaw < MinYaw || Yaw > MaxYaw)
	{
		// Limits beyond a half turn are reached through the other way round.
		if (Yaw > 0.0)
		{
			const double Alt = Yaw - 360.0;
			if (FMath::Abs(Alt - MinYaw) < FMath::Abs(Yaw - MaxYaw))
			{
				Result.Yaw = Alt;
			}
		}
		else if (Yaw < 0.0)
		{
			const double Alt = Yaw + 360.0;
			if (FMath::Abs(Alt - MaxYaw) < FMath::Abs(Yaw - MinYaw))
			{
				Result.Yaw = Alt;
			}
		}
	}
	return Result;
}

// The offset is the direction to the point minus the frame the head turns in: the parent's look,
// or the body. It is not clamped, because the turn test has to see how far the point lies outside
// the limits.
FRotator ULookAtComponent::ConvertLocationToAimOffset(const FVector& Location) const
{
	const FVector Eye = GetEyePoint();
	FVector Origin = Eye;
	if (bCountAimOffsetInParentSpace)
	{
		const AActor* Owner = GetOwner();
		const FVector Parent = ParentLookAtComponent ? ParentLookAtComponent->GetEyePoint() : (Owner ? Owner->GetActorLocation() : FVector::ZeroVector);
		// Only X and Y move to the parent's eye or the actor's location; the height stays the
		// eye's, so the pitch is still measured from eye level.
		Origin.X = Parent.X;
		Origin.Y = Parent.Y;
	}
	// The pitch and yaw of the direction (roll 0).
	const FRotator Direction = (Location - Origin).Rotation();
	const FRotator Reference = ParentLookAtComponent ? ParentLookAtComponent->GetLookRotation() : GetReferenceRotation();
	FRotator Result = Direction - Reference;
	if (!bCompensatePitchRotationFromParent)
	{
		// Without compensation the pitch stays absolute: a parent looking up by 10 degrees is not
		// subtracted from it.
		Result.Pitch = Direction.Pitch;
	}
	return NormalizeAimOffset(Result);
}

// The pitch is clamped before the extra offset and again after it: an aim of 60 with a limit of 45
// and an offset of -10 ends at 35, where adding first would give 45. The roll has no limits.
void ULookAtComponent::SetDestFromAim(const FRotator& AimOffset)
{
	DestAimOffset.Pitch = ClampLimits(AimOffset.Pitch, MinPitch, MaxPitch);
	DestAimOffset.Yaw = ClampLimits(AimOffset.Yaw, MinYaw, MaxYaw);
	DestAimOffset.Roll = AimOffset.Roll;
	if (bAimPitchOffsetEnabled)
	{
		DestAimOffset.Pitch = ClampLimits(float(DestAimOffset.Pitch) + AimPitchOffset, MinPitch, MaxPitch);
	}
}

void ULookAtComponent::SetDesiredRotation(const FRotator& Rotation)
{
	SetDestFromAim(Rotation);
}

// The remainder is measured against DestAimOffset as it stands, which is why ResetLookAt zeroes
// that first. The value returned is the remaining pitch.
float ULookAtComponent::SetLookAtPrecise(bool bPrecise)
{
	bPreciseLookAt = bPrecise;
	const FRotator Remaining = NormalizedDelta(DestAimOffset, CurrentAimOffset);
	RemainingYawAtModeChange = float(Remaining.Yaw);
	RemainingPitchAtModeChange = float(Remaining.Pitch);
	return RemainingPitchAtModeChange;
}

void ULookAtComponent::SetMinMaxInterpSpeed(float Min, float Max)
{
	MinAimInterpolationSpeed = Min;
	MaxAimInterpolationSpeed = Max;
	// Brings the running speed into the new range at once instead of leaving it to the tick's
	// easing.
	CurrentAimInterpSpeed = float(ClampLimits(CurrentAimInterpSpeed, Min, Max));
}

void ULookAtComponent::OffsetAimPitch(bool bEnable, float Offset)
{
	bAimPitchOffsetEnabled = bEnable;
	AimPitchOffset = Offset;
}

void ULookAtComponent::RefreshTargetPoint(bool bAssign)
{
	// While a body turn has set the target aside, RememberedTarget stands in. Only the point is
	// refreshed; the aim offset follows with the next look.
	AActor* Target = TargetActor.IsValid() ? TargetActor.Get() : RememberedTarget.Get();
	if (Target)
	{
		TargetPoint = UPawnFunctionLibrary::GetTargetPoint(Target, GetOwner(), bAssign);
	}
}

FRotator ULookAtComponent::GetCurrentAimOffset() const
{
	return CurrentAimOffset;
}

FVector ULookAtComponent::GetDesiredAimPoint() const
{
	AActor* Target = TargetActor.Get();
	// A live target is asked afresh, so the answer can be newer than the TargetPoint stored by the
	// last look.
	return Target ? UPawnFunctionLibrary::GetTargetPoint(Target, GetOwner(), true) : TargetPoint;
}

FRotator ULookAtComponent::GetDesiredAimOffset() const
{
	return ConvertLocationToAimOffset(GetDesiredAimPoint());
}

// More than a getter: while a target is followed it recomputes DestAimOffset and may set
// CurrentAimOffset or switch the precise mode, so a call changes what the next tick interpolates.
FRotator ULookAtComponent::GetCurrentAimOffsetPrecisely()
{
	if (!bFollowTargetLocation || !bIsLookingAtSomething)
	{
		return CurrentAimOffset;
	}
	// One target point serves the aim and the tracking distance.
	const FVector Point = GetDesiredAimPoint();
	SetDestFromAim(ConvertLocationToAimOffset(Point));
	const FRotator Delta = NormalizedDelta(DestAimOffset, CurrentAimOffset);
	const bool bArrived = FMath::Abs(Delta.Roll) <= 0.1 && FMath::Abs(Delta.Pitch) <= 0.1 && FMath::Abs(Delta.Yaw) <= 0.1;
	if (bPreciseLookAt)
	{
		// Precise mode interpolates (in the tick) until the aim arrives, then tracks.
		if (bArrived)
		{
			SetLookAtPrecise(false);
			CurrentAimOffset = DestAimOffset;
		}
		RemainingYawAtModeChange = float(Delta.Yaw);
		RemainingPitchAtModeChange = float(Delta.Pitch);
		return CurrentAimOffset;
	}
	if (DestAimOffset.Yaw == 0.0)
	{
		return CurrentAimOffset;
	}
	if (!bArrived)
	{
		const float Distance = float(FVector::Dist(GetEyePoint(), Point));
		float Snapping = MaxSnappingAngle;
		// The allowed jump varies linearly with the distance: with distances 100 and 500 and
		// angles 10 and 30, a target at 300 gives an alpha of 0.5 and 20 degrees. Equal distances
		// would divide by zero, so MaxSnappingAngle is then used alone.
		if (MinSnappingDistance != MaxSnappingDistance)
		{
			const float Clamped = float(ClampLimits(Distance, MinSnappingDistance, MaxSnappingDistance));
			const float Alpha = FMath::Clamp((Clamped - MinSnappingDistance) / (MaxSnappingDistance - MinSnappingDistance), 0.f, 1.f);
			Snapping = MinSnappingAngle + Alpha * (MaxSnappingAngle - MinSnappingAngle);
		}
		// A jump too big to follow at once is interpolated again.
		if (FMath::Abs(Delta.Yaw) >= Snapping || FMath::Abs(Delta.Pitch) >= Snapping)
		{
			SetLookAtPrecise(true);
			return CurrentAimOffset;
		}
	}
	// Small movements of a tracked target are taken over directly, so the aim does not trail
	// behind it.
	CurrentAimOffset = DestAimOffset;
	return CurrentAimOffset;
}

bool ULookAtComponent::IsInterpolationFinished(float Epsilon) const
{
	const FRotator Delta = NormalizedDelta(CurrentAimOffset, DestAimOffset);
	return FMath::Abs(Delta.Pitch) <= Epsilon && FMath::Abs(Delta.Yaw) <= Epsilon && FMath::Abs(Delta.Roll) <= Epsilon;
}

bool ULookAtComponent::IsInterpolationFinishedYawOnly(float Epsilon) const
{
	// Compares the raw yaw without wrapping, so with limits beyond a half turn 190 and -170 count
	// as 360 apart. The comparison is strict: an Epsilon of 0 never passes.
	return FMath::Abs(CurrentAimOffset.Yaw - DestAimOffset.Yaw) < Epsilon;
}

// The current yaw is pulled into the new range at once, while DestAimOffset is clamped by the next
// SetDestFromAim. The pitch version below works the same way.
void ULookAtComponent::SetNewYawInclinationAngles(float InMinYaw, float InMaxYaw)
{
	MinYaw = InMinYaw;
	MaxYaw = InMaxYaw;
	CurrentAimOffset.Yaw = ClampLimits(CurrentAimOffset.Yaw, InMinYaw, InMaxYaw);
	OnYawRangeChanged.Broadcast(InMinYaw, InMaxYaw);
}

void ULookAtComponent::SetNewPitchInclinationAngles(float InMinPitch, float InMaxPitch)
{
	MinPitch = InMinPitch;
	MaxPitch = InMaxPitch;
	CurrentAimOffset.Pitch = ClampLimits(CurrentAimOffset.Pitch, InMinPitch, InMaxPitch);
	OnPitchRangeChanged.Broadcast(InMinPitch, InMaxPitch);
}

// ---- Interpolation routines ----

FRotator ULookAtComponent::RInterpToByZero(const FRotator& Current, const FRotator& Target, float DeltaTime, float Speed)
{
	// No elapsed time keeps the current value, while a speed of 0 or less jumps to the target.
	if (DeltaTime == 0.f || Current == Target)
	{
		return Current;
	}
	if (Speed <= 0.f)
	{
		return Target;
	}
	const double DeltaRoll = FRotator::ClampAxis(Target.Roll - Current.Roll);
	const double DeltaPitch = FRotator::ClampAxis(FMath::Abs(Target.Pitch - Current.Pitch));
	const double DeltaYaw = FRotator::ClampAxis(FMath::Abs(Target.Yaw - Current.Yaw));
	if (FMath::Abs(FRotator::NormalizeAxis(DeltaRoll)) <= 1.e-4 && FMath::Abs(FRotator::NormalizeAxis(DeltaPitch)) <= 1.e-4 &&
		FMath::Abs(FRotator::NormalizeAxis(DeltaYaw)) <= 1.e-4)
	{
		return Target;
	}
	const double Alpha = FMath::Clamp(double(DeltaTime) * Speed, 0.0, 1.0);
	// Towards the target value by plain comparison: a yaw from 170 to -170 turns through 0.
	const double Pitch = Current.Pitch >= Target.Pitch ? Current.Pitch - Alpha * DeltaPitch : Current.Pitch + Alpha * DeltaPitch;
	// From 170 to -170 the distance is 340, so an alpha of 0.1 moves the yaw by 34 to 136. The
	// roll is not interpolated; it takes the target's value at once.
	const double Yaw = Current.Yaw >= Target.Yaw ? Current.Yaw - Alpha * DeltaYaw : Current.Yaw + Alpha * DeltaYaw;
	return FRotator(FRotator::NormalizeAxis(Pitch), FRotator::NormalizeAxis(Yaw), FRotator::NormalizeAxis(Target.Roll));
}

// The angles are not normalized, so a yaw beyond 180 survives: with an alpha of 0.5, 170 towards
// 190 goes to 180 and then to 185. The roll keeps its current value.
FRotator ULookAtComponent::InterpPitchYawLinear(const FRotator& Current, const FRotator& Target, float DeltaTime, float Speed)
{
	FRotator Result = Current;
	if (Speed <= 0.f)
	{
		Result.Pitch = Target.Pitch;
		Result.Yaw = Target.Yaw;
		return Result;
	}
	const double Alpha = FMath::Clamp(double(DeltaTime) * Speed, 0.0, 1.0);
	// Once the difference is below 0.0001 degrees the step lands on the target, so the
	// interpolation ends instead of creeping on.
	const auto Step = [Alpha](double From, double To) { return FMath::Square(To - From) >= 1.e-8 ? From + Alpha * (To - From) : To; };
	Result.Pitch = Step(Current.Pitch, Target.Pitch);
	Result.Yaw = Step(Current.Yaw, Target.Yaw);
	return Result;
}

// ---- Looks ----

void ULookAtComponent::LookAtTarget(AActor* Target)
{
	// The same actor can be passed repeatedly without restarting the interpolation or notifying
	// listeners. Null clears a stored target.
	if (Target != TargetActor.Get())
	{
		TargetActor = Target;
		PersistentLookAtLocation = FVector::ZeroVector;
		SetLookAtPrecise(true);
		OnLookAtTargetChanged.Broadcast();
	}
	// Every look, even at the same actor, starts the sway afresh.
	constexpr double PhaseScale = 2.0 * UE_DOUBLE_PI / 32767.0;
	// A Rand() value of 32767 maps to a full turn and 16384 to about half of one. A phase of 0
	// starts the sway at its centre.
	OscillationPhaseX = LookAtTargetOscilationX.bRandomizeInitialOffset ? double(FMath::Rand()) * PhaseScale : 0.0;
	OscillationPhaseY = LookAtTargetOscilationY.bRandomizeInitialOffset ? double(FMath::Rand()) * PhaseScale : 0.0;
}

// Aims within the call instead of waiting for the tick, unless looks are forced to stop. A null
// target only clears the stored one; the last aim offset stays.
void ULookAtComponent::LookAt(AActor* Target)
{
	LookAtTarget(Target);
	if (Target)
	{
		LookAtInternal(UPawnFunctionLibrary::GetTargetPoint(Target, GetOwner(), true));
	}
}

void ULookAtComponent::StopLookAt()
{
	ResetLookAt(true);
}

// A single look aims once and leaves the stored target alone, so a target or kept location takes
// over again next tick. A kept location replaces the target and is first aimed at in the tick,
// where a zero vector stands for no location.
void ULookAtComponent::LookAtLocation(FVector Location, bool bSingleLookAt)
{
	if (bSingleLookAt)
	{
		LookAtInternal(Location);
		return;
	}
	PersistentLookAtLocation = Location;
	TargetActor.Reset();
}

// With interpolation only the destination is zeroed and the tick brings the head back. A turn
// montage already playing is not stopped; bDuringRotInPlaceAnim is left for RotAnimationFinished
// to clear.
void ULookAtComponent::ResetLookAt(bool bUseInterpolation)
{
	DestAimOffset = FRotator::ZeroRotator;
	if (!bUseInterpolation)
	{
		CurrentAimOffset = FRotator::ZeroRotator;
	}
	SetLookAtPrecise(true);
	TargetActor.Reset();
	PersistentLookAtLocation = FVector::ZeroVector;
	TargetPoint = FVector::ZeroVector;
	bDuringRotInPlaceAnimWithoutOffset = false;
	bIsLookingAtSomething = false;
	if (bSimpleActorRotationActive)
	{
		SetSimpleActorRotationActive(false);
	}
}

// Ends the look only if it is still the one at Location, to within 0.1 units on each axis, so a
// look begun since then at another point goes on.
void ULookAtComponent::ResetLookAtLocation(FVector Location)
{
	// The point looked at may have been pushed out; the offset brings back the one requested.
	if ((Location - (TargetPoint + LookAtPointOffset)).GetAbs().GetMax() <= 0.1)
	{
		ResetLookAt(true);
	}
}

void ULookAtComponent::LookAtInternal(const FVector& Location)
{
	if (bLookAtStopForced)
	{
		return;
	}
	bRotationSuccessful = true;
	// Aim keeps the full yaw while DestAimOffset gets the clamped one: a yaw of 120 with a limit
	// of 90 sends the head to 90 and still tells the test below that the body should turn.
	FRotator Aim = ConvertLocationToAimOffset(Location);
	SetDestFromAim(Aim);

	if (bClampYawForRotationTest)
	{
		// A clamped yaw cannot exceed the limits, so outside a forced turn the default test then
		// fires only where its thresholds are narrower than the limits.
		Aim.Yaw = ClampLimits(Aim.Yaw, MinYaw, MaxYaw);
	}
	if (TestRotationInPlace(Aim) != ERotationInPlaceTestResult::DoNotRotate)
	{
		if (CanRotateInPlace())
		{
			// A turn in place needs a standing pawn. CanRotateInPlace has already refused a moving
			// one unless bAllowStopMovement is set.
			if (!GetOwnerVelocity().IsZero())
			{
				if (const APawn* Pawn = Cast<APawn>(GetOwner()); Pawn && Pawn->GetMovementComponent())
				{
					Pawn->GetMovementComponent()->StopMovementImmediately();
				}
			}
			if (bOnlyRotationInPlace)
			{
				RotateInPlace(Aim);
			}
			else if (!bDuringRotInPlaceAnim && !TryStepTowardTarget(Aim, Location))
			{
				TurnByControllerFocus(Aim);
			}
		}
		else
		{
			// Records that the body did not follow; the head still aims as far as its limits
			// allow.
			bRotationSuccessful = false;
		}
	}
	// A walking pawn turns gradually, without a montage and from half the head's limits on; a
	// running turn montage keeps this out.
	if (bFocusOnTargetWhenMoving && bAllowActorRotation && !bDuringRotInPlaceAnim)
	{
		const float Yaw = float(Aim.Yaw);
		if ((Yaw < GetMovingWindowMin() || Yaw > GetMovingWindowMax()) && GetOwnerSpeed() > 0.f)
		{
			StartSimpleActorRotation(Aim);
		}
	}
	// Stored whether or not the body could turn: the walking turn and RotAnimationFinished read
	// the point later.
	TargetPoint = Location;
	bIsLookingAtSomething = true;
}

// Turns a rotation into a point 1000 units from the eye, so that the ordinary look code can serve
// it. A rotation equal to the reference gives a point straight ahead along the body's forward
// vector.
FVector ULookAtComponent::LookStraightTowardRotation(FRotator Rotation, bool bRotateBodyToRotation)
{
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	const FVector Forward = (Root ? Root->GetForwardVector() : FVector::ForwardVector) * 1000.0;
	const FRotator Reference = ParentLookAtComponent ? ParentLookAtComponent->GetDesiredWorldRotation() : GetReferenceRotation();
	const FRotator Delta = NormalizedDelta(Rotation, Reference);
	const FVector Point = GetEyePoint() + Delta.RotateVector(Forward);
	if (bRotateBodyToRotation)
	{
		// ResetLookAt clears TargetActor, so it is remembered first; EnableLookAt looks at it
		// again.
		if (AActor* Target = TargetActor.Get())
		{
			RememberedTarget = Target;
		}
		ResetLookAt(true);
		LookAtWithoutOffset(Point);
	}
	else
	{
		PersistentLookAtLocation = Point;
		TargetActor.Reset();
	}
	return Point;
}

// ---- Tick ----

float ULookAtComponent::GetOwnerSpeed() const
{
	return float(GetOwnerVelocity().Size());
}

FVector ULookAtComponent::GetOwnerVelocity() const
{
	const AActor* Owner = GetOwner();
	const UMovementComponent* Movement = OwnerMovement.Get();
	// The component is cached because the velocity is read several times per tick; a missing one,
	// or one of another owner, is looked up anew.
	if (!Movement || Movement->GetOwner() != Owner)
	{
		Movement = GetComponentByNameOrClass<UMovementComponent>(Owner);
		OwnerMovement = const_cast<UMovementComponent*>(Movement);
	}
	return Movement ? Movement->Velocity : FVector::ZeroVector;
}

UAIMovementComponent* ULookAtComponent::GetAIMovement() const
{
	return GetComponentByNameOrClass<UAIMovementComponent>(GetOwner());
}

FVector ULookAtComponent::ComputeTargetActorPoint(float DeltaTime)
{
	AActor* Target = TargetActor.Get();
	FVector Point = UPawnFunctionLibrary::GetTargetPoint(Target, GetOwner(), true);
	if (bLookAtTargetOscilationEnabled)
	{
		// The phase goes straight into a sine, so Frequency is in radians per second: a value of 2
		// completes one sway in about 3.14 seconds.
		OscillationPhaseX += double(DeltaTime) * LookAtTargetOscilationX.Frequency;
		OscillationPhaseY += double(DeltaTime) * LookAtTargetOscilationY.Frequency;
		const FVector Sway(FMath::Sin(OscillationPhaseX) * LookAtTargetOscilationX.Amplitude, FMath::Sin(OscillationPhaseY) * LookAtTargetOscilationY.Amplitude, 0.0);
		const USceneComponent* Root = GetOwner() ? GetOwner()->GetRootComponent() : nullptr;
		// Turned by the owner's yaw, so that the sway follows the body's axes and not the world's.
		Point += Sway.RotateAngleAxis(Root ? Root->GetComponentRotation().Yaw : 0.0, FVector::UpVector);
	}
	if (bTryToPredictLocation && bPreciseLookAt && Target)
	{
		const FVector Velocity = Target->GetVelocity();
		if (!Velocity.IsZero())
		{
			const FVector Eye = GetEyePoint();
			const FVector ToPoint = Point - Eye;
			const double Speed = Velocity.Size();
			// The lead lies between 0.3 and 0.6 seconds. A target at speed 600 and distance 1000
			// gives a negative ratio and so 0.3, a lead of 180 units; at distance 300 it gives
			// 0.5, a lead of 300.
			const double LeadTime = FMath::Max(FMath::Min((Speed - ToPoint.Size()) / Speed, 0.6), 0.3);
			const FVector Predicted = Point + Velocity * LeadTime;
			// The lead stays within 5 degrees of the current direction.
			const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
			const FVector Up = Mesh ? Mesh->GetUpVector() : FVector::UpVector;
			// The two ends are the current direction turned 5 degrees each way, and the prediction
			// is moved to the closest point between them. At a distance of 1000 that allows about
			// 87 units to each side.
			const FVector Left = Eye + ToPoint.RotateAngleAxis(5.0, Up);
			const FVector Right = Eye + ToPoint.RotateAngleAxis(-5.0, Up);
			return FMath::ClosestPointOnSegment(Predicted, Left, Right);
		}
	}
	return Point;
}

// The order matters: the look sets DestAimOffset, a forced turn is checked against it, the aim
// moves towards it, the frame's own turn is taken out, and last the walking turn rotates the
// actor.
void ULookAtComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	if (!Mesh || !Mesh->GetAnimInstance())
	{
		return;
	}
	ActorRotationDelta = FRotator::ZeroRotator;

	if (TargetActor.IsValid())
	{
		LookAtInternal(ComputeTargetActorPoint(DeltaTime));
	}
	else if (!PersistentLookAtLocation.IsZero())
	{
		LookAtInternal(PersistentLookAtLocation);
	}

	// The aim follows faster while the pawn moves.
	const float Speed = GetOwnerSpeed();
	float TargetSpeed = MinAimInterpolationSpeed;
	if (Speed > VelocityThreshold)
	{
		TargetSpeed = float(ClampLimits(Speed * VelocityScale, MinAimInterpolationSpeed, MaxAimInterpolationSpeed));
	}

	if (bDuringRotInPlaceAnimWithoutOffset && !bHandleRotationExternally)
	{
		TickWithoutOffsetTurn();
	}

	if (!bAimInterpolationPaused)
	{
		if (SpeedInterpolationSpeed > 0.f && FMath::Square(TargetSpeed - CurrentAimInterpSpeed) >= 1.e-8f)
		{
			// The speed itself is eased, so starting or stopping does not jerk the head. The
			// factor is capped at 1, so a long frame cannot overshoot.
			TargetSpeed = CurrentAimInterpSpeed + FMath::Clamp(DeltaTime * SpeedInterpolationSpeed, 0.f, 1.f) * (TargetSpeed - CurrentAimInterpSpeed);
		}
		CurrentAimInterpSpeed = TargetSpeed;
		CurrentAimOffset = AimInterpFunction(CurrentAimOffset, DestAimOffset, DeltaTime, CurrentAimInterpSpeed);
	}

	if (bCorrectAimInterpWithActorRot)
	{
		TickSocketFrameCompensation();
	}
	if (bSimpleActorRotationActive)
	{
		TickSimpleActorRotation(DeltaTime);
	}
}

// Takes the turn of the body, or of the parent's socket, out of the aim, so the head keeps its
// world direction while the frame turns under it: if the frame yaws by 5, an offset of 30 becomes
// 25.
void ULookAtComponent::TickSocketFrameCompensation()
{
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	if (!Mesh)
	{
		return;
	}
	const FTransform Socket = Mesh->GetSocketTransform(LookFromSocket);
	const FTransform Frame = ParentLookAtComponent ? Mesh->GetSocketTransform(ParentLookAtComponent->LookFromSocket) : Mesh->GetComponentTransform();
	const FTransform Relative = Frame.GetRelativeTransform(Socket);
	if (bPreciseLookAt && !IsZeroModulo360(DestAimOffset))
	{
		// Where the socket would be had it kept its relation to the frame: the frame's own turn.
		const FTransform InversePrevRelative = PrevSocketRelativeTransform.Inverse();
		// This product restores the socket's rotation of the last call. Both rotations use the
		// same old relation, so the head's own motion since then does not enter the difference.
		const FQuat Previous = (InversePrevRelative * PrevParentFrameTransform).GetRotation();
		const FQuat Now = (InversePrevRelative * Frame).GetRotation();
		ActorRotationDelta = Now.Rotator() - Previous.Rotator();
		const FRotator Normalized = ActorRotationDelta.GetNormalized();
		const bool bNoticeable = FMath::Abs(Normalized.Pitch) > 1.e-4 || FMath::Abs(Normalized.Yaw) > 1.e-4 || FMath::Abs(Normalized.Roll) > 1.e-4;
		if (bNoticeable || bForceActorRotationCompensation)
		{
			CurrentAimOffset = (CurrentAimOffset - ActorRotationDelta).GetNormalized();
			CurrentAimOffset.Yaw = ClampLimits(CurrentAimOffset.Yaw, MinYaw, MaxYaw);
			CurrentAimOffset.Pitch = ClampLimits(CurrentAimOffset.Pitch, MinPitch, MaxPitch);
		}
	}
	// Stored even when nothing was corrected, so the next difference starts from this call and not
	// from the last correction.
	PrevSocketRelativeTransform = Relative;
	PrevParentFrameTransform = Frame;
}

// ---- Body turns: tables and tests ----

void ULookAtComponent::PrepareRotationAnimations(const TArray<FRotAnimDescription>& List)
{
	if (!Cast<AAICharacter>(GetOwner()))
	{
		return;
	}
	// Rebuilt from scratch, since RotateInPlace calls this before a montage turn with the movement
	// component's present entries.
	RotationMontagesByAngle.Reset();
	LeftRotationAngles.Reset();
	RightRotationAngles.Reset();
	for (const FRotAnimDescription& Entry : List)
	{
		RotationMontagesByAngle.Add(Entry.Angle, Entry.Animation.Get());
		(Entry.Angle <= 0 ? LeftRotationAngles : RightRotationAngles).Add(Entry.Angle);
	}
	// Nine tenths of the head's reach as a positive whole number: a MaxYaw of 75 gives 67, a
	// MinYaw of -75 gives 68, since -67.5 is floored to -68. RotateInPlace lets the head take over
	// this much of a turn.
	RightAngleTolerance = uint8(FMath::Abs(FMath::FloorToInt(0.9f * MaxYaw)));
	LeftAngleTolerance = uint8(FMath::Abs(FMath::FloorToInt(0.9f * MinYaw)));
	// Both lists run from the smallest turn to the largest.
	LeftRotationAngles.Sort([](int32 A, int32 B) { return A > B; });
	RightRotationAngles.Sort();
}

ERotationInPlaceTestResult ULookAtComponent::TestRotationInPlace(const FRotator& AimOffset) const
{
	const double Yaw = AimOffset.Yaw;
	switch (RotationInPlaceBehavior)
	{
	case ERotationInPlaceBehavior::FocusOnTarget:
		return Yaw < -1.0 ? ERotationInPlaceTestResult::LeftRotation : (Yaw > 1.0 ? ERotationInPlaceTestResult::RightRotation : ERotationInPlaceTestResult::DoNotRotate);
	case ERotationInPlaceBehavior::Default:
	{
		double Low = -0.1;
		double High = 0.1;
		// A body turn that must face its point keeps turning until it does.
		if (!bDuringRotInPlaceAnimWithoutOffset && !bExternalRotationInProgress)
		{
			// A lower threshold of 0 or more, or an upper one of 0 or less, counts as unset and
			// the head's limit applies. Otherwise the narrower wins: with a MaxYaw of 90, a
			// threshold of 60 turns beyond 60 and one of 120 beyond 90.
			Low = ActorRotationMinThreshold >= 0.f ? MinYaw : FMath::Max(ActorRotationMinThreshold, MinYaw);
			High = ActorRotationMaxThreshold > 0.f ? FMath::Min(ActorRotationMaxThreshold, MaxYaw) : MaxYaw;
		}
		return Yaw < Low ? ERotationInPlaceTestResult::LeftRotation : (Yaw > High ? ERotationInPlaceTestResult::RightRotation : ERotationInPlaceTestResult::DoNotRotate);
	}
	default:
		return ERotationInPlaceTestResult::DoNotRotate;
	}
}

ERotationInPlaceTestResult ULookAtComponent::RunRotationInPlaceTest() const
{
	// Tests the target's present point without starting a turn.
	return bIsLookingAtSomething ? TestRotationInPlace(GetDesiredAimOffset()) : ERotationInPlaceTestResult::DoNotRotate;
}

bool ULookAtComponent::CanRotateInPlace() const
{
	if (!bAllowActorRotation)
	{
		return false;
	}
	// A moving pawn may be turned only if the turn is allowed to stop it.
	if (!bAllowStopMovement && !GetOwnerVelocity().IsZero())
	{
		return false;
	}
	const APawn* Pawn = Cast<APawn>(GetOwner());
	const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	// Only the game's AI controller may refuse: while it may not patrol.
	return !Controller || Controller->CanPatrol();
}

float ULookAtComponent::GetMovingWindowMin() const
{
	// Half the head's limit is the widest window: with a MinYaw of -90, a threshold of -30 gives
	// -30, while -60 or an unset one gives -45. GetMovingWindowMax mirrors this.
	const float Half = 0.5f * MinYaw;
	return ActorRotationMinThresholdWhileMoving >= 0.f ? Half : FMath::Max(ActorRotationMinThresholdWhileMoving, Half);
}

float ULookAtComponent::GetMovingWindowMax() const
{
	const float Half = 0.5f * MaxYaw;
	return ActorRotationMaxThresholdWhileMoving > 0.f ? FMath::Min(ActorRotationMaxThresholdWhileMoving, Half) : Half;
}

// ---- Body turns: montage, step, focus ----

void ULookAtComponent::RotateInPlace(const FRotator& AimOffset)
{
	// One montage turn at a time: LookAtInternal asks again each tick while the target stays
	// outside the limits.
	if (bDuringRotInPlaceAnim || bRootMotionTurnsBlocked)
	{
		return;
	}
	AActor* Owner = GetOwner();
	UAIMovementComponent* Movement = GetAIMovement();
	if (Movement && Movement->bTickSlowed)
	{
		// The next look tries again at the full tick rate.
		Movement->bTickWakeRequested = true;
		return;
	}
	if (bHandleRotationExternally)
	{
		// Listeners do this turn, so the montage count and bDuringRotInPlaceAnim stay untouched.
		StartExternalRotation(AimOffset);
		return;
	}
	if (Movement)
	{
		PrepareRotationAnimations(Movement->GetTurnAnimationEntries());
	}

	const double Yaw = AimOffset.Yaw;
	const TArray<int32>* List = nullptr;
	int32 Chosen = 0;
	if (Yaw < 0.0 && LeftRotationAngles.Num() > 0)
	{
		List = &LeftRotationAngles;
		Chosen = LeftRotationAngles.Last();
		// The list runs from the smallest turn up, and the first one whose remainder the head can
		// cover wins. With -90 and -180 and a tolerance of 68, a yaw of -150 takes -90 (it is
		// above -158) and -160 takes -180. If none fits, the largest stays chosen. The loop for
		// the right mirrors this.
		for (const int32 Angle : LeftRotationAngles)
		{
			if (Yaw > Angle - LeftAngleTolerance)
			{
				Chosen = Angle;
				break;
			}
		}
	}
	else
	{
		if (RightRotationAngles.Num() == 0)
		{
			TurnByControllerFocus(AimOffset);
			return;
		}
		List = &RightRotationAngles;
		Chosen = RightRotationAngles.Last();
		for (const int32 Angle : RightRotationAngles)
		{
			if (Yaw < Angle + RightAngleTolerance)
			{
				Chosen = Angle;
				break;
			}
		}
	}
	// An entry of 0 would turn nothing, so the largest turn replaces it: with 0 and -90 and a
	// tolerance of 68, a yaw of -50 first picks 0 and ends with -90. If the largest is 0 too, the
	// controller's focus turns the body.
	if (Chosen == 0)
	{
		Chosen = List->Last();
		if (Chosen == 0)
		{
			TurnByControllerFocus(AimOffset);
			return;
		}
	}

	UAnimMontage* Montage = RotationMontagesByAngle.FindRef(Chosen);
	const float Length = UPawnFunctionLibrary::PlayAnimMontage(Owner, Montage, 1.f);
	const bool bTurningSwitchedOff = Length > 0.f && Movement;
	// Skipped when nothing plays, because no montage end would then restore the saved setting.
	if (bTurningSwitchedOff)
	{
		bSavedTurnUsingRootMotion = Movement->bTurnUsingRootMotion;
		Movement->SetTurningEnabled(false);
	}
	// A yaw of 120 with a 90 degree montage leaves 30 for the head.
	if (bSingleLookAtPrecision)
	{
		// The head keeps only the part of the turn the montage does not cover.
		DestAimOffset.Yaw = ClampLimits(float(Yaw - Chosen), MinYaw, MaxYaw);
	}
	// Set before the broadcast, so listeners, and looks they start, find a turn under way.
	bDuringRotInPlaceAnim = true;
	RotInPlaceAnimChangeDelegate.Broadcast(true);
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr;
	if (Anim)
	{
		// One binding serves every pending montage; the last end removes it.
		Anim->OnMontageEnded.AddUniqueDynamic(this, &ULookAtComponent::RotAnimationFinished);
	}
	++PendingRotationMontages;

	// A montage that does not play, or whose end nobody would hear, would hold the turn forever.
	if (Length <= 0.f || !Anim)
	{
		if (Anim)
		{
			Anim->OnMontageEnded.RemoveDynamic(this, &ULookAtComponent::RotAnimationFinished);
		}
		if (bTurningSwitchedOff)
		{
			Movement->SetTurningEnabled(bSavedTurnUsingRootMotion);
		}
		EndRotationInPlaceAtOnce();
	}
}

// Takes back one count like RotAnimationFinished, but without its follow-up look, which would try
// the same failed turn again from within this one.
void ULookAtComponent::EndRotationInPlaceAtOnce()
{
	--PendingRotationMontages;
	if (PendingRotationMontages <= 0)
	{
		PendingRotationMontages = 0;
		bDuringRotInPlaceAnim = false;
		RotInPlaceAnimChangeDelegate.Broadcast(false);
	}
}

void ULookAtComponent::RotAnimationFinished(UAnimMontage* animMontage, bool bInterrupted)
{
	UAIMovementComponent* Movement = GetAIMovement();
	if (!Movement)
	{
		return;
	}
	Movement->SetTurningEnabled(bSavedTurnUsingRootMotion);
	// The anim instance reports other montages as well; only those among the movement component's
	// entries count as turns.
	if (!animMontage || !Movement->GetAllLookAtEntries().ContainsByPredicate([animMontage](const FRotAnimDescription& Entry) { return Entry.Animation == animMontage; }))
	{
		return;
	}
	// This is the count before the decrement: anything but 1 means this was not the last pending
	// turn.
	const int32 Pending = PendingRotationMontages--;
	if (Pending != 1)
	{
		return;
	}
	const USkeletalMeshComponent* Mesh = ReferenceMesh.Get();
	if (UAnimInstance* Anim = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		Anim->OnMontageEnded.RemoveDynamic(this, &ULookAtComponent::RotAnimationFinished);
	}
	// Cleared before the looks below, as RotateInPlace returns at once while it is set.
	bDuringRotInPlaceAnim = false;
	RotInPlaceAnimChangeDelegate.Broadcast(false);
	if (bDuringRotInPlaceAnimWithoutOffset)
	{
		// A turn that must face its point goes on with another attempt until TickWithoutOffsetTurn
		// ends it.
		LookAtWithoutOffset(WithoutOffsetLocation);
	}
	else if (bInterrupted)
	{
		// Cut short: the turn may still be needed.
		LookAtInternal(TargetPoint);
	}
}

bool ULookAtComponent::TryStepTowardTarget(const FRotator& AimOffset, const FVector& Location)
{
	APawn* Pawn = Cast<APawn>(GetOwner());
	if (!Pawn)
	{
		return false;
	}
	// At most 25 degrees and within both yaw limits, so the head can still bridge it: limits of
	// -90 and 90 give 25, limits of -15 and 90 give 15.
	const float Angle = FMath::Min(FMath::Min(-MinYaw, 25.f), MaxYaw);
	const FVector Origin = Pawn->GetActorLocation();
	// The step goes the target's distance, turned away from the target's side.
	const FVector Step = (Location - Origin).RotateAngleAxis(AimOffset.Yaw < 0.0 ? Angle : -Angle, FVector::UpVector);
	float Radius = 0.f;
	float HalfHeight = 0.f;
	Pawn->GetSimpleCollisionCylinder(Radius, HalfHeight);
	// The acceptance radius is nearly the whole distance, so the walk is short: 500 away with a
	// collision radius of 34 gives 406. It never falls below 10.
	const float Acceptance = FMath::Max(float(FVector::Dist(Location, Origin)) - Radius - 60.f, 10.f);
	AAIController* Controller = Cast<AAIController>(Pawn->GetController());
	if (!Controller)
	{
		return false;
	}
	const EPathFollowingRequestResult::Type Result = Controller->MoveToLocation(Origin + Step, Acceptance, true, true, false, true, {}, true);
	return Result != EPathFollowingRequestResult::RequestSuccessful;
}

// Turns the body without a montage: the pawn and its character movement are told to follow the
// controller, and the controller to focus on a point 100 units off in the wanted direction. The
// focus is set only through an AI controller cached by the AI component.
void ULookAtComponent::TurnByControllerFocus(const FRotator& AimOffset)
{
	AActor* Owner = GetOwner();
	if (UCharacterMovementComponent* Movement = GetComponentByNameOrClass<UCharacterMovementComponent>(Owner))
	{
		Movement->bUseControllerDesiredRotation = true;
	}
	if (APawn* Pawn = Cast<APawn>(Owner))
	{
		Pawn->bUseControllerRotationYaw = true;
	}
	if (!Owner)
	{
		return;
	}
	const USceneComponent* Root = Owner->GetRootComponent();
	const double Yaw = (Root ? Root->GetComponentRotation().Yaw : 0.0) + AimOffset.Yaw;
	const FVector Point = Owner->GetActorLocation() + 100.0 * FRotator(0.0, Yaw, 0.0).Vector();
	const UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(Owner);
	if (AAIController* Controller = AI ? Cast<AAIController>(AI->GetCachedController()) : nullptr)
	{
		Controller->SetFocalPoint(Point, EAIFocusPriority::Gameplay);
	}
}

// ---- Body turns: external, without offset, while moving ----

void ULookAtComponent::StartExternalRotation(const FRotator& AimOffset)
{
	// The aim is measured in parent space while others turn the body. This state lasts until
	// EnableLookAt, which restores the saved setting.
	bSavedCountAimOffsetInParentSpace = bCountAimOffsetInParentSpace;
	bCountAimOffsetInParentSpace = true;
	bExternalRotationInProgress = true;
	OnStartExternalRotation.Broadcast(this, AimOffset);
	OnExternalRotationHandle.Broadcast(this, AimOffset);
}

void ULookAtComponent::StartExternalRotationHandle(const FRotator& NewActorRotation)
{
	if (AActor* Target = TargetActor.Get())
	{
		RememberedTarget = Target;
	}
	ResetLookAt(true);
	StartExternalRotation(NewActorRotation);
}

void ULookAtComponent::EnableLookAt()
{
	// Restored before the remembered target is looked at again, so that look is measured in its
	// usual space and tested against the usual thresholds instead of 0.1 degrees.
	bCountAimOffsetInParentSpace = bSavedCountAimOffsetInParentSpace;
	bDuringRotInPlaceAnimWithoutOffset = false;
	bExternalRotationInProgress = false;
	if (AActor* Remembered = RememberedTarget.Get())
	{
		RememberedTarget.Reset();
		// The look is back at once, not from the next tick.
		LookAt(Remembered);
	}
	OnEndExternalRotation.Broadcast(this);
}

// Turns the body until it faces Location, leaving no offset for the head. The point, the side and
// the last aim stored here drive TickWithoutOffsetTurn; the result is true for a turn to the
// right.
bool ULookAtComponent::LookAtWithoutOffset(FVector Location)
{
	DestAimOffset = FRotator::ZeroRotator;
	LookAtInternal(Location);
	if (bSimpleActorRotationActive)
	{
		SetSimpleActorRotationActive(false);
	}
	const FRotator Aim = ConvertLocationToAimOffset(Location);
	if (bHandleRotationExternally)
	{
		StartExternalRotation(Aim);
	}
	else if (CanRotateInPlace())
	{
		// Covers a yaw still inside the normal thresholds, for which LookAtInternal starts no
		// turn. If it has just started a montage, this call returns early.
		RotateInPlace(Aim);
	}
	WithoutOffsetLocation = Location;
	LastWithoutOffsetAim = FRotator::ZeroRotator;
	bDuringRotInPlaceAnimWithoutOffset = true;
	bWithoutOffsetTurnRight = Aim.Yaw > 0.0;
	return bWithoutOffsetTurnRight;
}

void ULookAtComponent::TickWithoutOffsetTurn()
{
	const FRotator Aim = ConvertLocationToAimOffset(WithoutOffsetLocation);
	const double Yaw = Aim.Yaw;
	const bool bCrossed = bWithoutOffsetTurnRight ? Yaw < 0.0 : Yaw > 0.0;
	const bool bFacing = FMath::Abs(Yaw) <= 1.e-8;
	// The sign also flips when the point passes behind the pawn, so a crossing counts only within
	// 10 degrees of the destination yaw.
	const bool bCrossedNearDest = bCrossed && FMath::Abs(Yaw - DestAimOffset.Yaw) <= 10.0;
	// An unchanged yaw means the body has stopped turning. The first tick has only the zero aim to
	// compare with, and an outside turn may pause, so neither counts as stopped.
	const bool bStopped = !IsZeroModulo360(LastWithoutOffsetAim) && FMath::Abs(Yaw - LastWithoutOffsetAim.Yaw) <= 1.e-8 && !bExternalRotationInProgress;
	if (bFacing || bCrossedNearDest || bStopped)
	{
		AActor* Owner = GetOwner();
		UPawnFunctionLibrary::StopAnimMontagesByGroup(Owner, NAME_None, RotationMontageGroup);
		UPawnFunctionLibrary::StopAnimMontagesByGroup(Owner, NAME_None, DialogueMontageGroup);
		bDuringRotInPlaceAnimWithoutOffset = false;
		return;
	}
	LastWithoutOffsetAim = Aim;
}

void ULookAtComponent::SetSimpleActorRotationActive(bool bActive)
{
	bSimpleActorRotationActive = bActive;
	if (bAllowModifyOrientToMovementInSimpleActorRotation)
	{
		if (UCharacterMovementComponent* Movement = GetComponentByNameOrClass<UCharacterMovementComponent>(GetOwner()))
		{
			// Otherwise the movement component would turn the actor along its velocity while
			// TickSimpleActorRotation turns it towards MovingTargetYaw.
			Movement->bOrientRotationToMovement = !bActive;
		}
	}
}

void ULookAtComponent::StartSimpleActorRotation(const FRotator& AimOffset)
{
	if (!bSimpleActorRotationActive)
	{
		SetSimpleActorRotationActive(true);
	}
	// With a root yaw of 0, a target at 80 and an edge of 45, the actor turns to 35, and the
	// target is then 45 to its side. A target on the left uses the lower edge.
	const float Edge = DestAimOffset.Yaw <= 0.0 ? GetMovingWindowMin() : GetMovingWindowMax();
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	// The actor faces so that the target sits at the window's edge.
	MovingTargetYaw = float(FRotator::NormalizeAxis(float((Root ? Root->GetComponentRotation().Yaw : 0.0) + AimOffset.Yaw - Edge)));
}

void ULookAtComponent::TickSimpleActorRotation(float DeltaTime)
{
	AActor* Owner = GetOwner();
	if (!Owner)
	{
		return;
	}
	const FVector Velocity = GetOwnerVelocity();
	// This turn belongs to a walking pawn; once it stands, the turns in place apply.
	if (Velocity.IsZero())
	{
		SetSimpleActorRotationActive(false);
		return;
	}
	if (bAllowActorRotation)
	{
		const FRotator NewRotation = SimpleRotationInterpFunction(Owner->GetActorRotation(), FRotator(0.0, MovingTargetYaw, 0.0), DeltaTime, CurrentAimInterpSpeed);
		Owner->SetActorRotation(NewRotation, ETeleportType::None);
	}
	FVector Move(Velocity.X, Velocity.Y, 0.0);
	if (Move.SizeSquared() > 1.e-8)
	{
		Move.Normalize();
	}
	FVector ToTarget = TargetPoint - GetEyePoint();
	ToTarget.Z = 0.0;
	if (ToTarget.SizeSquared() > 1.e-8)
	{
		ToTarget.Normalize();
	}
	// The clamp guards Acos against a product rounded just beyond 1, which would give no number.
	const double Angle = FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(FVector::DotProduct(Move, ToTarget), -1.0, 1.0)));
	// The target is back within the head's reach relative to the walking direction.
	if ((CurrentAimOffset.Yaw < 0.0 && -Angle - 1.0 > MinYaw) || (CurrentAimOffset.Yaw > 0.0 && Angle + 1.0 < MaxYaw))
	{
		// The angle has no sign, so the side comes from the current yaw. With a MaxYaw of 90, an
		// angle of 60 ends the turn, but 89.5 does not because of the 1 degree margin. A current
		// yaw of exactly 0 keeps it going.
		SetSimpleActorRotationActive(false);
	}
}

// ---- Head-animation compensation ----

FRotator ULookAtComponent::GetAimOffsetConsideringHeadAnimation(float DeltaTime, bool bBlendOut)
{
	if (!ReferenceMesh.IsValid())
	{
		return CurrentAimOffset;
	}
	// This call may itself move CurrentAimOffset; the test for a moving aim below compares the
	// values after that.
	const FRotator Current = GetCurrentAimOffsetPrecisely();
	if (Current.IsZero())
	{
		return Current;
	}
	double ErrorYaw = 0.0;
	double ErrorPitch = 0.0;
	double ErrorRoll = 0.0;
	// When blending out the errors stay 0, so the limited steps below lead the compensation back
	// to 0.
	if (!bBlendOut)
	{
		// What the animated head adds beyond the aim offset.
		const FRotator Head = NormalizedDelta(GetLookRotation(), GetReferenceRotation());
		// The compensation already applied is added back, because a head posed with it shows that
		// much less. If the animation adds 4 degrees and 4 are already taken out, head and aim
		// agree, yet the error still reads 4 and the compensation holds.
		ErrorYaw = Head.Yaw - Current.Yaw + HeadCompensationYaw;
		ErrorPitch = Head.Pitch - Current.Pitch + HeadCompensationPitch;
		ErrorRoll = Head.Roll - Current.Roll;
	}
	const FRotator Moving = NormalizedDelta(CurrentAimOffset, DestAimOffset);
	if (FMath::Abs(Moving.Pitch) > 1.e-4 || FMath::Abs(Moving.Yaw) > 1.e-4 || FMath::Abs(Moving.Roll) > 1.e-4)
	{
		// No compensation while the aim still moves.
		HeadCompensationYaw = 0.f;
		HeadCompensationPitch = 0.f;
	}
	const float Rate = DeltaTime * MinAimInterpolationSpeed;
	const float StepPitch = float(FMath::Abs(ErrorPitch - 2.0 * HeadCompensationPitch)) * Rate;
	if (bDrawDebugLookAtStuff && GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::Yellow, FString(TEXT("Anim vs Offset Diff")) + FString::Printf(TEXT("P=%f Y=%f R=%f"), ErrorPitch, ErrorYaw, ErrorRoll));
		GEngine->AddOnScreenDebugMessage(-1, 0.5f, FColor::Yellow, FString(TEXT("Head negation interp speed ")) + FString::SanitizeFloat(StepPitch));
	}
	if (ErrorYaw > 180.0)
	{
		ErrorYaw -= 180.0;
	}
	if (ErrorYaw < -180.0)
	{
		ErrorYaw += 180.0;
	}
	const float StepYaw = float(FMath::Abs(ErrorYaw - 2.0 * HeadCompensationYaw)) * Rate;
	// Moves towards the error by no more than one step, so a sudden change of pose does not jerk
	// the head. The roll is passed on uncompensated.
	HeadCompensationYaw = float(ClampLimits(ErrorYaw, HeadCompensationYaw - StepYaw, HeadCompensationYaw + StepYaw));
	HeadCompensationPitch = float(ClampLimits(ErrorPitch, HeadCompensationPitch - StepPitch, HeadCompensationPitch + StepPitch));
	return FRotator(Current.Pitch - HeadCompensationPitch, Current.Yaw - HeadCompensationYaw, Current.Roll);
}
