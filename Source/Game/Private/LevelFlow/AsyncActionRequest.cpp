#include "LevelFlow/AsyncActionRequest.h"

#include "LevelFlow/SpawnPointComponent.h"

void UAsyncActionRequest::EndRequest(AActor* SpawnedActor)
{
	RequestCompleted.Broadcast(SpawnedActor);
	bRequestEnded = true;
	SetReadyToDestroy();
}
