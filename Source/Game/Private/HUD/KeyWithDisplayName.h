#pragma once

// FKeyWithDisplayName: a row of the key names table: how a key is named on screen.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "InputCoreTypes.h"

#include "KeyWithDisplayName.generated.h"

USTRUCT(BlueprintType)
struct FKeyWithDisplayName : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FKey Key;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Input")
	FText DisplayName;
};
