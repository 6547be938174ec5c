/*
 * Forwards construction to the parent class and sets nothing itself.
 */
#include "Weapons/ScopeComponent.h"

UScopeComponent::UScopeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
