/*
 * Holds the shared life of a spawner request: InitRequest stores its inputs, Activate decides
 * between releasing, ending and waiting, and EndRequest completes it. Both ways out call
 * SetReadyToDestroy, which undoes the registration with the game instance that keeps a waiting
 * request alive.
 */
#include "LevelFlow/AsyncActionRequest.h"

#include "AI/AISpawnerActionRequestSubsystem.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "LevelFlow/SpawnPointComponent.h"

void UAsyncActionRequest::InitRequest(UObject* InWorldContextObject, AActor* InSpawner)
{
	WorldContextObject = InWorldContextObject;
	Spawner = InSpawner;
	SpawnPointComponent = InSpawner ? InSpawner->FindComponentByClass<USpawnPointComponent>() : nullptr;
}

AActor* UAsyncActionRequest::GetSpawnedActor() const
{
	return SpawnPointComponent ? SpawnPointComponent->GetLastSpawnedActor() : nullptr;
}

void UAsyncActionRequest::ReleaseSilently()
{
	SetReadyToDestroy();
	MarkAsGarbage();
}

void UAsyncActionRequest::Activate()
{
	RegisterWithGameInstance(WorldContextObject.Get());
	if (!SpawnPointComponent || SpawnPointComponent->IsDestroyed())
	{
		ReleaseSilently();
		return;
	}
	if (SpawnPointComponent->GetLastSpawnedActor())
	{
		EndRequest();
		return;
	}
	UWorld* World = WorldContextObject ? WorldContextObject->GetWorld() : nullptr;
	if (UAISpawnerActionRequestSubsystem* Requests = World ? World->GetSubsystem<UAISpawnerActionRequestSubsystem>() : nullptr)
	{
		Requests->AddRequest(this);
	}
}

void UAsyncActionRequest::EndRequest()
{
	// Set before the broadcast, so listeners on the pin already see the request as ended.
	bRequestEnded = true;
	RequestCompleted.Broadcast();
	SetReadyToDestroy();
	MarkAsGarbage();
}
