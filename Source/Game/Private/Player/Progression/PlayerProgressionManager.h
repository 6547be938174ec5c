#pragma once

// UPlayerProgressionManager: the player's long-term progress, kept by the game state: experience,
// levels and skill points, approval of story characters, the skill levels the story sees, the
// weapon boards and their chips, the signature pistol's upgrades and the new-game-plus carry-over.
// What lives elsewhere (attribute base values, story variables) is copied in at save time and
// written back on load.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayAttribute.h"
#include "GameplayEffectTypes.h"
#include "Player/Progression/ExpType.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Save/SaveTypes.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"

#include "PlayerProgressionManager.generated.h"

class AChipItem;
class AFPPCharacter;
class UCurveTable;
class AObjective;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnExpPointsAdded, int32, ExpPoints, bool, bIsForced);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnLevelUp, int32, NewExpLevel);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnAttributeChange, FGameplayAttribute, GameplayAttribute, float, OldValue, float, NewValue);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPlayerProgressionLoaded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnPlayerSkinProgressionChanged);

// One attribute's base value as it was when the game was saved.
USTRUCT(BlueprintType)
struct FGameplayAttributeDataCache
{
	GENERATED_BODY()

	// Name of the attribute-set class.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	FString AttributeSetName;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	FString AttributeName;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	float AttributeValue = 0.f;
};

// One chip placed on a weapon board.
USTRUCT(BlueprintType)
struct FChipData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	FString ChipId;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	int32 RotationOffset = 0;
};

// The chips placed on one weapon board, by slot index.
USTRUCT(BlueprintType)
struct FMappedChipsData
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	TMap<int32, FChipData> AssignedChips;
};

// The story variables of one namespace, by variable name and kind.
USTRUCT(BlueprintType)
struct FArticyNameSpaceSet
{
	GENERATED_BODY()

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	FName NamespaceName;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TMap<FName, bool> BooleanVariables;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TMap<FName, int32> IntegerVariables;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TMap<FName, FString> StringVariables;
};

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UPlayerProgressionManager : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UPlayerProgressionManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;

	// The save creator has just restored the SaveGame properties: attributes, health, the pistol's
	// upgrades and the story variables come back from them.
	void OnAfterLoad() override;

	// ---- The player's last dialogue choice ----

	// The dialogue's id, its current flow element's technical name and the position chosen; none,
	// none and -1 outside a choice.
	void SetLastDialogueChoice(FName DialogueId, FName FlowElementName, int32 Option)
	{
		LastChoiceDialogueId = DialogueId;
		LastChoiceFlowElement = FlowElementName;
		LastChoiceOption = Option;
	}
	void ResetLastDialogueChoice() { SetLastDialogueChoice(NAME_None, NAME_None, -1); }

	FName LastChoiceDialogueId;
	FName LastChoiceFlowElement;
	int32 LastChoiceOption = -1;

	// ---- Experience, levels and skill points ----

	// Exp scaled by the player's bonuses; levels up (several at once if it reaches) unless at the
	// maximum level. The statistics count the scaled gain in every case.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddExpPoints(int32 Exp, EExpType ExpType, bool bIsForced);

	// Experience needed from the current level to the next; 0 at the maximum level.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Progression")
	int32 GetExpToNextLevel() const;

	// The maximum level is one past the last threshold.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Progression")
	bool IsAtMaxLevel() const;

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddSkillPoint();

	// No lower bound: the skill screens check before they spend.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ConsumeSkillPoint();

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void SetSkillPoints(int32 SkillPoints);

	// The value of a skill's BonusSkills curve at exactly that level; 0 without one.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Progression")
	float CalculateSecondarySkillValue(FGameplayAttribute Skill, int32 SkillLvl) const;

	// ---- Approval ----

	// Adds the points (times the player's approval multiplier) to "Approval." + the character's
	// story name, and shows the change. A name the story does not know changes nothing.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddApprovalRatingPoints(const FString& NPC, int32 Points);

	// The story's "Approval." + NPC, as named (no mapping); 0 when unknown.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Progression")
	int32 GetApprovalRatingPoints(const FString& NPC) const;

	// The player's ApprovalMultiplier attribute; 1 without a player, its ability system or set.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Progression", meta = (WorldContext = "WorldContextObject"))
	static float GetBonusApprovalMultiplier(const UObject* WorldContextObject);

	// ---- The signature pistol ----

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddWeaponUpgrade(EWeaponUpgrade WeaponUpgrade);

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void RemoveWeaponUpgrade(EWeaponUpgrade WeaponUpgrade);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Progression")
	bool IsWeaponUpgradeActive(EWeaponUpgrade WeaponUpgrade) const;

	// ---- Skin ----

	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ChangePlayerSkinStoryProgression(int32 NewPlayerSkinStoryProgression);

	// ---- Handlers bound at begin-play ----

	// Grants the objective's experience (when it asks for it) and its skill points.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void OnObjectiveCompleted(AObjective* Objective);

	// As a save starts: attribute base values, the pistol's upgrades and the story variables are
	// copied into the SaveGame properties.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void OnSaving(ESavingStatus SavingStatus, ESaveType SaveType);

	// Tells the listeners and mirrors a skill level into its story variable.
	void AttributeChanged(const FOnAttributeChangeData& Data);

	// ---- New game and new game plus ----

	// The bonus of a map entered with the new-game-plus initial save: boards and boosted chips.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void AddNewGamePlusItems();

	// Before the new-game-plus save: every spent skill level comes back as a free point and the
	// attributes return to their defaults.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ResetSkillLevelsForNewGamePlus();

	// The story reset of a new game: the cached story variables go, and the story runtime starts
	// its variables afresh.
	UFUNCTION(BlueprintCallable, Category = "Progression")
	void ClearAbilities();

	// ---- Story variables ----

	// A full story-variable name split at its first "."; without one the namespace is empty and
	// the variable is the whole name.
	static void SplitStoryVariableName(const FString& FullName, FString& OutNamespace, FString& OutVariable);

	// Copies every namespace of the story's global variables into ArticyNamespacesCache.
	void CacheStoryVariables();
	// Writes ArticyNamespacesCache back into the story's global variables.
	void RestoreStoryVariables();

	// ---- Properties ----

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TArray<FGameplayAttributeDataCache> AttributeCache;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	int32 ExpPointsOnCurrentLevel = 0;

	// Counted from 1.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	int32 ExpLevel = 1;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	int32 FreeSkillPoints = 0;

	// Entry n-1: the experience from level n to level n+1.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Progression")
	TArray<int32> ExpToAchieveNextLevel;

	UPROPERTY(BlueprintAssignable, Category = "Progression")
	FOnExpPointsAdded OnExpPointsAdded;

	UPROPERTY(BlueprintAssignable, Category = "Progression")
	FOnLevelUp OnLevelUp;

	// Ceiling of the chip bonus per stat; armour piercing of the Piercer perk reads it.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Progression|Upgrades")
	TMap<EWeaponUpgradeChipStatType, float> MaxBonusWeaponUpgradeBoard;

	// Ceiling of the chip penalty per stat.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Progression|Upgrades")
	TMap<EWeaponUpgradeChipStatType, float> MaxPenaltyWeaponUpgradeBoard;

	UPROPERTY(BlueprintAssignable, Category = "Progression")
	FOnAttributeChange OnAttributeChange;

	// Fired when a load has restored the attributes and the pistol's upgrades.
	FOnPlayerProgressionLoaded OnPlayerProgressionLoaded;

	FOnPlayerSkinProgressionChanged OnPlayerSkinProgressionChanged;

	// Stats and perks of the board in use.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression|Upgrades")
	FWeaponUpgradeData ActiveWeaponBoardUpgradeData;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression|Upgrades")
	FName ActiveWeaponBoard;

	// Every board the player owns, by row name, with the chips placed on it.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression|Upgrades")
	TMap<FName, FMappedChipsData> WeaponBoards;

	// Player health to restore on the next load when above 0.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	float SavedHealth = -1.f;

	// Secondary-skill curves by attribute name; each table's row "Curve" is read.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progression")
	TMap<FString, TObjectPtr<UCurveTable>> BonusSkills;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|NewGamePlus")
	TArray<FName> NewGamePlusPCBBoards;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|NewGamePlus")
	int32 NGPChipsAmount = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|NewGamePlus")
	TSubclassOf<AChipItem> ChipActorClass;

	// Added as a fraction to every experience gain.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progression")
	FGameplayAttribute GeneralBonusExpAttribute;

	// Added as a fraction to Deduction experience.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Progression")
	FGameplayAttribute DeductionAttribute;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Progression|Debug")
	bool bShowDebugExpGained = false;

	// The story's global variables as they were when the game was saved.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	TArray<FArticyNameSpaceSet> ArticyNamespacesCache;

	// Upgrades active on the signature pistol.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression|Upgrades")
	TSet<EWeaponUpgrade> TovikWeaponUpgrades;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression|Upgrades")
	TMap<EWeaponUpgradeChipStatType, float> TovikWeaponStats;

	// An EShootingType; burst by default.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression|Upgrades")
	int32 TovikSavedShootingType = 1;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progression")
	int32 PlayerSkinStoryProgression = 0;

	// The story has been played to its end once: the rewards for finishing it are unlocked.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progression")
	bool bGameFinished = false;

private:
	// OnLoaded's restore of the attributes, health and the pistol's upgrades.
	void RestoreFromSave();

	TWeakObjectPtr<AFPPCharacter> PlayerCharacter;

	FName BonusSkillsCurveRow = FName(TEXT("Curve"));
};
