#pragma once

// UPlayerProgressionManager: the player's experience, skills, abilities and weapon boards.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "Weapons/WeaponUpgradeTypes.h"
#include "Save/SaveLoadObjectInterface.h"

#include "PlayerProgressionManager.generated.h"

class AChipItem;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnExpPointsAdded, int32, ExpPoints, bool, bIsForced);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLevelUp, int32, NewExpLevel);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPlayerProgressionLoaded);

// The kind of experience points a reward gives.
UENUM(BlueprintType)
enum class EExpType : uint8
{
	Default = 0,
	Technology = 1,
	Deduction = 2,
	Speech = 3
};

// One chip placed on a weapon board (its fields come with the weapon-board screens).
USTRUCT(BlueprintType)
struct FChipData
{
	GENERATED_BODY()
};

// The chips placed on one weapon board, by slot index.
USTRUCT(BlueprintType)
struct FMappedChipsData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	TMap<int32, FChipData> AssignedChips;
};

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerProgressionManager : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UPlayerProgressionManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Adds experience points of a kind (levels and skill points come with the progression rules).
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddExpPoints(int32 Exp, EExpType ExpType, bool bIsForced);

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ClearAbilities();

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ChangePlayerSkinStoryProgression(int32 Progression);

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ResetSkillLevelsForNewGamePlus();

	// The bonus of a map entered with the new-game-plus initial save: boards and boosted chips.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddNewGamePlusItems();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|NewGamePlus")
	TArray<FName> NewGamePlusPCBBoards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|NewGamePlus")
	int32 NGPChipsAmount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|NewGamePlus")
	TSubclassOf<AChipItem> ChipActorClass;

	// Unlocked boards by row name; a board is unlocked when its name is a key.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	TMap<FName, FMappedChipsData> WeaponBoards;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	TArray<FName> Abilities;

	// Ceiling of the chip bonus per stat (class defaults only); armour piercing of the Piercer
	// perk reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|Upgrades")
	TMap<EWeaponUpgradeChipStatType, float> MaxBonusWeaponUpgradeBoard;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	TMap<FName, int32> SkillLevels;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	int32 PlayerSkinStoryProgression = 0;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	int32 FreeSkillPoints = 0;

	// Experience gathered so far, by kind.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TMap<EExpType, int32> ExpPoints;
	// ---- Approval ratings ----

	// Adds Points to the approval rating of the story character NPC.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddApprovalRatingPoints(const FString& NPC, int32 Points);

	// Approval points by story character.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TMap<FString, int32> ApprovalRatings;

	// ---- What the experience widget follows ----

	UPROPERTY(BlueprintAssignable, Category = "Progression")
	FOnExpPointsAdded OnExpPointsAdded;

	UPROPERTY(BlueprintAssignable, Category = "Progression")
	FOnLevelUp OnLevelUp;

	// Fired when a load has restored the progression.
	FOnPlayerProgressionLoaded OnPlayerProgressionLoaded;

	// ---- context ----

	// The story moved the player's skin on; the skin components dress the player again.
	FSimpleMulticastDelegate OnPlayerSkinProgressionChanged;
};
