/*
 * Keeps the list of detective-mode targets free of nulls and duplicates; removing a target that
 * was never added leaves the list unchanged.
 */
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"

UPlayerDetectiveModeManager::UPlayerDetectiveModeManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UPlayerDetectiveModeManager::AddTarget(UDetectiveModeTargetComponent* Target)
{
	if (Target)
	{
		Targets.AddUnique(Target);
	}
}

void UPlayerDetectiveModeManager::RemoveTarget(UDetectiveModeTargetComponent* Target)
{
	Targets.Remove(Target);
}
