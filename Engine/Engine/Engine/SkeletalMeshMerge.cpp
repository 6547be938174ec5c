/*
 * Builds one skeletal mesh's data from a list of source meshes, working on bone names because
 * indices differ between sources. The constructor filters the list, and DoMerge then fills the
 * target in passes: raw bones first, virtual bones next, then materials, morph targets, sockets
 * and the LOD count. Source order matters throughout, since the first source to bring a name or
 * slot wins. The result reports only whether the raw bones found a place, so the other data is
 * written even when it is false.
 */
#include "Engine/SkeletalMeshMerge.h"

#include "Engine/SkeletalMesh.h"
#include "Engine/SkeletalMeshSocket.h"
#include "Logging/LogMacros.h"
#include "ReferenceSkeleton.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogSkeletalMeshMerge, Log, All);

FSkeletalMeshMerge::FSkeletalMeshMerge(USkeletalMesh* InMergeMesh, const TArray<USkeletalMesh*>& InSrcMeshList, int32 InStripTopLODs)
	: MergeMesh(InMergeMesh), StripTopLODs(FMath::Max(0, InStripTopLODs))
{
	// Nulls are dropped here so that DoMerge can dereference every entry unchecked.
	for (USkeletalMesh* Source : InSrcMeshList)
	{
		if (Source)
		{
			SrcMeshList.Add(Source);
		}
	}
}

bool FSkeletalMeshMerge::DoMerge()
{
	if (!MergeMesh || SrcMeshList.Num() == 0)
	{
		return false;
	}
	if (!MergeMesh->Skeleton)
	{
		// Set directly rather than through SetSkeleton, which would also take over that skeleton's
		// bones; the merged bones are built below.
		MergeMesh->Skeleton = SrcMeshList[0]->GetSkeleton();
	}
	if (!MergeMesh->PhysicsAsset)
	{
		MergeMesh->PhysicsAsset = SrcMeshList[0]->GetPhysicsAsset();
	}

	bool bAllBonesPlaced = true;
	FReferenceSkeleton& Merged = MergeMesh->GetMutableRefSkeleton();
	Merged.Empty();
	for (const USkeletalMesh* Source : SrcMeshList)
	{
		const FReferenceSkeleton& SourceBones = Source->GetRefSkeleton();
		const TArray<FMeshBoneInfo>& Infos = SourceBones.GetRawRefBoneInfo();
		const TArray<FTransform>& Poses = SourceBones.GetRawRefBonePose();
		for (int32 Index = 0; Index < Infos.Num(); ++Index)
		{
			const FMeshBoneInfo& Info = Infos[Index];
			if (Merged.FindRawBoneIndex(Info.Name) != INDEX_NONE)
			{
				continue;
			}
			int32 MergedParent = INDEX_NONE;
			if (Info.ParentIndex != INDEX_NONE)
			{
				// ParentIndex counts within the source, so the parent is looked up again by name.
				// If "spine" is bone 1 in the source but bone 4 in the merge, its child gets
				// parent 4.
				MergedParent = Merged.FindRawBoneIndex(Infos[Info.ParentIndex].Name);
				if (MergedParent == INDEX_NONE)
				{
					// Its parent was left out before it.
					bAllBonesPlaced = false;
					continue;
				}
			}
			if (!Merged.AddRawBone(Info.Name, MergedParent, Poses[Index]))
			{
				UE_LOG(LogSkeletalMeshMerge, Warning, TEXT("Bone %s of %s has no place in the merged mesh %s"), *Info.Name.ToString(), *Source->GetName(), *MergeMesh->GetName());
				bAllBonesPlaced = false;
			}
		}
	}
	// A separate pass, so that raw bones from all sources are present before virtual bones refer
	// to them by name.
	for (const USkeletalMesh* Source : SrcMeshList)
	{
		const FReferenceSkeleton& SourceBones = Source->GetRefSkeleton();
		for (const FVirtualBoneRefData& Virtual : SourceBones.GetVirtualBoneRefData())
		{
			const FName Name = SourceBones.GetBoneName(Virtual.VBRefSkelIndex);
			if (Merged.FindBoneIndex(Name) == INDEX_NONE)
			{
				Merged.AddVirtualBone(Name, SourceBones.GetBoneName(Virtual.SourceRefSkelIndex), SourceBones.GetBoneName(Virtual.TargetRefSkelIndex));
			}
		}
	}

	TArray<FSkeletalMaterial> Materials;
	TArray<FName> MorphTargets;
	TArray<USkeletalMeshSocket*> Sockets;
	int32 NumLODs = MAX_int32;
	for (const USkeletalMesh* Source : SrcMeshList)
	{
		for (const FSkeletalMaterial& Material : Source->GetMaterials())
		{
			const bool bKnown = Materials.ContainsByPredicate([&Material](const FSkeletalMaterial& Other)
				{ return Other.MaterialInterface == Material.MaterialInterface && Other.MaterialSlotName == Material.MaterialSlotName; });
			if (!bKnown)
			{
				Materials.Add(Material);
			}
		}
		for (const FName& MorphTarget : Source->GetMorphTargetNames())
		{
			MorphTargets.AddUnique(MorphTarget);
		}
		for (const USkeletalMeshSocket* Socket : Source->Sockets)
		{
			if (!Socket || Sockets.ContainsByPredicate([Socket](const USkeletalMeshSocket* Other) { return Other->SocketName == Socket->SocketName; }))
			{
				continue;
			}
			// The copy has the merged mesh as its outer, so later edits to a source's socket do
			// not reach it.
			USkeletalMeshSocket* Copy = NewObject<USkeletalMeshSocket>(MergeMesh);
			Copy->SocketName = Socket->SocketName;
			Copy->BoneName = Socket->BoneName;
			Copy->RelativeLocation = Socket->RelativeLocation;
			Copy->RelativeRotation = Socket->RelativeRotation;
			Copy->RelativeScale = Socket->RelativeScale;
			Sockets.Add(Copy);
		}
		NumLODs = FMath::Min(NumLODs, Source->GetLODNum());
	}
	MergeMesh->SetMaterials(Materials);
	MergeMesh->MorphTargetNames = MorphTargets;
	MergeMesh->Sockets = Sockets;
	// Sources with 4 and 3 levels give 3; stripping 1 leaves 2, and stripping 5 still leaves 1.
	MergeMesh->NumLODs = FMath::Max(1, NumLODs - StripTopLODs);
	return bAllBonesPlaced;
}
