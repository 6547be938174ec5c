/*
 * Works out the directions of ricochet shots towards hostile pawns around the avatar. Activate
 * starts an asynchronous sphere sweep, and OnSweepFinished filters and scores the hits, keeps the
 * best and lets one of the two aim methods add shots to TraceResult. Each damage record draws its
 * own target through PickTarget, weighted by score. The result is broadcast even when it holds no
 * shots, and the task then ends.
 */
#include "Player/Abilities/GameplayTask_GetRicochetData.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Curves/CurveFloat.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"

namespace GetRicochetDataPrivate
{
FVector RootLocation(const AActor* Actor)
{
	const USceneComponent* Root = Actor ? Actor->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

FVector SafeNormal(const FVector& Vector)
{
	// The tolerance applies to the squared length, so vectors shorter than 0.0001 become zero;
	// AimAtCapsules relies on that to notice a hit at the target's centre.
	return Vector.GetSafeNormal(1.e-8);
}

// The half-angle under which a point Offset away from the centre, at right angles to the line of
// sight, is seen from Distance away: the triangle's height over the sight line (twice its area by
// Heron's formula over its base) against the distance.
float HalfAngle(double Distance, double Offset, double OtherSide)
{
	const double D = Distance;
	// Q is sixteen times the squared area of the triangle. For sides 400, 300 and 500 it is 600 *
	// 200 * 400 * 1200, its root is 240000, the height 300 and the angle atan(300 / 400), about
	// 36.9 degrees. When the three points lie in line, rounding can push Q below zero, hence the
	// Max before the root. Distance must not be zero.
	const double Q = (D - Offset + OtherSide) * (Offset + D - OtherSide) * (Offset - D + OtherSide) * (Offset + D + OtherSide);
	const double Height = FMath::Sqrt(FMath::Max(Q, 0.0)) * 0.25 * 2.0 / D;
	return float(FMath::Atan(Height / D));
}
}

UGameplayTask_GetRicochetData::UGameplayTask_GetRicochetData(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	TraceDelegate.BindUObject(this, &UGameplayTask_GetRicochetData::OnSweepFinished);
}

void UGameplayTask_GetRicochetData::Activate()
{
	TraceResult.FrameNumber = FrameNumber;
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	AActor* Avatar = GetAvatarActor();
	const FVector Centre = GetRicochetDataPrivate::RootLocation(Avatar);
	FCollisionQueryParams Params = FCollisionQueryParams::DefaultQueryParam;
	Params.AddIgnoredActor(Avatar);
	// Start and end are the same point, so the sweep gathers the pawns within SearchRadius. The
	// answer arrives later in OnSweepFinished.
	World->AsyncSweepByObjectType(EAsyncTraceType::Multi, Centre, Centre, FQuat::Identity,
		FCollisionObjectQueryParams(ECC_Pawn), FCollisionShape::MakeSphere(SearchRadius), Params, &TraceDelegate);
}

void UGameplayTask_GetRicochetData::OnSweepFinished(const FTraceHandle& /*Handle*/, FTraceDatum& Datum)
{
	using namespace GetRicochetDataPrivate;
	// The task may have ended while the sweep was under way; its result is dropped then.
	if (IsFinished())
	{
		return;
	}
	AActor* Avatar = GetAvatarActor();
	const APawn* Player = Cast<APawn>(Avatar);
	const USceneComponent* PlayerRoot = Avatar ? Avatar->GetRootComponent() : nullptr;
	const FVector Forward = PlayerRoot ? PlayerRoot->GetForwardVector() : FVector(1.0, 0.0, 0.0);
	const FVector PlayerLocation = RootLocation(Avatar);

	for (const FHitResult& Hit : Datum.OutHits)
	{
		AActor* Target = Hit.GetActor();
		if (!Target || UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Player, Target) != ETeamAttitude::Hostile)
		{
			continue;
		}
		const UHealthComponent* Health = Target->FindComponentByClass<UHealthComponent>();
		if (!Health || !Health->IsAlive())
		{
			continue;
		}
		// The dot product of two unit vectors: 1 straight ahead, 0 at the side, negative behind.
		const double Cosine = Forward | SafeNormal(RootLocation(Target) - PlayerLocation);
		if (TargetFilterOptions.bIgnoreTargetsBehind && Cosine < 0.0)
		{
			continue;
		}
		// The curve is read at the angle in degrees, so a cosine of 0.5 looks up 60. Without a
		// curve the cosine itself is the score, which favours targets straight ahead.
		const float Score = TargetFilterOptions.ScoreCurve
			? TargetFilterOptions.ScoreCurve->GetFloatValue(float(FMath::RadiansToDegrees(FMath::Acos(FMath::Clamp(Cosine, -1.0, 1.0)))))
			: float(Cosine);
		Candidates.Add({Target, Score});
	}

	if (Candidates.Num() > 0)
	{
		// Best first, because SetNum below cuts off the tail. Equal scores keep the order of the
		// sweep.
		Candidates.StableSort([](const FRicochetCandidate& A, const FRicochetCandidate& B) { return A.Score > B.Score; });
		int32 Kept = Candidates.Num();
		switch (TargetFilterOptions.TargetFilterPolicy)
		{
		case ERicochetTargetSelectionPolicy::SingleBest:
			Kept = 1;
			break;
		case ERicochetTargetSelectionPolicy::Percentage:
			// SelectionPercent is a fraction: 0.5 of 5 candidates keeps 2, and 0.1 of 5 would
			// round down to 0 but still keeps 1. The outer Min stops a fraction above 1 from
			// growing the list.
			Kept = FMath::Min(Kept, FMath::Max(1, FMath::FloorToInt(TargetFilterOptions.SelectionPercent * float(Candidates.Num()))));
			break;
		default:
			break;
		}
		Candidates.SetNum(Kept);
		for (const FRicochetCandidate& Candidate : Candidates)
		{
			// Summed after the cut, so PickTarget draws among the kept candidates only.
			TotalScore += Candidate.Score;
		}
		if (AimMode == ERicochetAimMode::Bones)
		{
			AimAtBones();
		}
		else
		{
			AimAtCapsules();
		}
	}

	// Must come before EndTask, which leads to OnDestroy, where the listeners are cleared.
	OnRicochetDataReady.Broadcast(TraceResult);
	EndTask();
}

AActor* UGameplayTask_GetRicochetData::PickTarget() const
{
	// With scores 0.9, 0.6 and 0.5 the total is 2; a random 0.5 gives a draw of 1, which the
	// running sum passes at the second candidate (1.5). Without candidates the result is null, and
	// the callers skip that shot.
	const float Draw = FMath::FRand() * TotalScore;
	float Sum = 0.f;
	for (const FRicochetCandidate& Candidate : Candidates)
	{
		Sum += Candidate.Score;
		if (Sum >= Draw)
		{
			return Candidate.Target;
		}
	}
	return nullptr;
}

void UGameplayTask_GetRicochetData::AimAtBones()
{
	using namespace GetRicochetDataPrivate;
	if (BonesToAimAt.Num() == 0)
	{
		return;
	}
	for (const FDamageInfo& Record : DamageInfos)
	{
		AActor* Target = PickTarget();
		// The Min keeps the index valid should the random product reach the number of bones.
		const int32 BoneIndex = FMath::Min(FMath::FloorToInt(FMath::FRand() * float(BonesToAimAt.Num())), BonesToAimAt.Num() - 1);
		const USkeletalMeshComponent* Mesh = Target ? UPawnFunctionLibrary::GetMainMesh(Target) : nullptr;
		if (!Mesh)
		{
			continue;
		}
		const FName Bone = BonesToAimAt[BoneIndex];
		const FVector AimPoint = Mesh->GetBoneIndex(Bone) != INDEX_NONE ? Mesh->GetBoneLocation(Bone) : FVector::ZeroVector;
		FVector Direction = SafeNormal(AimPoint - Record.HitLocation);
		if (SpreadConeHalfAngle > 0.f)
		{
			Direction = FMath::VRandCone(Direction, FMath::DegreesToRadians(SpreadConeHalfAngle));
		}
		TraceResult.Shots.Add({Direction.Rotation(), Record});
	}
}

void UGameplayTask_GetRicochetData::AimAtCapsules()
{
	using namespace GetRicochetDataPrivate;
	// Used for both angles when the target has no capsule or the hit lies exactly at its centre.
	const float Fallback = FMath::DegreesToRadians(FallbackConeHalfAngle);
	for (const FDamageInfo& Record : DamageInfos)
	{
		AActor* Target = PickTarget();
		if (!Target)
		{
			continue;
		}
		const UCapsuleComponent* Capsule = Target->FindComponentByClass<UCapsuleComponent>();
		const FVector H = Record.HitLocation;
		// Without a capsule the shot goes for the target's root.
		const FVector C = Capsule ? Capsule->GetComponentLocation() : RootLocation(Target);
		const double D = FVector::Dist(C, H);
		FVector Direction = SafeNormal(C - H);
		if (Direction.IsZero())
		{
			// Hit at the very centre: no line to the target, so the shot leaves the way the player faces.
			const AActor* Avatar = GetAvatarActor();
			const USceneComponent* Root = Avatar ? Avatar->GetRootComponent() : nullptr;
			Direction = Root ? Root->GetForwardVector() : FVector(1.0, 0.0, 0.0);
		}
		float Vertical = Fallback;
		float Horizontal = Fallback;
		if (Capsule && D > 0.0)
		{
			const FVector Scale = Capsule->GetComponentScale();
			// The capsule's size is scaled by hand: a half-height of 90 and a radius of 40 under a
			// scale of (1, 0.8, 1.2) become 108 and 32.
			const double HalfHeight = double(Capsule->GetUnscaledCapsuleHalfHeight()) * Scale.Z;
			const double Radius = double(Capsule->GetUnscaledCapsuleRadius()) * FMath::Min(Scale.X, Scale.Y);
			const FVector Top = C + FVector(0.0, 0.0, HalfHeight);
			Vertical = HalfAngle(D, HalfHeight, FVector::Dist(Top, H));
			// The cross product with the up vector points sideways as seen from the hit, so Side
			// lies on the capsule's flank and gives the horizontal spread.
			const FVector Side = C + (SafeNormal(H - C) ^ FVector::UpVector) * Radius;
			Horizontal = HalfAngle(D, Radius, FVector::Dist(H, Side));
		}
		// The two half-angles differ, so shots scatter over an ellipse that follows the capsule's
		// outline, tall and narrow for an upright one.
		const FVector Aimed = FMath::VRandCone(Direction, Horizontal, Vertical);
		TraceResult.Shots.Add({Aimed.Rotation(), Record});
	}
}

void UGameplayTask_GetRicochetData::OnDestroy(bool bInOwnerFinished)
{
	OnRicochetDataReady.Clear();
	Super::OnDestroy(bInOwnerFinished);
}
