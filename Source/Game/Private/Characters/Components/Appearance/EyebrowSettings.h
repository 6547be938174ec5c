#pragma once

// FEyebrowSettings: a data-table row of eyebrows a head asset puts on its skin instead of the
// skin material's own.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "UObject/SoftObjectPtr.h"

#include "EyebrowSettings.generated.h"

class UTexture;

USTRUCT(BlueprintType)
struct FEyebrowSettings : public FTableRowBase
{
	GENERATED_BODY()

	// Only used when it is in memory already.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TSoftObjectPtr<UTexture> EyebrowsTexture2D;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	float EyebrowSwapValue = 0.0f;
};
