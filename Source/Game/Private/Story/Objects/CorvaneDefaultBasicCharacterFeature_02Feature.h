#pragma once

// UCorvaneDefaultBasicCharacterFeature_02Feature: a template feature, the short description of a
// character.

#include "CoreMinimal.h"
#include "Objects/ArticyBaseFeature.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneDefaultBasicCharacterFeature_02Feature.generated.h"

UCLASS(BlueprintType)
class UCorvaneDefaultBasicCharacterFeature_02Feature : public UArticyBaseFeature
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FText Appearance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString Attitude;
};
