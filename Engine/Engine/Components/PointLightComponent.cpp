/*
 * Construction only forwards to the local light, which sets the intensity.
 */
#include "Components/PointLightComponent.h"

UPointLightComponent::UPointLightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
