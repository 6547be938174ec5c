#pragma once

// FSkinTextureRow: a data-table row pairing the light-skin and dark-skin versions of one
// base-colour texture; the appearance component swaps a skin material's texture for the version
// that matches the character's skin colour.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "SkinTextureRow.generated.h"

class UTexture;

USTRUCT(BlueprintType)
struct FSkinTextureRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UTexture> WhiteSkin;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UTexture> BlackSkin;
};
