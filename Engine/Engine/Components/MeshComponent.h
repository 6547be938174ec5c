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

	// Sets the parameter on every slot, giving slots without a dynamic instance one first.
	void SetScalarParameterValueOnMaterials(const FName ParameterName, const float ParameterValue);
	void SetVectorParameterValueOnMaterials(const FName ParameterName, const FVector ParameterValue);

	// A material drawn over the whole mesh (e.g. blood on an exploded body); null for none.
	UMaterialInterface* GetOverlayMaterial() const { return OverlayMaterial; }
	void SetOverlayMaterial(UMaterialInterface* NewOverlayMaterial) { OverlayMaterial = NewOverlayMaterial; }
	float GetOverlayMaterialMaxDrawDistance() const { return OverlayMaterialMaxDrawDistance; }
	void SetOverlayMaterialMaxDrawDistance(float InMaxDrawDistance) { OverlayMaterialMaxDrawDistance = InMaxDrawDistance; }

	UPROPERTY(EditAnywhere, Category = "Rendering")
	TArray<UMaterialInterface*> OverrideMaterials;

	UPROPERTY(EditAnywhere, Category = "Rendering")
	UMaterialInterface* OverlayMaterial = nullptr;

	// 0 draws the overlay at any distance.
	UPROPERTY(EditAnywhere, Category = "Rendering")
	float OverlayMaterialMaxDrawDistance = 0.0f;
};
