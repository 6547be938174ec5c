#pragma once

// UAsyncActionRequest: a level script's latent request against the actor a spawn point has not
// spawned yet. It waits until the spawn point reports its actor, then finishes: subclasses act on
// the spawned actor first, the base announces the completion and lets the request go.

#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "AsyncActionRequest.generated.h"

class AActor;
class USpawnPointComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnAsyncActionRequestCompleted, AActor*, SpawnedActor);

UCLASS()
class UAsyncActionRequest : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	// Registers with the game instance, then acts at once when the spawn point already holds its
	// actor, else waits for its next spawn; without a spawn point the request is dropped.
	void Activate() override;

	// What the request does with the spawned actor; the base only ends the request.
	virtual void RunRequestAction(AActor* SpawnedActor) { EndRequest(SpawnedActor); }

	// The request is done with SpawnedActor: the completion is announced and the request ends.
	virtual void EndRequest(AActor* SpawnedActor);

	bool IsRequestEnded() const { return bRequestEnded; }

	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnAsyncActionRequestCompleted RequestCompleted;

	// The spawn point whose next actor the request waits for.
	UPROPERTY(BlueprintReadWrite, Category = "Spawning")
	TObjectPtr<USpawnPointComponent> SpawnPointComponent;

	UPROPERTY(BlueprintReadWrite, Category = "Spawning")
	TObjectPtr<UObject> WorldContextObject;

	// The actor holding the spawn point.
	UPROPERTY(BlueprintReadWrite, Category = "Spawning")
	TObjectPtr<AActor> Spawner;

protected:
	// Stores the context and the spawner, and finds the spawner's spawn point.
	void InitRequest(UObject* InWorldContextObject, AActor* InSpawner);

public:

private:
	bool bRequestEnded = false;
};
