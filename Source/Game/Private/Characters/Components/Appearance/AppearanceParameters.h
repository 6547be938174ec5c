/*
 * Serves as the row that UCharacterAppearanceComponent reads a character from and writes it back
 * to.
 */
#pragma once

// FAppearanceParameters: a data-table row naming the set and the data assets of a character.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "AppearanceParameters.generated.h"

class UCharacterDataAsset;
class UCharacterSetDataAsset;

USTRUCT(BlueprintType)
struct FAppearanceParameters : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterSetDataAsset> CharacterDataSet;

	// The component writes a row only when the body, head and hair assets are all set, and applies
	// them without consulting the set when asked to.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> BodyDataAsset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> HeadDataAsset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> HairDataAsset;
};
