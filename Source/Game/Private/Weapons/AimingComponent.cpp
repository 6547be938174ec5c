#include "Weapons/AimingComponent.h"

UAimingComponent::UAimingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
