#pragma once

// USpawnPointComponent: spawns an actor of its class at its owner and remembers the last one,
// so scripts can reach what a spawn point put into the level. What it spawns carries the tag
// "SPChild" and is announced after each spawn.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "SpawnPointComponent.generated.h"

class AActor;
class USpawnPointComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnSpawnPointActorSpawned, USpawnPointComponent*, SpawnPointComponent, AActor*, Actor);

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

	// After each spawn, with this component and the new actor.
	UPROPERTY(BlueprintAssignable, Category = "Spawning")
	FOnSpawnPointActorSpawned OnActorSpawned;

	// The tag of every actor a spawn point made.
	static const FName SpawnedChildTag;

private:
	TWeakObjectPtr<AActor> LastSpawnedActor;
};
