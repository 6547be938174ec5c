/*
 * Only forwards the object initializer to UActorComponent; no defaults are changed.
 */
#include "Player/PlayerTargetingManager.h"

UPlayerTargetingManager::UPlayerTargetingManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
