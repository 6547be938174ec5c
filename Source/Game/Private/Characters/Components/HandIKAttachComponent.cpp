/*
 * The constructor hands its initializer to the base and does nothing more.
 */
#include "Characters/Components/HandIKAttachComponent.h"

UHandIKAttachComponent::UHandIKAttachComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
