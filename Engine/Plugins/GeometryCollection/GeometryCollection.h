#pragma once

// UGeometryCollection: the pieces a mesh breaks into, as an asset. Only what components copy from
// it is kept (its materials and damage thresholds); there is no fracture data.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "GeometryCollection.generated.h"

class UMaterialInterface;

UCLASS(BlueprintType)
class UGeometryCollection : public UObject
{
	GENERATED_BODY()

public:
	// The material list, by slot.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Materials")
	TArray<UMaterialInterface*> Materials;

	// Damage a cluster takes before it breaks, by cluster level.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Damage")
	TArray<float> DamageThreshold;
};
