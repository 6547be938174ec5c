#pragma once

// ULightComponentBase: what every light has, whatever its shape: brightness, colour and whether it
// casts shadows. Headless nothing is lit; the values are kept for the code that reads and sets them.

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

#include "LightComponentBase.generated.h"

UCLASS(Abstract)
class ULightComponentBase : public USceneComponent
{
	GENERATED_BODY()

public:
	ULightComponentBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	FLinearColor GetLightColor() const { return FLinearColor(LightColor); }

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	float Intensity = 3.1415926f;

	// Stored as sRGB bytes, as set.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	FColor LightColor = FColor::White;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	uint8 CastShadows : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Light")
	uint8 bAffectsWorld : 1;
};
