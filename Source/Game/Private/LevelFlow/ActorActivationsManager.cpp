#include "LevelFlow/ActorActivationsManager.h"

UActorActivationsManager::UActorActivationsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
