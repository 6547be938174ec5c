#pragma once

// UArticyBaseFeature: the base of a template's feature objects (a group of extra properties that
// story templates add to an object). Features are stored with their object in the story data.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ArticyBaseFeature.generated.h"

UCLASS(BlueprintType)
class UArticyBaseFeature : public UObject
{
	GENERATED_BODY()
};
