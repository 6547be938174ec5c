/*
 * Only forwards the object initializer to UActorComponent; no defaults are changed.
 */
#include "Player/PlayerNightVisionModeComponent.h"

UPlayerNightVisionModeComponent::UPlayerNightVisionModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
