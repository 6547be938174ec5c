/*
 * Adds nothing of its own: construction is passed straight to UCapsuleComponent.
 */
#include "Player/PlayerHighlightObjectComponent.h"

UPlayerHighlightObjectComponent::UPlayerHighlightObjectComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
