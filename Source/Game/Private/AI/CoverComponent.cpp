/*
 * Constructs the component through its base class, with no settings of its own.
 */
#include "AI/CoverComponent.h"

UCoverComponent::UCoverComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
