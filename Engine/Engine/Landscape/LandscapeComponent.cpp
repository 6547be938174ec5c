#include "Landscape/LandscapeComponent.h"

ULandscapeComponent::ULandscapeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
