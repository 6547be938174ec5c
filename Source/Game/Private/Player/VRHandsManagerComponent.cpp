#include "Player/VRHandsManagerComponent.h"

UVRHandsManagerComponent::UVRHandsManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
