/*
 * Stores the assets and the flag and decides nothing: no getter looks at bUseRandom, so a caller
 * has to read the flag itself and then ask for either the fixed assets or the lists.
 */
#pragma once

// UCharacterSetDataAsset: the body, head and hair data of one character, fixed or as three lists
// to draw from (at most 255 entries each count).

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"

#include "CharacterSetDataAsset.generated.h"

// A forward declaration is enough, since the class is only handled through pointers here.
class UCharacterDataAsset;

UCLASS(BlueprintType)
class UCharacterSetDataAsset : public UPrimaryDataAsset
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	UCharacterDataAsset* GetBodyData() const { return BodyData; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	UCharacterDataAsset* GetHeadData() const { return HeadData; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	UCharacterDataAsset* GetHairData() const { return HairData; }

	// Returns a copy of the array, so a caller can shuffle or trim it without changing the shared
	// asset. The pointers in it still refer to the same data assets.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	TArray<UCharacterDataAsset*> GetRandomBodyData() const { return RandomBodyData; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	TArray<UCharacterDataAsset*> GetRandomHeadData() const { return RandomHeadData; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Appearance")
	TArray<UCharacterDataAsset*> GetRandomHairData() const { return RandomHairData; }

	// Draw from the lists instead of taking the fixed assets.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	bool bUseRandom = false;

private:
	// Stays null until an asset is assigned in the editor, and the getter passes that null on.
	UPROPERTY(EditAnywhere, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> BodyData;

	UPROPERTY(EditAnywhere, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> HeadData;

	UPROPERTY(EditAnywhere, Category = "Appearance")
	TObjectPtr<UCharacterDataAsset> HairData;

	// May be empty or hold null entries, as nothing here checks what the editor puts in.
	UPROPERTY(EditAnywhere, Category = "Appearance")
	TArray<UCharacterDataAsset*> RandomBodyData;

	UPROPERTY(EditAnywhere, Category = "Appearance")
	TArray<UCharacterDataAsset*> RandomHeadData;

	UPROPERTY(EditAnywhere, Category = "Appearance")
	TArray<UCharacterDataAsset*> RandomHairData;
};
