/*
 * Setting a different cube map asks for a recapture only while SourceType is SLS_SpecifiedCubemap;
 * here a recapture only adds to a counter.
 */
#include "Components/SkyLightComponent.h"

#include "Engine/TextureCube.h"

USkyLightComponent::USkyLightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkyLightComponent::RecaptureSky()
{
	++RecaptureCount;
}

void USkyLightComponent::SetCubemap(UTextureCube* NewCubemap)
{
	if (Cubemap == NewCubemap)
	{
		return;
	}
	Cubemap = NewCubemap;
	if (SourceType == SLS_SpecifiedCubemap)
	{
		RecaptureSky();
	}
}
