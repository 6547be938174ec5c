/*
 * Starts the component with the NoCollision profile, so it marks a place without blocking
 * anything.
 */
#include "FieldSystemComponent.h"

UFieldSystemComponent::UFieldSystemComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SetCollisionProfileName(FName(TEXT("NoCollision")));
}
