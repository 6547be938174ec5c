/*
 * Keeps a skinned mesh's pose as one component-space transform per bone and answers bone, socket,
 * bounds, level-of-detail and material queries from it. The pose comes from the asset's reference
 * pose or is copied from a leader component through a bone index map. After the pose is written,
 * FinalizeBoneTransform passes it on to followers and then to attached children, so code that
 * changes the pose has to end with that call. Loops that compose bones or spread visibility rely
 * on a parent having a lower index than its children. Without an asset the skeleton is an empty
 * one and the pose has no bones.
 */
#include "Components/SkinnedMeshComponent.h"

#include "Engine/SkeletalMeshSocket.h"
#include "Engine/SkinnedAsset.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "ReferenceSkeleton.h"

DEFINE_LOG_CATEGORY(LogSkinnedMesh);

USkinnedMeshComponent::USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bEnableUpdateRateOptimizations = false;
	bUseAttachParentBound = false;
	bUseBoundsFromLeaderPoseComponent = false;
	bCastDynamicShadow = true;
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = true;
	// The pose is made before the physics step, so bodies that follow bones can be given this
	// frame's positions.
	PrimaryComponentTick.TickGroup = TG_PrePhysics;
}

USkinnedMeshComponent::~USkinnedMeshComponent() = default;

// ---- Asset ----

void USkinnedMeshComponent::SetSkinnedAssetAndUpdate(USkinnedAsset* NewMesh, bool bReinitPose)
{
	// The same mesh is skipped only if the pose already has its bone count. A mesh pointer
	// assigned without a pose being built still goes through the full setup.
	if (NewMesh == SkinnedAsset && ComponentSpaceTransforms.Num() == GetRefSkeleton().GetNum())
	{
		return;
	}
	SkinnedAsset = NewMesh;
	// The pose is rebuilt before the physics state, bounds and children below, since those are
	// derived from the bones.
	InitPose(bReinitPose);
	RebuildLeaderBoneMap();
	// A follower's map holds indices into this component's skeleton, which has just changed.
	// UpdateFollowerPose would not notice, as it compares the map only with the follower's own
	// bone count.
	for (const TWeakObjectPtr<USkinnedMeshComponent>& Follower : FollowerPoseComponents)
	{
		if (USkinnedMeshComponent* FollowerComp = Follower.Get())
		{
			FollowerComp->RebuildLeaderBoneMap();
		}
	}
	// An unregistered component has only its pose changed here; physics state and bounds are left
	// alone.
	if (IsRegistered())
	{
		RecreatePhysicsState();
		UpdateBounds();
	}
	FinalizeBoneTransform();
}

const FReferenceSkeleton& USkinnedMeshComponent::GetRefSkeleton() const
{
	// A static empty skeleton gives the returned reference something lasting to point to when
	// there is no asset, so callers can loop over zero bones without a null check.
	static const FReferenceSkeleton Empty;
	return SkinnedAsset ? SkinnedAsset->GetRefSkeleton() : Empty;
}

UPhysicsAsset* USkinnedMeshComponent::GetPhysicsAsset() const
{
	return SkinnedAsset ? SkinnedAsset->GetPhysicsAsset() : nullptr;
}

// Starts from the reference pose and, without bReinitPose, puts back the transforms of bones whose
// names were in the old pose. Going from root, arm to root, spine, arm moves arm's transform from
// index 1 to index 2, while spine takes its reference transform.
void USkinnedMeshComponent::InitPose(bool bReinitPose)
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	const int32 NumBones = RefSkeleton.GetNum();
	TArray<FTransform> NewPose;
	NewPose.SetNum(NumBones);
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		NewPose[Index] = RefSkeleton.GetComponentSpaceRefPose(Index);
	}
	if (!bReinitPose)
	{
		// Bones of the same name keep where they were (the old array still names them by the old
		// bone order, which the visibility states share).
		TMap<FName, FTransform> Kept;
		for (int32 Index = 0; Index < ComponentSpaceTransforms.Num() && Index < KeptBoneNames.Num(); ++Index)
		{
			Kept.Add(KeptBoneNames[Index], ComponentSpaceTransforms[Index]);
		}
		for (int32 Index = 0; Index < NumBones; ++Index)
		{
			if (const FTransform* Found = Kept.Find(RefSkeleton.GetBoneName(Index)))
			{
				NewPose[Index] = *Found;
			}
		}
	}
	// The pose and KeptBoneNames are replaced only after the lookup above has read the old pair.
	// They must stay in the same order, or the next mesh change would give transforms to the wrong
	// bones.
	ComponentSpaceTransforms = MoveTemp(NewPose);
	KeptBoneNames.Reset();
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		KeptBoneNames.Add(RefSkeleton.GetBoneName(Index));
	}
	// Hidden bones do not carry over: a new pose starts with all bones visible, even when
	// transforms were kept by name.
	BoneVisibilityStates.Init(BVS_Visible, NumBones);
}

// ---- Bones ----

int32 USkinnedMeshComponent::GetNumBones() const
{
	return GetRefSkeleton().GetNum();
}

int32 USkinnedMeshComponent::GetBoneIndex(FName BoneName) const
{
	return BoneName.IsNone() ? INDEX_NONE : GetRefSkeleton().FindBoneIndex(BoneName);
}

FName USkinnedMeshComponent::GetBoneName(int32 BoneIndex) const
{
	return GetRefSkeleton().GetBoneName(BoneIndex);
}

FName USkinnedMeshComponent::GetParentBone(FName BoneName) const
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	return RefSkeleton.GetBoneName(RefSkeleton.GetParentIndex(RefSkeleton.FindBoneIndex(BoneName)));
}

void USkinnedMeshComponent::GetBoneNames(TArray<FName>& BoneNames) const
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	BoneNames.Reset();
	for (int32 Index = 0; Index < RefSkeleton.GetNum(); ++Index)
	{
		BoneNames.Add(RefSkeleton.GetBoneName(Index));
	}
}

bool USkinnedMeshComponent::BoneIsChildOf(FName BoneName, FName ParentBoneName) const
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	return RefSkeleton.BoneIsChildOf(RefSkeleton.FindBoneIndex(BoneName), RefSkeleton.FindBoneIndex(ParentBoneName));
}

FTransform USkinnedMeshComponent::GetBoneTransform(int32 BoneIndex) const
{
	return GetBoneTransform(BoneIndex, GetComponentTransform());
}

// Products apply the left transform first, so this goes from bone to component to the given space.
// An index outside the pose gives LocalToWorld itself, which places the missing bone at the
// component's origin.
FTransform USkinnedMeshComponent::GetBoneTransform(int32 BoneIndex, const FTransform& LocalToWorld) const
{
	if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
	{
		return LocalToWorld;
	}
	return ComponentSpaceTransforms[BoneIndex] * LocalToWorld;
}

// An unknown bone gives the component's origin: zero in component space, the component's location
// otherwise. Callers that must tell this from a real result have to check the bone index first.
FVector USkinnedMeshComponent::GetBoneLocation(FName BoneName, EBoneSpaces::Type Space) const
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
	{
		return Space == EBoneSpaces::ComponentSpace ? FVector::ZeroVector : GetComponentLocation();
	}
	return Space == EBoneSpaces::ComponentSpace ? ComponentSpaceTransforms[BoneIndex].GetLocation() : GetBoneTransform(BoneIndex).GetLocation();
}

FQuat USkinnedMeshComponent::GetBoneQuaternion(FName BoneName, EBoneSpaces::Type Space) const
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
	{
		return Space == EBoneSpaces::ComponentSpace ? FQuat::Identity : GetComponentQuat();
	}
	return Space == EBoneSpaces::ComponentSpace ? ComponentSpaceTransforms[BoneIndex].GetRotation() : GetBoneTransform(BoneIndex).GetRotation();
}

// This is the transform relative to the parent bone, not a component-space one; an index out of
// range gives identity.
FTransform USkinnedMeshComponent::GetRefPoseTransform(int32 BoneIndex) const
{
	const TArray<FTransform>& RefPose = GetRefSkeleton().GetRefBonePose();
	return RefPose.IsValidIndex(BoneIndex) ? RefPose[BoneIndex] : FTransform::Identity;
}

// Returns NAME_None, with BoneLocation left untouched, when no bone qualifies. Of equally near
// bones the one with the lowest index wins, because only a strictly smaller distance replaces the
// best.
FName USkinnedMeshComponent::FindClosestBone(FVector TestLocation, FVector* BoneLocation, float IgnoreScale, bool bRequirePhysicsAsset) const
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	const UPhysicsAsset* PhysicsAsset = GetPhysicsAsset();
	if (bRequirePhysicsAsset && !PhysicsAsset)
	{
		return NAME_None;
	}
	// Moving the test point into component space once avoids taking each bone to world space. The
	// distances compared are therefore component-space ones, without the component's scale.
	const FVector TestLocal = GetComponentTransform().InverseTransformPosition(TestLocation);
	int32 BestIndex = INDEX_NONE;
	double BestDistSq = TNumericLimits<double>::Max();
	for (int32 Index = 0; Index < ComponentSpaceTransforms.Num(); ++Index)
	{
		const FTransform& Bone = ComponentSpaceTransforms[Index];
		// The length of the bone's scaled X axis stands for its scale, compared as squares: with
		// IgnoreScale 0.5, a squared length of 0.25 or less is skipped. Zero skips bones scaled to
		// nothing, and a negative value turns the test off.
		if (IgnoreScale >= 0.0f && Bone.GetScaledAxis(EAxis::X).SizeSquared() <= double(IgnoreScale) * double(IgnoreScale))
		{
			continue;
		}
		if (bRequirePhysicsAsset && PhysicsAsset->FindBodyIndex(RefSkeleton.GetBoneName(Index)) == INDEX_NONE)
		{
			continue;
		}
		const double DistSq = FVector::DistSquared(TestLocal, Bone.GetLocation());
		if (DistSq < BestDistSq)
		{
			BestDistSq = DistSq;
			BestIndex = Index;
		}
	}
	if (BestIndex == INDEX_NONE)
	{
		return NAME_None;
	}
	if (BoneLocation)
	{
		*BoneLocation = GetBoneTransform(BestIndex).GetLocation();
	}
	return RefSkeleton.GetBoneName(BestIndex);
}

// This version knows no animation: it copies the leader's pose or, without a leader, returns to
// the reference pose. Derived classes override it to evaluate their own.
void USkinnedMeshComponent::RefreshBoneTransforms()
{
	if (LeaderPoseComponent.IsValid())
	{
		UpdateFollowerPose();
	}
	else
	{
		const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
		ComponentSpaceTransforms.SetNum(RefSkeleton.GetNum());
		for (int32 Index = 0; Index < RefSkeleton.GetNum(); ++Index)
		{
			ComponentSpaceTransforms[Index] = RefSkeleton.GetComponentSpaceRefPose(Index);
		}
	}
	FinalizeBoneTransform();
}

// Passes the pose down the follower tree, depth first. The recursion ends because
// SetLeaderPoseComponent refuses leader chains that loop.
void USkinnedMeshComponent::FinalizeBoneTransform()
{
	for (int32 Index = 0; Index < FollowerPoseComponents.Num(); ++Index)
	{
		USkinnedMeshComponent* Follower = FollowerPoseComponents[Index].Get();
		// An entry counts only while the follower still names this component as its leader, so
		// stale entries are passed over.
		if (Follower && Follower->GetLeaderPoseComponent() == this)
		{
			// The follower copies the pose before finalizing, since its own followers and children
			// read the result.
			Follower->UpdateFollowerPose();
			Follower->FinalizeBoneTransform();
		}
	}
	// Children on sockets follow the new pose.
	if (IsRegistered())
	{
		UpdateChildTransforms();
	}
}

// Takes a world-space position and rotation into the bone's space. On an unknown bone it returns
// false and leaves both outputs as they were; TransformFromBoneSpace does the same in the other
// direction.
bool USkinnedMeshComponent::TransformToBoneSpace(FName BoneName, FVector InPosition, FRotator InRotation, FVector& OutPosition, FRotator& OutRotation) const
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
	{
		return false;
	}
	const FTransform BoneToWorld = GetBoneTransform(BoneIndex);
	const FTransform InWorld(InRotation, InPosition);
	const FTransform InBone = InWorld.GetRelativeTransform(BoneToWorld);
	OutPosition = InBone.GetLocation();
	OutRotation = InBone.Rotator();
	return true;
}

bool USkinnedMeshComponent::TransformFromBoneSpace(FName BoneName, FVector InPosition, FRotator InRotation, FVector& OutPosition, FRotator& OutRotation) const
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
	{
		return false;
	}
	// The bone's scale applies to the position here: 10 units along the axis of a bone scaled by 2
	// end up 20 world units away, given an unscaled component.
	const FTransform InWorld = FTransform(InRotation, InPosition) * GetBoneTransform(BoneIndex);
	OutPosition = InWorld.GetLocation();
	OutRotation = InWorld.Rotator();
	return true;
}

// ---- Sockets ----

USkeletalMeshSocket* USkinnedMeshComponent::GetSocketByName(FName InSocketName) const
{
	return SkinnedAsset && !InSocketName.IsNone() ? SkinnedAsset->FindSocket(InSocketName) : nullptr;
}

// Accepts socket and bone names. A socket gives the bone it sits on, a bone gives itself, and an
// unknown name gives NAME_None.
FName USkinnedMeshComponent::GetSocketBoneName(FName InSocketName) const
{
	if (const USkeletalMeshSocket* Socket = GetSocketByName(InSocketName))
	{
		return Socket->BoneName;
	}
	return GetBoneIndex(InSocketName) != INDEX_NONE ? InSocketName : NAME_None;
}

bool USkinnedMeshComponent::DoesSocketExist(FName InSocketName) const
{
	return GetSocketByName(InSocketName) != nullptr || GetBoneIndex(InSocketName) != INDEX_NONE;
}

// Bones can be used as sockets, so an asset with bones but no socket objects still counts.
bool USkinnedMeshComponent::HasAnySockets() const
{
	return SkinnedAsset && (GetRefSkeleton().GetNum() > 0 || SkinnedAsset->GetActiveSocketList().Num() > 0);
}

void USkinnedMeshComponent::QuerySupportedSockets(TArray<FName>& OutSocketNames) const
{
	OutSocketNames.Reset();
	if (!SkinnedAsset)
	{
		return;
	}
	for (const USkeletalMeshSocket* Socket : SkinnedAsset->GetActiveSocketList())
	{
		// A socket may share its name with a bone; AddUnique lists such a name once.
		OutSocketNames.AddUnique(Socket->SocketName);
	}
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	for (int32 Index = 0; Index < RefSkeleton.GetNum(); ++Index)
	{
		OutSocketNames.AddUnique(RefSkeleton.GetBoneName(Index));
	}
}

FTransform USkinnedMeshComponent::GetSocketTransform(FName InSocketName, ERelativeTransformSpace TransformSpace) const
{
	// Sockets first (a socket may share a bone's name), then bones.
	FTransform ComponentSpace;
	// For a socket this is its offset from its bone; for a bone it is the offset from the parent
	// bone.
	FTransform ParentBoneSpace;
	if (const USkeletalMeshSocket* Socket = GetSocketByName(InSocketName))
	{
		const int32 BoneIndex = GetBoneIndex(Socket->BoneName);
		if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
		{
			// A socket whose bone is not in the pose goes to the base class, even if a bone has
			// the same name as the socket.
			return Super::GetSocketTransform(InSocketName, TransformSpace);
		}
		ParentBoneSpace = Socket->GetSocketLocalTransform();
		ComponentSpace = ParentBoneSpace * ComponentSpaceTransforms[BoneIndex];
	}
	else
	{
		const int32 BoneIndex = GetBoneIndex(InSocketName);
		if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
		{
			return Super::GetSocketTransform(InSocketName, TransformSpace);
		}
		ComponentSpace = ComponentSpaceTransforms[BoneIndex];
		const int32 ParentIndex = GetRefSkeleton().GetParentIndex(BoneIndex);
		// A root bone has no parent to be relative to, so its component-space transform is used.
		ParentBoneSpace = ComponentSpaceTransforms.IsValidIndex(ParentIndex) ? ComponentSpace.GetRelativeTransform(ComponentSpaceTransforms[ParentIndex]) : ComponentSpace;
	}
	switch (TransformSpace)
	{
	case RTS_Component:
		return ComponentSpace;
	case RTS_ParentBoneSpace:
		return ParentBoneSpace;
	case RTS_Actor:
		if (const AActor* Owner = GetOwner())
		{
			return (ComponentSpace * GetComponentTransform()).GetRelativeTransform(Owner->GetTransform());
		}
		// Without an owner there is no actor space, and the world transform is returned instead.
		return ComponentSpace * GetComponentTransform();
	default:
		return ComponentSpace * GetComponentTransform();
	}
}

FVector USkinnedMeshComponent::GetSocketLocation(FName InSocketName) const
{
	// Without negative scale, the translation of (socket * bone) * component is the socket's
	// location carried through the bone, then the component, by the same sums the products do.
	// Negative scale composes through matrices and bones named as sockets need their parent:
	// those take the full transform.
	const auto HasNegative = [](const FVector& Scale) { return Scale.X < 0.0 || Scale.Y < 0.0 || Scale.Z < 0.0; };
	if (const USkeletalMeshSocket* Socket = GetSocketByName(InSocketName))
	{
		const int32 BoneIndex = GetBoneIndex(Socket->BoneName);
		if (ComponentSpaceTransforms.IsValidIndex(BoneIndex))
		{
			const FTransform& Bone = ComponentSpaceTransforms[BoneIndex];
			const FTransform& ToWorld = GetComponentTransform();
			if (!HasNegative(Socket->RelativeScale) && !HasNegative(Bone.GetScale3D()) && !HasNegative(ToWorld.GetScale3D()))
			{
				// For example, with no rotation and unit scale, a socket at (10, 0, 0) on a bone
				// at (0, 0, 50) of a component at (100, 0, 0) gives (110, 0, 50).
				return ToWorld.TransformPosition(Bone.TransformPosition(Socket->RelativeLocation));
			}
		}
	}
	return GetSocketTransform(InSocketName, RTS_World).GetTranslation();
}

// ---- Hidden bones ----

void USkinnedMeshComponent::HideBone(int32 BoneIndex, EPhysBodyOp PhysBodyOption)
{
	if (!BoneVisibilityStates.IsValidIndex(BoneIndex))
	{
		return;
	}
	// The explicit state is set before the rebuild, which leaves explicitly hidden bones alone and
	// works out the others from their parents.
	BoneVisibilityStates[BoneIndex] = BVS_ExplicitlyHidden;
	RebuildVisibilityArray();
	if (PhysBodyOption == PBO_Term)
	{
		// Removing bodies goes by bone name and is one-way here: UnHideBone changes visibility
		// only.
		TermBodiesBelow(GetBoneName(BoneIndex));
	}
}

void USkinnedMeshComponent::UnHideBone(int32 BoneIndex)
{
	if (!BoneVisibilityStates.IsValidIndex(BoneIndex))
	{
		return;
	}
	// Visible is only a starting value. If the parent is still hidden, the rebuild turns this bone
	// into BVS_HiddenByParent, so it shows only once its hidden ancestors do.
	BoneVisibilityStates[BoneIndex] = BVS_Visible;
	RebuildVisibilityArray();
}

void USkinnedMeshComponent::HideBoneByName(FName BoneName, EPhysBodyOp PhysBodyOption)
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (BoneIndex != INDEX_NONE)
	{
		HideBone(BoneIndex, PhysBodyOption);
	}
}

void USkinnedMeshComponent::UnHideBoneByName(FName BoneName)
{
	const int32 BoneIndex = GetBoneIndex(BoneName);
	if (BoneIndex != INDEX_NONE)
	{
		UnHideBone(BoneIndex);
	}
}

bool USkinnedMeshComponent::IsBoneHidden(int32 BoneIndex) const
{
	return BoneVisibilityStates.IsValidIndex(BoneIndex) && BoneVisibilityStates[BoneIndex] != BVS_Visible;
}

bool USkinnedMeshComponent::IsBoneHiddenByName(FName BoneName) const
{
	return IsBoneHidden(GetBoneIndex(BoneName));
}

// With a chain of root, arm and hand, hiding arm marks hand as hidden by its parent, and showing
// arm again makes hand visible. Had hand been hidden explicitly, it would stay hidden.
void USkinnedMeshComponent::RebuildVisibilityArray()
{
	// Parents come first, so one pass carries a hidden parent down to every descendant.
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	for (int32 Index = 0; Index < BoneVisibilityStates.Num(); ++Index)
	{
		if (BoneVisibilityStates[Index] == BVS_ExplicitlyHidden)
		{
			continue;
		}
		const int32 ParentIndex = RefSkeleton.GetParentIndex(Index);
		const bool bParentHidden = BoneVisibilityStates.IsValidIndex(ParentIndex) && BoneVisibilityStates[ParentIndex] != BVS_Visible;
		BoneVisibilityStates[Index] = bParentHidden ? BVS_HiddenByParent : BVS_Visible;
	}
}

// ---- Leader pose ----

void USkinnedMeshComponent::SetLeaderPoseComponent(USkinnedMeshComponent* NewLeaderBoneComponent, bool bForceUpdate, bool bInFollowerShouldTickPose)
{
	// A leader chain that loops back here would never settle.
	for (USkinnedMeshComponent* Walk = NewLeaderBoneComponent; Walk; Walk = Walk->GetLeaderPoseComponent())
	{
		if (Walk == this)
		{
			UE_LOG(LogSkinnedMesh, Warning, TEXT("%s: leader pose component %s would follow itself; ignored."), *GetName(), *NewLeaderBoneComponent->GetName());
			return;
		}
	}
	// With the same leader and no forced update, only the tick flag can differ, so the map and
	// tick prerequisites are kept.
	if (NewLeaderBoneComponent == LeaderPoseComponent.Get() && !bForceUpdate)
	{
		bFollowerShouldTickPose = bInFollowerShouldTickPose;
		return;
	}
	if (USkinnedMeshComponent* OldLeader = LeaderPoseComponent.Get())
	{
		// Entries of destroyed followers are dropped in the same pass.
		OldLeader->FollowerPoseComponents.RemoveAll([this](const TWeakObjectPtr<USkinnedMeshComponent>& Follower) { return !Follower.IsValid() || Follower.Get() == this; });
		PrimaryComponentTick.RemovePrerequisite(OldLeader, OldLeader->PrimaryComponentTick);
	}
	LeaderPoseComponent = NewLeaderBoneComponent;
	bFollowerShouldTickPose = bInFollowerShouldTickPose;
	// The rebuild reads LeaderPoseComponent, so it must come after the assignment; with no leader
	// it just empties the map.
	RebuildLeaderBoneMap();
	if (NewLeaderBoneComponent)
	{
		NewLeaderBoneComponent->FollowerPoseComponents.AddUnique(TWeakObjectPtr<USkinnedMeshComponent>(this));
		// The leader poses first each frame.
		PrimaryComponentTick.AddPrerequisite(NewLeaderBoneComponent, NewLeaderBoneComponent->PrimaryComponentTick);
		UpdateFollowerPose();
	}
	FinalizeBoneTransform();
}

// Stores, for each bone of this mesh, the leader's index for the bone of the same name, or
// INDEX_NONE. Bones root, spine, cape against a leader's root, pelvis, spine give 0, 2, -1. When
// both use the same asset, the indices match and no name lookup is needed.
void USkinnedMeshComponent::RebuildLeaderBoneMap()
{
	LeaderBoneMap.Reset();
	const USkinnedMeshComponent* Leader = LeaderPoseComponent.Get();
	if (!Leader)
	{
		return;
	}
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	const bool bSameAsset = Leader->GetSkinnedAsset() == SkinnedAsset;
	for (int32 Index = 0; Index < RefSkeleton.GetNum(); ++Index)
	{
		LeaderBoneMap.Add(bSameAsset ? Index : Leader->GetBoneIndex(RefSkeleton.GetBoneName(Index)));
	}
}

void USkinnedMeshComponent::UpdateFollowerPose()
{
	const USkinnedMeshComponent* Leader = LeaderPoseComponent.Get();
	if (!Leader)
	{
		return;
	}
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	const int32 NumBones = RefSkeleton.GetNum();
	// Catches a change in this mesh's bone count since the map was built; without it the loop
	// below could read past the map's end.
	if (LeaderBoneMap.Num() != NumBones)
	{
		RebuildLeaderBoneMap();
	}
	ComponentSpaceTransforms.SetNum(NumBones);
	const TArray<FTransform>& LeaderPose = Leader->GetComponentSpaceTransforms();
	const TArray<FTransform>& RefPose = RefSkeleton.GetRefBonePose();
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		const int32 LeaderIndex = LeaderBoneMap[Index];
		if (LeaderPose.IsValidIndex(LeaderIndex))
		{
			// Component-space transforms are copied unchanged, so the two meshes line up in the
			// world only if their components do.
			ComponentSpaceTransforms[Index] = LeaderPose[LeaderIndex];
			continue;
		}
		const int32 ParentIndex = RefSkeleton.GetParentIndex(Index);
		// A bone the leader lacks keeps its reference offset from its parent, so a cape under a
		// copied spine moves with the spine. The parent's entry must already be this frame's,
		// which the parent-first bone order ensures.
		ComponentSpaceTransforms[Index] = ParentIndex == INDEX_NONE ? RefPose[Index] : RefPose[Index] * ComponentSpaceTransforms[ParentIndex];
	}
}

// ---- LOD and update rate ----

void USkinnedMeshComponent::SetForcedLOD(int32 InNewForcedLOD)
{
	// The stored value is one above the level it forces, and 0 means not forced. With three
	// levels, a request for 5 is stored as 3 and selects level 2.
	ForcedLodModel = FMath::Clamp(InNewForcedLOD, 0, GetNumLODs());
}

int32 USkinnedMeshComponent::GetNumLODs() const
{
	return SkinnedAsset ? SkinnedAsset->GetLODNum() : 0;
}

// A level forced here wins over the leader's. Otherwise a follower takes the leader's level,
// limited to its own last one: a leader at 3 gives 1 on a follower with two levels. With neither,
// the result is 0.
int32 USkinnedMeshComponent::GetPredictedLODLevel() const
{
	if (const USkinnedMeshComponent* Leader = LeaderPoseComponent.Get())
	{
		if (ForcedLodModel == 0)
		{
			return FMath::Min(Leader->GetPredictedLODLevel(), FMath::Max(0, GetNumLODs() - 1));
		}
	}
	return ForcedLodModel > 0 ? FMath::Min(ForcedLodModel - 1, FMath::Max(0, GetNumLODs() - 1)) : 0;
}

bool USkinnedMeshComponent::ShouldTickPose() const
{
	// A follower's pose is copied from its leader, so ticking its own would be wasted unless it
	// was asked for.
	if (LeaderPoseComponent.IsValid() && !bFollowerShouldTickPose)
	{
		return false;
	}
	return VisibilityBasedAnimTickOption != EVisibilityBasedAnimTickOption::OnlyTickPoseWhenRendered || WasRecentlyRendered(0.0f);
}

// Only AlwaysTickPoseAndRefreshBones updates bones regardless of rendering; the other options need
// the mesh to have been rendered recently.
bool USkinnedMeshComponent::ShouldUpdateTransform() const
{
	switch (VisibilityBasedAnimTickOption)
	{
	case EVisibilityBasedAnimTickOption::AlwaysTickPoseAndRefreshBones:
		return true;
	default:
		return WasRecentlyRendered(0.0f);
	}
}

// ---- Overrides ----

void USkinnedMeshComponent::OnRegister()
{
	// The parameters are created once and kept through later registrations; AnimUpdateRateParams
	// merely points at the owned object.
	if (!OwnedUpdateRateParams)
	{
		OwnedUpdateRateParams = MakeUnique<FAnimUpdateRateParameters>();
	}
	AnimUpdateRateParams = OwnedUpdateRateParams.Get();
	// The pose is sized before the base class registers, so code run from there finds a transform
	// for each bone. A pose that already fits is kept.
	if (ComponentSpaceTransforms.Num() != GetRefSkeleton().GetNum())
	{
		InitPose(true);
	}
	Super::OnRegister();
	if (LeaderPoseComponent.IsValid())
	{
		UpdateFollowerPose();
	}
}

void USkinnedMeshComponent::OnUnregister()
{
	Super::OnUnregister();
}

void USkinnedMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	++TickFrameCounter;
	if (LeaderPoseComponent.IsValid())
	{
		// The leader's tick is a prerequisite of this one, so its pose for the frame is ready to
		// copy. Without a leader, this tick moves no bones.
		RefreshBoneTransforms();
	}
}

// Borrowed bounds are returned as the parent or leader last stored them, already in world space,
// so LocalToWorld plays no part in those cases.
FBoxSphereBounds USkinnedMeshComponent::CalcBounds(const FTransform& LocalToWorld) const
{
	if (bUseAttachParentBound && GetAttachParent())
	{
		return GetAttachParent()->Bounds;
	}
	if (bUseBoundsFromLeaderPoseComponent && LeaderPoseComponent.IsValid())
	{
		return LeaderPoseComponent->Bounds;
	}
	if (ComponentSpaceTransforms.Num() == 0)
	{
		return Super::CalcBounds(LocalToWorld);
	}
	FBox Box(ForceInit);
	for (const FTransform& Bone : ComponentSpaceTransforms)
	{
		Box += Bone.GetLocation();
	}
	// The margin gives volume to a single bone or bones in a line: bones at heights 0 and 100 give
	// a box from -10 to 110. It is added before the transform, so a component scale of 2 makes it
	// 20 world units.
	return FBoxSphereBounds(Box.ExpandBy(10.0)).TransformBy(LocalToWorld);
}

int32 USkinnedMeshComponent::GetNumMaterials() const
{
	// Overrides may outnumber the asset's slots, and the larger count keeps the extra ones
	// reachable.
	return FMath::Max(SkinnedAsset ? SkinnedAsset->GetNumMaterialSlots() : 0, OverrideMaterials.Num());
}

UMaterialInterface* USkinnedMeshComponent::GetMaterial(int32 ElementIndex) const
{
	// A null override does not blank the slot; the asset's own material is used instead.
	if (OverrideMaterials.IsValidIndex(ElementIndex) && OverrideMaterials[ElementIndex])
	{
		return OverrideMaterials[ElementIndex];
	}
	return SkinnedAsset ? SkinnedAsset->GetSlotMaterial(ElementIndex) : nullptr;
}

TArray<FName> USkinnedMeshComponent::GetMaterialSlotNames() const
{
	TArray<FName> Names;
	// The asset is tested in the loop condition, so a component without one returns an empty list.
	for (int32 Index = 0; SkinnedAsset && Index < SkinnedAsset->GetNumMaterialSlots(); ++Index)
	{
		Names.Add(SkinnedAsset->GetSlotName(Index));
	}
	return Names;
}
