#pragma once

// UGeometryCollectionComponent: draws a geometry collection and lets fields break it. Here it keeps
// state only (the rest collection, its initialisation fields, materials); nothing fractures.

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

#include "GeometryCollectionComponent.generated.h"

class AFieldSystemActor;
class UGeometryCollection;

UCLASS(ClassGroup = Physics, meta = (BlueprintSpawnableComponent))
class UGeometryCollectionComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UGeometryCollectionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UGeometryCollection* GetRestCollection() const { return RestCollection; }
	// bApplyAssetDefaults also takes the collection's damage thresholds.
	UFUNCTION(BlueprintCallable, Category = "Physics")
	void SetRestCollection(UGeometryCollection* RestCollectionIn, bool bApplyAssetDefaults = true);

	// The collection's slots, or more when overrides were set beyond them; an override wins.
	int32 GetNumMaterials() const override;
	UMaterialInterface* GetMaterial(int32 ElementIndex) const override;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "ChaosPhysics")
	UGeometryCollection* RestCollection = nullptr;

	// Fields applied when the collection is set up; an entry may be empty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChaosPhysics|Field")
	TArray<AFieldSystemActor*> InitializationFields;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ChaosPhysics|Damage")
	TArray<float> DamageThreshold;
};
