/*
 * Writes brightness and colour into the inherited fields; the colour is rounded to bytes, so
 * reading it back may differ slightly.
 */
#include "Components/LightComponent.h"

ULightComponent::ULightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ULightComponent::SetIntensity(float NewIntensity)
{
	Intensity = NewIntensity;
}

void ULightComponent::SetLightColor(FLinearColor NewLightColor, bool bSRGB)
{
	LightColor = NewLightColor.ToFColor(bSRGB);
}
