/*
 * Adds only a constructor that passes its initializer to the base.
 */
#include "AI/SuicideDroneMolehillAlertComponent.h"

USuicideDroneMolehillAlertComponent::USuicideDroneMolehillAlertComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
