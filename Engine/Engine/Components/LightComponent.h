#pragma once

// ULightComponent: a light whose brightness and colour can be changed while the game runs.

#include "CoreMinimal.h"
#include "Components/LightComponentBase.h"

#include "LightComponent.generated.h"

UCLASS(Abstract)
class ULightComponent : public ULightComponentBase
{
	GENERATED_BODY()

public:
	ULightComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void SetIntensity(float NewIntensity);

	// bSRGB: the colour is converted to sRGB bytes (as a colour picked by hand); otherwise its
	// channels are taken as they are.
	void SetLightColor(FLinearColor NewLightColor, bool bSRGB = true);
	void SetCastShadows(bool bNewValue) { CastShadows = bNewValue; }
	void SetAffectWorld(bool bNewValue) { bAffectsWorld = bNewValue; }
};
