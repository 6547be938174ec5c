/*
 * Passes construction on to the base look-at control, adding nothing itself.
 */
#include "Enemies/FriendlyTurretLookAtControlComponent.h"

UFriendlyTurretLookAtControlComponent::UFriendlyTurretLookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
