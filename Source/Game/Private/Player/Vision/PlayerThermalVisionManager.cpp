/*
 * Keeps the thermal-vision objects in an array without duplicates, ignoring null on adding.
 */
#include "Player/Vision/PlayerThermalVisionManager.h"

#include "Interaction/ThermalVisionObjectComponent.h"

UPlayerThermalVisionManager::UPlayerThermalVisionManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// May tick, but the list needs no tick work.
	PrimaryComponentTick.bCanEverTick = true;
	PrimaryComponentTick.bStartWithTickEnabled = false;
}

void UPlayerThermalVisionManager::AddThermalVisionObject(UThermalVisionObjectComponent* Object)
{
	if (Object)
	{
		ThermalVisionObjects.AddUnique(Object);
	}
}

void UPlayerThermalVisionManager::RemoveThermalVisionObject(UThermalVisionObjectComponent* Object)
{
	// One removal is enough because AddUnique never stores an object twice; an object not listed
	// leaves the array unchanged.
	ThermalVisionObjects.RemoveSingle(Object);
}
