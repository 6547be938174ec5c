#pragma once

// Actors for the collision suite: a box (wall or trigger, set up after spawning), a sphere that
// moves like a pawn, a mesh actor, and a listener that writes overlap and hit events down.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"

#include "CollisionTestTypes.generated.h"

// A box root; BlockAll unless told otherwise.
UCLASS()
class ACollisionTestBox : public AActor
{
	GENERATED_BODY()

public:
	ACollisionTestBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A sphere of radius 20 with the Pawn profile, generating overlaps.
UCLASS()
class ACollisionTestMover : public AActor
{
	GENERATED_BODY()

public:
	ACollisionTestMover(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USphereComponent* Sphere = nullptr;
};

// A static mesh root, for body setups made by the test.
UCLASS()
class ACollisionTestMeshActor : public AActor
{
	GENERATED_BODY()

public:
	ACollisionTestMeshActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UStaticMeshComponent* Mesh = nullptr;
};

// Entries like "CompBegin:Other", "ActorEnd:Other", "Hit:Other".
UCLASS()
class UCollisionTestListener : public UObject
{
	GENERATED_BODY()

public:
	void BindTo(AActor* Actor, UPrimitiveComponent* Component);
	int32 Count(const FString& Entry) const;

	UFUNCTION()
	void OnComponentBegin(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION()
	void OnComponentEnd(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	UFUNCTION()
	void OnActorBegin(AActor* OverlappedActor, AActor* OtherActor);

	UFUNCTION()
	void OnActorEnd(AActor* OverlappedActor, AActor* OtherActor);

	UFUNCTION()
	void OnComponentHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit);

	TArray<FString> Events;
	FHitResult LastHit;
	bool bLastFromSweep = false;
};
