/*
 * Drives a skeletal mesh from an anim instance and blends in the physics bodies of its bones. On a
 * tick, TickAnimation advances the instance, RefreshBoneTransforms evaluates a parent-relative
 * pose, and ComposePose turns that into component space while mixing in bodies by weight. Three
 * modes decide who owns the instance: a class, the single-node player, which plays assets as
 * montages on a plain instance, or the caller. BoneBodies maps bones to live bodies and
 * RemovedBodies names the ended ones, so both must be kept current whenever bodies come or go. A
 * component with a leader pose takes its bones from the leader instead.
 */
#include "Components/SkeletalMeshComponent.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Animation/AnimSequenceBase.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/ConstraintInstance.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "ReferenceSkeleton.h"

namespace SkeletalMeshComponentPrivate
{
const FName SingleNodeSlotName(TEXT("DefaultSlot"));
}

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bPauseAnims = false;
	bRequiredBonesUpToDate = true;
	bBlendPhysics = false;
	bUpdateJointsFromAnimation = false;
	bDisableClothSimulation = false;
	// InitializeComponent is only called by the engine on components that ask for it with this
	// flag.
	bWantsInitializeComponent = true;
}

// ---- Mesh ----

USkeletalMesh* USkeletalMeshComponent::GetSkeletalMeshAsset() const
{
	return Cast<USkeletalMesh>(SkinnedAsset);
}

void USkeletalMeshComponent::SetSkeletalMesh(USkeletalMesh* NewMesh, bool bReinitPose)
{
	SetSkinnedAssetAndUpdate(NewMesh, bReinitPose);
}

void USkeletalMeshComponent::SetSkinnedAssetAndUpdate(USkinnedAsset* NewMesh, bool bReinitPose)
{
	// The same mesh is skipped only if the pose already has one transform per bone; otherwise the
	// set-up below still has to run.
	if (NewMesh == SkinnedAsset && ComponentSpaceTransforms.Num() == GetRefSkeleton().GetNum())
	{
		return;
	}
	Super::SetSkinnedAssetAndUpdate(NewMesh, bReinitPose);
	// The two mesh properties must agree, because OnRegister lets SkeletalMeshAsset win when they
	// differ.
	SkeletalMeshAsset = Cast<USkeletalMesh>(SkinnedAsset);
	BoneSpaceTransforms = GetRefSkeleton().GetRefBonePose();
	if (IsRegistered())
	{
		// Without reinitialisation the pose carried over to the new mesh stands until the next
		// evaluation, rather than the first pose the new anim set-up gives.
		TArray<FTransform> CarriedPose;
		if (!bReinitPose)
		{
			// Copied before InitAnim, which ends in RefreshBoneTransforms and overwrites the
			// array.
			CarriedPose = ComponentSpaceTransforms;
		}
		InitAnim(bReinitPose);
		// The carried pose is matched by bone count alone, since bones are addressed by index. A
		// follower is left out because its pose belongs to the leader.
		if (!bReinitPose && CarriedPose.Num() == ComponentSpaceTransforms.Num() && !LeaderPoseComponent.IsValid())
		{
			ComponentSpaceTransforms = MoveTemp(CarriedPose);
			FinalizeBoneTransform();
		}
	}
}

// ---- Anim instance ----

TSubclassOf<UAnimInstance> USkeletalMeshComponent::GetAnimClass() const
{
	return AnimClass;
}

void USkeletalMeshComponent::SetAnimInstanceClass(UClass* NewClass)
{
	if (NewClass && !NewClass->IsChildOf(UAnimInstance::StaticClass()))
	{
		UE_LOG(LogSkinnedMesh, Warning, TEXT("%s: %s is not an anim instance class; ignored."), *GetName(), *NewClass->GetName());
		return;
	}
	if (!NewClass)
	{
		// A null class drops the instance but leaves the animation mode as it was.
		AnimClass = nullptr;
		ClearAnimScriptInstance();
		return;
	}
	// Passing false keeps InitAnim from running here with the old class. If the mode does change,
	// the instance is cleared, so the test below builds a new one even for the same class.
	SetAnimationMode(EAnimationMode::AnimationBlueprint, false);
	if (NewClass != AnimClass.Get() || !AnimScriptInstance)
	{
		AnimClass = NewClass;
		ClearAnimScriptInstance();
		InitAnim(true);
	}
}

void USkeletalMeshComponent::SetAnimationMode(EAnimationMode::Type InAnimationMode, bool bForceInitAnimScriptInstance)
{
	if (AnimationMode != InAnimationMode)
	{
		AnimationMode = InAnimationMode;
		// Entering custom mode keeps the current instance; entering another mode ends it, as
		// InitAnim will make one of the right kind.
		if (InAnimationMode != EAnimationMode::AnimationCustomMode)
		{
			ClearAnimScriptInstance();
		}
	}
	if (bForceInitAnimScriptInstance && IsRegistered())
	{
		InitAnim(false);
	}
}

void USkeletalMeshComponent::InitAnim(bool bForceReinit)
{
	if (!SkinnedAsset)
	{
		// Without a mesh there is nothing to animate, but a custom instance was handed in from
		// outside and could not be remade here, so it stays.
		if (AnimationMode != EAnimationMode::AnimationCustomMode)
		{
			ClearAnimScriptInstance();
		}
		return;
	}
	switch (AnimationMode)
	{
	case EAnimationMode::AnimationBlueprint:
		if (!AnimClass)
		{
			ClearAnimScriptInstance();
		}
		else if (bForceReinit || !AnimScriptInstance || AnimScriptInstance->GetClass() != AnimClass.Get())
		{
			ClearAnimScriptInstance();
			AnimScriptInstance = NewObject<UAnimInstance>(this, AnimClass.Get());
			AnimScriptInstance->InitializeAnimation();
		}
		break;
	case EAnimationMode::AnimationSingleNode:
		// The single-node player needs exactly the plain UAnimInstance class, so an instance of a
		// subclass is replaced too.
		if (bForceReinit || !AnimScriptInstance || AnimScriptInstance->GetClass() != UAnimInstance::StaticClass())
		{
			ClearAnimScriptInstance();
			AnimScriptInstance = NewObject<UAnimInstance>(this);
			AnimScriptInstance->InitializeAnimation();
			SingleNodePlayRate = AnimationData.SavedPlayRate;
			if (AnimationData.AnimToPlay && AnimationData.bSavedPlaying)
			{
				// Play has to come first: SetPosition moves the active montage, and there is none
				// until Play has started it.
				Play(AnimationData.bSavedLooping);
				SetPosition(AnimationData.SavedPosition, false);
			}
		}
		break;
	default:
		// A custom instance is never created or replaced here, only initialised again when forced.
		if (AnimScriptInstance && bForceReinit)
		{
			AnimScriptInstance->InitializeAnimation();
		}
		break;
	}
	// The first pose, as if one frame of no time had passed.
	if (AnimScriptInstance && !bPauseAnims)
	{
		TickAnimation(0.0f);
	}
	// Runs without an instance and while paused as well, so the bones still get a valid pose; with
	// no instance it is the reference pose.
	RefreshBoneTransforms();
}

void USkeletalMeshComponent::SetAnimInstance(UAnimInstance* NewInstance)
{
	if (NewInstance == AnimScriptInstance)
	{
		return;
	}
	// Clearing ends the old instance properly before the new one is stored. A null NewInstance
	// leaves the component in custom mode with no instance.
	ClearAnimScriptInstance();
	AnimationMode = EAnimationMode::AnimationCustomMode;
	AnimScriptInstance = NewInstance;
	if (AnimScriptInstance)
	{
		AnimScriptInstance->InitializeAnimation();
	}
}

void USkeletalMeshComponent::ClearAnimScriptInstance()
{
	if (AnimScriptInstance)
	{
		UAnimInstance* Old = AnimScriptInstance;
		// The member is nulled before UninitializeAnimation, so code reached from that call finds
		// no instance rather than one half torn down.
		AnimScriptInstance = nullptr;
		Old->UninitializeAnimation();
	}
	bSingleNodePlaying = false;
}

// ---- Single-node playback ----

void USkeletalMeshComponent::PlayAnimation(UAnimationAsset* NewAnimToPlay, bool bLooping)
{
	SetAnimationMode(EAnimationMode::AnimationSingleNode);
	SetAnimation(NewAnimToPlay);
	Play(bLooping);
}

void USkeletalMeshComponent::SetAnimation(UAnimationAsset* NewAnimToPlay)
{
	// The asset is stored in every mode, but nothing starts here: the previous playback is stopped
	// and Play must follow.
	AnimationData.AnimToPlay = NewAnimToPlay;
	if (AnimationMode == EAnimationMode::AnimationSingleNode && AnimScriptInstance)
	{
		AnimScriptInstance->StopAllMontages(0.0f);
		bSingleNodePlaying = false;
	}
}

void USkeletalMeshComponent::Play(bool bLooping)
{
	if (AnimationMode != EAnimationMode::AnimationSingleNode || !AnimScriptInstance || !AnimationData.AnimToPlay)
	{
		return;
	}
	// The asset plays as a montage of the plain instance (a sequence in a one-slot montage).
	bool bStarted = false;
	// Montages are tested first because UAnimMontage derives from UAnimSequenceBase; in the other
	// order a montage would be wrapped as if it were a plain sequence.
	if (UAnimMontage* Montage = Cast<UAnimMontage>(AnimationData.AnimToPlay))
	{
		bStarted = AnimScriptInstance->Montage_Play(Montage, SingleNodePlayRate) > 0.0f;
	}
	else if (UAnimSequenceBase* Sequence = Cast<UAnimSequenceBase>(AnimationData.AnimToPlay))
	{
		bStarted = AnimScriptInstance->PlaySlotAnimationAsDynamicMontage(Sequence, SkeletalMeshComponentPrivate::SingleNodeSlotName, 0.0f, 0.0f, SingleNodePlayRate) != nullptr;
	}
	// Stays false when the asset is neither type or the instance refused to start it, so
	// TickAnimation will not try to loop it.
	bSingleNodePlaying = bStarted;
	bSingleNodeLooping = bLooping;
}

void USkeletalMeshComponent::Stop()
{
	if (AnimationMode == EAnimationMode::AnimationSingleNode && AnimScriptInstance)
	{
		AnimScriptInstance->StopAllMontages(0.0f);
	}
	bSingleNodePlaying = false;
}

bool USkeletalMeshComponent::IsPlaying() const
{
	// The flag is only lowered in TickAnimation, so the montage is asked as well, in case it has
	// ended since.
	return bSingleNodePlaying && AnimScriptInstance && AnimScriptInstance->IsAnyMontagePlaying();
}

void USkeletalMeshComponent::SetPosition(float InPos, bool /*bFireNotifies*/)
{
	if (AnimationMode == EAnimationMode::AnimationSingleNode && AnimScriptInstance)
	{
		if (UAnimMontage* Montage = AnimScriptInstance->GetCurrentActiveMontage())
		{
			AnimScriptInstance->Montage_SetPosition(Montage, InPos);
		}
	}
}

float USkeletalMeshComponent::GetPosition() const
{
	if (AnimationMode == EAnimationMode::AnimationSingleNode && AnimScriptInstance)
	{
		if (UAnimMontage* Montage = AnimScriptInstance->GetCurrentActiveMontage())
		{
			return AnimScriptInstance->Montage_GetPosition(Montage);
		}
	}
	return 0.0f;
}

void USkeletalMeshComponent::SetPlayRate(float Rate)
{
	// Kept even when nothing is playing, for the next Play. A fresh single-node instance made by
	// InitAnim resets it to the saved rate.
	SingleNodePlayRate = Rate;
	if (AnimationMode == EAnimationMode::AnimationSingleNode && AnimScriptInstance)
	{
		if (UAnimMontage* Montage = AnimScriptInstance->GetCurrentActiveMontage())
		{
			AnimScriptInstance->Montage_SetPlayRate(Montage, Rate);
		}
	}
}

float USkeletalMeshComponent::GetPlayRate() const
{
	return SingleNodePlayRate;
}

// ---- Pose ----

void USkeletalMeshComponent::TickAnimation(float DeltaTime, bool bNeedsValidRootMotion)
{
	if (!AnimScriptInstance)
	{
		return;
	}
	// The instance may be replaced from inside its own update (notifies, events).
	UAnimInstance* Instance = AnimScriptInstance;
	// The global scale stretches time for the whole instance: a 0.02 s step at a scale of 0.5
	// advances it by 0.01 s.
	Instance->UpdateAnimation(DeltaTime * GlobalAnimRateScale, bNeedsValidRootMotion);
	// An instance that was swapped during its own update is left alone, since the playback flags
	// now describe its successor. Otherwise a montage that has run out is either started again or
	// marked as finished.
	if (Instance == AnimScriptInstance && AnimationMode == EAnimationMode::AnimationSingleNode && bSingleNodePlaying && !Instance->IsAnyMontagePlaying())
	{
		if (bSingleNodeLooping)
		{
			Play(true);
		}
		else
		{
			bSingleNodePlaying = false;
		}
	}
}

void USkeletalMeshComponent::RefreshBoneTransforms()
{
	if (LeaderPoseComponent.IsValid())
	{
		Super::RefreshBoneTransforms();
		return;
	}
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	// Starting from the reference pose gives every bone a defined transform even where the
	// instance writes none.
	BoneSpaceTransforms = RefSkeleton.GetRefBonePose();
	const FCSPose* ControlPose = nullptr;
	if (AnimScriptInstance)
	{
		AnimScriptInstance->EvaluatePose(BoneSpaceTransforms);
		// Later code indexes this array by bone, so a pose of the wrong length is thrown away for
		// the reference pose before the controls see it.
		if (BoneSpaceTransforms.Num() != RefSkeleton.GetNum())
		{
			BoneSpaceTransforms = RefSkeleton.GetRefBonePose();
		}
		AnimScriptInstance->EvaluateSkeletalControls(BoneSpaceTransforms);
		ControlPose = AnimScriptInstance->TakeComposedSkeletalControlPose();
	}
	// The order matters: the kinematic bodies below read ComponentSpaceTransforms through their
	// callback, so the pose must be composed before they are moved to it.
	ComposePose(ControlPose);
	bRequiredBonesUpToDate = true;
	if (Bodies.HasBodies() && KinematicBonesUpdateType != EKinematicBonesUpdateToPhysics::SkipAllBones)
	{
		Bodies.UpdateKinematicBonesToAnim(ETeleportType::None);
	}
	FinalizeBoneTransform();
}

// Walks the bones in index order and depends on each parent coming before its children, so that
// the parent's final transform, physics included, is ready when a child is placed on it.
void USkeletalMeshComponent::ComposePose(const FCSPose* ControlPose)
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	const int32 NumBones = RefSkeleton.GetNum();
	if (BoneSpaceTransforms.Num() != NumBones)
	{
		BoneSpaceTransforms = RefSkeleton.GetRefBonePose();
		ControlPose = nullptr;
	}
	ComponentSpaceTransforms.SetNum(NumBones);
	const FTransform& ComponentToWorld = GetComponentTransform();
	// BoneBodies is indexed by bone, so it is used only when it was built for this many bones.
	const bool bHasBodies = BoneBodies.Num() == NumBones;
	// Bones the skeletal controls already put in component space are taken as they are, until a
	// body blends one (its children then sit on the blended parent, not on the animated one).
	if (ControlPose && !ControlPose->HoldsMeshBonesInOrder(NumBones))
	{
		ControlPose = nullptr;
	}
	for (int32 Index = 0; Index < NumBones; ++Index)
	{
		const int32 ParentIndex = RefSkeleton.GetParentIndex(Index);
		if (const FTransform* Composed = ControlPose ? ControlPose->FindComponentSpaceTransform(Index) : nullptr)
		{
			ComponentSpaceTransforms[Index] = *Composed;
		}
		else
		{
			// The local transform is applied first, then the parent's. With no rotation or scale,
			// a parent at X 10 and a local offset of X 5 put the bone at X 15.
			ComponentSpaceTransforms[Index] = ParentIndex == INDEX_NONE ? BoneSpaceTransforms[Index] : BoneSpaceTransforms[Index] * ComponentSpaceTransforms[ParentIndex];
		}
		const FBodyInstance* Body = bHasBodies ? BoneBodies[Index] : nullptr;
		// With bBlendPhysics off only simulating bodies can move a bone; with it on, kinematic
		// ones count as well, subject to their weight.
		if (!Body || !Body->IsValidBodyInstance() || !(bBlendPhysics || Body->IsInstanceSimulatingPhysics()))
		{
			continue;
		}
		const float Weight = Bodies.GetPhysicsBlendWeight(Body->BoneName);
		if (Weight <= 0.0f)
		{
			continue;
		}
		// From here on all later bones are composed from their local transforms, not only the
		// children of this one.
		ControlPose = nullptr;
		const FTransform Animated = ComponentSpaceTransforms[Index];
		// The body's place in component space; bodies carry no scale, the bone keeps its own.
		FTransform Physics = Body->GetUnrealWorldTransform().GetRelativeTransform(ComponentToWorld);
		Physics.SetScale3D(Animated.GetScale3D());
		// A weight of 0.25 between an animated X of 0 and a body at X 8 gives X 2. Weights above 1
		// are capped, which prevents overshooting the body.
		ComponentSpaceTransforms[Index].Blend(Animated, Physics, FMath::Min(Weight, 1.0f));
	}
	// Virtual bones sit on their targets whatever moved them.
	for (const FVirtualBoneRefData& Virtual : RefSkeleton.GetVirtualBoneRefData())
	{
		if (ComponentSpaceTransforms.IsValidIndex(Virtual.VBRefSkelIndex) && ComponentSpaceTransforms.IsValidIndex(Virtual.TargetRefSkelIndex))
		{
			ComponentSpaceTransforms[Virtual.VBRefSkelIndex] = ComponentSpaceTransforms[Virtual.TargetRefSkelIndex];
		}
	}
}

// Called back when physics has moved a body. It recomposes from the last local pose without
// evaluating the animation again, and ignores both arguments because ComposePose reads the bodies
// itself.
void USkeletalMeshComponent::OnBodySimulated(FName /*BoneName*/, const FTransform& /*WorldTransform*/)
{
	if (LeaderPoseComponent.IsValid())
	{
		return;
	}
	ComposePose();
	FinalizeBoneTransform();
}

// ---- Morph targets ----

void USkeletalMeshComponent::SetMorphTarget(FName MorphTargetName, float Value, bool bRemoveZeroWeight)
{
	if (MorphTargetName.IsNone())
	{
		return;
	}
	// A near-zero weight either removes the entry or, if the caller asks to keep it, is stored as
	// given. GetMorphTarget returns 0 for a missing entry.
	if (bRemoveZeroWeight && FMath::IsNearlyZero(Value))
	{
		MorphTargetCurves.Remove(MorphTargetName);
		return;
	}
	MorphTargetCurves.Add(MorphTargetName, Value);
}

float USkeletalMeshComponent::GetMorphTarget(FName MorphTargetName) const
{
	const float* Value = MorphTargetCurves.Find(MorphTargetName);
	return Value ? *Value : 0.0f;
}

void USkeletalMeshComponent::ClearMorphTargets()
{
	MorphTargetCurves.Reset();
}

// ---- Hidden bones ----

void USkeletalMeshComponent::HideBone(int32 BoneIndex, EPhysBodyOp PhysBodyOption)
{
	Super::HideBone(BoneIndex, PhysBodyOption);
}

void USkeletalMeshComponent::TermBodiesBelow(FName ParentBoneName)
{
	if (!Bodies.HasBodies() || GetBoneIndex(ParentBoneName) == INDEX_NONE)
	{
		return;
	}
	TArray<FBodyInstance*> Below;
	Bodies.GetBodiesBelow(ParentBoneName, true, Below);
	for (FBodyInstance* Body : Below)
	{
		// The names are recorded because GetBodyInstance and RebuildBoneBodies consult this list
		// to pass over ended bodies.
		RemovedBodies.Add(Body->BoneName);
	}
	// Joints first: a joint must not outlive either of its bodies.
	for (int32 Index = 0; Index < Bodies.GetNumConstraints(); ++Index)
	{
		FConstraintInstance* Constraint = Bodies.GetConstraintInstanceByIndex(Index);
		// One removed end is enough to end the joint, even if its other body stays.
		if (Constraint && (RemovedBodies.Contains(Constraint->ConstraintBone1) || RemovedBodies.Contains(Constraint->ConstraintBone2)))
		{
			Constraint->TermConstraint();
		}
	}
	for (FBodyInstance* Body : Below)
	{
		Body->TermBody();
	}
	// Takes the ended bodies out of the bone map, so ComposePose stops looking at them.
	RebuildBoneBodies();
}

// ---- Physics ----

FBodyInstance* USkeletalMeshComponent::GetBodyInstance(FName BoneName, bool bGetWelded, int32 BodyIndex) const
{
	if (!Bodies.HasBodies())
	{
		// Without per-bone bodies only the unnamed request makes sense, and it means the base
		// class's single body.
		return BoneName.IsNone() ? Super::GetBodyInstance(BoneName, bGetWelded, BodyIndex) : nullptr;
	}
	FBodyInstance* Body = nullptr;
	// An explicit index wins over the bone name.
	if (BodyIndex != INDEX_NONE)
	{
		Body = Bodies.GetBodyInstanceByIndex(BodyIndex);
	}
	else if (BoneName.IsNone())
	{
		// The root-most body that is still there.
		for (int32 Index = 0; Index < Bodies.GetNumBodies() && !Body; ++Index)
		{
			FBodyInstance* Candidate = Bodies.GetBodyInstanceByIndex(Index);
			Body = Candidate && !RemovedBodies.Contains(Candidate->BoneName) ? Candidate : nullptr;
		}
	}
	else
	{
		Body = Bodies.GetBodyInstance(BoneName);
	}
	// Repeated here because the lookups by index and by name have not checked for removed bodies
	// yet.
	return Body && !RemovedBodies.Contains(Body->BoneName) ? Body : nullptr;
}

void USkeletalMeshComponent::SetSimulatePhysics(bool bSimulate)
{
	if (!Bodies.HasBodies())
	{
		Super::SetSimulatePhysics(bSimulate);
		return;
	}
	// Remembered on the component's own instance so that ResetAllBodiesSimulatePhysics can return
	// to this choice later.
	BodyInstance.bSimulatePhysics = bSimulate;
	bBlendPhysics = bSimulate;
	SetAllBodiesSimulatePhysics(bSimulate);
}

bool USkeletalMeshComponent::IsSimulatingPhysics(FName BoneName) const
{
	if (!Bodies.HasBodies())
	{
		return Super::IsSimulatingPhysics(BoneName);
	}
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body && Body->IsInstanceSimulatingPhysics();
}

void USkeletalMeshComponent::SetAllBodiesSimulatePhysics(bool bNewSimulate)
{
	Bodies.SetAllBodiesSimulatePhysics(bNewSimulate);
	// The weights must be set before the pose is refreshed: ComposePose skips a body of weight 0,
	// so a newly simulating one would otherwise not move its bone.
	Bodies.SetAllBodiesPhysicsBlendWeight(bNewSimulate ? 1.0f : 0.0f);
	DetachIfRootBodySimulates();
	RefreshPoseForSimulation(bNewSimulate);
}

void USkeletalMeshComponent::SetAllBodiesBelowSimulatePhysics(const FName& InBoneName, bool bNewSimulate, bool bIncludeSelf)
{
	if (GetBoneIndex(InBoneName) == INDEX_NONE)
	{
		return;
	}
	Bodies.SetAllBodiesBelowSimulatePhysics(InBoneName, bNewSimulate, bIncludeSelf);
	Bodies.SetAllBodiesBelowPhysicsBlendWeight(InBoneName, bNewSimulate ? 1.0f : 0.0f, bIncludeSelf);
	DetachIfRootBodySimulates();
	RefreshPoseForSimulation(bNewSimulate);
}

void USkeletalMeshComponent::RefreshPoseForSimulation(bool bStartedSimulating)
{
	// Starting bodies pose their bones at once. Stopping ones leave the bones where physics put
	// them until the next pose refresh, so code that ends a ragdoll still reads how it lay.
	if (bStartedSimulating)
	{
		RefreshBoneTransforms();
	}
}

void USkeletalMeshComponent::ResetAllBodiesSimulatePhysics()
{
	SetAllBodiesSimulatePhysics(BodyInstance.bSimulatePhysics);
}

void USkeletalMeshComponent::SetAllBodiesPhysicsBlendWeight(float PhysicsBlendWeight, bool /*bSkipCustomPhysicsType*/)
{
	// Only the weights change here; the bones show it the next time the pose is composed.
	Bodies.SetAllBodiesPhysicsBlendWeight(PhysicsBlendWeight);
}

void USkeletalMeshComponent::SetAllBodiesBelowPhysicsBlendWeight(const FName& InBoneName, float PhysicsBlendWeight, bool /*bSkipCustomPhysicsType*/, bool bIncludeSelf)
{
	Bodies.SetAllBodiesBelowPhysicsBlendWeight(InBoneName, PhysicsBlendWeight, bIncludeSelf);
}

void USkeletalMeshComponent::SetEnableGravity(bool bGravityEnabled)
{
	Super::SetEnableGravity(bGravityEnabled);
	Bodies.SetAllBodiesEnableGravity(bGravityEnabled);
}

void USkeletalMeshComponent::SetEnableBodyGravity(bool bEnableGravity, FName BoneName)
{
	Bodies.SetBodyEnableGravity(BoneName, bEnableGravity);
}

void USkeletalMeshComponent::SetAllMotorsAngularDriveParams(float InSpring, float InDamping, float InForceLimit, bool /*bSkipCustomPhysicsType*/)
{
	Bodies.SetAllMotorsAngularDriveParams(InSpring, InDamping, InForceLimit);
}

void USkeletalMeshComponent::BreakConstraint(FVector Impulse, FVector HitLocation, FName InBoneName)
{
	// A removed bone is refused because TermBodiesBelow has already ended its joints.
	if (!Bodies.HasBodies() || GetBoneIndex(InBoneName) == INDEX_NONE || RemovedBodies.Contains(InBoneName))
	{
		return;
	}
	Bodies.BreakConstraint(Impulse, HitLocation, InBoneName);
	// The bones from here down follow their bodies at full weight once the joint is gone.
	Bodies.SetAllBodiesBelowPhysicsBlendWeight(InBoneName, 1.0f, true);
	DetachIfRootBodySimulates();
	RefreshBoneTransforms();
}

void USkeletalMeshComponent::PutAllRigidBodiesToSleep()
{
	if (!Bodies.HasBodies())
	{
		Super::PutAllRigidBodiesToSleep();
		return;
	}
	for (int32 Index = 0; Index < Bodies.GetNumBodies(); ++Index)
	{
		if (FBodyInstance* Body = Bodies.GetBodyInstanceByIndex(Index))
		{
			Body->PutInstanceToSleep();
		}
	}
}

void USkeletalMeshComponent::AddRadialImpulse(FVector Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	if (bIgnoreRadialImpulse)
	{
		return;
	}
	if (!Bodies.HasBodies())
	{
		Super::AddRadialImpulse(Origin, Radius, Strength, Falloff, bVelChange);
		return;
	}
	Bodies.AddRadialImpulse(Origin, Radius, Strength, Falloff, bVelChange);
}

void USkeletalMeshComponent::UpdateKinematicBonesToAnim(const TArray<FTransform>& /*InComponentSpaceTransforms*/, ETeleportType Teleport, bool /*bNeedsSkinning*/)
{
	// The bodies read the component's current pose through their callbacks.
	if (Bodies.HasBodies())
	{
		Bodies.UpdateKinematicBonesToAnim(Teleport);
	}
}

// Builds one slot per bone, null where there is no live body: three bones with a body on the
// middle one give null, body, null. The pointers are borrowed from Bodies, so this must run again
// whenever the set changes.
void USkeletalMeshComponent::RebuildBoneBodies()
{
	const FReferenceSkeleton& RefSkeleton = GetRefSkeleton();
	BoneBodies.Reset();
	BoneBodies.SetNumZeroed(RefSkeleton.GetNum());
	if (!Bodies.HasBodies())
	{
		return;
	}
	for (int32 Index = 0; Index < Bodies.GetNumBodies(); ++Index)
	{
		FBodyInstance* Body = Bodies.GetBodyInstanceByIndex(Index);
		const int32 BoneIndex = Body ? RefSkeleton.FindBoneIndex(Body->BoneName) : INDEX_NONE;
		if (BoneIndex != INDEX_NONE && !RemovedBodies.Contains(Body->BoneName))
		{
			BoneBodies[BoneIndex] = Body;
		}
	}
}

// A simulating root body moves on its own, so the component leaves its parent, keeping its place
// in the world, instead of being carried along.
void USkeletalMeshComponent::DetachIfRootBodySimulates()
{
	const FBodyInstance* Root = GetBodyInstance();
	if (Root && Root->IsInstanceSimulatingPhysics() && GetAttachParent() && IsRegistered())
	{
		DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
}

bool USkeletalMeshComponent::ShouldCreatePhysicsState() const
{
	const UWorld* World = GetWorld();
	if (!IsRegistered() || IsBeingDestroyed() || !World || !World->GetPhysicsScene())
	{
		return false;
	}
	const UPhysicsAsset* PhysicsAsset = GetPhysicsAsset();
	// One body set-up in the physics asset is enough; otherwise the base class decides whether a
	// single body is wanted.
	return (PhysicsAsset && PhysicsAsset->SkeletalBodySetups.Num() > 0) || Super::ShouldCreatePhysicsState();
}

void USkeletalMeshComponent::OnCreatePhysicsState()
{
	if (IsPhysicsStateCreated())
	{
		return;
	}
	UPhysicsAsset* PhysicsAsset = GetPhysicsAsset();
	UWorld* World = GetWorld();
	FPhysScene* Scene = World ? World->GetPhysicsScene() : nullptr;
	if (!PhysicsAsset || !Scene)
	{
		Super::OnCreatePhysicsState();
		return;
	}
	FSkeletalBodiesCallbacks Callbacks;
	// The callbacks capture a bare this, so the bodies must not outlive the component's physics
	// state; OnDestroyPhysicsState ends them.
	Callbacks.GetBoneWorldTransform = [this](FName BoneName, FTransform& OutWorldTransform)
	{
		const int32 BoneIndex = GetBoneIndex(BoneName);
		// Fails for an unknown bone and also when no pose has been composed yet, as the array is
		// then too short.
		if (!ComponentSpaceTransforms.IsValidIndex(BoneIndex))
		{
			return false;
		}
		OutWorldTransform = GetBoneTransform(BoneIndex);
		return true;
	};
	Callbacks.GetParentBone = [this](FName BoneName) { return GetParentBone(BoneName); };
	Callbacks.OnBodySimulated = [this](FName BoneName, const FTransform& WorldTransform) { OnBodySimulated(BoneName, WorldTransform); };
	// The new set of bodies starts complete, so names removed from an earlier set must not hide
	// any of it.
	RemovedBodies.Reset();
	if (Bodies.InitBodies(PhysicsAsset, this, Scene, MoveTemp(Callbacks)))
	{
		RebuildBoneBodies();
		MarkPhysicsStateCreated();
	}
	else
	{
		BoneBodies.Reset();
	}
}

void USkeletalMeshComponent::OnDestroyPhysicsState()
{
	Bodies.TermBodies();
	// The map holds pointers to the bodies just ended, so it is emptied along with them.
	BoneBodies.Reset();
	RemovedBodies.Reset();
	Super::OnDestroyPhysicsState();
}

void USkeletalMeshComponent::OnUpdateTransform(EUpdateTransformFlags UpdateTransformFlags, ETeleportType Teleport)
{
	Super::OnUpdateTransform(UpdateTransformFlags, Teleport);
	// Either condition leaves the kinematic bodies where they are: a caller that asked to skip
	// physics, or a component set to update no bones.
	if ((UpdateTransformFlags & EUpdateTransformFlags::SkipPhysicsUpdate) == EUpdateTransformFlags::None && KinematicBonesUpdateType != EKinematicBonesUpdateToPhysics::SkipAllBones)
	{
		UpdateKinematicBonesToAnim(ComponentSpaceTransforms, Teleport, false);
	}
	// Simulated bones stay where they are in the world, so their component-space pose moves.
	if (Bodies.IsAnySimulatingPhysics() && !LeaderPoseComponent.IsValid())
	{
		// If the component moves from X 0 to X 10 while a body rests at world X 100, its bone goes
		// from 100 to 90 in component space, given full weight and no rotation or scale.
		ComposePose();
	}
}

// ---- Overrides ----

void USkeletalMeshComponent::OnRegister()
{
	// Content may have set either property.
	if (SkeletalMeshAsset && SkeletalMeshAsset != SkinnedAsset)
	{
		// When both are set and differ, SkeletalMeshAsset wins. This is settled before the base
		// class registers, so that it sees the final mesh.
		SkinnedAsset = SkeletalMeshAsset;
	}
	SkeletalMeshAsset = Cast<USkeletalMesh>(SkinnedAsset);
	Super::OnRegister();
	BoneSpaceTransforms = GetRefSkeleton().GetRefBonePose();
	InitAnim(false);
}

void USkeletalMeshComponent::OnUnregister()
{
	// The instance is ended while the component is still registered.
	ClearAnimScriptInstance();
	Super::OnUnregister();
}

void USkeletalMeshComponent::InitializeComponent()
{
	Super::InitializeComponent();
	// Normally OnRegister has already made the instance; this is a second chance if it has none
	// yet.
	if (IsRegistered() && !AnimScriptInstance)
	{
		InitAnim(false);
	}
}

void USkeletalMeshComponent::BeginPlay()
{
	Super::BeginPlay();
	if (AnimScriptInstance)
	{
		AnimScriptInstance->DispatchBeginPlay();
	}
}

void USkeletalMeshComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	// The base copies the leader's pose for a follower.
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	const bool bFollower = LeaderPoseComponent.IsValid();
	if (bFollower && !bFollowerShouldTickPose)
	{
		return;
	}
	const bool bRendered = WasRecentlyRendered(0.0f);
	// Time is gathered on skipped frames too, so that a reduced update rate does not slow the
	// animation. At a rate of 4 with steady 0.01 s frames, three frames are skipped and the fourth
	// advances by 0.04 s.
	PendingAnimDeltaTime += DeltaTime;
	if (bEnableUpdateRateOptimizations && AnimUpdateRateParams)
	{
		const int32 Rate = bRendered ? AnimUpdateRateParams->UpdateRate : AnimUpdateRateParams->BaseNonRenderedUpdateRate;
		if (Rate > 1 && (TickFrameCounter % uint64(Rate)) != 0)
		{
			++AnimUpdateRateParams->SkippedUpdateFrames;
			return;
		}
		AnimUpdateRateParams->SkippedUpdateFrames = 0;
	}
	const float AnimDeltaTime = PendingAnimDeltaTime;
	// Emptied even if the animation turns out to be paused or not ticked below, so that it does
	// not jump ahead by the missed time on resuming.
	PendingAnimDeltaTime = 0.0f;

	if (!bPauseAnims && ShouldTickPose())
	{
		TickAnimation(AnimDeltaTime);
	}
	if (bFollower)
	{
		return;
	}
	// Simulating bodies force a refresh even when the mesh would otherwise not update its bones,
	// because physics keeps moving them.
	bool bRefresh = ShouldUpdateTransform() || !bRequiredBonesUpToDate || Bodies.IsAnySimulatingPhysics();
	// Under this option an unrendered mesh still refreshes its bones while a montage plays.
	if (!bRefresh && !bRendered && VisibilityBasedAnimTickOption == EVisibilityBasedAnimTickOption::OnlyTickMontagesAndRefreshBonesWhenPlayingMontages)
	{
		bRefresh = AnimScriptInstance && AnimScriptInstance->IsAnyMontagePlaying();
	}
	if (bRefresh)
	{
		RefreshBoneTransforms();
	}
}

// ---- Root motion ----

bool USkeletalMeshComponent::IsPlayingRootMotion() const
{
	return AnimScriptInstance && AnimScriptInstance->IsPlayingRootMotion();
}

bool USkeletalMeshComponent::IsPlayingRootMotionFromEverything() const
{
	// IsPlayingRootMotion returns true only with an instance, which makes the dereference after it
	// valid.
	return IsPlayingRootMotion() && AnimScriptInstance->GetRootMotionMode() == ERootMotionMode::RootMotionFromEverything;
}

// Turns a step in the mesh's frame into a world-space change for the actor. With the mesh at yaw
// -90 and unscaled, a local step of (0, 10, 0) becomes (10, 0, 0) in the world.
FTransform USkeletalMeshComponent::ConvertLocalRootMotionToWorld(const FTransform& InTransform) const
{
	const FTransform MeshToWorld = GetComponentTransform();
	const AActor* Owner = GetOwner();
	const FTransform ActorToWorld = Owner ? Owner->GetActorTransform() : MeshToWorld;
	// The mesh takes the step in its own frame; the actor follows, keeping its place relative to it.
	const FTransform ActorToMesh = ActorToWorld.GetRelativeTransform(MeshToWorld);
	const FTransform NewMeshToWorld = InTransform * MeshToWorld;
	const FTransform NewActorToWorld = ActorToMesh * NewMeshToWorld;
	const FVector DeltaTranslation = NewActorToWorld.GetTranslation() - ActorToWorld.GetTranslation();
	// New rotation times the inverse of the old leaves just the turn, expressed in world space.
	const FQuat DeltaRotation = NewMeshToWorld.GetRotation() * MeshToWorld.GetRotation().Inverse();
	return FTransform(DeltaRotation.GetNormalized(), DeltaTranslation);
}

void USkeletalMeshComponent::OnCollisionSettingsChanged()
{
	// The component's own settings are copied out to each bone's body, as those are separate from
	// BodyInstance.
	Bodies.UpdateAllBodiesCollision(BodyInstance);
	Super::OnCollisionSettingsChanged();
}
