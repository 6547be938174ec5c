/*
 * Builds a skeleton from a table of bones, adding them one by one with their parents looked up by
 * name, and hands back a mesh that uses it.
 */
#include "BoneLookAtTestTypes.h"

#include "Animation/Skeleton.h"
#include "Engine/SkeletalMesh.h"
#include "ReferenceSkeleton.h"

USkeletalMesh* MakeTenBoneMesh(UObject* Outer)
{
	struct FBone
	{
		const TCHAR* Name;
		const TCHAR* Parent;
		FVector Location;
	};
	// Locations are relative to the parent: the head ends at 90 + 5 × 10 = 140 up.
	const FBone Bones[] = {
		{TEXT("root"), nullptr, FVector::ZeroVector},
		{TEXT("pelvis"), TEXT("root"), FVector(0.0, 0.0, 90.0)},
		{TEXT("spine_01"), TEXT("pelvis"), FVector(0.0, 0.0, 10.0)},
		{TEXT("spine_02"), TEXT("spine_01"), FVector(0.0, 0.0, 10.0)},
		{TEXT("spine_03"), TEXT("spine_02"), FVector(0.0, 0.0, 10.0)},
		{TEXT("neck"), TEXT("spine_03"), FVector(0.0, 0.0, 10.0)},
		{TEXT("head"), TEXT("neck"), FVector(0.0, 0.0, 10.0)},
		{TEXT("jaw"), TEXT("head"), FVector(5.0, 0.0, -5.0)},
		{TEXT("clavicle_l"), TEXT("spine_03"), FVector(0.0, -10.0, 0.0)},
		{TEXT("upperarm_l"), TEXT("clavicle_l"), FVector(0.0, -15.0, 0.0)},
	};
	USkeleton* Skeleton = NewObject<USkeleton>(Outer);
	FReferenceSkeleton& RefSkeleton = Skeleton->GetMutableReferenceSkeleton();
	for (const FBone& Bone : Bones)
	{
		// A parent is searched among the bones already added, so each row must come after its
		// parent's; only the root has none.
		const int32 Parent = Bone.Parent ? RefSkeleton.FindBoneIndex(FName(Bone.Parent)) : INDEX_NONE;
		RefSkeleton.AddRawBone(FName(Bone.Name), Parent, FTransform(Bone.Location));
	}
	USkeletalMesh* Mesh = NewObject<USkeletalMesh>(Outer);
	Mesh->SetSkeleton(Skeleton);
	return Mesh;
}
