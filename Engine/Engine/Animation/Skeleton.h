#pragma once

// USkeleton: the bone hierarchy animations and meshes share, with the sockets every mesh of it
// has and its virtual bones. Content: {"Type": "Skeleton", "Bones": [...]}, see docs/CONTENT.md.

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

	UPROPERTY(EditAnywhere, Category = "Sockets")
	TArray<USkeletalMeshSocket*> Sockets;

private:
	FReferenceSkeleton ReferenceSkeleton;

	UPROPERTY()
	TArray<FVirtualBone> VirtualBones;
};
