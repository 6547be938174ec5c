/*
 * Holds the state of a running map and the data a save carries between maps: money, checkpoint,
 * map locations, dead pawns, archive entries, photo scores and dialogue actors. The constructor
 * and the two init hooks build the managers, the backpack and the data table store, and BeginPlay
 * then applies settings, gives starting items, places the player and starts the fog timers.
 * OnAfterLoad sets the flag that BeginPlay reads to tell a loaded game from a new one, so a load
 * counts only if it ends before begin play. Saves go through the save manager of the world's game
 * mode, and a refused chapter save is tried again from Tick. EndPlay clears the timers, resets the
 * process-wide registries and writes the user settings back.
 */
#include "Core/Framework/MyGameState.h"

#include "AI/Perception/AIThreatsManager.h"
#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "ArticyDatabase.h"
#include "AudioDevice.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/PostProcessComponent.h"
#include "Core/CleanBodiesManager.h"
#include "Core/DataTableStore.h"
#include "Core/ItemData.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/MapScopedState.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/TimeDilationManager.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Enemies/AICrowdManager.h"
#include "Enemies/LightOwnersUpdateRateManager.h"
#include "Enemies/M62JumpLocationLockerComponent.h"
#include "Engine/DataTable.h"
#include "Engine/Texture2D.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Character.h"
#include "GameFramework/Controller.h"
#include "GameFramework/PlayerStart.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "Interaction/DestructibleManager.h"
#include "Interaction/Effects/EffectsManagerComponent.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"
#include "Kismet/GameplayStatics.h"
#include "LevelFlow/ActorActivationsManager.h"
#include "LevelFlow/Cutscenes/BinkManagerComponent.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "LevelFlow/ObjectivesManager.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"
#include "LevelFlow/SpawningManager.h"
#include "LevelFlow/TexturedFogOfWar.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Online/GameAchievements.h"
#include "Online/GameStatistics.h"
#include "Player/DetectiveMode/PlayerDetectiveModeManager.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Player/DetectiveMode/PlayerTargetingManager.h"
#include "Player/Vision/PlayerThermalVisionManager.h"
#include "Save/SaveCreatorComponent.h"
#include "Save/SaveManagerComponent.h"
#include "Save/ThumbnailData.h"
#include "Save/UserSettingsSaveGame.h"
#include "Sound/SoundClass.h"
#include "TimerManager.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/Inventory/ChipItem.h"
#include "Weapons/Loot/LootItemsManager.h"
#include "Weapons/Melee/MeleeWeapon.h"
#include "Weapons/Inventory/SharedSupplyLocker.h"
#include "Weapons/Weapon.h"

DEFINE_LOG_CATEGORY_STATIC(LogMyGameState, Log, All);

namespace MyGameStatePrivate
{
	const TCHAR* const DefaultThumbnailPath = TEXT("/Game/Textures/UI/MainMenu/ThumbnailData/TD_ThumbDefault.TD_ThumbDefault");

	// The save manager of the world's game mode, or null.
	USaveManagerComponent* GetSaveManager(const UWorld* World)
	{
		// The engine keeps the game mode on the server only, so on a network client this is null
		// and the callers, which all check the result, skip their saving work.
		AMyGameMode* GameMode = World ? World->GetAuthGameMode<AMyGameMode>() : nullptr;
		return GameMode ? GameMode->SaveManager.Get() : nullptr;
	}
}

AMyGameState::AMyGameState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Game state actors do not tick unless asked to. Tick drives the body clean-up, the effect
	// reclaiming and the chapter save retry, which would all stop without this.
	PrimaryActorTick.bCanEverTick = true;

	// The creation order is part of the contract: later systems look the managers up by it.
	AIThreatsManager = CreateDefaultSubobject<UAIThreatsManager>(TEXT("AIThreatsManager"));
	M62JumpLocationLocker = CreateDefaultSubobject<UM62JumpLocationLockerComponent>(TEXT("M62JumpLocationLocker"));
	GameStatistics = CreateDefaultSubobject<UGameStatistics>(TEXT("GameStatistics"));
	GameAchievements = CreateDefaultSubobject<UGameAchievements>(TEXT("GameAchievements"));
	GammaPostProcess = CreateDefaultSubobject<UPostProcessComponent>(TEXT("GammaPostProcess"));
	GammaParameterName = TEXT("Gamma");
	AICrowdManager = CreateDefaultSubobject<UAICrowdManager>(TEXT("AICrowdManager"));
	MusicManagerComponent = CreateDefaultSubobject<UMusicManagerComponent>(TEXT("MusicManagerComponent"));
	PlayerProgressionManager = CreateDefaultSubobject<UPlayerProgressionManager>(TEXT("PlayerProgressionManager"));
	ObjectivesManager = CreateDefaultSubobject<UObjectivesManager>(TEXT("ObjectivesManager"));
	// The text is the component's object name, and here and in a few other lines it differs from
	// the field name. Derived blueprints and serialized data find a default subobject by that
	// name, so changing the text would cut them off from it.
	PlayerTargetingManager = CreateDefaultSubobject<UPlayerTargetingManager>(TEXT("TargetingManagerComponent"));
	PlayerDetectiveModeManager = CreateDefaultSubobject<UPlayerDetectiveModeManager>(TEXT("PlayerDetectiveModeManager"));
	PlayerThermalVisionManager = CreateDefaultSubobject<UPlayerThermalVisionManager>(TEXT("PlayerThermalVisionManagerComponent"));
	CutsceneManager = CreateDefaultSubobject<UCutsceneManager>(TEXT("CutsceneManagerComponent"));
	TimeDilationManager = CreateDefaultSubobject<UTimeDilationManager>(TEXT("TimeDilationManager"));
	DestructibleManager = CreateDefaultSubobject<UDestructibleManager>(TEXT("DestructibleManager"));
	ActorActivationsManager = CreateDefaultSubobject<UActorActivationsManager>(TEXT("ActorActivationsManager"));
	SpawningManager = CreateDefaultSubobject<USpawningManager>(TEXT("SpawningManager"));
	LootItemsManager = CreateDefaultSubobject<ULootItemsManager>(TEXT("LootItemsManager"));
	BinkManagerComponent = CreateDefaultSubobject<UBinkManagerComponent>(TEXT("BinkManagerComponent"));
}

void AMyGameState::PostInitProperties()
{
	Super::PostInitProperties();

	UWorld* World = GetWorld();
	// The class default object and editor worlds get no backpack, fog or optimization settings.
	// This is why the other methods test these pointers before use.
	if (!HasAnyFlags(RF_ClassDefaultObject) && World && World->IsGameWorld())
	{
		Backpack = NewObject<UBackpack>(this);
		FogOfWar = NewObject<UTexturedFogOfWar>(this);
		OptimizationSettings = NewObject<UOptimizationSettings>(this, TEXT("OptimizationSettings"));
		// Initialize is given the address of this actor's own OptimizationConfig. The settings
		// object has this actor as its outer, and both belong to the same map.
		OptimizationSettings->Initialize(&OptimizationConfig, World);
	}

	FCleanBodiesManager::Get().Init(CleanBodiesConfig, World);
	SaveImage = LoadObject<UThumbnailData>(nullptr, MyGameStatePrivate::DefaultThumbnailPath);
}

void AMyGameState::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	// The store is made here, before BeginPlay, because GiveNewGameItems looks up the level table
	// in it. With no class set it stays null, and the lookups that need a table return nothing.
	if (UClass* StoreClass = DataTableStoreClass.Get())
	{
		DataTableStore = NewObject<UDataTableStore>(this, StoreClass);
	}
}

void AMyGameState::BeginPlay()
{
	Super::BeginPlay();

	if (Backpack)
	{
		Backpack->SetExtraSlotsNum(Backpack->ExtraSlots);
	}

	ApplyGammaMaterial();

	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		// The saved half of the settings (the first-run flags among it) is read once per run,
		// before the first apply; the end of the map writes it back.
		if (!Settings->UserSettingsSaveGame)
		{
			Settings->UserSettingsSaveGame = NewObject<UUserSettingsSaveGame>(Settings);
			Settings->UserSettingsSaveGame->LoadUserSettings(0);
		}
		Settings->LoadGameSettings();
		Settings->SetGamepadInvertY(Settings->bGamepadInvertY);
	}

	if (Backpack)
	{
		// The ammo limits and default items go in before GiveNewGameItems, so the starting items
		// are added to a backpack that is already configured.
		Backpack->InitAmmoLimits(GameInitialConfig.AmmoTypeSettings);
		Backpack->DefaultHealingItem = GameInitialConfig.DefaultHealingItem;
		Backpack->AdditionalPlayerWeapon = GameInitialConfig.DeluxeEditionPlayerWeapon;
	}

	// Only a game that both asked for a load and finished one skips the starting items. With
	// bLoadSavedGame true but bLoadedFromSave still false, the player gets them as in a new game.
	if (!(bLoadSavedGame && bLoadedFromSave))
	{
		GiveNewGameItems();
	}

	// The checkpoint is used only when the save was made on this same map. For a save that names
	// another level, or has no tag, the next branch uses the start tagged "Default", provided
	// bLoadSavedGame is set. When neither branch applies, the player stays where the engine
	// spawned it.
	if (bLoadedFromSave && SavedLevelName == FName(*GetCurrentWorldName()) && !CheckpointTag.IsNone())
	{
		// No collision check here: the player must land on the checkpoint even if something
		// overlaps it. The "Default" start below does ask for the check.
		PlacePlayerAtStart(CheckpointTag, false);
	}
	else if (bLoadSavedGame)
	{
		PlacePlayerAtStart(TEXT("Default"), true);
	}

	// Draws once at once, so the area around the player does not wait for the first timer tick.
	RefreshFogOfWar();
	FTimerManager& TimerManager = GetWorldTimerManager();
	// The timer manager sets no timer for a rate of zero or less, so such an FOWRefreshTime turns
	// this repeat off.
	TimerManager.SetTimer(FogOfWarTimer, this, &AMyGameState::RefreshFogOfWar, FOWRefreshTime, true);
	if (UGlobalFunctionLibrary::GetFPPCharacter(this))
	{
		// With a player character present, a second timer redraws the fog every 0.3 seconds as
		// well, whatever FOWRefreshTime is.
		TimerManager.SetTimer(FogOfWarPlayerTimer, this, &AMyGameState::RefreshFogOfWar, 0.3f, true);
	}

	if (FAudioDevice* AudioDevice = FAudioDevice::GetForWorld(GetWorld()))
	{
		// The audio device can outlive a map, so a pause left from before the travel would
		// otherwise keep this map's game sounds silent.
		AudioDevice->SetGameSoundsPaused(false);
	}

	if (GameStatistics)
	{
		GameStatistics->InitAnalytics();
	}

	// The story runtime makes this world's database on the first fetch.
	UArticyDatabase::Get(this);

	if (OptimizationSettings && OptimizationConfig.bApplyReasonableGameplayOptimizationsWhileStartingTheGame)
	{
		// The lambda is not bound to this actor, so the ClearAllTimersForObject call in EndPlay
		// does not remove it. The weak pointer makes it do nothing if the settings object is gone
		// by the next tick.
		TWeakObjectPtr<UOptimizationSettings> WeakSettings = OptimizationSettings.Get();
		TimerManager.SetTimerForNextTick([WeakSettings]()
		{
			if (UOptimizationSettings* Settings = WeakSettings.Get())
			{
				Settings->ApplyReasonableGameplayOptimizations();
			}
		});
	}
}

void AMyGameState::GiveNewGameItems()
{
	UWorld* World = GetWorld();
	// Money is set before the early return, so it is right even when there is no backpack. Chips,
	// weapon boards and the level's extra weapon are all skipped in that case.
	Money = GameInitialConfig.InitialMoney;
	if (!Backpack || !World)
	{
		return;
	}
	Backpack->bEquipNextWeaponIfNoAmmo = GameInitialConfig.bAutoEquipNextWeapon;

	for (const FBackpackItemTypeAndAmount& Entry : GameInitialConfig.InitialBackpackItems)
	{
		UClass* ItemClass = Entry.ItemType.Get();
		if (!ItemClass)
		{
			continue;
		}
		// The class default object tells what kind of item the class makes without spawning one. A
		// weapon is spawned as an actor and handed over, while other items are added by class
		// alone.
		if (ItemClass->GetDefaultObject()->IsA(AWeapon::StaticClass()))
		{
			if (ABackpackItem* Weapon = World->SpawnActor<ABackpackItem>(ItemClass, FVector::ZeroVector, FRotator::ZeroRotator))
			{
				Backpack->AddItemsToBackpack(Weapon, Entry.Amount, false);
			}
		}
		else
		{
			Backpack->AddItemsOfClassToBackpack(ItemClass, Entry.Amount, false);
		}
	}

	AMyGameMode* GameMode = World->GetAuthGameMode<AMyGameMode>();
	if (GameInitialConfig.InitialChips.Num() > 0 && GameMode)
	{
		// Each chip is its own actor with its own roll: a ChipAmount of 3 spawns three chips that
		// can differ. A failed spawn loses that chip only.
		for (const FChipConfig& Chip : GameInitialConfig.InitialChips)
		{
			UClass* ChipClass = Chip.ChipItemClass.Get();
			if (!ChipClass)
			{
				continue;
			}
			for (int32 Count = 0; Count < Chip.ChipAmount; ++Count)
			{
				AChipItem* ChipItem = World->SpawnActor<AChipItem>(ChipClass, FVector::ZeroVector, FRotator::ZeroRotator);
				if (!ChipItem)
				{
					continue;
				}
				// Set before RandomizeChip, so the chip already carries the game type when it is
				// rolled.
				ChipItem->GameType = GameMode->GameType;
				ChipItem->RandomizeChip(Chip.ChipLevel, Chip.ChipLevel);
				Backpack->AddItemsToBackpack(ChipItem, 1, false);
			}
		}
	}

	if (PlayerProgressionManager)
	{
		for (const FName& Board : GameInitialConfig.InitialWeaponBoards)
		{
			PlayerProgressionManager->WeaponBoards.Add(Board, FMappedChipsData());
		}
	}

	if (DataTableStore && DataTableStore->LevelsDataTable)
	{
		// The row name is the map's name. The last argument turns off the missing-row warning,
		// since a map without a row is a normal case and just gets no extra weapon.
		const FLevelData* Row = DataTableStore->LevelsDataTable->FindRow<FLevelData>(FName(*GetCurrentWorldName()), TEXT("AMyGameState::BeginPlay"), false);
		if (Row && Row->bShouldAddDLCWeapon)
		{
			Backpack->AddAdditionalWeaponToBackpack();
		}
	}
}

// Moves the first player character to the first player start found with the tag. If two starts
// share a tag, the actor iterator's order decides, so tags should be unique within a map. With no
// matching start or no character, nothing moves.
void AMyGameState::PlacePlayerAtStart(FName Tag, bool bCheckCollision)
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	APlayerStart* Start = nullptr;
	for (TActorIterator<APlayerStart> It(World); It; ++It)
	{
		if (It->PlayerStartTag == Tag)
		{
			Start = *It;
			break;
		}
	}
	ACharacter* Character = UGameplayStatics::GetPlayerCharacter(this, 0);
	if (!Start || !Character)
	{
		return;
	}
	const FRotator Rotation = Start->GetActorRotation();
	if (AController* Controller = Character->GetController())
	{
		// A character that follows its controller's rotation would turn back to the old view on
		// the next update if only the actor were rotated.
		Controller->SetControlRotation(Rotation);
	}
	// The last parameter of TeleportTo means "no check", hence the negation. With the check on,
	// the engine may shift the character to a free spot nearby, or refuse and leave it where it
	// was. The result is not read here, and the control rotation has already changed by then.
	Character->TeleportTo(Start->GetActorLocation(), Rotation, false, !bCheckCollision);
}

void AMyGameState::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);

	// The body manager, the effects registry and the light owners' manager are reached through
	// static accessors and are driven from this tick, so they advance only while a game state
	// ticks.
	FCleanBodiesManager::Get().Tick();
	UEffectsManagerComponent::GetImpactEffectsRegistry().ReclaimFinishedEffects();
	ULightOwnersUpdateRateManager::Get()->Tick();

	if (GameStatistics)
	{
		GameStatistics->AddGameplayTime(DeltaSeconds);
	}
	if (OptimizationSettings)
	{
		OptimizationSettings->Tick(DeltaSeconds);
	}

	if (bRetryChapterSave)
	{
		// The flag is cleared first and set again only if the save manager refuses, which gives
		// one attempt per frame until a save is accepted. With no save manager the request is
		// dropped.
		bRetryChapterSave = false;
		if (USaveManagerComponent* SaveManager = MyGameStatePrivate::GetSaveManager(GetWorld()))
		{
			if (!SaveManager->SaveGameOfType(ESaveType::CHAPTER))
			{
				bRetryChapterSave = true;
			}
		}
	}
}

void AMyGameState::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	// Stops both fog timers, so that RefreshFogOfWar cannot run on an actor that is leaving play.
	GetWorldTimerManager().ClearAllTimersForObject(this);
	// The process-wide registries outlive the map; nothing of this one may reach the next.
	FMapScopedState::ResetAll();
	// What the map start read from the settings slot goes back with this map's changes, so the
	// next run finds the slot and the settings file alike.
	if (UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings())
	{
		if (UUserSettingsSaveGame* SettingsSlot = Settings->UserSettingsSaveGame)
		{
			SettingsSlot->SaveUserSettings(0);
			// This map may be the run's last: the write ends before the world does.
			SettingsSlot->SettingsLock.Wait();
			// The wait above may have used up the signal. Triggering leaves the lock signalled, so
			// the next wait on it does not block.
			SettingsSlot->SettingsLock.Trigger();
		}
	}
	Super::EndPlay(EndPlayReason);
}

void AMyGameState::OnAfterLoad()
{
	// BeginPlay reads this together with bLoadSavedGame to choose between starting items and the
	// saved state. It is set even when there are no dead pawns to restore below.
	bLoadedFromSave = true;

	// FString keys hash and compare ignoring case, as map names must.
	const FDeadPawnsInfo* Entry = DeadPawnsInfoByMap.Find(GetCurrentWorldName());
	if (!Entry || !SaveCreator)
	{
		return;
	}
	// The list holds the controllers' save ids, not pointers, because the actors are new after a
	// load. Each id is turned back into a controller through the save creator.
	for (const FString& ControllerId : Entry->DeadPawnControllers)
	{
		ABaseAIController* Controller = Cast<ABaseAIController>(SaveCreator->FindRegisteredObject(ControllerId));
		APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
		UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(Pawn);
		// A pawn is cleaned up only if its health also says it is dead, so an id in the list is
		// not enough to remove a living pawn.
		if (Health && Health->IsDead())
		{
			UPawnFunctionLibrary::InstantCleanBody(Pawn);
		}
	}
}

void AMyGameState::RegisterDeadPawn(const FString& ControllerId)
{
	// The id must be one that SaveCreator can resolve, because OnAfterLoad looks it up there. Both
	// methods take the map key from GetCurrentWorldName and must go on doing so, or the entry is
	// not found after a load.
	DeadPawnsInfoByMap.FindOrAdd(GetCurrentWorldName()).DeadPawnControllers.Add(ControllerId);
}

// Clears what a new run has to earn again: dead pawns, tutorials, locations, archive entries,
// known items, abilities and money. The available and disabled location lists go together, since a
// name moves between them. The checkpoint, the saved level, the photo scores and the backpack are
// not touched here.
void AMyGameState::ResetForNewGamePlus()
{
	DeadPawnsInfoByMap.Empty();
	UnlockedTutorials.Empty();
	DiscoveredLocations.Empty();
	DisabledMapLocations.Empty();
	AvailableMapLocations.Empty();
	UnlockedIndexes.Empty();
	KnownItems.Empty();
	if (PlayerProgressionManager)
	{
		PlayerProgressionManager->ClearAbilities();
		PlayerProgressionManager->ChangePlayerSkinStoryProgression(0);
	}
	Money = 0;
}

// ---- Difficulty ----

EGameDifficultyLevel AMyGameState::GetDifficultyLevel()
{
	const UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!Settings)
	{
		return EGameDifficultyLevel::VE_Easy;
	}
	// The settings file may hold anything; keep the value inside the enumeration.
	const int32 Value = FMath::Clamp(Settings->GetDifficultyLevel(), 0, static_cast<int32>(EGameDifficultyLevel::VE_NGP));
	return static_cast<EGameDifficultyLevel>(Value);
}

void AMyGameState::SetDifficultyLevel(EGameDifficultyLevel NewDifficultyLevel)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	// The settings are written only when the level really changes. The comparison uses the clamped
	// value from GetDifficultyLevel.
	if (Settings && NewDifficultyLevel != GetDifficultyLevel())
	{
		Settings->SetDifficultyLevel(static_cast<int32>(NewDifficultyLevel));
	}
}

// Turns a difficulty into an index that is valid for a table of any length, so that a short table
// reuses its last entry. With 3 entries, difficulty 4 gives 2 and difficulty -1 gives 0. An empty
// table gives INDEX_NONE, which callers must test before indexing.
int32 AMyGameState::GetDifficultyTableIndex(int32 Difficulty, int32 TableNum)
{
	if (TableNum <= 0)
	{
		return INDEX_NONE;
	}
	return FMath::Clamp(Difficulty, 0, TableNum - 1);
}

int32 AMyGameState::CalculateMoney(int32 BaseMoney) const
{
	const TArray<float>& Multipliers = DifficultyModifiers.TradeResourcesAmountMultiplier;
	const int32 Index = GetDifficultyTableIndex(static_cast<int32>(GetDifficultyLevel()), Multipliers.Num());
	if (Index == INDEX_NONE)
	{
		UE_LOG(LogMyGameState, Warning, TEXT("CalculateMoney: the trade multiplier table is empty; the base amount is kept"));
		return BaseMoney;
	}
	// The cast drops the fraction: a base of 15 with a multiplier of 1.5 gives 22.5, so 22 is
	// returned.
	return static_cast<int32>(static_cast<float>(BaseMoney) * Multipliers[Index]);
}

float AMyGameState::GetLockpickForceChance(int32 Difficulty) const
{
	const int32 Index = GetDifficultyTableIndex(Difficulty, LockpickForceChancesPerDifficulty.Num());
	// The table holds vectors, but only X is read as the chance. An empty table gives a chance of
	// 0.
	return Index == INDEX_NONE ? 0.f : static_cast<float>(LockpickForceChancesPerDifficulty[Index].X);
}

float AMyGameState::GetHackingForceChance(int32 Difficulty, int32 ChipType) const
{
	const int32 Index = GetDifficultyTableIndex(Difficulty, HackingForceChancesPerDifficulty.Num());
	// The two tables are treated differently. The difficulty is clamped into its table, but a chip
	// type outside its table gives 0 rather than the nearest entry's bonus.
	if (Index == INDEX_NONE || !BonusForceChancesPerChipType.IsValidIndex(ChipType))
	{
		return 0.f;
	}
	// The sum is not limited: 0.9 with a bonus of 0.2 returns 1.1, so callers must accept values
	// above 1.
	return HackingForceChancesPerDifficulty[Index] + BonusForceChancesPerChipType[ChipType];
}

int32 AMyGameState::GetMaxHackingAttempts(int32 Difficulty) const
{
	const int32 Index = GetDifficultyTableIndex(Difficulty, MaxHackingAttemptsPerDifficulty.Num());
	return Index == INDEX_NONE ? 0 : MaxHackingAttemptsPerDifficulty[Index];
}

// ---- Items ----

void AMyGameState::SetItemKnown(TSubclassOf<ABackpackItem> Item)
{
	// Adding a key that exists would overwrite its value with 0, so an item that is already known
	// is left alone.
	if (Item.Get() && !KnownItems.Contains(Item))
	{
		KnownItems.Add(Item, 0);
	}
}

bool AMyGameState::IsItemKnown(TSubclassOf<ABackpackItem> Item) const
{
	return Item.Get() && KnownItems.Contains(Item);
}

void AMyGameState::UnlockMeleeWeapon()
{
	if (Backpack && GameInitialConfig.InitialMeleeWeapon.Get())
	{
		Backpack->SetMeleeWeapon(GameInitialConfig.InitialMeleeWeapon.Get());
	}
}

// Lockers are made on demand, and the list is filled without gaps up to Index. With 2 lockers in
// the list, index 4 needs 4 + 1 - 2 = 3 more, at 2, 3 and 4. An index already in the list gives a
// count of zero or less and skips the loop.
ASharedSupplyLocker* AMyGameState::GetSharedSupplyLocker(int32 Index)
{
	if (Index < 0)
	{
		UE_LOG(LogMyGameState, Warning, TEXT("GetSharedSupplyLocker: negative index %d"), Index);
		return nullptr;
	}
	// In 64 bits: an index near the int32 limit must not wrap round into a small count.
	const int64 ToCreate = static_cast<int64>(Index) + 1 - SharedSupplyLockers.Num();
	if (ToCreate > MaxLockersCreatedPerCall)
	{
		UE_LOG(LogMyGameState, Warning, TEXT("GetSharedSupplyLocker: index %d would create %lld lockers (at most %d per call)"), Index, static_cast<long long>(ToCreate), MaxLockersCreatedPerCall);
		return nullptr;
	}
	UWorld* World = GetWorld();
	while (World && SharedSupplyLockers.Num() <= Index)
	{
		ASharedSupplyLocker* Locker = World->SpawnActor<ASharedSupplyLocker>(ASharedSupplyLocker::StaticClass(), FVector::ZeroVector, FRotator::ZeroRotator);
		if (!Locker)
		{
			// Lockers made earlier in this loop stay in the list, so a later call goes on from
			// there.
			return nullptr;
		}
		// The locker is spawned at the world origin and hidden, as it is used for its contents and
		// not as a visible object.
		Locker->SetActorHiddenInGame(true);
		SharedSupplyLockers.Add(Locker);
	}
	return SharedSupplyLockers.IsValidIndex(Index) ? SharedSupplyLockers[Index].Get() : nullptr;
}

// ---- Map locations ----

FString AMyGameState::GetCurrentWorldName() const
{
	// This name is the key of the dead pawn and discovered location maps, and is compared with the
	// saved level. Changing its form would orphan entries in existing saves.
	const UWorld* World = GetWorld();
	return World ? World->GetName() : FString();
}

// Looking up a level also creates its entry, which is why the methods that use this are not const.
// The reference points into the map and can become invalid when another level is added, so it must
// not be stored.
FMapLocationDataArray& AMyGameState::GetCurrentLevelEntry()
{
	return DiscoveredLocations.FindOrAdd(FName(*GetCurrentWorldName()));
}

int32 AMyGameState::FindLocationMatch(const FMapLocationDataArray& Entry, const AActor* Location)
{
	if (!Location)
	{
		return INDEX_NONE;
	}
	// Locations are compared by object path because the records outlive the actors: a saved path
	// still matches after a load, when a pointer would not.
	const FString Path = Location->GetPathName();
	for (int32 Index = 0; Index < Entry.Locations.Num(); ++Index)
	{
		if (Entry.Locations[Index].ActorPath.Equals(Path, ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void AMyGameState::AddAvailableLocation(FName Name, bool bShowAttention)
{
	// A name is kept in the available list or the disabled list, not in both. A disabled location
	// therefore cannot be added again here and has to come back through EnableLocation.
	if (FindAvailableLocation(Name) != INDEX_NONE || DisabledMapLocations.Contains(Name.ToString()))
	{
		return;
	}
	FFastTravelLocationData& Entry = AvailableMapLocations.AddDefaulted_GetRef();
	Entry.LocationPath = Name;
	Entry.bClicked = !bShowAttention;
	// The hook runs after the entry is complete, so a handler that reads the list finds the new
	// location in it.
	OnAddAvailableLocation(Name);
}

void AMyGameState::RemoveAvailableLocation(FName Name)
{
	const int32 Index = FindAvailableLocation(Name);
	if (Index != INDEX_NONE)
	{
		AvailableMapLocations.RemoveAt(Index);
		OnRemoveAvailableLocation(Name);
	}
	else if (DisabledMapLocations.Remove(Name.ToString()) > 0)
	{
		OnRemoveAvailableLocation(Name);
	}
}

void AMyGameState::EnableLocation(FName Name, bool bEnable)
{
	if (bEnable)
	{
		// Only a name that was disabled can be enabled, so an unknown name is not added. The entry
		// is built anew with bClicked true, so a location that was still asking for attention when
		// it was disabled comes back without it. Neither direction calls the add or remove hooks.
		if (DisabledMapLocations.Remove(Name.ToString()) > 0)
		{
			FFastTravelLocationData& Entry = AvailableMapLocations.AddDefaulted_GetRef();
			Entry.LocationPath = Name;
			Entry.bClicked = true;
		}
		return;
	}
	const int32 Index = FindAvailableLocation(Name);
	if (Index != INDEX_NONE)
	{
		AvailableMapLocations.RemoveAt(Index);
		DisabledMapLocations.Add(Name.ToString());
	}
}

void AMyGameState::EnableAllLocations(bool bEnable)
{
	if (bEnable)
	{
		for (const FString& Disabled : DisabledMapLocations)
		{
			FFastTravelLocationData& Entry = AvailableMapLocations.AddDefaulted_GetRef();
			Entry.LocationPath = FName(*Disabled);
			Entry.bClicked = true;
		}
		// The list is emptied after the loop, because removing names while iterating over it would
		// invalidate the iteration.
		DisabledMapLocations.Empty();
		return;
	}
	for (const FFastTravelLocationData& Available : AvailableMapLocations)
	{
		DisabledMapLocations.Add(Available.LocationPath.ToString());
	}
	AvailableMapLocations.Empty();
}

int32 AMyGameState::FindAvailableLocation(FName Name) const
{
	for (int32 Index = 0; Index < AvailableMapLocations.Num(); ++Index)
	{
		if (AvailableMapLocations[Index].LocationPath == Name)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Records a location for the current map and returns true only when a new record is made. A null
// actor, one already recorded or one without a map component gives false. The record copies what
// it needs from the component, so it can still be shown when the actor is not loaded.
bool AMyGameState::DiscoverSecretLocation(AActor* Location)
{
	if (!Location)
	{
		return false;
	}
	FMapLocationDataArray& Entry = GetCurrentLevelEntry();
	if (FindLocationMatch(Entry, Location) != INDEX_NONE)
	{
		return false;
	}
	UObjectOnMapComponent* MapObject = GetComponentByNameOrClass<UObjectOnMapComponent>(Location);
	if (!MapObject)
	{
		return false;
	}
	MapObject->ActivateIcon();
	const UObjectOnMapComponent* FoundByClass = Location->FindComponentByClass<UObjectOnMapComponent>();
	FMapLocationData& Data = Entry.Locations.AddDefaulted_GetRef();
	Data.ActorPath = Location->GetPathName();
	// The component gives the position only if the plain search by class also finds one on the
	// actor. Otherwise the actor's own location is stored.
	Data.ActorLocation = FoundByClass ? MapObject->GetMapLocation() : Location->GetActorLocation();
	Data.bCompleted = false;
	Data.Icon = MapObject->Icon;
	Data.Description = MapObject->Description;
	Data.bIsArea = MapObject->bIsArea;
	Data.AreaRadius = MapObject->AreaRadius;
	Data.CustomColor = MapObject->CustomColor;
	// Sent once the record is filled in, so a listener calling IsLocationDiscovered gets complete
	// data.
	OnLocationDiscovered.Broadcast(Location);
	return true;
}

// Default body of a native event. MarkMapLocationCompleted goes through the event, so a blueprint
// override also decides what happens there.
bool AMyGameState::DiscoverMapLocation_Implementation(AActor* Location)
{
	return DiscoverSecretLocation(Location);
}

bool AMyGameState::MarkMapLocationCompleted_Implementation(AActor* Location)
{
	if (!Location)
	{
		return false;
	}
	int32 Index = FindLocationMatch(GetCurrentLevelEntry(), Location);
	if (Index == INDEX_NONE)
	{
		// One discovery attempt; a location still without a record (no map component) stays as it is.
		DiscoverMapLocation(Location);
		Index = FindLocationMatch(GetCurrentLevelEntry(), Location);
		if (Index == INDEX_NONE)
		{
			return false;
		}
	}
	// The entry is fetched again and addressed by index, since the discovery above can grow the
	// array and move its elements.
	FMapLocationData& Data = GetCurrentLevelEntry().Locations[Index];
	const bool bWasCompleted = Data.bCompleted;
	Data.bCompleted = true;
	// The broadcast goes out on every call, but the result is true only the first time. Completing
	// a location twice notifies listeners twice and returns true, then false.
	OnLocationCompleted.Broadcast(Location);
	return !bWasCompleted;
}

bool AMyGameState::IsLocationDiscovered(AActor* Location, FMapLocationData& Data)
{
	const FMapLocationDataArray& Entry = GetCurrentLevelEntry();
	const int32 Index = FindLocationMatch(Entry, Location);
	if (Index == INDEX_NONE)
	{
		// Data is left as the caller passed it, so it has meaning only when the result is true.
		return false;
	}
	Data = Entry.Locations[Index];
	return true;
}

TArray<FMapLocationData> AMyGameState::GetDiscoveredLocations(FName Level)
{
	// Returns a copy, so changes to it do not reach the stored records. Asking for a level not
	// seen before adds an empty entry for it.
	return DiscoveredLocations.FindOrAdd(Level).Locations;
}

void AMyGameState::ChangeMapLocationDescription(AActor* Location, const FText& NewDescription)
{
	if (!Location)
	{
		return;
	}
	const FString Path = Location->GetPathName();
	// Only the stored record changes, not the map component. A location without a record is
	// unaffected, and discovering it later takes the component's text.
	for (FMapLocationData& Data : GetCurrentLevelEntry().Locations)
	{
		if (Data.ActorPath.Equals(Path, ESearchCase::IgnoreCase))
		{
			Data.Description = NewDescription;
		}
	}
}

void AMyGameState::ChangeMapLocationIcon(AActor* Location, UTexture2D* NewIcon)
{
	if (!Location)
	{
		return;
	}
	const FString Path = Location->GetPathName();
	for (FMapLocationData& Data : GetCurrentLevelEntry().Locations)
	{
		if (Data.ActorPath.Equals(Path, ESearchCase::IgnoreCase))
		{
			Data.Icon = NewIcon;
		}
	}
	// Unlike the description, the icon also goes to the live component, and this happens whether
	// or not the location has a record.
	if (UObjectOnMapComponent* MapObject = GetComponentByNameOrClass<UObjectOnMapComponent>(Location))
	{
		MapObject->ChangeIcon(NewIcon);
	}
}

// ---- Archive, dialogues, objectives, photos, story ----

void AMyGameState::UnlockIndex_Implementation(FName Name)
{
	UnlockedIndexes.AddUnique(Name);
	// The default FName order is not alphabetical, so the lexical comparison is needed for a
	// readable list. AddUnique keeps a repeated unlock from listing the entry twice.
	UnlockedIndexes.Sort(FNameLexicalLess());
}

UDataTable* AMyGameState::GetCurrentArchiveIndexes() const
{
	return DataTableStore ? DataTableStore->ArchiveIndexesData.Get() : nullptr;
}

AInteractiveDialogueData* AMyGameState::GetDialogue(TSubclassOf<AInteractiveDialogueData> Class)
{
	UClass* DialogueClass = Class.Get();
	if (!DialogueClass)
	{
		return nullptr;
	}
	for (AInteractiveDialogueData* Instance : DialogueInstances)
	{
		// The class must match exactly, so an instance of a derived dialogue is not returned for
		// its base class. Destroyed instances are passed over, and a new one is spawned in their
		// place.
		if (IsValid(Instance) && Instance->GetClass() == DialogueClass)
		{
			return Instance;
		}
	}
	UWorld* World = GetWorld();
	AInteractiveDialogueData* Instance = World ? World->SpawnActor<AInteractiveDialogueData>(DialogueClass, FVector::ZeroVector, FRotator::ZeroRotator) : nullptr;
	if (Instance)
	{
		DialogueInstances.Add(Instance);
	}
	return Instance;
}

AObjective* AMyGameState::GetObjective(TSubclassOf<AObjective> Name) const
{
	return ObjectivesManager ? ObjectivesManager->GetObjective(Name) : nullptr;
}

void AMyGameState::TrackObjective(TSubclassOf<AObjective> Name)
{
	if (ObjectivesManager)
	{
		ObjectivesManager->TrackObjective(Name);
	}
}

void AMyGameState::SetBestPhotoScore(FName Key, float Score)
{
	// The score is stored as given and replaces the old one, so the comparison with the previous
	// best belongs to the caller.
	BestPicturesScore.Add(Key, Score);
}

float AMyGameState::GetBestPhotoScore(FName Key) const
{
	const float* Score = BestPicturesScore.Find(Key);
	return Score ? *Score : 0.f;
}

void AMyGameState::SetCurrentAct(int32 Act)
{
	CurrentAct = Act;
}

// ---- Saving ----

void AMyGameState::SetPlayerStartTag(FName Tag, FName Level)
{
	CheckpointTag = Tag;
	// Passing no level keeps the one saved before and changes only the tag. BeginPlay uses the
	// checkpoint only when this level is the running map.
	if (!Level.IsNone())
	{
		SavedLevelName = Level;
	}
}

void AMyGameState::MakeCheckpoint(APlayerStart* PlayerStart, bool bForce)
{
	const UMyGameInstance* GameInstance = UGlobalFunctionLibrary::GetMyGameInstance(this);
	// While the skipping component ignores saving, the checkpoint itself stays unchanged too, not
	// just the save.
	if (GameInstance && GameInstance->SkippingComponent && GameInstance->SkippingComponent->bIgnoreSaving)
	{
		return;
	}
	// Level and tag are set before the save is asked for, so that it can include them. Without a
	// player start, the earlier tag is kept.
	SavedLevelName = FName(*GetCurrentWorldName());
	if (PlayerStart)
	{
		CheckpointTag = PlayerStart->PlayerStartTag;
	}
	USaveManagerComponent* SaveManager = MyGameStatePrivate::GetSaveManager(GetWorld());
	if (!SaveManager)
	{
		return;
	}
	// A forced checkpoint asks for the autosave directly and does not look at the result. The
	// other path only files a request with the save manager.
	if (bForce)
	{
		SaveManager->SaveGameOfType(ESaveType::AUTOSAVE);
	}
	else
	{
		SaveManager->RequestAutosave();
	}
}

void AMyGameState::SaveGame(const FString& Name, bool bIsBetweenLevels)
{
	USaveManagerComponent* SaveManager = MyGameStatePrivate::GetSaveManager(GetWorld());
	if (!SaveManager)
	{
		return;
	}
	// A save between levels takes priority, and Name is then ignored.
	if (bIsBetweenLevels)
	{
		SaveManager->SaveGameOfType(ESaveType::BETWEEN_LEVELS);
		return;
	}
	if (Name.IsEmpty())
	{
		SaveManager->RequestAutosave();
	}
	else
	{
		SaveManager->RequestNamedSave(Name);
	}
}

void AMyGameState::SaveChapter(const FText& Name, UThumbnailData* ChapterSaveImage)
{
	USaveManagerComponent* SaveManager = MyGameStatePrivate::GetSaveManager(GetWorld());
	if (!SaveManager)
	{
		return;
	}
	// The image and the chapter name are stored before the attempt because the retry in Tick
	// passes no arguments and relies on them. A second chapter save asked for while one waits
	// replaces both.
	SaveImage = ChapterSaveImage;
	SaveManager->ChapterName = Name;
	if (!SaveManager->SaveGameOfType(ESaveType::CHAPTER))
	{
		bRetryChapterSave = true;
	}
}

void AMyGameState::MakeNewGamePlusSave()
{
	UWorld* World = GetWorld();
	AMyGameMode* GameMode = World ? World->GetAuthGameMode<AMyGameMode>() : nullptr;
	// A game that is already in this mode makes no further initial save, and its objectives and
	// skills stay as they are.
	if (!GameMode || GameMode->GameType == ENewGameType::NewGamePlus)
	{
		return;
	}
	if (ObjectivesManager)
	{
		// Both resets act on the live managers and come before the save is asked for. The running
		// game therefore loses its objectives and skill levels as well.
		ObjectivesManager->Objectives.Empty();
	}
	if (PlayerProgressionManager)
	{
		PlayerProgressionManager->ResetSkillLevelsForNewGamePlus();
	}
	if (GameMode->SaveManager)
	{
		GameMode->SaveManager->MakeNewGamePlusInitialSave();
	}
}

void AMyGameState::BlockSaving(bool bBlock)
{
	if (USaveManagerComponent* SaveManager = MyGameStatePrivate::GetSaveManager(GetWorld()))
	{
		SaveManager->BlockSaving(bBlock);
	}
}

void AMyGameState::TravelToSavedLevel()
{
	if (SavedLevelName.IsNone())
	{
		ShowCorruptedSaveMessage();
		return;
	}
	UWorld* World = GetWorld();
	if (AMyGameMode* GameMode = World ? World->GetAuthGameMode<AMyGameMode>() : nullptr)
	{
		// GoToLevel refuses while a save is running. The result is not read, so in that case the
		// player stays on this map.
		GameMode->GoToLevel(SavedLevelName);
	}
}

// ---- Sound, dead bodies, gamma, fog ----

void AMyGameState::SetSoundClasses(USoundClass* SFX, USoundClass* Music, USoundClass* Voices, USoundClass* PlayerVoices, USoundClass* PlayerFootsteps)
{
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	if (!Settings)
	{
		return;
	}
	// These three are required, and if one is missing none of the five is changed. The two player
	// classes may be null.
	if (!SFX || !Music || !Voices)
	{
		UE_LOG(LogMyGameState, Warning, TEXT("SetSoundClasses: the SFX, music and voices classes must be given"));
		return;
	}
	Settings->SoundClassSFX = SFX;
	Settings->SoundClassMusic = Music;
	Settings->SoundClassVoices = Voices;
	Settings->SoundClassPlayerVoices = PlayerVoices;
	Settings->SoundClassPlayerFootsteps = PlayerFootsteps;
	// Must follow the assignments and come before the footsteps volume is written below, so that a
	// reduced volume is not cached as the base.
	Settings->CacheSoundClassBaseVolumes();

	if (PlayerFootsteps)
	{
		const UObject* Context = Settings->WorldContextObject.Get();
		const UWorld* World = Context ? Context->GetWorld() : nullptr;
		const AMyGameState* GameState = World ? World->GetGameState<AMyGameState>() : nullptr;
		// The reduced volume is used only when the setting is on and a game state can be reached
		// through the settings' world context. Otherwise the class returns to full volume.
		PlayerFootsteps->Properties.Volume = (Settings->bReducedPlayerFootstepsVolume && GameState) ? GameState->VolumeForReducedPlayerFootstepsVolume : 1.0f;
	}
}

void AMyGameState::SetCustomCleanBodiesConfig(const FCleanBodiesConfig& CustomConfig)
{
	// The manager is shared by the whole process and holds one configuration at a time. The map's
	// own one stays in CleanBodiesConfig, from which ClearCustomCleanBodiesConfig restores it.
	FCleanBodiesManager::Get().SetCleanBodiesConfig(CustomConfig);
}

void AMyGameState::ClearCustomCleanBodiesConfig()
{
	FCleanBodiesManager::Get().SetCleanBodiesConfig(CleanBodiesConfig);
}

void AMyGameState::SetMaxCarcasses(int32 MaxCarcasses)
{
	FCleanBodiesManager::Get().MaxCarcasses = MaxCarcasses;
}

void AMyGameState::ApplyGammaMaterial()
{
	if (!GammaPostProcess)
	{
		return;
	}
	// Reuse the instance made before while its material is still the gamma material; otherwise
	// take the old one out first, so the post process never carries gamma twice.
	if (GammaMaterialInstance && GammaMaterialInstance->GetParent() == GammaMaterial)
	{
		GammaPostProcess->AddOrUpdateBlendable(GammaMaterialInstance, 1.f);
		return;
	}
	if (GammaMaterialInstance)
	{
		GammaPostProcess->Settings.RemoveBlendable(GammaMaterialInstance);
		GammaMaterialInstance = nullptr;
	}
	// With no gamma material set, the old instance is already out and no new one is made, so the
	// post process is left without gamma.
	GammaMaterialInstance = GammaMaterial ? UMaterialInstanceDynamic::Create(GammaMaterial, this) : nullptr;
	if (GammaMaterialInstance)
	{
		GammaPostProcess->AddOrUpdateBlendable(GammaMaterialInstance, 1.f);
	}
}

void AMyGameState::RefreshFogOfWar()
{
	const APawn* Pawn = UGameplayStatics::GetPlayerPawn(this, 0);
	// The pawn can be missing, for example before possession or after death. That draw is skipped,
	// and the next timer tick tries again.
	if (FogOfWar && Pawn)
	{
		const FVector Location = Pawn->GetActorLocation();
		FogOfWar->Draw(FVector2D(Location.X, Location.Y));
	}
}

void AMyGameState::BroadcastAllLevelsLoaded()
{
	AllLevelsLoaded.Broadcast();
}

// ---- Console names and the unlock-everything routine of the developer commands ----

void AMyGameState::AddMoney_Implementation(int32 Amount)
{
	// The sum is made in 64 bits and limited to the int32 range, so it cannot wrap. 2147483600
	// plus 100 gives 2147483647, not a negative amount. A negative Amount takes money away and may
	// bring the total below zero.
	Money = int32(FMath::Clamp(int64(Money) + int64(Amount), int64(MIN_int32), int64(MAX_int32)));
}

AActor* AMyGameState::GetActorFormAlias_Implementation(const FString& Alias)
{
	for (const TPair<FString, TSubclassOf<AActor>>& Entry : ActorAliases)
	{
		if (Entry.Key.Equals(Alias, ESearchCase::IgnoreCase) && Entry.Value.Get())
		{
			// This is the class default object, not an actor in the world. Callers may read it or
			// take its class, but changing it would alter the defaults of later spawns.
			return Entry.Value.Get()->GetDefaultObject<AActor>();
		}
	}
	return nullptr;
}

void AMyGameState::UnlockAllLocationsCHEAT_Implementation(bool bUnlock)
{
	EnableAllLocations(bUnlock);
}

namespace MyGameStatePrivate
{
// The story characters the unlock-everything routine gives approval points, in that order.
const TCHAR* const UnlockAllApprovalCharacters[] = {TEXT("Marisol"), TEXT("Thaddeus"), TEXT("Caspian"), TEXT("Delphine")};
}

void AMyGameState::UnlockEverything(const UObject* WorldContextObject)
{
	using namespace MyGameStatePrivate;
	AMyGameState* State = UGlobalFunctionLibrary::GetMyGameState(WorldContextObject);
	if (!State)
	{
		return;
	}
	State->bUnlockAll = true;
	State->bHackingDevicePossessed = true;
	UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: hacking device possessed"));
	// A game state without its backpack or its tables skips what needs them.
	if (UBackpack* Backpack = UBackpack::GetFromWorldContext(State))
	{
		// The backpack is enlarged and emptied before AddAllItems runs further down. Emptying it
		// later would throw those items away.
		Backpack->SetExtraSlotsNum(100);
		Backpack->EmptyBackpack();
		UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: backpack of %d slots emptied"), Backpack->MaxSlotsNum);
	}
	if (State->DataTableStore && State->DataTableStore->Tutorials)
	{
		const TArray<FName> Tutorials = State->DataTableStore->Tutorials->GetRowNames();
		State->UnlockedTutorials.Append(Tutorials);
		UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: %d tutorials unlocked (%d listed)"), Tutorials.Num(), State->UnlockedTutorials.Num());
	}
	if (UPlayerProgressionManager* Progression = State->PlayerProgressionManager)
	{
		Progression->AddExpPoints(1000000000, EExpType::Default, false);
		// Set after the experience is added, so the free points end at zero whatever the new
		// levels brought.
		Progression->SetSkillPoints(0);
		UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: experience level %d, %d free skill points"), Progression->ExpLevel, Progression->FreeSkillPoints);
	}
	State->AddAllItems();
	UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: every item added"));
	State->bHackingDevicePossessed = true;
	UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: hacking device possessed"));
	for (const TCHAR* Character : UnlockAllApprovalCharacters)
	{
		if (UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(State))
		{
			Progression->AddApprovalRatingPoints(Character, 100);
			UE_LOG(LogMyGameState, Display, TEXT("UnlockAll: 100 approval points asked for %s"), Character);
		}
	}
}

int32 AMyGameState::GetLootRandomAmount_Implementation(FName DataKey, ELootSize LootSize, bool bStandatdLoot)
{
	const UDataTable* Items = DataTableStore ? DataTableStore->ItemsData.Get() : nullptr;
	const FItemData* Row = Items ? Items->FindRow<FItemData>(DataKey, TEXT("AMyGameState::GetLootRandomAmount"), false) : nullptr;
	// The roll applies only to standard loot: a StandardLootChance of 0.25 lets about a quarter of
	// the calls through, and 0 lets none through. A missing table or row also gives 0.
	if (!Row || (bStandatdLoot && FMath::FRand() >= Row->StandardLootChance))
	{
		return 0;
	}
	// The small range is the default, so any size other than medium or large uses it.
	int32 Min = Row->SmallLootMin;
	int32 Max = Row->SmallLootMax;
	if (LootSize == ELootSize::VE_Medium)
	{
		Min = Row->MediumLootMin;
		Max = Row->MediumLootMax;
	}
	else if (LootSize == ELootSize::VE_Large)
	{
		Min = Row->LargeLootMin;
		Max = Row->LargeLootMax;
	}
	// A range that is empty or reversed gives its minimum, but never less than 0: a minimum of 3
	// with a maximum of 0 returns 3.
	if (Max <= Min)
	{
		return FMath::Max(Min, 0);
	}
	const float R = FMath::FRand();
	// Adding 1 to the width gives the maximum the same share as the other values. For 2 to 5, R =
	// 0.5 gives 2 + int(0.5 * 4) = 4. An R of exactly 1 would give 6, which the outer Min brings
	// back to 5.
	return FMath::Min(Min + int32(R * float(Max - Min + 1)), Max);
}
