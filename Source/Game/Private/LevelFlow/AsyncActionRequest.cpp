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

void UAsyncActionRequest::Activate()
{
	RegisterWithGameInstance(WorldContextObject ? WorldContextObject.Get() : static_cast<UObject*>(Spawner.Get()));
	USpawnPointComponent* SpawnPoint = SpawnPointComponent.Get();
	UWorld* World = SpawnPoint ? SpawnPoint->GetWorld() : nullptr;
	UAISpawnerActionRequestSubsystem* Requests = World ? World->GetSubsystem<UAISpawnerActionRequestSubsystem>() : nullptr;
	if (!SpawnPoint)
	{
		SetReadyToDestroy();
		return;
	}
	if (AActor* Spawned = SpawnPoint->GetLastSpawnedActor())
	{
		RunRequestAction(Spawned);
		return;
	}
	if (Requests)
	{
		Requests->AddRequest(this);
	}
	else
	{
		SetReadyToDestroy();
	}
}

void UAsyncActionRequest::EndRequest(AActor* SpawnedActor)
{
	RequestCompleted.Broadcast(SpawnedActor);
	bRequestEnded = true;
	SetReadyToDestroy();
}
