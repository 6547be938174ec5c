#include "Weapons/AimingComponent.h"

UAimingComponent::UAimingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAimingComponent::InterruptAiming(bool bForce)
{
	if (!bAimActive && !(bForce && !bAimBlendFinished))
	{
		return;
	}
	bAimActive = false;
	bAimBlendFinished = true;
}
