#pragma once

// Records the game state keeps: what a new game starts with, per-difficulty multipliers, the
// dead-body clean-up defaults, map locations, fast-travel points and the UI state of a save.

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "Weapons/Firearms/AmmoType.h"
#include "Weapons/Inventory/AmmoTypeSetting.h"

#include "GameStateTypes.generated.h"

class ABackpackItem;
class AChipItem;
class AFPPRifle;
class AMeleeWeapon;
class AWeapon;
class AObjective;
class UTexture2D;

// Indexes the difficulty tables; VE_NGP is the new-game-plus level and has no table entry of its own.
UENUM(BlueprintType)
enum class EGameDifficultyLevel : uint8
{
	VE_Easy = 0,
	VE_Medium = 1,
	VE_Hard = 2,
	VE_VeryHard = 3,
	VE_NGP = 4
};

UENUM(BlueprintType)
enum class ELootSize : uint8
{
	VE_Small = 0,
	VE_Medium = 1,
	VE_Large = 2
};

USTRUCT(BlueprintType)
struct FBackpackItemTypeAndAmount
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TSubclassOf<ABackpackItem> ItemType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	int32 Amount = 0;
};

USTRUCT(BlueprintType)
struct FChipConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TSubclassOf<AChipItem> ChipItemClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	int32 ChipLevel = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	int32 ChipAmount = 0;
};

// What a new game starts with.
USTRUCT(BlueprintType)
struct FInitialConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TArray<FBackpackItemTypeAndAmount> InitialBackpackItems;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TSubclassOf<AMeleeWeapon> InitialMeleeWeapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TSubclassOf<ABackpackItem> DefaultHealingItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TArray<FChipConfig> InitialChips;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TArray<FName> InitialWeaponBoards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	int32 InitialMoney = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TMap<EAmmoType, FAmmoTypeSetting> AmmoTypeSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	bool bAutoEquipNextWeapon = false;

	// The bonus weapon of the deluxe edition.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	TSubclassOf<AFPPRifle> DeluxeEditionPlayerWeapon;
};

// Four integers per difficulty, as blueprints can edit them.
USTRUCT(BlueprintType)
struct FUstructIntVector4
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	int32 X = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	int32 Y = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	int32 Z = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	int32 W = 0;
};

// Multipliers indexed by EGameDifficultyLevel (entries for VE_Easy to VE_VeryHard).
USTRUCT(BlueprintType)
struct FDifficultyModifiers
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> VisualAttentionIncreaseMultipliers = {0.9f, 1.0f, 1.1f, 1.2f};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> VisualAttentionIncreaseWhenCloseMultipliers = {0.9f, 1.0f, 1.1f, 1.2f};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> AttentionIncreaseWithNoiseMultipliers = {0.9f, 1.0f, 1.1f, 1.2f};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TMap<TSoftClassPtr<AWeapon>, FUstructIntVector4> MaxMissedShotsInARowModifiers;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> LootAmountMultiplier = {1.0f, 1.0f, 0.7f, 0.5f};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> CraftingResourcesAmountMultiplier = {1.0f, 1.0f, 0.7f, 0.5f};

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> TradeResourcesAmountMultiplier = {1.0f, 1.0f, 0.7f, 0.5f};
};

// Defaults of the dead-body clean-up of a map.
USTRUCT(BlueprintType)
struct FCleanBodiesConfig
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	int32 MaxBodies = 20;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	int32 MaxBodiesInType = 5;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	bool bBlockCleanInViewport = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	float TimeToCleanBodyWhenNotRendered = 15.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	float DistanceFromPlayerToCleanBody = 3000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	bool bDestroyDeadPawnsPlacedOnMap = true;
};

// Save ids of the controllers of the pawns that died on one map.
USTRUCT(BlueprintType)
struct FDeadPawnsInfo
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "DeadPawns")
	TArray<FString> DeadPawnControllers;
};

// A fast-travel destination offered on the map.
USTRUCT(BlueprintType)
struct FFastTravelLocationData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	FName LocationPath;

	// False shows an attention mark on the map.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	bool bClicked = false;
};

// A discovered location of a level.
USTRUCT(BlueprintType)
struct FMapLocationData
{
	GENERATED_BODY()

	// Full path name of the location actor.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	FString ActorPath;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	FVector ActorLocation = FVector::ZeroVector;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	bool bCompleted = false;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	TObjectPtr<UTexture2D> Icon;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	FText Description;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	bool bIsArea = false;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	float AreaRadius = 0.f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	FLinearColor CustomColor = FLinearColor::White;
};

USTRUCT(BlueprintType)
struct FMapLocationDataArray
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "MapLocations")
	TArray<FMapLocationData> Locations;
};

// UI state kept in saves.
USTRUCT(BlueprintType)
struct FUISave
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "UI")
	TArray<TSubclassOf<AObjective>> CurrentlyDisplayedObjectiveInfos;
};
