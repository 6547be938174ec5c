/*
 * Passes construction on to the base component and adds no setup.
 */
#include "Enemies/M62JumpLocationLockerComponent.h"

UM62JumpLocationLockerComponent::UM62JumpLocationLockerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
