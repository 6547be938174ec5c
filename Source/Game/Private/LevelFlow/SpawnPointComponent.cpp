#include "LevelFlow/SpawnPointComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"

const FName USpawnPointComponent::SpawnedChildTag(TEXT("SPChild"));

USpawnPointComponent::USpawnPointComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

AActor* USpawnPointComponent::SpawnActor()
{
	UWorld* World = GetWorld();
	const AActor* Owner = GetOwner();
	if (!World || !ActorClass.Get())
	{
		return nullptr;
	}
	const FTransform Transform = Owner ? Owner->GetActorTransform() : FTransform::Identity;
	FActorSpawnParameters Params;
	Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	AActor* Spawned = World->SpawnActor(ActorClass.Get(), &Transform, Params);
	if (Spawned)
	{
		Spawned->Tags.AddUnique(SpawnedChildTag);
		LastSpawnedActor = Spawned;
		OnActorSpawned.Broadcast(this, Spawned);
	}
	return Spawned;
}
