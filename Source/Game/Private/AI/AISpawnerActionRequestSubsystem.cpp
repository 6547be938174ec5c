#include "AI/AISpawnerActionRequestSubsystem.h"

#include "LevelFlow/AsyncActionRequest.h"
#include "LevelFlow/SpawnPointComponent.h"

void UAISpawnerActionRequestSubsystem::AddRequest(UAsyncActionRequest* Request)
{
	USpawnPointComponent* SpawnPoint = Request ? Request->SpawnPointComponent.Get() : nullptr;
	if (!SpawnPoint)
	{
		return;
	}
	PendingRequests.AddTail(TWeakObjectPtr<UAsyncActionRequest>(Request));
	// One spawn point may have its event bound once only, so a spawn reaches this subsystem once
	// whatever number of requests wait on it; each spawn then finishes one request.
	SpawnPoint->OnActorSpawned.AddUniqueDynamic(this, &UAISpawnerActionRequestSubsystem::ActorSpawned);
}

void UAISpawnerActionRequestSubsystem::ActorSpawned(USpawnPointComponent* SpawnPointComponent, AActor* Actor)
{
	// The request acts on what the spawn point holds, which is this actor.
	static_cast<void>(Actor);
	for (auto* Node = PendingRequests.GetHead(); Node; Node = Node->GetNextNode())
	{
		UAsyncActionRequest* Request = Node->GetValue().Get();
		// A request that is gone is skipped and stays.
		if (!Request || Request->SpawnPointComponent.Get() != SpawnPointComponent)
		{
			continue;
		}
		PendingRequests.RemoveNode(Node);
		const bool bMoreForThisPoint = PendingRequests.FindNodeByPredicate([SpawnPointComponent](const TWeakObjectPtr<UAsyncActionRequest>& Each)
		{
			const UAsyncActionRequest* Other = Each.Get();
			return Other && Other->SpawnPointComponent.Get() == SpawnPointComponent;
		}) != nullptr;
		if (!bMoreForThisPoint && SpawnPointComponent)
		{
			SpawnPointComponent->OnActorSpawned.RemoveDynamic(this, &UAISpawnerActionRequestSubsystem::ActorSpawned);
		}
		Request->EndRequest();
		return;
	}
}

void UAISpawnerActionRequestSubsystem::Deinitialize()
{
	PendingRequests.Empty();
	Super::Deinitialize();
}
