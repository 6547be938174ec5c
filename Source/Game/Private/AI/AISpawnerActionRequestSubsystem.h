#pragma once

// UAISpawnerActionRequestSubsystem: holds level scripts' requests against actors a spawn point has
// not spawned yet, and finishes the oldest request of a spawn point when it spawns.

#include "CoreMinimal.h"
#include "Containers/List.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AISpawnerActionRequestSubsystem.generated.h"

class AActor;
class UAsyncActionRequest;
class USpawnPointComponent;

UCLASS()
class UAISpawnerActionRequestSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	// Request waits for the next spawn of its spawn point.
	void AddRequest(UAsyncActionRequest* Request);

	// Bound to the spawn points' spawn event: the oldest pending request of SpawnPointComponent
	// ends (it acts on the actor the spawn point now holds).
	UFUNCTION()
	void ActorSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor);

	int32 GetNumPendingRequests() const { return PendingRequests.Num(); }

	void Deinitialize() override;

private:
	// In the order added.
	TDoubleLinkedList<TWeakObjectPtr<UAsyncActionRequest>> PendingRequests;
};
