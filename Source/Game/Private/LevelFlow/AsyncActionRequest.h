#pragma once

// UAsyncActionRequest: a level script's latent request against the pawn a spawner spawns, perhaps
// before it exists. It acts on the pawn at once when the spawner holds one, else when the spawner
// reports its next spawn; subclasses do their work in EndRequest, and the base then fires the
// output pin and lets the request go.

#include "CoreMinimal.h"
#include "Kismet/BlueprintAsyncActionBase.h"

#include "AsyncActionRequest.generated.h"

class AActor;
class USpawnPointComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FRequestOutputPin);

UCLASS()
class UAsyncActionRequest : public UBlueprintAsyncActionBase
{
	GENERATED_BODY()

public:
	// Registers with the game instance; a spawner without a spawn point or whose pawn was killed
	// lets the request go silently; a spawned pawn ends it now; else it waits in the world's
	// spawner request subsystem.
	void Activate() override;

	// Acts on the spawned pawn (subclasses), fires RequestCompleted and releases the request.
	virtual void EndRequest();

	bool IsRequestEnded() const { return bRequestEnded; }

	// The single output pin.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FRequestOutputPin RequestCompleted;

	UPROPERTY()
	TObjectPtr<UObject> WorldContextObject;

	UPROPERTY()
	TObjectPtr<AActor> Spawner;

	// The spawner's spawn point, found once by the factory.
	UPROPERTY()
	TObjectPtr<USpawnPointComponent> SpawnPointComponent;

protected:
	// Stores the context and the spawner and finds the spawner's spawn point.
	void InitRequest(UObject* InWorldContextObject, AActor* InSpawner);
	// The pawn the spawn point holds now, or null.
	AActor* GetSpawnedActor() const;
	// Lets the request go without firing its pin.
	void ReleaseSilently();

private:
	bool bRequestEnded = false;
};
