/*
 * Registers a tick that keeps running while the game is paused, then turns it off in BeginPlay
 * until something enables it.
 */
#include "Player/VRInteractionWidgetComponent.h"

UVRInteractionWidgetComponent::UVRInteractionWidgetComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bTickEvenWhenPaused = true;
}

void UVRInteractionWidgetComponent::BeginPlay()
{
	Super::BeginPlay();
	SetComponentTickEnabled(false);
}
