/*
 * Sets up a spawn point actor that spawns plain pawns, and a request that records its component's
 * last spawned actor before the base class ends it.
 */
#include "SpawnerTestTypes.h"

#include "GameFramework/Pawn.h"
#include "LevelFlow/SpawnPointComponent.h"

ASpawnerTestPoint::ASpawnerTestPoint(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SpawnPoint = CreateDefaultSubobject<USpawnPointComponent>(TEXT("SpawnPoint"));
	SpawnPoint->SpawnActorClass = APawn::StaticClass();
}

void USpawnerTestRequest::EndRequest()
{
	Finished.Add(SpawnPointComponent ? SpawnPointComponent->GetLastSpawnedActor() : nullptr);
	Super::EndRequest();
}
