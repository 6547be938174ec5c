/*
 * Builds one body per usable bone setup of a physics asset, joins them with copies of the asset's
 * joints, and keeps them in step with the owner's bones. Bodies start out kinematic and follow the
 * bone callback; those switched to simulation report their transforms back after each physics step
 * of the owner's world. Bodies, blend weights and joints are addressed by array index, and the
 * stored indices have to match the array slots. Setup makes bodies before joints and teardown runs
 * the other way, with the world delegates bound only in between.
 */
#include "PhysicsEngine/SkeletalBodies.h"

#include "Engine/World.h"
#include "PhysScene.h"
#include "PhysicsEngine/PhysicsAsset.h"
#include "PhysicsEngine/PhysicsConstraintTemplate.h"
#include "PhysicsEngine/SkeletalBodySetup.h"

DEFINE_LOG_CATEGORY_STATIC(LogSkeletalBodies, Log, All);

namespace SkeletalBodiesPrivate
{
// Deeper than any skeleton; stops a parent callback that loops.
constexpr int32 MaxBoneDepth = 1024;

// Shared by InitBodies and UpdateAllBodiesCollision. Gravity and simulation flags are left out, so
// refreshing collision does not undo per-body changes to them.
void CopyCollisionSettings(const FBodyInstance& From, FBodyInstance& To)
{
	To.CollisionProfileName = From.CollisionProfileName;
	To.CollisionEnabled = From.CollisionEnabled;
	To.ObjectType = From.ObjectType;
	To.CollisionResponses = From.CollisionResponses;
	To.bNotifyRigidBodyCollision = From.bNotifyRigidBodyCollision;
}
}

FSkeletalBodies::~FSkeletalBodies()
{
	// The world delegates hold a raw pointer to this object, so they must be unbound before it
	// goes away.
	TermBodies();
}

// Bodies first (every joint needs both of its bodies), then the joints of the asset.
bool FSkeletalBodies::InitBodies(UPhysicsAsset* InPhysicsAsset, UPrimitiveComponent* Owner, FPhysScene* InScene, FSkeletalBodiesCallbacks InCallbacks)
{
	// Runs before the arguments are checked, so a call that fails still leaves the object empty.
	TermBodies();
	// The bone transform callback is mandatory: UpdateKinematicBonesToAnim calls it without a
	// check, relying on bodies existing only after this test. The other callbacks may be empty and
	// are tested where they are used.
	if (!InPhysicsAsset || !Owner || !InScene || !InCallbacks.GetBoneWorldTransform)
	{
		return false;
	}
	PhysicsAsset = InPhysicsAsset;
	OwnerComponent = Owner;
	OwnerWorld = Owner->GetWorld();
	Scene = InScene;
	Callbacks = std::move(InCallbacks);

	for (USkeletalBodySetup* Setup : InPhysicsAsset->SkeletalBodySetups)
	{
		FTransform BoneTransform;
		if (!Setup || !Callbacks.GetBoneWorldTransform(Setup->BoneName, BoneTransform))
		{
			continue;
		}
		TUniquePtr<FBodyInstance> Body = MakeUnique<FBodyInstance>();
		SkeletalBodiesPrivate::CopyCollisionSettings(Owner->BodyInstance, *Body);
		Body->bEnableGravity = Owner->BodyInstance.bEnableGravity;
		// Simulation is not inherited from the owner; it begins only through the SetAllBodies
		// calls or BreakConstraint.
		Body->bSimulatePhysics = false;
		Body->BoneName = Setup->BoneName;
		// The slot the body will take if it is added. A failed body is dropped and its index
		// reused: when the second of three setups fails, the remaining two get 0 and 1.
		Body->InstanceBodyIndex = Bodies.Num();
		if (!Body->InitBody(Setup, BoneTransform, Owner, InScene))
		{
			UE_LOG(LogSkeletalBodies, Warning, TEXT("%s: no body for bone '%s' (no usable shapes)."), *Owner->GetName(), *Setup->BoneName.ToString());
			continue;
		}
		Bodies.Add(std::move(Body));
		// Kept parallel to Bodies, one weight per body at the same index. Zero means pure
		// animation.
		BlendWeights.Add(0.0f);
	}

	for (UPhysicsConstraintTemplate* Template : InPhysicsAsset->ConstraintSetup)
	{
		if (!Template)
		{
			continue;
		}
		// A copy per component, so breaking a joint or changing its motor leaves the asset's
		// template alone.
		TUniquePtr<FConstraintInstance> Constraint = MakeUnique<FConstraintInstance>(Template->DefaultInstance);
		// OnJointBroken uses this number to index Constraints, so it has to equal the slot the
		// joint is added at.
		Constraint->ConstraintIndex = Constraints.Num();
		FBodyInstance* Body1 = GetBodyInstance(Constraint->ConstraintBone1);
		FBodyInstance* Body2 = GetBodyInstance(Constraint->ConstraintBone2);
		if (Body1 && Body2)
		{
			Constraint->InitConstraint(Body1, Body2, 1.0f, Owner, FOnConstraintBroken::CreateRaw(this, &FSkeletalBodies::OnJointBroken));
		}
		// Added even when a body is missing and no joint was created, so it can still be found by
		// name or index.
		Constraints.Add(std::move(Constraint));
	}

	// Bound even when no body was made; the handlers then loop over empty arrays until TermBodies
	// unbinds them.
	PhysicsStepHandle = FWorldDelegates::OnWorldPhysicsStep.AddRaw(this, &FSkeletalBodies::OnPhysicsStep);
	CleanupHandle = FWorldDelegates::OnWorldCleanup.AddRaw(this, &FSkeletalBodies::OnWorldCleanup);
	return Bodies.Num() > 0;
}

// Can be called repeatedly: reset handles are skipped and the arrays are empty the second time.
// The asset, owner and callbacks keep their values until the next InitBodies.
void FSkeletalBodies::TermBodies()
{
	if (PhysicsStepHandle.IsValid())
	{
		FWorldDelegates::OnWorldPhysicsStep.Remove(PhysicsStepHandle);
		PhysicsStepHandle.Reset();
	}
	if (CleanupHandle.IsValid())
	{
		FWorldDelegates::OnWorldCleanup.Remove(CleanupHandle);
		CleanupHandle.Reset();
	}
	// Joints go first because each refers to two bodies, which must outlive it.
	for (TUniquePtr<FConstraintInstance>& Constraint : Constraints)
	{
		Constraint->TermConstraint();
	}
	Constraints.Reset();
	for (TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		Body->TermBody();
	}
	Bodies.Reset();
	BlendWeights.Reset();
	Scene = nullptr;
	OwnerWorld = nullptr;
}

void FSkeletalBodies::OnWorldCleanup(UWorld* World, bool /*bSessionEnded*/, bool /*bCleanupResources*/)
{
	// The scene goes with its world; nothing may point into it afterwards.
	if (World == OwnerWorld)
	{
		TermBodies();
	}
}

void FSkeletalBodies::OnPhysicsStep(UWorld* World, float /*DeltaSeconds*/)
{
	// The delegate is shared by all worlds, so steps of other worlds are filtered out here.
	if (World != OwnerWorld || !OwnerComponent.IsValid())
	{
		return;
	}
	// Breaks are reported before the new poses. Kinematic bodies move last, so a bone callback
	// that depends on a simulated parent can already use the transform just handed over.
	CheckBrokenConstraints();
	SyncSimulatedBodies();
	UpdateKinematicBonesToAnim();
}

FBodyInstance* FSkeletalBodies::GetBodyInstance(FName BoneName) const
{
	// Linear search; the first body with the name wins. The pointer stays valid until TermBodies,
	// since growing the array moves only the owning pointers.
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		if (Body->BoneName == BoneName)
		{
			return Body.Get();
		}
	}
	return nullptr;
}

FBodyInstance* FSkeletalBodies::GetBodyInstanceByIndex(int32 Index) const
{
	return Bodies.IsValidIndex(Index) ? Bodies[Index].Get() : nullptr;
}

FName FSkeletalBodies::GetParentBone(FName BoneName) const
{
	// Without a callback every bone counts as a root, so IsBoneBelow finds nothing and the "below"
	// calls reach at most the named bone itself.
	return Callbacks.GetParentBone ? Callbacks.GetParentBone(BoneName) : FName();
}

bool FSkeletalBodies::IsBoneBelow(FName BoneName, FName AncestorName) const
{
	// Starts at the parent, so a bone is not below itself. For a chain hand, forearm, upper arm,
	// asking whether the hand is below the upper arm tests the forearm, then the upper arm, and
	// returns true.
	FName Current = GetParentBone(BoneName);
	for (int32 Depth = 0; !Current.IsNone() && Depth < SkeletalBodiesPrivate::MaxBoneDepth; ++Depth)
	{
		if (Current == AncestorName)
		{
			return true;
		}
		Current = GetParentBone(Current);
	}
	return false;
}

void FSkeletalBodies::GetBodiesBelow(FName BoneName, bool bIncludeSelf, TArray<FBodyInstance*>& OutBodies) const
{
	OutBodies.Reset();
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		// Tests each body by walking up its parents, so children are found even when BoneName has
		// no body of its own.
		if ((bIncludeSelf && Body->BoneName == BoneName) || IsBoneBelow(Body->BoneName, BoneName))
		{
			OutBodies.Add(Body.Get());
		}
	}
}

void FSkeletalBodies::UpdateKinematicBonesToAnim(ETeleportType Teleport)
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		FTransform BoneTransform;
		// A bone the callback cannot place leaves its body where it was.
		if (!Body->IsInstanceSimulatingPhysics() && Callbacks.GetBoneWorldTransform(Body->BoneName, BoneTransform))
		{
			Body->SetBodyTransform(BoneTransform, Teleport);
		}
	}
}

void FSkeletalBodies::SyncSimulatedBodies()
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		if (Body->IsInstanceSimulatingPhysics())
		{
			Body->SyncFollowerBodies();
			if (Callbacks.OnBodySimulated)
			{
				// The callback must not rebuild or terminate the bodies, because this loop is
				// still walking the array.
				Callbacks.OnBodySimulated(Body->BoneName, Body->GetUnrealWorldTransform());
			}
		}
	}
}

void FSkeletalBodies::CheckBrokenConstraints()
{
	for (int32 Index = 0; Index < Constraints.Num(); ++Index)
	{
		// A joint found broken reports through the delegate bound in InitBodies, which leads to
		// OnJointBroken.
		Constraints[Index]->CheckBroken();
	}
}

void FSkeletalBodies::OnJointBroken(int32 ConstraintIndex)
{
	if (Callbacks.OnConstraintBroken && Constraints.IsValidIndex(ConstraintIndex))
	{
		Callbacks.OnConstraintBroken(ConstraintIndex, Constraints[ConstraintIndex]->ConstraintBone1);
	}
}

void FSkeletalBodies::SetAllBodiesSimulatePhysics(bool bNewSimulate)
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		Body->SetInstanceSimulatePhysics(bNewSimulate);
	}
	if (!bNewSimulate)
	{
		// Puts the bodies back on their bones at once instead of at the next physics step, as a
		// teleport so that the jump does not become velocity. Blend weights are not touched; the
		// caller sets those separately.
		UpdateKinematicBonesToAnim(ETeleportType::TeleportPhysics);
	}
}

void FSkeletalBodies::SetAllBodiesBelowSimulatePhysics(FName InBoneName, bool bNewSimulate, bool bIncludeSelf)
{
	TArray<FBodyInstance*> Below;
	GetBodiesBelow(InBoneName, bIncludeSelf, Below);
	for (FBodyInstance* Body : Below)
	{
		Body->SetInstanceSimulatePhysics(bNewSimulate);
	}
	if (!bNewSimulate)
	{
		// Covers every body that is not simulating, not just the ones switched off here.
		UpdateKinematicBonesToAnim(ETeleportType::TeleportPhysics);
	}
}

bool FSkeletalBodies::IsSimulatingPhysics(FName BoneName) const
{
	const FBodyInstance* Body = GetBodyInstance(BoneName);
	return Body && Body->IsInstanceSimulatingPhysics();
}

bool FSkeletalBodies::IsAnySimulatingPhysics() const
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		if (Body->IsInstanceSimulatingPhysics())
		{
			return true;
		}
	}
	return false;
}

void FSkeletalBodies::SetAllBodiesPhysicsBlendWeight(float PhysicsBlendWeight)
{
	for (float& Weight : BlendWeights)
	{
		// Out-of-range weights are clamped: 1.5 is stored as 1 and -0.2 as 0.
		Weight = FMath::Clamp(PhysicsBlendWeight, 0.0f, 1.0f);
	}
}

void FSkeletalBodies::SetAllBodiesBelowPhysicsBlendWeight(FName InBoneName, float PhysicsBlendWeight, bool bIncludeSelf)
{
	// Walks by index instead of using GetBodiesBelow because the weight lives in the parallel
	// array.
	for (int32 Index = 0; Index < Bodies.Num(); ++Index)
	{
		const FName BoneName = Bodies[Index]->BoneName;
		if ((bIncludeSelf && BoneName == InBoneName) || IsBoneBelow(BoneName, InBoneName))
		{
			BlendWeights[Index] = FMath::Clamp(PhysicsBlendWeight, 0.0f, 1.0f);
		}
	}
}

float FSkeletalBodies::GetPhysicsBlendWeight(FName BoneName) const
{
	for (int32 Index = 0; Index < Bodies.Num(); ++Index)
	{
		if (Bodies[Index]->BoneName == BoneName)
		{
			return BlendWeights[Index];
		}
	}
	// A bone without a body follows animation alone.
	return 0.0f;
}

void FSkeletalBodies::SetAllBodiesEnableGravity(bool bGravityEnabled)
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		Body->SetEnableGravity(bGravityEnabled);
	}
}

void FSkeletalBodies::SetBodyEnableGravity(FName BoneName, bool bGravityEnabled)
{
	if (FBodyInstance* Body = GetBodyInstance(BoneName))
	{
		Body->SetEnableGravity(bGravityEnabled);
	}
}

void FSkeletalBodies::UpdateAllBodiesCollision(const FBodyInstance& Settings)
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		SkeletalBodiesPrivate::CopyCollisionSettings(Settings, *Body);
		// The copy changes only the instance's fields; this call brings the body's filter up to
		// date with them.
		Body->UpdateBodyFilter();
	}
}

void FSkeletalBodies::AddImpulse(const FVector& Impulse, FName BoneName, bool bVelChange)
{
	// Body 0 comes from the first setup in the asset that produced a body, so the asset's order
	// decides which body a None name reaches. An unknown name does nothing.
	FBodyInstance* Body = BoneName.IsNone() ? GetBodyInstanceByIndex(0) : GetBodyInstance(BoneName);
	if (Body)
	{
		Body->AddImpulse(Impulse, bVelChange);
	}
}

void FSkeletalBodies::AddImpulseAtLocation(const FVector& Impulse, const FVector& Location, FName BoneName)
{
	FBodyInstance* Body = BoneName.IsNone() ? GetBodyInstanceByIndex(0) : GetBodyInstance(BoneName);
	if (Body)
	{
		Body->AddImpulseAtPosition(Impulse, Location);
	}
}

void FSkeletalBodies::AddForce(const FVector& Force, FName BoneName, bool bAccelChange)
{
	FBodyInstance* Body = BoneName.IsNone() ? GetBodyInstanceByIndex(0) : GetBodyInstance(BoneName);
	if (Body)
	{
		// The fixed true allows substepping; bAccelChange makes the force independent of mass.
		Body->AddForce(Force, true, bAccelChange);
	}
}

void FSkeletalBodies::AddRadialImpulse(const FVector& Origin, float Radius, float Strength, ERadialImpulseFalloff Falloff, bool bVelChange)
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		Body->AddRadialImpulseToBody(Origin, Radius, Strength, uint8(Falloff), bVelChange);
	}
}

void FSkeletalBodies::SetPhysicsLinearVelocity(const FVector& NewVel, bool bAddToCurrent, FName BoneName)
{
	FBodyInstance* Body = BoneName.IsNone() ? GetBodyInstanceByIndex(0) : GetBodyInstance(BoneName);
	if (Body)
	{
		Body->SetLinearVelocity(NewVel, bAddToCurrent);
	}
}

void FSkeletalBodies::SetAllPhysicsLinearVelocity(const FVector& NewVel, bool bAddToCurrent)
{
	for (const TUniquePtr<FBodyInstance>& Body : Bodies)
	{
		Body->SetLinearVelocity(NewVel, bAddToCurrent);
	}
}

FVector FSkeletalBodies::GetPhysicsLinearVelocity(FName BoneName) const
{
	const FBodyInstance* Body = BoneName.IsNone() ? GetBodyInstanceByIndex(0) : GetBodyInstance(BoneName);
	// Zero is returned both for a body at rest and for a missing one.
	return Body ? Body->GetUnrealWorldVelocity() : FVector::ZeroVector;
}

FConstraintInstance* FSkeletalBodies::FindConstraintInstance(FName ConstraintName) const
{
	for (const TUniquePtr<FConstraintInstance>& Constraint : Constraints)
	{
		if (Constraint->JointName == ConstraintName)
		{
			return Constraint.Get();
		}
	}
	return nullptr;
}

FConstraintInstance* FSkeletalBodies::GetConstraintInstanceByIndex(int32 Index) const
{
	return Constraints.IsValidIndex(Index) ? Constraints[Index].Get() : nullptr;
}

void FSkeletalBodies::BreakConstraint(const FVector& Impulse, const FVector& HitLocation, FName InBoneName)
{
	FConstraintInstance* Constraint = FindConstraintInstance(InBoneName);
	// InBoneName serves as joint name and bone name alike. Without an intact joint of that name
	// nothing happens, not even the impulse.
	if (!Constraint || Constraint->IsBroken())
	{
		return;
	}
	Constraint->BreakConstraint();
	// Has to come before the impulse, since a kinematic body does not react to one.
	SetAllBodiesBelowSimulatePhysics(InBoneName, true, true);
	if (FBodyInstance* Body = GetBodyInstance(InBoneName))
	{
		// A zero impulse just lets the part fall with the velocity it has.
		if (!Impulse.IsNearlyZero())
		{
			Body->AddImpulseAtPosition(Impulse, HitLocation);
		}
	}
}

void FSkeletalBodies::SetAllMotorsAngularDriveParams(float InSpring, float InDamping, float InForceLimit)
{
	for (const TUniquePtr<FConstraintInstance>& Constraint : Constraints)
	{
		Constraint->SetAngularDriveParams(InSpring, InDamping, InForceLimit);
	}
}
