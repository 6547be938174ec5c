/*
 * Fits the machine to the ground in two ways that share one tick. UpdateTraces refreshes the
 * ground heights under the body pivots and the offset of one track; UpdatePitchAndRoll then turns
 * the heights into a mesh tilt, and the tick eases the smoothed offsets toward the measured ones.
 * Pivots have to be registered before BeginPlay, which measures the distances between them and
 * saves the mesh's rest transform that the tilt is built on.
 */
#include "Enemies/Machines/TankTrackPlacementComponent.h"

#include "CollisionQueryParams.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"

namespace TankTrackPlacementPrivate
{
// Moves Current toward Target by at most MaxStep; snaps once the gap is negligible.
template<typename T>
T StepToward(T Current, T Target, T MaxStep)
{
	const T Gap = Target - Current;
	if (Gap * Gap < T(1e-8))
	{
		return Target;
	}
	return Current + FMath::Clamp(Gap, -MaxStep, MaxStep);
}

// Degrees of atan(Rise / Run); a zero run (pivots on top of each other) gives a level 0.
float SlopeDegrees(double Rise, double Run)
{
	if (Run == 0.0)
	{
		return 0.f;
	}
	// The factor converts radians to degrees: a rise of 20 over a run of 200 gives about 5.7.
	return float(FMath::Atan(Rise / Run)) * 57.295776f;
}

USkeletalMeshComponent* OwnerMesh(const UActorComponent& Component)
{
	const ACharacter* Character = Cast<ACharacter>(Component.GetOwner());
	return Character ? Character->GetMesh() : nullptr;
}
} // namespace TankTrackPlacementPrivate

using namespace TankTrackPlacementPrivate;

// Null pivots stay out of the map, so UpdateTraces can use its keys unchecked, while a null member
// makes UpdatePitchAndRoll do nothing. Pivots set after BeginPlay leave the distances at 0, which
// SlopeDegrees reads as level.
void UTankTrackPlacementComponent::SetBodyPivots(USceneComponent* Front, USceneComponent* Back, USceneComponent* Right, USceneComponent* Left)
{
	for (USceneComponent* Pivot : {Front, Back, Right, Left})
	{
		if (Pivot)
		{
			BodyPivotHeights.Add(Pivot, 0.0);
		}
	}
	FrontPivot = Front;
	BackPivot = Back;
	RightPivot = Right;
	LeftPivot = Left;
}

void UTankTrackPlacementComponent::AddTrackPivot(USceneComponent* TrackPivot)
{
	if (!TrackPivot)
	{
		return;
	}
	// Both maps get the same key, since the tick looks up the measured value by the smoothed
	// entry's pivot. Adding a pivot again resets its two offsets to 0.
	MeasuredTrackOffsets.Add(TrackPivot, 0.f);
	SmoothedTrackOffsets.Add(TrackPivot, 0.f);
}

float UTankTrackPlacementComponent::GetTrackOffset(USceneComponent* TrackPivot) const
{
	const float* Found = SmoothedTrackOffsets.Find(TrackPivot);
	return Found ? *Found : 0.f;
}

double UTankTrackPlacementComponent::GetBodyPivotHeight(const USceneComponent* Pivot) const
{
	// The map's key type is a non-const pointer, so the cast serves the lookup and the pivot is
	// not changed.
	const double* Found = BodyPivotHeights.Find(const_cast<USceneComponent*>(Pivot));
	return Found ? *Found : 0.0;
}

float UTankTrackPlacementComponent::GetMeasuredTrackOffset(const USceneComponent* TrackPivot) const
{
	const float* Found = MeasuredTrackOffsets.Find(const_cast<USceneComponent*>(TrackPivot));
	return Found ? *Found : 0.f;
}

void UTankTrackPlacementComponent::BeginPlay()
{
	Super::BeginPlay();
	const AActor* Owner = GetOwner();
	const double OwnerZ = Owner ? Owner->GetActorLocation().Z : 0.0;
	for (TPair<USceneComponent*, double>& Entry : BodyPivotHeights)
	{
		// Equal starting heights mean zero slopes until the traces supply real ones.
		Entry.Value = OwnerZ;
	}
	if (FrontPivot && BackPivot)
	{
		FrontBackDistance = FVector::Dist(BackPivot->GetComponentLocation(), FrontPivot->GetComponentLocation());
	}
	if (RightPivot && LeftPivot)
	{
		RightLeftDistance = FVector::Dist(RightPivot->GetComponentLocation(), LeftPivot->GetComponentLocation());
	}
	if (const USkeletalMeshComponent* Mesh = OwnerMesh(*this))
	{
		InitialMeshTransform = Mesh->GetRelativeTransform();
		const FVector Scale = InitialMeshTransform.GetScale3D();
		// A scale of about zero on all three axes cannot be inverted, so the identity stands in
		// for the inverse.
		const bool bTooSmall = FMath::Abs(Scale.X) <= 1e-8 && FMath::Abs(Scale.Y) <= 1e-8 && FMath::Abs(Scale.Z) <= 1e-8;
		InverseInitialMeshTransform = bTooSmall ? FTransform::Identity : InitialMeshTransform.Inverse();
	}
}

void UTankTrackPlacementComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// Tracing comes first so that the tilt and the smoothing below use this frame's measurements.
	UpdateTraces();
	UpdatePitchAndRoll(DeltaTime);
	for (TPair<USceneComponent*, float>& Smoothed : SmoothedTrackOffsets)
	{
		const float* Measured = MeasuredTrackOffsets.Find(Smoothed.Key);
		if (Measured)
		{
			Smoothed.Value = StepToward(Smoothed.Value, *Measured, DeltaTime * TracksInterpSpeed);
		}
	}
}

void UTankTrackPlacementComponent::UpdateTraces()
{
	const UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!World || !Owner)
	{
		return;
	}
	// Ignoring the owner keeps the traces from hitting the machine itself.
	FCollisionQueryParams Params(TEXT("TankTrackPlacement"), false, Owner);
	FHitResult Hit;
	for (TPair<USceneComponent*, double>& Entry : BodyPivotHeights)
	{
		const FVector Start = Entry.Key->GetComponentLocation();
		const FVector End = Start - FVector(0.0, 0.0, DownTraceLength);
		// A miss counts as ground at the end of the trace: a pivot at height 300 with a length of
		// 1000 gives -700.
		Entry.Value = World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params) ? Hit.Location.Z : Start.Z - DownTraceLength;
	}

	// The index addresses the registered tracks, however many TracksCount asks for.
	const int32 Tracks = FMath::Min(TracksCount, MeasuredTrackOffsets.Num());
	const USkeletalMeshComponent* Mesh = OwnerMesh(*this);
	if (Tracks <= 0 || !Mesh)
	{
		NextTrackIndex = 0;
		return;
	}
	// The index can be past the end if TracksCount was lowered since the last call.
	if (NextTrackIndex >= Tracks)
	{
		NextTrackIndex = 0;
	}
	int32 Index = 0;
	for (TPair<USceneComponent*, float>& Entry : MeasuredTrackOffsets)
	{
		// Skips ahead to the track whose turn it is. With four tracks, each one is measured every
		// fourth call, which saves traces; the smoothing in the tick hides the gaps.
		if (Index++ != NextTrackIndex)
		{
			continue;
		}
		const USceneComponent* Pivot = Entry.Key;
		const FVector Start = Pivot->GetComponentLocation();
		// Follows the mesh's up axis, unlike the vertical body traces, because the track moves
		// along the tilted mesh.
		const FVector End = Start - Mesh->GetUpVector() * double(DownTraceLength);
		const double Ground = World->LineTraceSingleByChannel(Hit, Start, End, ECC_Visibility, Params) ? FVector::Dist(Start, Hit.Location) : double(DownTraceLength);
		// The pivot's scaled relative height minus the distance to the ground: height 50 and
		// distance 60 give -10, so the track must drop by 10.
		Entry.Value = float(Pivot->GetComponentScale().Z * Pivot->GetRelativeLocation().Z - Ground);
		break;
	}
	NextTrackIndex = NextTrackIndex + 1 >= Tracks ? 0 : NextTrackIndex + 1;
}

void UTankTrackPlacementComponent::UpdatePitchAndRoll(float DeltaTime)
{
	USkeletalMeshComponent* Mesh = OwnerMesh(*this);
	if (!Mesh || !FrontPivot || !BackPivot || !RightPivot || !LeftPivot)
	{
		return;
	}
	// Higher ground under the front gives a positive pitch, and below, higher ground under the
	// left gives a positive roll.
	const float TargetPitch = SlopeDegrees(GetBodyPivotHeight(FrontPivot) - GetBodyPivotHeight(BackPivot), FrontBackDistance);
	const float TargetRoll = SlopeDegrees(GetBodyPivotHeight(LeftPivot) - GetBodyPivotHeight(RightPivot), RightLeftDistance);

	const FTransform Current(Mesh->GetRelativeRotation());
	// Cancels the rest rotation, leaving just the tilt applied so far. Stepping the raw relative
	// rotation instead would mix the mesh's own orientation into pitch and roll.
	const FRotator Relative = (Current * InverseInitialMeshTransform).Rotator();
	const float MaxStep = DeltaTime * PitchAndRollInterpSpeed;
	const float Pitch = StepToward(float(Relative.Pitch), TargetPitch, MaxStep);
	const float Roll = StepToward(float(Relative.Roll), TargetRoll, MaxStep);
	const FTransform Tilt(FRotator(Pitch, 0.0, Roll));
	// The tilt is applied first and the rest transform after it, the reverse of the extraction
	// above. The tilt has no yaw, so the mesh keeps its rest heading.
	Mesh->SetRelativeRotation((Tilt * InitialMeshTransform).Rotator());
}
