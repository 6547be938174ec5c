#include "Components/LocalLightComponent.h"

ULocalLightComponent::ULocalLightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Local lights are set in candela-like units where a few thousand is a bright lamp.
	Intensity = 5000.0f;
}
