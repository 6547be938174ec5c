#pragma once

// USkeletalMesh: a skinned mesh asset: its skeleton and the bones it uses, sockets, material
// slots, physics asset and morph targets. Content: {"Type": "SkeletalMesh", ...}, see
// docs/CONTENT.md. There is no render geometry: bounds come from the reference pose.

#include "CoreMinimal.h"
#include "Engine/SkinnedAsset.h"
#include "ReferenceSkeleton.h"

#include "SkeletalMesh.generated.h"

class UMaterialInterface;
class UPhysicsAsset;
class USkeletalMeshSocket;
class USkeleton;

USTRUCT(BlueprintType)
struct FSkeletalMaterial
{
	GENERATED_BODY()

	FSkeletalMaterial() = default;
	FSkeletalMaterial(UMaterialInterface* InMaterial, FName InSlotName) : MaterialInterface(InMaterial), MaterialSlotName(InSlotName) {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Material")
	UMaterialInterface* MaterialInterface = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Material")
	FName MaterialSlotName;
};

UCLASS(BlueprintType)
class USkeletalMesh : public USkinnedAsset
{
	GENERATED_BODY()

public:
	// ---- Skeleton and bones ----

	USkeleton* GetSkeleton() const override { return Skeleton; }
	// Takes the skeleton's reference skeleton as the mesh's bones.
	void SetSkeleton(USkeleton* InSkeleton);
	const FReferenceSkeleton& GetRefSkeleton() const override { return RefSkeleton; }
	FReferenceSkeleton& GetMutableRefSkeleton() { return RefSkeleton; }
	// The reference pose box around every bone (grown by BoundsPadding).
	FBoxSphereBounds GetBounds() const;

	// ---- Sockets ----

	USkeletalMeshSocket* FindSocket(FName InSocketName) const override;
	// Also the socket's index in the mesh's own list (INDEX_NONE for a skeleton socket).
	USkeletalMeshSocket* FindSocketAndIndex(FName InSocketName, int32& OutIndex) const;
	TArray<USkeletalMeshSocket*> GetActiveSocketList() const override;
	int32 NumSockets() const { return GetActiveSocketList().Num(); }
	USkeletalMeshSocket* GetSocketByIndex(int32 Index) const;
	// Adds a socket on BoneName to the mesh; replaces one of the same name.
	USkeletalMeshSocket* AddSocket(FName InSocketName, FName InBoneName, const FTransform& RelativeTransform);

	// ---- Materials, physics, morph targets, LODs ----

	const TArray<FSkeletalMaterial>& GetMaterials() const { return Materials; }
	TArray<FSkeletalMaterial>& GetMaterials() { return Materials; }
	void SetMaterials(const TArray<FSkeletalMaterial>& InMaterials) { Materials = InMaterials; }
	int32 GetNumMaterialSlots() const override { return Materials.Num(); }
	UMaterialInterface* GetSlotMaterial(int32 SlotIndex) const override;
	FName GetSlotName(int32 SlotIndex) const override;

	UPhysicsAsset* GetPhysicsAsset() const override { return PhysicsAsset; }
	void SetPhysicsAsset(UPhysicsAsset* InPhysicsAsset) { PhysicsAsset = InPhysicsAsset; }

	const TArray<FName>& GetMorphTargetNames() const { return MorphTargetNames; }
	bool HasMorphTarget(FName MorphTargetName) const { return MorphTargetNames.Contains(MorphTargetName); }
	TArray<FString> K2_GetAllMorphTargetNames() const;

	int32 GetLODNum() const override { return FMath::Max(1, NumLODs); }

	// ---- Properties ----

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	USkeleton* Skeleton = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	TArray<USkeletalMeshSocket*> Sockets;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	TArray<FSkeletalMaterial> Materials;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Physics")
	UPhysicsAsset* PhysicsAsset = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	TArray<FName> MorphTargetNames;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "LOD")
	int32 NumLODs = 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Mesh")
	float BoundsPadding = 10.0f;

private:
	FReferenceSkeleton RefSkeleton;
};
