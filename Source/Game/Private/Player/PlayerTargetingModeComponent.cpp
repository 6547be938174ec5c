/*
 * Construction goes straight to UActorComponent; the held-input flag starts false.
 */
#include "Player/PlayerTargetingModeComponent.h"

UPlayerTargetingModeComponent::UPlayerTargetingModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
