/*
 * Creates landscape components for the proxy actor and ties each into its scene hierarchy.
 */
#include "Landscape/LandscapeProxy.h"

#include "Landscape/LandscapeComponent.h"

ALandscapeProxy::ALandscapeProxy()
{
}

ULandscapeComponent* ALandscapeProxy::AddLandscapeComponent()
{
	ULandscapeComponent* Component = NewObject<ULandscapeComponent>(this);
	if (!GetRootComponent())
	{
		SetRootComponent(Component);
	}
	else
	{
		Component->SetupAttachment(GetRootComponent());
	}
	// Without a world the component is still kept, but not registered.
	if (GetWorld())
	{
		Component->RegisterComponent();
	}
	LandscapeComponents.Add(Component);
	return Component;
}
