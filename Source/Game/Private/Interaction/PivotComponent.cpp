/*
 * Passes the object initializer on to the scene component base and adds nothing.
 */
#include "Interaction/PivotComponent.h"

UPivotComponent::UPivotComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
