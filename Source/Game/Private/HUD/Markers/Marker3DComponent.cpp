/*
 * Only forwards construction to the widget component base; no behaviour is added here.
 */
#include "HUD/Markers/Marker3DComponent.h"

UMarker3DComponent::UMarker3DComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
