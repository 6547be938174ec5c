#pragma once

// USkinnedAsset: what a skinned mesh component shows: a bone hierarchy with sockets, material
// slots and an optional physics asset.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "SkinnedAsset.generated.h"

class FReferenceSkeleton;
class UMaterialInterface;
class UPhysicsAsset;
class USkeletalMeshSocket;
class USkeleton;

UCLASS(Abstract)
class USkinnedAsset : public UObject
{
	GENERATED_BODY()

public:
	virtual const FReferenceSkeleton& GetRefSkeleton() const;
	virtual USkeleton* GetSkeleton() const { return nullptr; }
	virtual UPhysicsAsset* GetPhysicsAsset() const { return nullptr; }
	// The mesh's socket of that name, else its skeleton's; null when neither has it.
	virtual USkeletalMeshSocket* FindSocket(FName /*InSocketName*/) const { return nullptr; }
	// The mesh's sockets, then the skeleton's that the mesh does not override.
	virtual TArray<USkeletalMeshSocket*> GetActiveSocketList() const { return TArray<USkeletalMeshSocket*>(); }
	virtual int32 GetNumMaterialSlots() const { return 0; }
	virtual UMaterialInterface* GetSlotMaterial(int32 /*SlotIndex*/) const { return nullptr; }
	virtual FName GetSlotName(int32 /*SlotIndex*/) const { return NAME_None; }
	virtual int32 GetLODNum() const { return 1; }
};
