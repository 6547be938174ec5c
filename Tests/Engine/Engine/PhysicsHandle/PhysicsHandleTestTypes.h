#pragma once

// Actors for the physics-handle suite: static boxes (floor, walls), a crate that can simulate and
// a holder carrying the handle.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "GameFramework/Actor.h"
#include "PhysicsEngine/PhysicsHandleComponent.h"

#include "PhysicsHandleTestTypes.generated.h"

// A static box (BlockAll); its extent is set after spawning.
UCLASS()
class AHandleTestBlock : public AActor
{
	GENERATED_BODY()

public:
	AHandleTestBlock(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

// A 40 cm crate with the PhysicsActor profile; it simulates once told to.
UCLASS()
class AHandleTestCrate : public AActor
{
	GENERATED_BODY()

public:
	AHandleTestCrate(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UBoxComponent* Box = nullptr;
};

UCLASS()
class AHandleTestHolder : public AActor
{
	GENERATED_BODY()

public:
	AHandleTestHolder(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	UPhysicsHandleComponent* Handle = nullptr;
};
