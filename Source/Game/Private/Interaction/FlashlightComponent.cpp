#include "Interaction/FlashlightComponent.h"

UFlashlightComponent::UFlashlightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFlashlightComponent::SetFlashlightState(bool bActive)
{
	if (!FlashlightActor || bFlashlightOn == bActive)
	{
		return;
	}
	bFlashlightOn = bActive;
}
