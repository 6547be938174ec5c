#pragma once

// Items, containers, a body and a game mode for the loot tests. The game state answers the loot
// amounts from a table the test fills, as the item table would.

#include "CoreMinimal.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Inventory/HealingItem.h"
#include "Weapons/Inventory/ResourceItem.h"

#include "LootTestTypes.generated.h"

class ALootItem;
class ALootItemActor;
class UAudioComponent;
class ULootInteractiveComponent;
class UObjectOnMapComponent;
class USphereComponent;
class USmallAILootComponent;
class UPlayerLootDetectionComponent;

UCLASS()
class ALootTestGameMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	ALootTestGameMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
};

UCLASS()
class ALootTestAmmo : public AAmmoItem
{
	GENERATED_BODY()
};

UCLASS()
class ALootTestMedkit : public AHealingItem
{
	GENERATED_BODY()
};

UCLASS()
class ALootTestScrap : public AResourceItem
{
	GENERATED_BODY()
};

// Fires ALootTestAmmo; arrives with a full clip unless the container empties it.
UCLASS()
class ALootTestRifle : public AFPPRifle
{
	GENERATED_BODY()

public:
	ALootTestRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class ALootTestChip : public AChipItem
{
	GENERATED_BODY()
};

// A crate: a non-pawn container with a humming sound and a tagged overlap sphere.
UCLASS()
class ALootTestCrate : public AActor
{
	GENERATED_BODY()

public:
	ALootTestCrate(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Overlap;

	UPROPERTY()
	TObjectPtr<UAudioComponent> Hum;

	UPROPERTY()
	TObjectPtr<ULootInteractiveComponent> Loot;
};

// An AI body with a health component, a tagged overlap sphere and a loot container.
UCLASS()
class ALootTestBody : public AAICharacter
{
	GENERATED_BODY()

public:
	ALootTestBody(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> HealthComponent;

	UPROPERTY()
	TObjectPtr<USphereComponent> Overlap;

	UPROPERTY()
	TObjectPtr<ULootInteractiveComponent> Loot;
};

// What a force-destroyed body leaves: a container with no loot of its own.
UCLASS()
class ALootTestCarcass : public AActor
{
	GENERATED_BODY()

public:
	ALootTestCarcass(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<ULootInteractiveComponent> Loot;
};

// Something on the floor that shows on the minimap as loot (or, with another type, does not).
UCLASS()
class ALootTestMarked : public AActor
{
	GENERATED_BODY()

public:
	ALootTestMarked(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Body;

	UPROPERTY()
	TObjectPtr<UObjectOnMapComponent> Marker;
};

// Counts what a container reports.
UCLASS()
class ULootTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnLooted() { ++LootedCount; }

	UFUNCTION()
	void OnItemLooted(ALootItem* Item, int32 Amount);

	// A pickup was emptied.
	UFUNCTION()
	void OnPickupTaken(ALootItemActor* /*Item*/) { ++PickupsTaken; }

	int32 LootedCount = 0;
	int32 PickupsTaken = 0;
	TArray<FString> Taken;
};

// A small creature that leaves loot where it dies.
UCLASS()
class ALootTestRat : public AActor
{
	GENERATED_BODY()

public:
	ALootTestRat(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USphereComponent> Body;

	UPROPERTY()
	TObjectPtr<USmallAILootComponent> SmallLoot;
};

// Carries the loot detection, as the player does.
UCLASS()
class ALootTestSeeker : public AActor
{
	GENERATED_BODY()

public:
	ALootTestSeeker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UPlayerLootDetectionComponent> Detection;
};
