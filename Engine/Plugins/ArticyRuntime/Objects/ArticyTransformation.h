#pragma once

// UArticyTransformation: how a location shape is placed on its location: pivot, rotation in
// degrees and translation in canvas units.

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ArticyTransformation.generated.h"

UCLASS(BlueprintType)
class UArticyTransformation : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector2D Pivot;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	float Rotation = 0.f;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FVector2D Translation;
};
