#pragma once

// Actors for the rigid-body suite: a floor box and a ball that can simulate.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"

#include "RigidBodyTestTypes.generated.h"

// A static box (BlockAll) to land on.
UCLASS()
class ARigidBodyTestFloor : public AActor
{
	GENERATED_BODY()

public:
	ARigidBodyTestFloor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A ball of radius 10 with the PhysicsActor profile; it simulates once told to.
UCLASS()
class ARigidBodyTestBall : public AActor
{
	GENERATED_BODY()

public:
	ARigidBodyTestBall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USphereComponent* Ball = nullptr;
};

// Counts the hit events of the component it is bound to.
UCLASS()
class URigidBodyTestHitCounter : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnHit(UPrimitiveComponent* HitComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, FVector NormalImpulse, const FHitResult& Hit);

	int32 Hits = 0;
	FHitResult LastHit;
};
