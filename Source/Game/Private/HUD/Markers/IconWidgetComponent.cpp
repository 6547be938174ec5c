#include "HUD/Markers/IconWidgetComponent.h"

#include "Engine/World.h"

UIconWidgetComponent::UIconWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UIconWidgetComponent::SetFlickering(bool bNewFlickering)
{
	bFlickering = bNewFlickering;
	if (bNewFlickering)
	{
		const UWorld* World = GetWorld();
		FlickeringStartTime = World ? World->GetTimeSeconds() : 0.0;
	}
}
