#pragma once

// USpawnPointComponent: spawns an actor of its class at its owner and remembers the last one,
// so scripts can reach what a spawn point put into the level.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SpawnPointComponent.generated.h"

class AActor;

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class USpawnPointComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USpawnPointComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// An actor of ActorClass at the owner's transform (spawned whatever collides); null without a class.
	UFUNCTION(BlueprintCallable, Category = "Spawning")
	AActor* SpawnActor();

	// The last actor spawned here while it lives.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Spawning")
	AActor* GetLastSpawnedActor() const { return LastSpawnedActor.Get(); }

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSubclassOf<AActor> ActorClass;

private:
	TWeakObjectPtr<AActor> LastSpawnedActor;
};
