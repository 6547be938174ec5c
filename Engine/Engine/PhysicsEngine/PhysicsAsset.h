#pragma once

// UPhysicsAsset: the bodies (one per bone that has collision) and joints of a skeletal mesh's
// ragdoll. Content: {"Type": "PhysicsAsset", "Bodies": [...], "Constraints": [...]}, see
// docs/CONTENT.md.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "PhysicsAsset.generated.h"

class UPhysicsConstraintTemplate;
class USkeletalBodySetup;

UCLASS()
class UPhysicsAsset : public UObject
{
	GENERATED_BODY()

public:
	// The index of the body of BodyName (its bone), INDEX_NONE when there is none.
	int32 FindBodyIndex(FName BodyName) const;
	USkeletalBodySetup* FindBodySetup(FName BodyName) const;
	// By joint name.
	int32 FindConstraintIndex(FName ConstraintName) const;
	// The joint between the two bones, in either order.
	int32 FindConstraintIndex(FName Bone1Name, FName Bone2Name) const;
	FName FindConstraintBoneName(int32 ConstraintIndex) const;

	// Adds a body for the bone (or returns the one it has).
	USkeletalBodySetup* AddBodySetup(FName BoneName);
	// Adds a joint from the child bone to the parent bone, named after the child.
	UPhysicsConstraintTemplate* AddConstraint(FName ChildBone, FName ParentBone);

	UPROPERTY()
	TArray<USkeletalBodySetup*> SkeletalBodySetups;

	UPROPERTY()
	TArray<UPhysicsConstraintTemplate*> ConstraintSetup;
};
