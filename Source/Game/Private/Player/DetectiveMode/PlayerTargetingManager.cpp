/*
 * Keeps a duplicate-free list of aim components and one outline flag in step: a change of the flag
 * goes to the components already listed, and a newcomer receives the stored value.
 */
#include "Player/DetectiveMode/PlayerTargetingManager.h"

#include "AI/TargetingAimComponent.h"

UPlayerTargetingManager::UPlayerTargetingManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UPlayerTargetingManager::AddTargetingAimComponent(UTargetingAimComponent* AimComponent)
{
	if (!AimComponent || AimComponents.Contains(AimComponent))
	{
		return;
	}
	AimComponents.Add(AimComponent);
	// Registration order does not matter, because a component that joins after
	// SetOnlyOutlineAfterTargeted still gets the current flag.
	AimComponent->SetOnlyOutlineAfterTargeted(bOnlyOutlineAfterTargeted);
}

void UPlayerTargetingManager::RemoveTargetingAimComponent(UTargetingAimComponent* AimComponent)
{
	AimComponents.Remove(AimComponent);
}

void UPlayerTargetingManager::SetOnlyOutlineAfterTargeted(bool bOnlyAfterTargeted)
{
	bOnlyOutlineAfterTargeted = bOnlyAfterTargeted;
	for (UTargetingAimComponent* AimComponent : AimComponents)
	{
		if (IsValid(AimComponent))
		{
			AimComponent->SetOnlyOutlineAfterTargeted(bOnlyAfterTargeted);
		}
	}
}
