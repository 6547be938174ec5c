#pragma once

// UStaticMesh: a mesh asset. Without rendering it carries what gameplay reads: its bounds, its
// sockets, its material slots and its collision (a body setup of simple shapes and triangles).

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "StaticMesh.generated.h"

class UBodySetup;
class UMaterialInterface;
class UStaticMeshSocket;

USTRUCT(BlueprintType)
struct FStaticMaterial
{
	GENERATED_BODY()

	FStaticMaterial() = default;
	FStaticMaterial(UMaterialInterface* InMaterialInterface, FName InMaterialSlotName = NAME_None)
		: MaterialInterface(InMaterialInterface)
		, MaterialSlotName(InMaterialSlotName)
	{
	}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	UMaterialInterface* MaterialInterface = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "StaticMesh")
	FName MaterialSlotName;

	bool operator==(const FStaticMaterial& Other) const { return MaterialInterface == Other.MaterialInterface && MaterialSlotName == Other.MaterialSlotName; }
};

UCLASS(Blueprintable)
class UStaticMesh : public UObject
{
	GENERATED_BODY()

public:
	// The mesh's local bounds (from BoundingBox; empty when it is not set).
	FBoxSphereBounds GetBounds() const;
	FBox GetBoundingBox() const { return BoundingBox; }
	void SetBoundingBox(const FBox& InBox) { BoundingBox = InBox; }

	UStaticMeshSocket* FindSocket(FName InSocketName) const;
	void AddSocket(UStaticMeshSocket* Socket);
	void RemoveSocket(UStaticMeshSocket* Socket);

	int32 GetNumSections(int32 /*InLOD*/ = 0) const { return StaticMaterials.Num(); }
	UMaterialInterface* GetMaterial(int32 MaterialIndex) const;
	int32 GetMaterialIndex(FName MaterialSlotName) const;
	const TArray<FStaticMaterial>& GetStaticMaterials() const { return StaticMaterials; }
	void SetStaticMaterials(const TArray<FStaticMaterial>& InStaticMaterials) { StaticMaterials = InStaticMaterials; }

	UBodySetup* GetBodySetup() const { return BodySetup; }
	// Makes the mesh's body setup when it has none yet.
	UBodySetup* GetOrCreateBodySetup();

	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	TArray<UStaticMeshSocket*> Sockets;

	UPROPERTY(EditAnywhere, Category = "Collision")
	UBodySetup* BodySetup = nullptr;

	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	TArray<FStaticMaterial> StaticMaterials;

	UPROPERTY(EditAnywhere, Category = "StaticMesh")
	FBox BoundingBox;
};
