/*
 * Adds a streaming level to the world for each package name in the list as the actor initialises,
 * passing over unset names.
 */
#include "Dev/DevStreamedLevels.h"

#include "Engine/LevelStreaming.h"
#include "Engine/World.h"

ADevStreamedLevels::ADevStreamedLevels(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void ADevStreamedLevels::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	for (const FName& Package : LevelPackages)
	{
		if (Package.IsNone())
		{
			continue;
		}
		// The world is the outer, so the streaming level belongs to it.
		ULevelStreaming* Level = NewObject<ULevelStreaming>(World);
		Level->SetWorldAssetByPackageName(Package);
		World->AddStreamingLevel(Level);
	}
}
