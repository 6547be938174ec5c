/*
 * Hands construction to the engine's path following component and adds nothing.
 */
#include "AI/Navigation/MyPathFollowingComponent.h"

UMyPathFollowingComponent::UMyPathFollowingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
