#pragma once

// UMeshComponent: a primitive drawn from a mesh asset, with per-slot material overrides.

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"

#include "MeshComponent.generated.h"

class UMaterialInterface;

UCLASS(Abstract)
class UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The number of slots: the mesh's, or more when overrides were set beyond them.
	virtual int32 GetNumMaterials() const;
	// The override of the slot, else the mesh's material (null when neither).
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const;
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material);
	virtual void SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material);
	virtual TArray<FName> GetMaterialSlotNames() const { return TArray<FName>(); }
	int32 GetMaterialIndex(FName MaterialSlotName) const;
	bool IsMaterialSlotNameValid(FName MaterialSlotName) const { return GetMaterialIndex(MaterialSlotName) != INDEX_NONE; }
	TArray<UMaterialInterface*> GetMaterials() const;
	void EmptyOverrideMaterials() { OverrideMaterials.Reset(); }
	bool HasOverrideMaterials() const { return OverrideMaterials.Num() > 0; }

	UPROPERTY(EditAnywhere, Category = "Rendering")
	TArray<UMaterialInterface*> OverrideMaterials;
};
