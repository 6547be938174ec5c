#include "LevelFlow/SpawningManager.h"

USpawningManager::USpawningManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}
