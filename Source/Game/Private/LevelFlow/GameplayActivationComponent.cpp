#include "LevelFlow/GameplayActivationComponent.h"

#include "GameFramework/Actor.h"

UGameplayActivationComponent::UGameplayActivationComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameplayActivationComponent::ActivateOwner(bool bInstant)
{
	ActivateOwnerWithReason(EActivationReason::Manual, bInstant);
}

void UGameplayActivationComponent::DeactivateOwner(bool bInstant)
{
	DeactivateOwnerWithReason(EActivationReason::Manual, bInstant);
}

void UGameplayActivationComponent::DeactivateOwnerPermanently()
{
	DeactivateOwnerWithReason(EActivationReason::Manual, true);
	bPermanentlyDeactivated = true;
}

void UGameplayActivationComponent::ActivateOwnerWithReason(EActivationReason /*Reason*/, bool /*bInstant*/)
{
	if (bOwnerActive || bPermanentlyDeactivated)
	{
		return;
	}
	bOwnerActive = true;
	OnActivatedOwner.Broadcast(GetOwner());
}

void UGameplayActivationComponent::DeactivateOwnerWithReason(EActivationReason /*Reason*/, bool /*bInstant*/)
{
	if (!bOwnerActive)
	{
		return;
	}
	bOwnerActive = false;
	OnDeactivatedOwner.Broadcast(GetOwner());
}
