#pragma once

// Classes the library's world-query tests build their small levels from: boxes that block or
// are pushed, a destructible with a body, a component that answers the damageable check itself,
// a listener for latent nodes, and a player controller that moves projected positions.

#include "CoreMinimal.h"
#include "Components/BoxComponent.h"
#include "Core/DamageableCheckInterface.h"
#include "Core/Framework/MyPlayerController.h"
#include "DestructibleComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "LibraryTestTypes.h"

#include "WorldQueryTestTypes.generated.h"

class UBodySetup;

// A box of the given half size with a collision profile: walls, floors and loose crates.
UCLASS()
class AWorldQueryBox : public AActor
{
	GENERATED_BODY()

public:
	AWorldQueryBox(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
};

// A destructible mesh with a real box body (50 half size), so overlaps find it.
UCLASS()
class UWorldQueryDestructibleComponent : public UDestructibleComponent
{
	GENERATED_BODY()

public:
	UWorldQueryDestructibleComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UBodySetup* GetBodySetup() override { return Setup; }
	FBoxSphereBounds CalcBounds(const FTransform& LocalToWorld) const override;

	UPROPERTY()
	TObjectPtr<UBodySetup> Setup;
};

UCLASS()
class AWorldQueryDestructible : public AActor
{
	GENERATED_BODY()

public:
	AWorldQueryDestructible(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWorldQueryDestructibleComponent> Destructible;
};

// A box that answers the blast's line of sight itself, with a set answer and a marked hit.
UCLASS()
class UWorldQuerySelfCheckingBox : public UBoxComponent, public IDamageableCheckInterface
{
	GENERATED_BODY()

public:
	bool CheckDamageableFrom(const FVector& Origin, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHitResult) override;

	bool bAnswer = true;
	int32 Checks = 0;
	FVector LastOrigin = FVector::ZeroVector;
	ECollisionChannel LastChannel = ECC_MAX;
	int32 LastIgnoredCount = -1;
};

// An actor whose root is a self-checking box that blocks everything.
UCLASS()
class AWorldQuerySelfCheckingActor : public AActor
{
	GENERATED_BODY()

public:
	AWorldQuerySelfCheckingActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UWorldQuerySelfCheckingBox> Box;
};

// A character whose movement runs without a controller.
UCLASS()
class AWorldQueryCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AWorldQueryCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Counts the outputs a latent node fires at it.
UCLASS()
class UWorldQueryLatentListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnNodeDone(int32 Linkage);

	TArray<int32> Fired;
};

// The game's player controller with a lens that moves every projected position by Offset, and
// a record of what it was asked.
UCLASS()
class AWorldQueryLensController : public AMyPlayerController
{
	GENERATED_BODY()

public:
	bool PostProcessWorldToScreen(FVector WorldLocation, FVector2D& ScreenLocation, bool bPlayerViewportRelative) const override;

	FVector2D Offset = FVector2D::ZeroVector;
	bool bAnswer = true;
	mutable int32 Calls = 0;
	mutable FVector LastWorldLocation = FVector::ZeroVector;
	mutable bool bLastRelative = false;
};

UCLASS()
class AWorldQueryLensGameMode : public ALibraryTestGameMode
{
	GENERATED_BODY()

public:
	// After the platform's controller class from the config, which would replace the lens one.
	void PostInitProperties() override;
};
