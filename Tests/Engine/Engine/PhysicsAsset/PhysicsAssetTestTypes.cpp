/*
 * Bones live in a flat array and are looked up by name, and FSkeletalBodies reaches them only
 * through the callbacks handed over in InitBodies. Until physics reports a pose, a bone is
 * computed from its parents; afterwards the reported pose wins. Broken joints are logged by index
 * for the tests to read.
 */
#include "PhysicsAssetTestTypes.h"

#include "Engine/World.h"

void UPhysicsAssetTestBonedComponent::AddBone(FName Name, FName Parent, const FVector& Offset)
{
	FTestBone& Bone = Bones.AddDefaulted_GetRef();
	Bone.Name = Name;
	Bone.Parent = Parent;
	Bone.Offset = Offset;
}

// A simulated bone stands where physics put it; the others hang off their parents.
bool UPhysicsAssetTestBonedComponent::GetBoneWorldTransform(FName Name, FTransform& OutTransform) const
{
	for (const FTestBone& Bone : Bones)
	{
		if (Bone.Name != Name)
		{
			continue;
		}
		if (Bone.bSimulated)
		{
			OutTransform = Bone.SimulatedWorld;
			return true;
		}
		FTransform ParentTransform = GetComponentTransform();
		// Recursion climbs to the root, which uses the component's own transform, so parent links
		// must not form a loop. An unknown parent fails the whole chain and leaves OutTransform
		// untouched.
		if (!Bone.Parent.IsNone() && !GetBoneWorldTransform(Bone.Parent, ParentTransform))
		{
			return false;
		}
		OutTransform = FTransform(ParentTransform.GetRotation(), ParentTransform.TransformPositionNoScale(Bone.Offset));
		return true;
	}
	return false;
}

bool UPhysicsAssetTestBonedComponent::InitBodies(UPhysicsAsset* Asset)
{
	FSkeletalBodiesCallbacks Callbacks;
	Callbacks.GetBoneWorldTransform = [this](FName Name, FTransform& Out) { return GetBoneWorldTransform(Name, Out); };
	Callbacks.GetParentBone = [this](FName Name)
	{
		for (const FTestBone& Bone : Bones)
		{
			if (Bone.Name == Name)
			{
				return Bone.Parent;
			}
		}
		return FName();
	};
	Callbacks.OnBodySimulated = [this](FName Name, const FTransform& World)
	{
		for (FTestBone& Bone : Bones)
		{
			if (Bone.Name == Name)
			{
				// From here GetBoneWorldTransform returns the physics pose, and children of this
				// bone follow it.
				Bone.bSimulated = true;
				Bone.SimulatedWorld = World;
			}
		}
	};
	Callbacks.OnConstraintBroken = [this](int32 Index, FName) { BrokenConstraints.Add(Index); };
	return Bodies.InitBodies(Asset, this, GetWorld() ? GetWorld()->GetPhysicsScene() : nullptr, std::move(Callbacks));
}

FBodyInstance* UPhysicsAssetTestBonedComponent::GetBodyInstance(FName BoneName, bool bGetWelded, int32 BodyIndex) const
{
	if (Bodies.HasBodies())
	{
		// A given index wins over the bone name.
		return BodyIndex != INDEX_NONE ? Bodies.GetBodyInstanceByIndex(BodyIndex) : Bodies.GetBodyInstance(BoneName);
	}
	return Super::GetBodyInstance(BoneName, bGetWelded, BodyIndex);
}

void UPhysicsAssetTestBonedComponent::OnUnregister()
{
	// Bodies go before the base class unregisters, while the component their callbacks capture is
	// still intact.
	Bodies.TermBodies();
	Super::OnUnregister();
}

APhysicsAssetTestActor::APhysicsAssetTestActor()
{
	Boned = CreateDefaultSubobject<UPhysicsAssetTestBonedComponent>(TEXT("Boned"));
	SetRootComponent(Boned);
}

void UPhysicsAssetTestListener::OnBroken(int32 ConstraintIndex)
{
	Broken.Add(ConstraintIndex);
}
