/*
 * Adds nothing of its own: construction is passed straight to UActorComponent.
 */
#include "Player/PlayerDetectiveModeManager.h"

UPlayerDetectiveModeManager::UPlayerDetectiveModeManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
