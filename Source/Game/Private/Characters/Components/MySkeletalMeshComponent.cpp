/*
 * Ties the mesh's physics to the owner's AI health and answers line-of-sight checks for radial
 * damage. InitializeComponent binds the ragdoll events, which set the flag that
 * AddImpulseAtLocation reads. Radial impulses make a round trip: AddRadialImpulse hands them to
 * the health, and they come back through AddRadialImpulseForRagdoll. CheckDamageableFrom picks a
 * starting bone with FindClosestEligibleBone, and both read bone positions through
 * GetPoseTransform.
 */
#include "Characters/Components/MySkeletalMeshComponent.h"

#include "Characters/Components/Health/AiHealthComponent.h"
#include "CollisionQueryParams.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/BodyInstance.h"
#include "ReferenceSkeleton.h"

namespace
{
const FName PelvisBoneName(TEXT("pelvis"));
}

void UMySkeletalMeshComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AActor* Owner = GetOwner();
	UAiHealthComponent* Health = Owner ? Owner->FindComponentByClass<UAiHealthComponent>() : nullptr;
	OwnerAIHealthComponent = Health;
	if (Health)
	{
		Health->OnStartRagdoll.AddUniqueDynamic(this, &UMySkeletalMeshComponent::OnRagdollStart);
		Health->OnRagdollEnd.AddUniqueDynamic(this, &UMySkeletalMeshComponent::OnRagdollEnd);
		// Copied once here, so a later change of the health's value does not reach this mesh.
		// Without a health the multiplier stays 1 and impulses keep their strength.
		RagdollImpulseMultiplier = Health->ImpulseMultiplierWhileInRagdoll;
	}
}

void UMySkeletalMeshComponent::SetComponentTickEnabled(bool bEnabled)
{
	// An enable without a mesh asset is dropped, not remembered, so it has to be asked for again
	// once a mesh is set. Disabling goes through regardless.
	if (bEnabled && !GetSkinnedAsset())
	{
		return;
	}
	Super::SetComponentTickEnabled(bEnabled);
}

FVector UMySkeletalMeshComponent::GetComponentVelocity() const
{
	if (IsSimulatingPhysics(PelvisBoneName))
	{
		if (const FBodyInstance* Root = GetBodyInstance(NAME_None, true))
		{
			return Root->GetUnrealWorldVelocity();
		}
	}
	return Super::GetComponentVelocity();
}

void UMySkeletalMeshComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	// An update flagged SkipPhysicsUpdate comes from the physics side; pushing the animated pose
	// back onto the bodies then would work against the simulation.
	if (IsRegistered() && (UpdateTransformFlags & EUpdateTransformFlags::SkipPhysicsUpdate) == EUpdateTransformFlags::None)
	{
		UpdateKinematicBonesToAnim(GetComponentSpaceTransforms(), ETeleportType::None, false);
	}
}

void UMySkeletalMeshComponent::AddImpulseAtLocation(FVector Impulse, FVector Location, FName BoneName)
{
	if (bInRagdoll)
	{
		Impulse *= RagdollImpulseMultiplier;
	}
	Super::AddImpulseAtLocation(Impulse, Location, BoneName);
}

void UMySkeletalMeshComponent::AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	if (bIgnoreRadialImpulse)
	{
		return;
	}
	const AActor* Owner = GetOwner();
	// Looked up on each call. The ignore flag is tested first, so an ignored impulse is not cached
	// by the health either.
	if (UAiHealthComponent* Health = Owner ? Owner->FindComponentByClass<UAiHealthComponent>() : nullptr)
	{
		Health->CacheRadialImpulse(Origin, Radius, Strength, Falloff);
		return;
	}
	Super::AddRadialImpulse(Origin, Radius, Strength, Falloff, bVelChange);
}

void UMySkeletalMeshComponent::AddRadialImpulseForRagdoll(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	// Calls the parent directly: going through AddRadialImpulse would hand the impulse back to the
	// health instead of applying it.
	Super::AddRadialImpulse(Origin, Radius, Strength, Falloff, bVelChange);
}

void UMySkeletalMeshComponent::OnRagdollStart()
{
	bInRagdoll = true;
}

void UMySkeletalMeshComponent::OnRagdollEnd()
{
	bInRagdoll = false;
}

FTransform UMySkeletalMeshComponent::GetPoseTransform(int32 BoneIndex) const
{
	if (const USkinnedMeshComponent* Leader = GetLeaderPoseComponent())
	{
		const TArray<int32>& BoneMap = GetLeaderBoneMap();
		const TArray<FTransform>& LeaderPose = Leader->GetComponentSpaceTransforms();
		// A bone without a counterpart in the leader has no valid map entry; it falls through to
		// this mesh's own pose, and to identity when that has no such bone.
		if (BoneMap.IsValidIndex(BoneIndex) && LeaderPose.IsValidIndex(BoneMap[BoneIndex]))
		{
			return LeaderPose[BoneMap[BoneIndex]];
		}
	}
	const TArray<FTransform>& Pose = GetComponentSpaceTransforms();
	return Pose.IsValidIndex(BoneIndex) ? Pose[BoneIndex] : FTransform::Identity;
}

int32 UMySkeletalMeshComponent::FindClosestEligibleBone(const FVector& WorldLocation) const
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	// The point is brought into component space once, so the bone transforms can be compared
	// without converting each of them.
	const FVector LocalLocation = GetComponentTransform().InverseTransformPosition(WorldLocation);
	const int32 NumBones = FMath::Min(RefSkeleton.GetNum(), GetComponentSpaceTransforms().Num());
	int32 BestIndex = INDEX_NONE;
	double BestDistSq = 0.0;
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		const FTransform Bone = GetPoseTransform(Index);
		// A zero X axis marks a bone scaled away, as hidden bones are; its position says nothing
		// about visible geometry.
		if (Bone.GetScaledAxis(EAxis::X).IsZero() || BonesToBeIgnoredWhenCheckingForDamageableBone.Contains(RefSkeleton.GetBoneName(Index)))
		{
			continue;
		}
		const double DistSq = FVector::DistSquared(LocalLocation, Bone.GetLocation());
		// Strictly nearer only: on a tie the lower index stays.
		if (BestIndex == INDEX_NONE || DistSq < BestDistSq)
		{
			BestIndex = Index;
			BestDistSq = DistSq;
		}
	}
	return BestIndex;
}

bool UMySkeletalMeshComponent::CheckDamageableFrom(const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult)
{
	int32 BoneIndex = FindClosestEligibleBone(Origin);
	if (BoneIndex == INDEX_NONE)
	{
		// Every bone is ignored or scaled away: nothing of this mesh can be reached.
		OutHitResult = FHitResult();
		return false;
	}
	UWorld* World = GetWorld();
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	FCollisionQueryParams Params(FName(TEXT("MySkeletalMeshCheckDamageableFrom")), true);
	Params.AddIgnoredActors(IgnoreActors);
	const FTransform& ComponentToWorld = GetComponentTransform();
	FVector Target = ComponentToWorld.TransformPosition(GetPoseTransform(BoneIndex).GetLocation());
	// With no distance to cover, or no world to trace in, the bone counts as seen.
	if (Target != Origin && World && World->LineTraceSingleByChannel(OutHitResult, Origin, Target, TraceChannel, Params))
	{
		// Blocked: the parents get their turn; the nearest bone is always the first try.
		const int32 MaxTries = FMath::Max<int32>(MaxNumberOfChecksPerformedToFindBone, 1);
		bool bSeen = false;
		for (int32 Try = 1; Try < MaxTries; ++Try)
		{
			// Parents are tried even if they are on the ignore list, which only limits the
			// starting bone. With the default of 3 tries, that is the nearest bone and up to two
			// ancestors.
			const int32 Parent = RefSkeleton.GetParentIndex(BoneIndex);
			if (Parent == INDEX_NONE)
			{
				break;
			}
			BoneIndex = Parent;
			Target = ComponentToWorld.TransformPosition(GetPoseTransform(BoneIndex).GetLocation());
			if (!World->LineTraceSingleByChannel(OutHitResult, Origin, Target, TraceChannel, Params))
			{
				bSeen = true;
				break;
			}
		}
		if (!bSeen)
		{
			// OutHitResult still holds the last blocking hit here; a hit on this mesh itself is
			// good enough.
			return OutHitResult.GetComponent() == this;
		}
	}
	// An unobstructed trace yields no hit, so one is built at the bone, with the normal pointing
	// back to Origin.
	OutHitResult = FHitResult(GetOwner(), this, Target, (Origin - Target).GetSafeNormal(1e-8));
	OutHitResult.BoneName = RefSkeleton.GetBoneName(BoneIndex);
	return true;
}
