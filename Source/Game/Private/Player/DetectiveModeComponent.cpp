#include "Player/DetectiveModeComponent.h"

UDetectiveModeComponent::UDetectiveModeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UDetectiveModeComponent::SetDetectiveModeActiveState(bool bActive)
{
	if (bActive)
	{
		bDetectiveModeActive = true;
	}
	else
	{
		DeactivateMode(false, false);
	}
}

void UDetectiveModeComponent::DeactivateMode(bool /*bForced*/, bool /*bBrutallyForced*/)
{
	bDetectiveModeActive = false;
}
