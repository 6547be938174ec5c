/*
 * Holds plain data only: a character template points to one of these objects and hands it out
 * through a getter, and readers take the fields from there. FText fields can be localized, the
 * FString ones cannot.
 */
#pragma once

// UCorvaneDefaultBasicCharacterFeatureFeature: a template feature, the basic description of a
// character.

#include "CoreMinimal.h"
#include "Objects/ArticyBaseFeature.h"
#include "Story/Objects/CorvaneSex.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneDefaultBasicCharacterFeatureFeature.generated.h"

UCLASS(BlueprintType)
class UCorvaneDefaultBasicCharacterFeatureFeature : public UArticyBaseFeature
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	float Age = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText RaceBackground;

	// Male is both the value 0 and the start value, so a character whose sex was not filled in
	// reads as Male; Unknown, 2, has to be set explicitly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	ECorvaneSex Sex = ECorvaneSex::Male;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Occupation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Accent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Appearance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString FullName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString OneLiner;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Quote;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Attitude;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString LargeTextValue;
};
