#pragma once

// AMyGameState: the game state of every map and the home of the world-level managers. It keeps
// the progress of the playthrough that goes into a save (money, map locations, known items, dead
// pawns, tutorials, archive entries, photo scores, the act), the difficulty tables and the
// triggers of checkpoint, chapter, named and new-game-plus saves.

#include "CoreMinimal.h"
#include "Core/Framework/GameStateTypes.h"
#include "Core/Framework/MyGameStateBase.h"
#include "Core/Settings/OptimizationSettings.h"
#include "Engine/TimerHandle.h"
#include "Math/Vector4.h"
#include "Templates/SubclassOf.h"

#include "MyGameState.generated.h"

class AActor;
class ABackpackItem;
class AInteractiveDialogueData;
class ALootItem;
class APlayerStart;
class ASharedSupplyLocker;
class UActorActivationsManager;
class UAICrowdManager;
class UAIThreatsManager;
class UBackpack;
class UBinkManagerComponent;
class UCutsceneManager;
class UDataTable;
class UDataTableStore;
class UDestructibleManager;
class UGameAchievements;
class UGameStatistics;
class ULootItemsManager;
class UM62JumpLocationLockerComponent;
class UMaterialInstanceDynamic;
class UMaterialInterface;
class UMusicManagerComponent;
class AObjective;
class UObjectivesManager;
class UOptimizationSettings;
class UPlayerDetectiveModeManager;
class UPlayerProgressionManager;
class UPlayerTargetingManager;
class UPlayerThermalVisionManager;
class UPostProcessComponent;
class USoundClass;
class USpawningManager;
class UTexture2D;
class UTexturedFogOfWar;
class UThumbnailData;
class UTimeDilationManager;
class UUserWidget;
class UWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnLevelMusicBegun);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnAllLevelsLoaded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnMapLocationEvent, AActor*, Location);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnDifficultyLevelChanged, EGameDifficultyLevel, NewDifficultyLevel);

UCLASS(Blueprintable)
class AMyGameState : public AMyGameStateBase
{
	GENERATED_BODY()

public:
	AMyGameState(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitProperties() override;
	void PostInitializeComponents() override;
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// The save creator has just read this state's record.
	void OnAfterLoad() override;

	// ---- Difficulty ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Difficulty")
	static EGameDifficultyLevel GetDifficultyLevel();

	UFUNCTION(BlueprintCallable, Category = "Difficulty")
	static void SetDifficultyLevel(EGameDifficultyLevel NewDifficultyLevel);

	// BaseMoney scaled by the trade multiplier of the difficulty, truncated.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Difficulty")
	int32 CalculateMoney(int32 BaseMoney) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Difficulty")
	float GetLockpickForceChance(int32 Difficulty) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Difficulty")
	float GetHackingForceChance(int32 Difficulty, int32 ChipType) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Difficulty")
	int32 GetMaxHackingAttempts(int32 Difficulty) const;

	// The entry of a difficulty table of TableNum entries for Difficulty: clamped into the table,
	// so VE_NGP and out-of-range settings values use the last entry; INDEX_NONE for an empty table.
	static int32 GetDifficultyTableIndex(int32 Difficulty, int32 TableNum);

	// ---- Items ----

	UFUNCTION(BlueprintCallable, Category = "Items")
	void SetItemKnown(TSubclassOf<ABackpackItem> Item);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Items")
	bool IsItemKnown(TSubclassOf<ABackpackItem> Item) const;

	UFUNCTION(BlueprintCallable, Category = "Items")
	void UnlockMeleeWeapon();

	// Entry Index, creating hidden lockers up to it; null for a negative index or past the cap.
	UFUNCTION(BlueprintCallable, Category = "Items")
	ASharedSupplyLocker* GetSharedSupplyLocker(int32 Index);

	// The most lockers one call may create.
	static constexpr int32 MaxLockersCreatedPerCall = 64;

	// ---- Map locations ----

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	void AddAvailableLocation(FName Name, bool bShowAttention);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	void RemoveAvailableLocation(FName Name);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	void EnableLocation(FName Name, bool bEnable);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	void EnableAllLocations(bool bEnable);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "MapLocations")
	int32 FindAvailableLocation(FName Name) const;

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	bool DiscoverSecretLocation(AActor* Location);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "MapLocations")
	bool DiscoverMapLocation(AActor* Location);

	// Completes the location, discovering it first when needed. False when it was completed before;
	// false with no event when it cannot be discovered.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "MapLocations")
	bool MarkMapLocationCompleted(AActor* Location);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	bool IsLocationDiscovered(AActor* Location, FMapLocationData& Data);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	TArray<FMapLocationData> GetDiscoveredLocations(FName Level);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	void ChangeMapLocationDescription(AActor* Location, const FText& NewDescription);

	UFUNCTION(BlueprintCallable, Category = "MapLocations")
	void ChangeMapLocationIcon(AActor* Location, UTexture2D* NewIcon);

	UFUNCTION(BlueprintImplementableEvent, Category = "MapLocations")
	void OnAddAvailableLocation(FName Name);

	UFUNCTION(BlueprintImplementableEvent, Category = "MapLocations")
	void OnRemoveAvailableLocation(FName Name);

	// Native part: every location enabled or disabled (EnableAllLocations).
	UFUNCTION(BlueprintNativeEvent, Category = "MapLocations")
	void UnlockAllLocationsCHEAT(bool bUnlock);

	// ---- Archive, dialogues, objectives, photos, story ----

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Archive")
	void UnlockIndex(FName Name);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Archive")
	UDataTable* GetCurrentArchiveIndexes() const;

	UFUNCTION(BlueprintCallable, Category = "Dialogue")
	AInteractiveDialogueData* GetDialogue(TSubclassOf<AInteractiveDialogueData> Class);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	AObjective* GetObjective(TSubclassOf<AObjective> Name) const;

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void TrackObjective(TSubclassOf<AObjective> Name);

	UFUNCTION(BlueprintCallable, Category = "Photo")
	void SetBestPhotoScore(FName Key, float Score);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Photo")
	float GetBestPhotoScore(FName Key) const;

	UFUNCTION(BlueprintCallable, Category = "Story")
	void SetCurrentAct(int32 Act);

	UFUNCTION(BlueprintImplementableEvent, Category = "Story")
	FName MomentInStoryActions(int32 MomentID);

	// ---- Saving ----

	UFUNCTION(BlueprintCallable, Category = "Save")
	void SetPlayerStartTag(FName Tag, FName Level);

	UFUNCTION(BlueprintCallable, Category = "Save")
	void MakeCheckpoint(APlayerStart* PlayerStart, bool bForce);

	UFUNCTION(BlueprintCallable, Category = "Save")
	void SaveGame(const FString& Name, bool bIsBetweenLevels);

	UFUNCTION(BlueprintCallable, Category = "Save")
	void SaveChapter(const FText& Name, UThumbnailData* ChapterSaveImage);

	UFUNCTION(BlueprintCallable, Category = "Save")
	void MakeNewGamePlusSave();

	UFUNCTION(BlueprintCallable, Category = "Save")
	void BlockSaving(bool bBlock);

	UFUNCTION(BlueprintCallable, Category = "Save")
	void TravelToSavedLevel();

	UFUNCTION(BlueprintImplementableEvent, Category = "Save")
	void ShowCorruptedSaveMessage();

	UFUNCTION(BlueprintImplementableEvent, Category = "Save")
	void OnSavingStarted();

	UFUNCTION(BlueprintImplementableEvent, Category = "Save")
	void OnSavingFinished();

	// Empties the progress a new-game-plus run does not carry over (before its initial save).
	void ResetForNewGamePlus();

	// Remembers the save id of a dead pawn's controller under the current map.
	void RegisterDeadPawn(const FString& ControllerId);

	// ---- Sound, dead bodies, gamma, fog ----

	UFUNCTION(BlueprintCallable, Category = "Sound")
	static void SetSoundClasses(USoundClass* SFX, USoundClass* Music, USoundClass* Voices, USoundClass* PlayerVoices, USoundClass* PlayerFootsteps);

	UFUNCTION(BlueprintCallable, Category = "CleanBodies")
	void SetCustomCleanBodiesConfig(const FCleanBodiesConfig& CustomConfig);

	UFUNCTION(BlueprintCallable, Category = "CleanBodies")
	void ClearCustomCleanBodiesConfig();

	UFUNCTION(BlueprintCallable, Category = "CleanBodies")
	void SetMaxCarcasses(int32 MaxCarcasses);

	// Puts the gamma instance into the gamma post process with weight 1: the one made before is
	// reused while GammaMaterial is still its parent, otherwise taken out and replaced.
	void ApplyGammaMaterial();

	void RefreshFogOfWar();

	void BroadcastAllLevelsLoaded();

	// ---- Blueprint events fired by other systems ----

	UFUNCTION(BlueprintImplementableEvent, Category = "Items")
	void AddAllItems();

	// Native part: Amount joins the money the player holds.
	UFUNCTION(BlueprintNativeEvent, Category = "Items")
	void AddMoney(int32 Amount);

	// Native part: the class default object of the class ActorAliases names (ignoring case);
	// null for an unknown alias.
	UFUNCTION(BlueprintNativeEvent, Category = "Items")
	AActor* GetActorFormAlias(const FString& Alias);

	// How many of the item DataKey names a container of LootSize holds: a random amount within the
	// item row's range for the size; standard loot holds any only by the row's chance. 0 without a
	// row. Blueprints may answer otherwise.
	UFUNCTION(BlueprintNativeEvent, Category = "Items")
	int32 GetLootRandomAmount(FName DataKey, ELootSize LootSize, bool bStandatdLoot);
	virtual int32 GetLootRandomAmount_Implementation(FName DataKey, ELootSize LootSize, bool bStandatdLoot);

	UFUNCTION(BlueprintImplementableEvent, Category = "Items")
	void InitItemProperties(AActor* Item);

	UFUNCTION(BlueprintImplementableEvent, Category = "Items")
	bool IsItemTriggeringTutorials(TSubclassOf<ALootItem> Item);

	UFUNCTION(BlueprintImplementableEvent, Category = "Tutorials")
	void ShowTutorial(FName Name, UUserWidget*& Popup, bool bForce, UWidget* Parent, bool bHideMouseOnFinish);

	// ---- Run-time state ----

	bool IsLoadedFromSave() const { return bLoadedFromSave; }
	bool IsRetryingChapterSave() const { return bRetryChapterSave; }
	UMaterialInstanceDynamic* GetGammaMaterialInstance() const { return GammaMaterialInstance; }

	// ---- Reflected properties, in declaration order ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Managers")
	TObjectPtr<UGameStatistics> GameStatistics;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Managers")
	TObjectPtr<UGameAchievements> GameAchievements;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InitialConfig")
	FInitialConfig GameInitialConfig;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UAIThreatsManager> AIThreatsManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UAICrowdManager> AICrowdManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UDestructibleManager> DestructibleManager;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Managers")
	TObjectPtr<UBackpack> Backpack;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Managers")
	TObjectPtr<UTexturedFogOfWar> FogOfWar;

	UPROPERTY(BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UOptimizationSettings> OptimizationSettings;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UMusicManagerComponent> MusicManagerComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UPlayerTargetingManager> PlayerTargetingManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UPlayerDetectiveModeManager> PlayerDetectiveModeManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UPlayerThermalVisionManager> PlayerThermalVisionManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UCutsceneManager> CutsceneManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UTimeDilationManager> TimeDilationManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Managers")
	TObjectPtr<UObjectivesManager> ObjectivesManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, SaveGame, Category = "Managers")
	TObjectPtr<UPlayerProgressionManager> PlayerProgressionManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UActorActivationsManager> ActorActivationsManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<USpawningManager> SpawningManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<ULootItemsManager> LootItemsManager;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UBinkManagerComponent> BinkManagerComponent;

	// Thumbnail of the next chapter or automatic save.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	TObjectPtr<UThumbnailData> SaveImage;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progress")
	int32 Money = 0;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	FDifficultyModifiers DifficultyModifiers;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Items")
	TArray<TObjectPtr<ASharedSupplyLocker>> SharedSupplyLockers;

	// Per map name, the save ids of the controllers of dead pawns.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Progress")
	TMap<FString, FDeadPawnsInfo> DeadPawnsInfoByMap;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "MapLocations")
	TArray<FFastTravelLocationData> AvailableMapLocations;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "MapLocations")
	TArray<FString> DisabledMapLocations;

	UPROPERTY(BlueprintReadOnly, Category = "Data")
	TObjectPtr<UDataTableStore> DataTableStore;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progress")
	TArray<FName> UnlockedTutorials;

	// Kept sorted.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Archive")
	TArray<FName> UnlockedIndexes;

	// Per level name, the discovered map locations.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "MapLocations")
	TMap<FName, FMapLocationDataArray> DiscoveredLocations;

	// Level of the last checkpoint or chapter; target of fast travel.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Save")
	FName SavedLevelName;

	UPROPERTY(BlueprintAssignable, Category = "Music")
	FOnLevelMusicBegun LevelMusicBegunDelegate;

	UPROPERTY(BlueprintAssignable, Category = "Level")
	FOnAllLevelsLoaded AllLevelsLoaded;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Optimization")
	FOptimizationConfig OptimizationConfig;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CleanBodies")
	FCleanBodiesConfig CleanBodiesConfig;

	// Seconds between two fog-of-war refreshes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FogOfWar")
	float FOWRefreshTime = 0.3f;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Photo")
	TMap<FName, float> BestPicturesScore;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progress")
	bool bHackingDevicePossessed = false;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progress")
	int32 DetectiveModeLevel = 0;

	UPROPERTY(BlueprintReadWrite, Category = "Shop")
	bool bIsInShop = false;

	// Item classes the player has seen (the value is unused).
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Items")
	TMap<TSubclassOf<ABackpackItem>, int32> KnownItems;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Tutorials")
	TMap<TSubclassOf<ALootItem>, FName> ItemsTriggeringTutorials;

	UPROPERTY(BlueprintAssignable, Category = "MapLocations")
	FOnMapLocationEvent OnLocationDiscovered;

	UPROPERTY(BlueprintAssignable, Category = "MapLocations")
	FOnMapLocationEvent OnLocationCompleted;

	UPROPERTY(BlueprintAssignable, Category = "Difficulty")
	FOnDifficultyLevelChanged OnDifficultyLevelChanged;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "UI")
	FUISave UISave;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, SaveGame, Category = "Data")
	TSubclassOf<UDataTableStore> DataTableStoreClass;

	// X is the lock-pick force chance of the difficulty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<FVector4> LockpickForceChancesPerDifficulty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> BonusForceChancesPerChipType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<float> HackingForceChancesPerDifficulty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Difficulty")
	TArray<int32> MaxHackingAttemptsPerDifficulty;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Sound")
	float VolumeForReducedPlayerFootstepsVolume = 0.4f;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Progress")
	bool bHasPerkAlreadySwitchedShootingMode = false;

	UPROPERTY(BlueprintReadWrite, Category = "Player")
	bool bIsHumanoidPlayer = false;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Dialogue")
	TArray<TObjectPtr<AInteractiveDialogueData>> DialogueInstances;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamma")
	TObjectPtr<UMaterialInterface> GammaMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Gamma")
	FName GammaParameterName;

	// Unbound post process carrying the gamma material.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Gamma")
	TObjectPtr<UPostProcessComponent> GammaPostProcess;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Managers")
	TObjectPtr<UM62JumpLocationLockerComponent> M62JumpLocationLocker;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Gamma")
	TObjectPtr<UMaterialInstanceDynamic> GammaMaterialInstance;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Story")
	int32 CurrentAct = 1;

	// ---- Console names and the unlock-everything routine of the developer commands ----

	// Actor classes by the names the developer console uses for them (the blueprint's list).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Cheats")
	TMap<FString, TSubclassOf<AActor>> ActorAliases;

	// Set once everything was unlocked from the console.
	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Cheats")
	bool bUnlockAll = false;

	// On the world's game state: the hacking device, 100 extra slots and an empty backpack refilled
	// by AddAllItems, every tutorial (again), 1000000000 experience with no free skill points and
	// 100 approval points for each of four story characters; each step is logged.
	UFUNCTION(BlueprintCallable, Category = "Cheats", meta = (WorldContext = "WorldContextObject"))
	static void UnlockEverything(const UObject* WorldContextObject);

protected:
	// The discovered locations of the current level, created empty when missing.
	FMapLocationDataArray& GetCurrentLevelEntry();
	// First element of Entry whose actor path is Location's (ignoring case); INDEX_NONE when none.
	static int32 FindLocationMatch(const FMapLocationDataArray& Entry, const AActor* Location);
	// The new-game part of begin play: money, initial items, chips, weapon boards, bonus weapon.
	void GiveNewGameItems();
	// Moves player 0 to the first player start tagged Tag.
	void PlacePlayerAtStart(FName Tag, bool bCheckCollision);
	FString GetCurrentWorldName() const;

	bool bLoadedFromSave = false;
	bool bRetryChapterSave = false;
	FTimerHandle FogOfWarTimer;
	FTimerHandle FogOfWarPlayerTimer;
};
