/*
 * Passes construction on to the scene component and sets nothing else itself.
 */
#include "Characters/Components/Locomotion/HandIKAttachComponent.h"

UHandIKAttachComponent::UHandIKAttachComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
