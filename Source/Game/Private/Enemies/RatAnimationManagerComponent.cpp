/*
 * Switches ticking off entirely, since the component only passes on events that others broadcast.
 */
#include "Enemies/RatAnimationManagerComponent.h"

URatAnimationManagerComponent::URatAnimationManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	PrimaryComponentTick.bStartWithTickEnabled = false;
	SetComponentTickEnabled(false);
}
