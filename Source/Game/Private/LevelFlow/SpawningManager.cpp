#include "LevelFlow/SpawningManager.h"

USpawningManager::USpawningManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
	DelayBetweenSpawns = 0.1f;
}
