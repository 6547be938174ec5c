/*
 * Construction only forwards to the shared targets base, adding no state.
 */
#include "AI/Perception/RatTargetsComponent.h"

URatTargetsComponent::URatTargetsComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
