/*
 * Adds nothing of its own: construction is passed straight to UActorComponent.
 */
#include "Player/PlayerThermalVisionManager.h"

UPlayerThermalVisionManager::UPlayerThermalVisionManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
