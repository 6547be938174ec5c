#pragma once

// Actors and listeners for the game state tests.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyGameState.h"
#include "Save/SaveTypes.h"
#include "AI/BaseAIController.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Save/SaveLoadObjectInterface.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Pawn.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Weapon.h"

#include "GameStateTestTypes.generated.h"

class UHealthComponent;
class UObjectOnMapComponent;

// AMyGameMode with AMyGameState as its game state (the blueprint game mode's pairing).
UCLASS()
class AGameStateTestMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AGameStateTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PreInitializeComponents() override;

	// The next game mode's view-distance-follows-the-field-of-view switch.
	static bool bNextViewDistanceScaleToFov;
};

// The game state with a new game's initial configuration filled in.
UCLASS()
class AGameStateTestState : public AMyGameState
{
	GENERATED_BODY()

public:
	AGameStateTestState(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A plain engine game mode with AMyGameState: a world without the game's game mode.
UCLASS()
class AGameStateTestPlainMode : public AGameModeBase
{
	GENERATED_BODY()

public:
	AGameStateTestPlainMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// A location actor that shows on the map.
UCLASS()
class AGameStateTestMapLocation : public AActor
{
	GENERATED_BODY()

public:
	AGameStateTestMapLocation(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UObjectOnMapComponent> MapObject;
};

// Counts the game state's location events.
UCLASS()
class UGameStateTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void HandleDiscovered(AActor* Location);

	UFUNCTION()
	void HandleCompleted(AActor* Location);

	UFUNCTION()
	void HandleSaving(ESavingStatus Status, ESaveType Type);

	int32 Discovered = 0;
	int32 Completed = 0;
	// Save types whose save started, in order.
	TArray<ESaveType> StartedSaves;
};

UCLASS()
class AGameStateTestItem : public ABackpackItem
{
	GENERATED_BODY()
};

UCLASS()
class AGameStateTestWeapon : public AWeapon
{
	GENERATED_BODY()
};

UCLASS()
class AGameStateTestChip : public AChipItem
{
	GENERATED_BODY()
};

UCLASS()
class AGameStateTestDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()
};

UCLASS()
class AGameStateTestOtherDialogue : public AInteractiveDialogueData
{
	GENERATED_BODY()
};

// An AI body with a health component that can be killed from the test.
UCLASS()
class AGameStateTestPawn : public APawn
{
	GENERATED_BODY()

public:
	AGameStateTestPawn(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UHealthComponent> Health;
};

