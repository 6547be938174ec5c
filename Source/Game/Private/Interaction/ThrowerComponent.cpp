/*
 * Passes the object initializer on to the base and adds nothing.
 */
#include "Interaction/ThrowerComponent.h"

UThrowerComponent::UThrowerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
