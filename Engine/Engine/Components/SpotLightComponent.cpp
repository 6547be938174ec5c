/*
 * Stores the two cone half-angles of a spot light, each setter clamping its own value to the same
 * range and leaving the other angle as it is.
 */
#include "Components/SpotLightComponent.h"

namespace SpotLightComponentPrivate
{
constexpr float MaxConeAngle = 89.0f;
}

USpotLightComponent::USpotLightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USpotLightComponent::SetInnerConeAngle(float NewInnerConeAngle)
{
	InnerConeAngle = FMath::Clamp(NewInnerConeAngle, 0.0f, SpotLightComponentPrivate::MaxConeAngle);
}

void USpotLightComponent::SetOuterConeAngle(float NewOuterConeAngle)
{
	OuterConeAngle = FMath::Clamp(NewOuterConeAngle, 0.0f, SpotLightComponentPrivate::MaxConeAngle);
}
