#pragma once

// USkeleton: the bone hierarchy animations and meshes share, with the sockets every mesh of it
// has, its virtual bones and the groups its montage slots belong to. Content: {"Type": "Skeleton",
// "Bones": [...]}, see docs/CONTENT.md.

#include "CoreMinimal.h"
#include "ReferenceSkeleton.h"
#include "UObject/Object.h"

#include "Skeleton.generated.h"

class USkeletalMeshSocket;

USTRUCT()
struct FVirtualBone
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "VirtualBone")
	FName SourceBoneName;

	UPROPERTY(EditAnywhere, Category = "VirtualBone")
	FName TargetBoneName;

	UPROPERTY(EditAnywhere, Category = "VirtualBone")
	FName VirtualBoneName;
};

// Montage slots that play one at a time: a new montage in a group takes over from the others of
// that group, and a group can be stopped as a whole.
USTRUCT()
struct FAnimSlotGroup
{
	GENERATED_BODY()

	// The group every slot belongs to that no group lists.
	static const FName DefaultGroupName;

	UPROPERTY(EditAnywhere, Category = "Slot")
	FName GroupName;

	UPROPERTY(EditAnywhere, Category = "Slot")
	TArray<FName> SlotNames;
};

UCLASS()
class USkeleton : public UObject
{
	GENERATED_BODY()

public:
	const FReferenceSkeleton& GetReferenceSkeleton() const { return ReferenceSkeleton; }
	FReferenceSkeleton& GetMutableReferenceSkeleton() { return ReferenceSkeleton; }

	// Adds the virtual bone to the reference skeleton and the list; false when it cannot be made.
	bool AddNewVirtualBone(FName SourceBoneName, FName TargetBoneName, FName VirtualBoneName);
	const TArray<FVirtualBone>& GetVirtualBones() const { return VirtualBones; }

	USkeletalMeshSocket* FindSocket(FName InSocketName) const;

	// The group that lists the slot; "DefaultGroup" for a slot no group lists.
	FName GetSlotGroupName(FName SlotName) const;

	UPROPERTY(EditAnywhere, Category = "Slots")
	TArray<FAnimSlotGroup> SlotGroups;

	UPROPERTY(EditAnywhere, Category = "Sockets")
	TArray<USkeletalMeshSocket*> Sockets;

private:
	FReferenceSkeleton ReferenceSkeleton;

	UPROPERTY()
	TArray<FVirtualBone> VirtualBones;
};
