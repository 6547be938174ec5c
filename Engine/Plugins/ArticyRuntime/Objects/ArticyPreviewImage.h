#pragma once

// UArticyPreviewImage: the picture shown for a story object: the image asset's id and the part of
// it that is shown.

#include "CoreMinimal.h"
#include "Objects/ArticyId.h"
#include "Objects/ArticyRect.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "ArticyPreviewImage.generated.h"

UCLASS(BlueprintType)
class UArticyPreviewImage : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FArticyId Asset;
	// 0: the whole image, 1: ViewBox.
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	uint8 Mode = 0;
	UPROPERTY(EditAnywhere, BlueprintReadOnly)
	FArticyRect ViewBox;
};
