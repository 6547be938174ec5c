#pragma once

// UMaterialInterface: what a mesh's material slot holds. Rendering is not part of this build, so
// a material is only an asset to reference and hand back.

#include "CoreMinimal.h"
#include "UObject/Object.h"

#include "MaterialInterface.generated.h"

UCLASS(Blueprintable)
class UMaterialInterface : public UObject
{
	GENERATED_BODY()
};
