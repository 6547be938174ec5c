/*
 * Stores the rest collection and answers material queries from two layers: the mesh component's
 * own materials first, then the collection's list. A null collection counts as having no slots.
 */
#include "GeometryCollectionComponent.h"

#include "GeometryCollection.h"

UGeometryCollectionComponent::UGeometryCollectionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGeometryCollectionComponent::SetRestCollection(UGeometryCollection* RestCollectionIn, bool bApplyAssetDefaults)
{
	RestCollection = RestCollectionIn;
	if (RestCollection && bApplyAssetDefaults)
	{
		// The thresholds are copied, so later edits to the asset don't reach this component, and
		// setting a null collection keeps the old ones.
		DamageThreshold = RestCollection->DamageThreshold;
	}
}

int32 UGeometryCollectionComponent::GetNumMaterials() const
{
	const int32 CollectionSlots = RestCollection ? RestCollection->Materials.Num() : 0;
	// With 3 collection slots and 5 from the base, the answer is 5.
	return FMath::Max(CollectionSlots, Super::GetNumMaterials());
}

UMaterialInterface* UGeometryCollectionComponent::GetMaterial(int32 ElementIndex) const
{
	if (UMaterialInterface* Override = Super::GetMaterial(ElementIndex))
	{
		return Override;
	}
	return RestCollection && RestCollection->Materials.IsValidIndex(ElementIndex) ? RestCollection->Materials[ElementIndex] : nullptr;
}
