#include "Interaction/DestructibleManager.h"

UDestructibleManager::UDestructibleManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
