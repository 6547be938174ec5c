#pragma once

// Actors and listeners for the services suite: a ball that can simulate, actors that tick or do
// not, and an object that counts completion events.

#include "CoreMinimal.h"
#include "Components/SphereComponent.h"
#include "GameFramework/Actor.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/Object.h"

#include "ServicesTestTypes.generated.h"

// A ball of radius 10 with the PhysicsActor profile.
UCLASS()
class AServicesTestBall : public AActor
{
	GENERATED_BODY()

public:
	AServicesTestBall(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	USphereComponent* Ball = nullptr;
};

// An actor whose own tick and component ticks are all off.
UCLASS()
class AServicesTestStillActor : public AActor
{
	GENERATED_BODY()

public:
	AServicesTestStillActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An actor that ticks.
UCLASS()
class AServicesTestTickingActor : public AActor
{
	GENERATED_BODY()

public:
	AServicesTestTickingActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// An actor whose state is saved.
UCLASS()
class AServicesTestSavedActor : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()
};

UCLASS()
class UServicesTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnCompleted();

	int32 Completions = 0;
};
