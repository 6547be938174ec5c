/*
 * Keeps material overrides in an array indexed by slot, where null means no override. Lookups by
 * name turn the name into an index first and then use the indexed methods.
 */
#include "Components/MeshComponent.h"

#include "Materials/MaterialInterface.h"

UMeshComponent::UMeshComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CastShadow = true;
}

int32 UMeshComponent::GetNumMaterials() const
{
	return OverrideMaterials.Num();
}

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex] : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	if (OverrideMaterials.Num() <= ElementIndex)
	{
		// The gap is filled with nulls: setting slot 3 on an empty array makes four entries, with
		// 0 to 2 still null.
		OverrideMaterials.SetNumZeroed(ElementIndex + 1);
	}
	OverrideMaterials[ElementIndex] = Material;
}

void UMeshComponent::SetMaterialByName(FName MaterialSlotName, UMaterialInterface* Material)
{
	const int32 MaterialIndex = GetMaterialIndex(MaterialSlotName);
	// An unknown name changes nothing; with this class's empty slot name list that is every name.
	if (MaterialIndex != INDEX_NONE)
	{
		SetMaterial(MaterialIndex, Material);
	}
}

int32 UMeshComponent::GetMaterialIndex(FName MaterialSlotName) const
{
	const TArray<FName> SlotNames = GetMaterialSlotNames();
	return SlotNames.Find(MaterialSlotName);
}

TArray<UMaterialInterface*> UMeshComponent::GetMaterials() const
{
	TArray<UMaterialInterface*> Materials;
	// Count and materials come from the virtual getters, so a subclass's own slots are included.
	const int32 Count = GetNumMaterials();
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Materials.Add(GetMaterial(Index));
	}
	return Materials;
}
