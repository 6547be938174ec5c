/*
 * Holds plain data for the main character templates, which keep it beside the basic description
 * rather than inside it, so either one can be null by itself.
 */
#pragma once

// UCorvaneDefaultExtendedCharacterFeatureFeature: a template feature, the extended description of a
// main character.

#include "CoreMinimal.h"
#include "Objects/ArticyBaseFeature.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneDefaultExtendedCharacterFeatureFeature.generated.h"

UCLASS(BlueprintType)
class UCorvaneDefaultExtendedCharacterFeatureFeature : public UArticyBaseFeature
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Motivation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText InnerConflict;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Skills;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Fears;

	// An FString is not localized, unlike the four FText fields above, so this text does not
	// change with the game language.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString LargeTextValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString MediumTextValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString MediumTextValue_02;
};
