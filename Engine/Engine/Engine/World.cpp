/*
 * Runs a world from creation through initialisation, play and frames to tear-down. CreateWorld
 * comes first, then InitWorld; SetGameMode goes before InitializeActorsForPlay, so that the game
 * mode can be initialised ahead of the map's actors, and BeginPlay follows. Tick drives streaming,
 * clocks, tick groups, physics, timers and latent actions in a fixed order. DestroyActor leaves
 * the level arrays alone; FlushPendingDestroy compacts them at the end of the frame. Tear-down
 * works through flags that refuse new spawns and keep the cleanup from running twice.
 */
#include "Engine/World.h"

#include "AI/Navigation/NavigationSystemBase.h"
#include "Engine/Interface_PostProcessVolume.h"
#include "Engine/WorldAsyncTraceState.h"
#include "PhysScene.h"
#include "Async/GameThreadTaskQueue.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/GameInstance.h"
#include "Engine/LatentActionManager.h"
#include "Engine/Level.h"
#include "Engine/LevelStreaming.h"
#include "Engine/LocalPlayer.h"
#include "Engine/TickTaskManager.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/UniqueNetIdRepl.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Subsystems/WorldSubsystem.h"
#include "Tickable.h"
#include "TimerManager.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UObjectHash.h"

DEFINE_LOG_CATEGORY(LogWorld);
DEFINE_LOG_CATEGORY(LogSpawn);

// These events are shared by all worlds, so a handler has to look at the world it is given to tell
// whose event it is.
FWorldDelegates::FOnLevelChanged FWorldDelegates::LevelAddedToWorld;
// May arrive with a null level, which CleanupWorld uses for the whole world.
FWorldDelegates::FOnLevelChanged FWorldDelegates::LevelRemovedFromWorld;
FWorldDelegates::FWorldEvent FWorldDelegates::OnPostWorldCreation;
FWorldDelegates::FWorldEvent FWorldDelegates::OnPreWorldInitialization;
FWorldDelegates::FWorldEvent FWorldDelegates::OnPostWorldInitialization;
FWorldDelegates::FWorldCleanupEvent FWorldDelegates::OnWorldCleanup;
FWorldDelegates::FWorldCleanupEvent FWorldDelegates::OnPostWorldCleanup;
FWorldDelegates::FWorldEvent FWorldDelegates::OnPreWorldFinishDestroy;
FWorldDelegates::FOnWorldTickEvent FWorldDelegates::OnWorldTickStart;
FWorldDelegates::FOnWorldTickEvent FWorldDelegates::OnWorldPreActorTick;
FWorldDelegates::FOnWorldTickEvent FWorldDelegates::OnWorldPostActorTick;
FWorldDelegates::FOnWorldPhysicsStep FWorldDelegates::OnWorldPhysicsStep;

namespace WorldPrivate
{
// "/Game/Maps/MAP_Start" -> "MAP_Start".
FString ShortPackageName(const FString& PackageName)
{
	int32 SlashIndex = INDEX_NONE;
	// A name without a slash comes back whole; one that ends in a slash gives an empty string.
	return PackageName.FindLastChar(TEXT('/'), SlashIndex) ? PackageName.Mid(SlashIndex + 1) : PackageName;
}

// "?Key=Value?Flag" as game mode and login code expect it.
FString OptionsString(const FURL& URL)
{
	// The entries Name=Bob and Listen give "?Name=Bob?Listen"; a URL without options gives an
	// empty string.
	FString Options;
	for (const FString& Option : URL.Op)
	{
		Options += TEXT("?");
		Options += Option;
	}
	return Options;
}

// Flags a spawn may pass on to the new actor.
// Map loading spawns its actors with RF_WasLoaded so they get PostLoad instead of PostActorCreated.
constexpr EObjectFlags SpawnableObjectFlags = RF_Public | RF_Transactional | RF_Transient | RF_TextExportTransient | RF_DuplicateTransient | RF_NonPIEDuplicateTransient | RF_WasLoaded;
}

// ---- FActorSpawnParameters ----

FActorSpawnParameters::FActorSpawnParameters()
	: SpawnCollisionHandlingOverride(ESpawnActorCollisionHandlingMethod::Undefined)
	, TransformScaleMethod(ESpawnActorScaleMethod::MultiplyWithRoot)
	, bNoFail(false)
	, bDeferConstruction(false)
	, bAllowDuringConstructionScript(false)
	, bRemoteOwned(false)
{
}

// ---- Creation and tear-down ----

UWorld::UWorld()
{
	// The class default object gets neither manager.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		// Both exist from the start: the map loader's actors may set timers before InitWorld.
		TimerManager = new FTimerManager();
		LatentActionManager = new FLatentActionManager();
	}
}

UWorld::~UWorld()
{
	ReleasePhysicsScene();
	// The world owns both managers through raw pointers, so they are freed here and not by garbage
	// collection.
	delete TimerManager;
	TimerManager = nullptr;
	delete LatentActionManager;
	LatentActionManager = nullptr;
}

// Returns a world that has its persistent level and settings actor but still needs InitWorld. Null
// means that there was no package, or that a live object already holds the name.
// bInformEngineOfWorld only changes the log text.
UWorld* UWorld::CreateWorld(const EWorldType::Type InWorldType, bool bInformEngineOfWorld, FName WorldName, UPackage* InWorldPackage, bool bAddToRoot)
{
	UPackage* WorldPackage = InWorldPackage;
	if (!WorldPackage)
	{
		// The name Arena without a package gives /Temp/Arena. With no name either, the package is
		// /Temp/Untitled and the world takes its short name, Untitled.
		const FString PackageName = FString(TEXT("/Temp/")) + (WorldName.IsNone() ? FString(TEXT("Untitled")) : WorldName.ToString());
		WorldPackage = CreatePackage(*PackageName);
	}
	if (!WorldPackage)
	{
		UE_LOG(LogWorld, Error, TEXT("CreateWorld: no package for the world"));
		return nullptr;
	}
	const FName FinalName = WorldName.IsNone() ? FName(*WorldPrivate::ShortPackageName(WorldPackage->GetName())) : WorldName;

	// A world of that name still waiting for collection (the previous map) moves aside.
	if (UObject* Existing = StaticFindObjectFast(nullptr, WorldPackage, FinalName))
	{
		// An object of that name which is not a world makes the cast null and ends in the error
		// branch.
		UWorld* OldWorld = Cast<UWorld>(Existing);
		if (OldWorld && (OldWorld->bIsTearingDown || OldWorld->IsGarbage()))
		{
			// The old world takes a unique name in the transient package, which frees FinalName
			// for the new one.
			OldWorld->Rename(*MakeUniqueObjectName(GetTransientPackageAsObject(), UWorld::StaticClass(), FName(TEXT("DeadWorld"))).ToString(), GetTransientPackageAsObject());
		}
		else
		{
			UE_LOG(LogWorld, Error, TEXT("CreateWorld: %s already holds a live world named %s"), *WorldPackage->GetName(), *FinalName.ToString());
			return nullptr;
		}
	}

	UWorld* NewWorld = NewObject<UWorld>(WorldPackage, UWorld::StaticClass(), FinalName);
	if (!NewWorld)
	{
		return nullptr;
	}
	NewWorld->WorldType = InWorldType;
	// A rooted world survives garbage collection without any other reference until DestroyWorld
	// takes it off the root.
	if (bAddToRoot)
	{
		NewWorld->AddToRoot();
	}

	ULevel* Level = NewObject<ULevel>(NewWorld, ULevel::StaticClass(), FName(TEXT("PersistentLevel")));
	Level->OwningWorld = NewWorld;
	Level->bIsVisible = true;
	NewWorld->PersistentLevel = Level;
	// Has to be set before the spawn below: a spawn with neither an override level nor an owner
	// goes into CurrentLevel.
	NewWorld->CurrentLevel = Level;
	NewWorld->Levels.Add(Level);

	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Name = AWorldSettings::StaticClass()->GetFName();
	// The settings actor takes the ordinary spawn path, so it asks not to be refused because of
	// collision.
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	SpawnInfo.bNoFail = true;
	AWorldSettings* WorldSettings = NewWorld->SpawnActor<AWorldSettings>(AWorldSettings::StaticClass(), SpawnInfo);
	Level->SetWorldSettings(WorldSettings);

	FWorldDelegates::OnPostWorldCreation.Broadcast(NewWorld);
	UE_LOG(LogWorld, Verbose, TEXT("Created world %s (%s)"), *NewWorld->GetPathName(), bInformEngineOfWorld ? TEXT("engine informed") : TEXT("private"));
	return NewWorld;
}

// A second call returns at once and keeps the first InitValues. The physics scene is set up before
// the subsystems initialise, and PostInitialize reaches them only after the whole collection is
// initialised and the post-initialisation event has been raised.
void UWorld::InitWorld(const InitializationValues IVS)
{
	if (bIsWorldInitialized)
	{
		return;
	}
	InitValues = IVS;
	FWorldDelegates::OnPreWorldInitialization.Broadcast(this);

	if (PersistentLevel)
	{
		PersistentLevel->OwningWorld = this;
		PersistentLevel->bIsVisible = true;
		if (!Levels.Contains(PersistentLevel))
		{
			// Index 0 puts the persistent level ahead of levels added earlier, so loops over
			// Levels visit it first.
			Levels.Insert(PersistentLevel, 0);
		}
		if (!CurrentLevel)
		{
			CurrentLevel = PersistentLevel;
		}
	}

	if (IVS.bCreatePhysicsScene)
	{
		InitPhysicsScene();
	}
	SubsystemCollection.Initialize(this);
	// Set before the broadcast, so a listener that calls InitWorld again returns at once.
	bIsWorldInitialized = true;
	FWorldDelegates::OnPostWorldInitialization.Broadcast(this);
	for (USubsystem* Subsystem : SubsystemCollection.GetAllSubsystems())
	{
		if (UWorldSubsystem* WorldSubsystem = Cast<UWorldSubsystem>(Subsystem))
		{
			WorldSubsystem->PostInitialize();
		}
	}
}

void UWorld::BeginTearingDown()
{
	if (!bIsTearingDown)
	{
		// From here SpawnActor refuses every request, even with bNoFail, DestroyActor no longer
		// protects the settings actor, and CreateWorld may move this world aside to reuse its
		// name.
		bIsTearingDown = true;
		UE_LOG(LogWorld, Verbose, TEXT("Tearing down world %s"), *GetName());
	}
}

void UWorld::RouteEndPlayToActors(EEndPlayReason::Type EndPlayReason)
{
	// EndPlay may destroy or (refused while tearing down) spawn actors: index loops over each level.
	for (int32 LevelIndex = 0; LevelIndex < Levels.Num(); ++LevelIndex)
	{
		ULevel* Level = Levels[LevelIndex];
		if (!Level)
		{
			continue;
		}
		for (int32 ActorIndex = 0; ActorIndex < Level->Actors.Num(); ++ActorIndex)
		{
			AActor* Actor = Level->Actors[ActorIndex];
			// DestroyActor does not shift the array, so indices stay good when EndPlay destroys a
			// neighbour; the destroyed actor is garbage by then and is skipped here.
			if (IsValid(Actor))
			{
				Actor->RouteEndPlay(EndPlayReason);
			}
		}
	}
}

// Ends play, tells the listeners and then takes the world apart, once per world. Actors get
// EndPlay while their components have not yet been unregistered here, and the subsystems are shut
// down only after components and primitives have left.
void UWorld::CleanupWorld(bool bSessionEnded, bool bCleanupResources, UWorld* /*NewWorld*/)
{
	if (bCleanedUp)
	{
		return;
	}
	// Set before any callback runs, so an EndPlay or a listener that calls CleanupWorld again
	// returns at once.
	bCleanedUp = true;
	BeginTearingDown();
	RouteEndPlayToActors(EEndPlayReason::LevelTransition);
	// A null level: every level of this world is going away.
	FWorldDelegates::LevelRemovedFromWorld.Broadcast(nullptr, this);
	FWorldDelegates::OnWorldCleanup.Broadcast(this, bSessionEnded, bCleanupResources);
	ClearWorldComponents();
	// Primitives still registered (outside any level) must not reach back into a dead world.
	while (RenderedPrimitives.Num() > 0)
	{
		// The loop relies on this call taking the entry out of RenderedPrimitives; otherwise it
		// would not end.
		RemoveRenderedPrimitive(RenderedPrimitives.Last());
	}

	SubsystemCollection.Deinitialize();
	for (ULevel* Level : Levels)
	{
		if (Level)
		{
			Level->GetTickTaskLevel().UnregisterAll();
		}
	}
	// A loaded level that is not shown is absent from Levels and is reached only through its
	// streaming object.
	for (ULevelStreaming* StreamingLevel : StreamingLevels)
	{
		if (StreamingLevel && StreamingLevel->GetLoadedLevel())
		{
			StreamingLevel->GetLoadedLevel()->GetTickTaskLevel().UnregisterAll();
		}
	}
	FWorldDelegates::OnPostWorldCleanup.Broadcast(this, bSessionEnded, bCleanupResources);
}

// Every actor's components leave the world (OnUnregister) once play has ended.
void UWorld::ClearWorldComponents()
{
	for (ULevel* Level : Levels)
	{
		if (!Level)
		{
			continue;
		}
		// A copy, so that unregister callbacks which change Level->Actors cannot upset the range
		// loop.
		const TArray<AActor*> LevelActors = Level->Actors;
		for (AActor* Actor : LevelActors)
		{
			// Tests for null only: actors already marked as garbage have their components
			// unregistered too.
			if (Actor)
			{
				Actor->UnregisterAllComponents();
			}
		}
	}
}

// Routes EndPlay itself first, so that actors hear the caller's reason; CleanupWorld on its own
// passes LevelTransition. For a world that was cleaned up before, both steps drop out and only the
// unrooting, marking and emptying of lists remain.
void UWorld::DestroyWorld(bool bInformEngineOfWorld, UWorld* NewWorld, EEndPlayReason::Type EndPlayReason)
{
	if (!bCleanedUp)
	{
		BeginTearingDown();
		RouteEndPlayToActors(EndPlayReason);
	}
	CleanupWorld(true, true, NewWorld);

	// The root reference has to go before the world is marked, since a rooted object is not
	// collected.
	RemoveFromRoot();
	// Everything in the world goes with it, whatever still points at it.
	TArray<UObject*> Inner;
	// The last argument includes nested objects, so the components inside actors inside levels are
	// marked too, not just the levels.
	GetObjectsWithOuter(this, Inner, true);
	for (UObject* Object : Inner)
	{
		Object->MarkAsGarbage();
	}
	MarkAsGarbage();
	ControllerList.Empty();
	PlayerControllerList.Empty();
	PendingDestroyActors.Empty();
	UE_LOG(LogWorld, Verbose, TEXT("Destroyed world %s (%s)"), *GetName(), bInformEngineOfWorld ? TEXT("engine informed") : TEXT("private"));
}

void UWorld::FinishDestroy()
{
	// Raised before the physics scene is released and before the base class finishes, so listeners
	// meet the world ahead of those steps.
	FWorldDelegates::OnPreWorldFinishDestroy.Broadcast(this);
	ReleasePhysicsScene();
	Super::FinishDestroy();
}

// ---- Levels ----

void UWorld::SetCurrentLevel(ULevel* InLevel)
{
	// Null means back to the persistent level. CurrentLevel is where spawns go that name neither a
	// level nor a valid owner with one.
	CurrentLevel = InLevel ? InLevel : PersistentLevel;
}

bool UWorld::AddLevel(ULevel* InLevel)
{
	// Null and a level already in the list are turned down without an event, so LevelAddedToWorld
	// stands for a real addition.
	if (!InLevel || Levels.Contains(InLevel))
	{
		return false;
	}
	InLevel->OwningWorld = this;
	InLevel->bIsVisible = true;
	Levels.Add(InLevel);
	FWorldDelegates::LevelAddedToWorld.Broadcast(InLevel, this);
	return true;
}

bool UWorld::RemoveLevel(ULevel* InLevel)
{
	// The persistent level cannot be removed: the world settings are read from it and CurrentLevel
	// falls back to it.
	if (!InLevel || InLevel == PersistentLevel || !Levels.Contains(InLevel))
	{
		return false;
	}
	Levels.Remove(InLevel);
	InLevel->bIsVisible = false;
	// Without this, later spawns would land in a level that is no longer in Levels.
	if (CurrentLevel == InLevel)
	{
		CurrentLevel = PersistentLevel;
	}
	FWorldDelegates::LevelRemovedFromWorld.Broadcast(InLevel, this);
	return true;
}

void UWorld::AddStreamingLevel(ULevelStreaming* StreamingLevelToAdd)
{
	if (StreamingLevelToAdd && !StreamingLevels.Contains(StreamingLevelToAdd))
	{
		StreamingLevels.Add(StreamingLevelToAdd);
	}
}

bool UWorld::RemoveStreamingLevel(ULevelStreaming* StreamingLevelToRemove)
{
	// Drops the list entry only: the level is neither unloaded nor taken out of Levels here. False
	// if it was not listed.
	return StreamingLevels.Remove(StreamingLevelToRemove) > 0;
}

void UWorld::UpdateLevelStreaming()
{
	// Streaming may add or remove streamed levels through their callbacks: index loop.
	for (int32 Index = 0; Index < StreamingLevels.Num(); ++Index)
	{
		ULevelStreaming* StreamingLevel = StreamingLevels[Index];
		if (IsValid(StreamingLevel) && StreamingLevel->IsStreamingStatePending())
		{
			StreamingLevel->UpdateStreamingState();
		}
	}
}

bool UWorld::IsAnyStreamingStatePending() const
{
	for (const ULevelStreaming* StreamingLevel : StreamingLevels)
	{
		if (IsValid(StreamingLevel) && StreamingLevel->IsStreamingStatePending())
		{
			return true;
		}
	}
	return false;
}

void UWorld::BlockTillLevelStreamingCompleted()
{
	// A level's callbacks may request more streaming; the cap keeps a request loop from hanging.
	constexpr int32 MaxPasses = 64;
	// Stops as soon as nothing is pending. After 64 passes it returns even if requests are still
	// open, so a caller that needs certainty can ask IsAnyStreamingStatePending.
	for (int32 Pass = 0; Pass < MaxPasses && IsAnyStreamingStatePending(); ++Pass)
	{
		UpdateLevelStreaming();
	}
}

AWorldSettings* UWorld::GetWorldSettings(bool /*bCheckStreamingPersistent*/, bool bChecked) const
{
	if (!PersistentLevel)
	{
		if (bChecked)
		{
			// bChecked adds a report, not a stop: the ensure logs the problem and the function
			// still returns null.
			ensureMsgf(false, TEXT("World %s has no persistent level"), *GetName());
		}
		return nullptr;
	}
	return PersistentLevel->GetWorldSettings(bChecked);
}

float UWorld::GetGravityZ() const
{
	const AWorldSettings* WorldSettings = GetWorldSettings(false, false);
	// A world without settings has no gravity.
	return WorldSettings ? WorldSettings->GetGravityZ() : 0.f;
}

// ---- Kind of world ----

bool UWorld::IsGameWorld() const
{
	// The three kinds overlap: PIE is both a game and an editor world, GamePreview both a game and
	// a preview world, and EditorPreview both an editor and a preview world. One test being true
	// therefore does not rule out another.
	return WorldType == EWorldType::Game || WorldType == EWorldType::PIE || WorldType == EWorldType::GamePreview || WorldType == EWorldType::GameRPC;
}

bool UWorld::IsEditorWorld() const
{
	return WorldType == EWorldType::Editor || WorldType == EWorldType::EditorPreview || WorldType == EWorldType::PIE;
}

bool UWorld::IsPreviewWorld() const
{
	return WorldType == EWorldType::EditorPreview || WorldType == EWorldType::GamePreview;
}

// ---- Game framework ----

bool UWorld::SetGameMode(const FURL& InURL)
{
	// A world takes one game mode: a second call returns false and leaves the first in place.
	// After a failed attempt the pointer is still null, so the call can be repeated.
	if (AuthorityGameMode)
	{
		return false;
	}
	if (!OwningGameInstance)
	{
		UE_LOG(LogWorld, Error, TEXT("SetGameMode: world %s has no game instance"), *GetName());
		return false;
	}
	AuthorityGameMode = OwningGameInstance->CreateGameModeForURL(InURL, this);
	if (!AuthorityGameMode)
	{
		UE_LOG(LogWorld, Error, TEXT("Failed to spawn the game mode of %s"), *InURL.ToString());
		return false;
	}
	return true;
}

void UWorld::AddController(AController* Controller)
{
	if (!Controller)
	{
		return;
	}
	// AddUnique ignores a repeated registration. A player controller sits in both lists, which is
	// why RemoveController has to clear both.
	ControllerList.AddUnique(Controller);
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.AddUnique(PlayerController);
	}
}

void UWorld::RemoveController(AController* Controller)
{
	if (!Controller)
	{
		return;
	}
	ControllerList.Remove(Controller);
	if (APlayerController* PlayerController = Cast<APlayerController>(Controller))
	{
		PlayerControllerList.Remove(PlayerController);
	}
}

APlayerController* UWorld::GetFirstPlayerController() const
{
	// The entries are weak pointers; one whose controller is gone gives null and is passed over
	// instead of ending the search.
	for (const TWeakObjectPtr<APlayerController>& PlayerController : PlayerControllerList)
	{
		if (APlayerController* Found = PlayerController.Get())
		{
			return Found;
		}
	}
	return nullptr;
}

ULocalPlayer* UWorld::GetFirstLocalPlayerFromController() const
{
	for (const TWeakObjectPtr<APlayerController>& PlayerController : PlayerControllerList)
	{
		APlayerController* Found = PlayerController.Get();
		// A controller without a player, or with one that is not local, is passed over, so the
		// result may belong to a later controller than the one GetFirstPlayerController returns.
		if (ULocalPlayer* LocalPlayer = Found ? Cast<ULocalPlayer>(Found->Player.Get()) : nullptr)
		{
			return LocalPlayer;
		}
	}
	return nullptr;
}

// ---- Play ----

void UWorld::InitializeActorsForPlay(const FURL& InURL, bool bResetTime)
{
	if (bResetTime)
	{
		// Only the running totals restart; the per-frame deltas keep their values until the next
		// Tick.
		TimeSeconds = 0.0;
		UnpausedTimeSeconds = 0.0;
		RealTimeSeconds = 0.0;
		AudioTimeSeconds = 0.0;
	}
	URL = InURL;

	// Components of actors placed before now (the map's) are registered first.
	for (ULevel* Level : Levels)
	{
		// Num is read again on each turn, so actors added while components register are reached as
		// well. A null level ends the loop at once.
		for (int32 Index = 0; Level && Index < Level->Actors.Num(); ++Index)
		{
			AActor* Actor = Level->Actors[Index];
			if (IsValid(Actor) && !Actor->IsActorInitialized())
			{
				Actor->RegisterAllComponents();
			}
		}
	}

	// A repeated call still resets the clock if asked, stores the URL and registers components;
	// everything below happens once per world.
	if (bActorsInitialized)
	{
		return;
	}
	// From here actors spawned while others initialise (the game state, managers) are initialised at once.
	bActorsInitialized = true;

	const FString Options = WorldPrivate::OptionsString(InURL);
	AGameModeBase* GameMode = AuthorityGameMode;
	if (IsValid(GameMode) && !GameMode->IsActorInitialized())
	{
		FString Error;
		// InitGame comes before the component hooks, so they find the options already handed over.
		// An error is logged and does not stop the start.
		GameMode->InitGame(WorldPrivate::ShortPackageName(InURL.Map), Options, Error);
		if (!Error.IsEmpty())
		{
			UE_LOG(LogWorld, Warning, TEXT("InitGame of %s: %s"), *GameMode->GetName(), *Error);
		}
		// The game mode is initialised before the rest of the map.
		GameMode->PreInitializeComponents();
		// PreInitializeComponents is overridable code that may destroy the game mode or finish its
		// initialisation, so both are tested again.
		if (IsValid(GameMode) && !GameMode->IsActorInitialized())
		{
			GameMode->InitializeComponents();
			GameMode->PostInitializeComponents();
		}
	}
	// An index loop, so that a level added while actors initialise is visited too.
	for (int32 LevelIndex = 0; LevelIndex < Levels.Num(); ++LevelIndex)
	{
		if (ULevel* Level = Levels[LevelIndex])
		{
			Level->RouteActorInitialize();
		}
	}
	// Comes last, after the actors of every level have been routed through initialisation.
	UpdateInitialOverlaps();
}

// Logs a player in through the game mode: PreLogin may refuse, Login supplies the controller,
// SetPlayer ties it to the player and PostLogin finishes. Returns null if there is no game mode,
// on refusal or if Login gives no controller.
APlayerController* UWorld::SpawnPlayActor(UPlayer* NewPlayer, ENetRole RemoteRole, const FURL& InURL, FString& Error, uint8 /*InNetPlayerIndex*/)
{
	// Has to start empty, because any text in Error after PreLogin counts as a refusal.
	Error.Empty();
	AGameModeBase* GameMode = GetAuthGameMode();
	if (!GameMode)
	{
		Error = TEXT("No game mode to log in with");
		UE_LOG(LogSpawn, Warning, TEXT("Login failed: %s"), *Error);
		return nullptr;
	}
	const FString Options = WorldPrivate::OptionsString(InURL);
	// Default-constructed: no online identity is passed to the login here.
	const FUniqueNetIdRepl UniqueId;
	GameMode->PreLogin(Options, FString(), UniqueId, Error);
	if (!Error.IsEmpty())
	{
		UE_LOG(LogSpawn, Warning, TEXT("Login refused: %s"), *Error);
		return nullptr;
	}
	APlayerController* NewPlayerController = GameMode->Login(NewPlayer, RemoteRole, InURL.Portal, Options, UniqueId, Error);
	if (!NewPlayerController)
	{
		UE_LOG(LogSpawn, Warning, TEXT("Login failed: %s"), *Error);
		return nullptr;
	}
	// Done before PostLogin, so that its code finds the player already set on the controller.
	NewPlayerController->SetPlayer(NewPlayer);
	GameMode->PostLogin(NewPlayerController);
	return NewPlayerController;
}

// Subsystems hear of the start first, then the game mode starts play, and the world's own event
// comes last. Without a game mode the other two steps still happen.
void UWorld::BeginPlay()
{
	for (USubsystem* Subsystem : SubsystemCollection.GetAllSubsystems())
	{
		if (UWorldSubsystem* WorldSubsystem = Cast<UWorldSubsystem>(Subsystem))
		{
			WorldSubsystem->OnWorldBeginPlay(*this);
		}
	}
	if (AGameModeBase* GameMode = GetAuthGameMode())
	{
		GameMode->StartPlay();
	}
	OnWorldBeginPlay.Broadcast();
}

FString UWorld::GetMapName() const
{
	const UPackage* Package = GetOutermost();
	FString MapName = Package ? WorldPrivate::ShortPackageName(Package->GetName()) : GetName();
	if (!StreamingLevelsPrefix.IsEmpty())
	{
		// With the prefix P0_, P0_Arena gives Arena; a name that does not start with the prefix
		// stays as it is.
		MapName.RemoveFromStart(StreamingLevelsPrefix);
	}
	return MapName;
}

// ---- Frame and time ----

bool UWorld::IsPaused() const
{
	const AWorldSettings* WorldSettings = GetWorldSettings(false, false);
	// The debug flag pauses the world even when it has no settings actor.
	return (WorldSettings && WorldSettings->GetPauserPlayerState() != nullptr) || bDebugPauseExecution;
}

float UWorld::ComputeGameDelta(float RawDeltaSeconds) const
{
	const AWorldSettings* WorldSettings = GetWorldSettings(false, false);
	if (!WorldSettings)
	{
		return RawDeltaSeconds;
	}
	// With a dilation of 0.5 and a maximum of 0.4, a raw second gives 0.5 and is capped at 0.4 *
	// 0.5 = 0.2. With a minimum of 0.01, a raw 0.001 gives 0.0005 and is raised to 0.005. A limit
	// of zero or less is off, and the minimum is applied last, so it wins if the two conflict.
	const float Dilation = WorldSettings->GetEffectiveTimeDilation();
	float GameDelta = RawDeltaSeconds * Dilation;
	// The limits bound the undilated frame time, so they scale with the dilation.
	if (WorldSettings->MaxUndilatedFrameTime > 0.f)
	{
		GameDelta = FMath::Min(GameDelta, WorldSettings->MaxUndilatedFrameTime * Dilation);
	}
	if (WorldSettings->MinUndilatedFrameTime > 0.f)
	{
		GameDelta = FMath::Max(GameDelta, WorldSettings->MinUndilatedFrameTime * Dilation);
	}
	return GameDelta;
}

void UWorld::Tick(ELevelTick TickType, float DeltaSeconds)
{
	if (bInTick)
	{
		UE_LOG(LogWorld, Warning, TEXT("World %s ticked from inside its own frame; ignored"), *GetName());
		return;
	}
	// Stays set until the last line, so a callback that ticks this world again gets the warning
	// above and not nested tick groups. An early return added in between would leave it set and
	// block all later frames.
	bInTick = true;
	FWorldDelegates::OnWorldTickStart.Broadcast(this, TickType, DeltaSeconds);
	if (LatentActionManager)
	{
		LatentActionManager->BeginFrame();
	}
	// Not tied to the pause, so levels stream in a paused world too, and it comes before
	// StartFrame is given Levels.
	UpdateLevelStreaming();

	// Time: real time always, game time only while not paused; the deltas are the dilated ones.
	const bool bIsPaused = IsPaused();
	// A negative delta counts as zero, so real time cannot run backwards.
	const float RawDeltaSeconds = FMath::Max(DeltaSeconds, 0.f);
	RealTimeSeconds += RawDeltaSeconds;
	DeltaRealTimeSeconds = RawDeltaSeconds;
	if (!bIsPaused)
	{
		AudioTimeSeconds += RawDeltaSeconds;
	}
	const float GameDelta = ComputeGameDelta(RawDeltaSeconds);
	DeltaTimeSeconds = GameDelta;
	// Advances during a pause as well, unlike TimeSeconds. With no frame limits set, a raw 0.02 at
	// a dilation of 0.5 adds 0.02 to real time and 0.01 here.
	UnpausedTimeSeconds += GameDelta;
	if (!bIsPaused)
	{
		TimeSeconds += GameDelta;
	}

	const bool bDoingActorTicks = TickType != LEVELTICK_TimeOnly && TickType != LEVELTICK_ViewportsOnly;
	// A paused frame still runs the tick groups, but as a pause tick. Time-only and viewports-only
	// frames keep their own type, paused or not.
	const ELevelTick GroupTickType = bIsPaused && bDoingActorTicks ? LEVELTICK_PauseTick : TickType;
	FWorldDelegates::OnWorldPreActorTick.Broadcast(this, GroupTickType, GameDelta);

	FTickTaskManager& TickTaskManager = FTickTaskManager::Get();
	// The tick groups have to run between StartFrame and EndFrame, in this order: the first two
	// come before the physics step and the later ones can see its results.
	TickTaskManager.StartFrame(this, GameDelta, GroupTickType, Levels);
	TickTaskManager.RunTickGroup(TG_PrePhysics);
	TickTaskManager.RunTickGroup(TG_StartPhysics);
	if (bDoingActorTicks && !bIsPaused)
	{
		// The whole game delta goes into one call, already dilated and limited.
		StepPhysics(GameDelta);
		FWorldDelegates::OnWorldPhysicsStep.Broadcast(this, GameDelta);
	}
	TickTaskManager.RunTickGroup(TG_DuringPhysics);
	TickTaskManager.RunTickGroup(TG_EndPhysics);
	TickTaskManager.RunTickGroup(TG_PostPhysics);
	TickTaskManager.RunTickGroup(TG_PostUpdateWork);
	TickTaskManager.RunTickGroup(TG_LastDemotable);
	TickTaskManager.EndFrame();

	// Timers also run on viewports-only frames, where actors do not tick; a pause or a time-only
	// frame holds them.
	if (TickType != LEVELTICK_TimeOnly && !bIsPaused && TimerManager)
	{
		TimerManager->Tick(GameDelta);
	}
	// Called during a pause too, with the pause state passed along.
	FTickableGameObject::TickObjects(this, int32(TickType), bIsPaused, GameDelta);
	if (bDoingActorTicks && !bIsPaused && LatentActionManager)
	{
		LatentActionManager->ProcessLatentActions(nullptr, GameDelta);
	}
	ProcessAsyncCollisionQueries();
	FWorldDelegates::OnWorldPostActorTick.Broadcast(this, GroupTickType, GameDelta);
	// Placed after the post-tick event, so tasks its listeners queue can still run in this frame.
	FGameThreadTaskQueue::Get().Drain();
	if (bUpdatePrimitiveRenderTimes && TickType != LEVELTICK_TimeOnly)
	{
		UpdatePrimitiveRenderTimes();
	}
	// Comes last because compaction shifts the indices of Level->Actors, which loops earlier in
	// the frame may be walking.
	FlushPendingDestroy();
	bInTick = false;
}

FTimerManager& UWorld::GetTimerManager() const
{
	check(TimerManager);
	return *TimerManager;
}

FLatentActionManager& UWorld::GetLatentActionManager() const
{
	check(LatentActionManager);
	return *LatentActionManager;
}

// ---- Actors ----

AActor* UWorld::SpawnActor(UClass* InClass, FVector const* Location, FRotator const* Rotation, const FActorSpawnParameters& SpawnParameters)
{
	// A null location or rotation counts as zero.
	const FTransform Transform(Rotation ? *Rotation : FRotator::ZeroRotator, Location ? *Location : FVector::ZeroVector);
	return SpawnActor(InClass, &Transform, SpawnParameters);
}

AActor* UWorld::SpawnActor(UClass* Class, FTransform const* UserTransformPtr, const FActorSpawnParameters& SpawnParameters)
{
	// Checks the request, then settles level, template, name and collision handling before it
	// makes the actor. bNoFail is no guarantee: it lifts the template mismatch, the refusing
	// collision modes set in the parameters and the final test for a destroyed actor. An abstract
	// class, a world being torn down, a NaN transform or a required name in use still gives null.
	if (!Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because no class was specified"));
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s is abstract"), *Class->GetName());
		return nullptr;
	}
	if (!Class->IsChildOf(AActor::StaticClass()))
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because %s is not an actor class"), *Class->GetName());
		return nullptr;
	}
	// With bNoFail a template of another class is only logged here; further down the class default
	// object takes its place.
	if (SpawnParameters.Template && SpawnParameters.Template->GetClass() != Class)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because template class (%s) does not match spawn class (%s)"), *SpawnParameters.Template->GetClass()->GetName(), *Class->GetName());
		if (!SpawnParameters.bNoFail)
		{
			return nullptr;
		}
	}
	if (bIsRunningConstructionScript && !SpawnParameters.bAllowDuringConstructionScript)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because we are running a construction script (%s)"), *Class->GetName());
		return nullptr;
	}
	if (bIsTearingDown)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because we are in the process of tearing down the world (%s)"), *Class->GetName());
		return nullptr;
	}
	// A NaN would spread into every transform computed from this one, so it is stopped before an
	// actor exists.
	if (UserTransformPtr && UserTransformPtr->ContainsNaN())
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because the given transform (%s) is invalid"), *UserTransformPtr->ToString());
		return nullptr;
	}

	ULevel* LevelToSpawnIn = SpawnParameters.OverrideLevel;
	if (!LevelToSpawnIn)
	{
		// An actor spawned for an owner joins the owner's level, which may be a streamed one, and
		// not the current level.
		LevelToSpawnIn = IsValid(SpawnParameters.Owner) && SpawnParameters.Owner->GetLevel() ? SpawnParameters.Owner->GetLevel() : CurrentLevel;
	}
	if (!LevelToSpawnIn)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because world %s has no level to spawn in"), *GetName());
		return nullptr;
	}

	AActor* Template = SpawnParameters.Template && SpawnParameters.Template->GetClass() == Class ? SpawnParameters.Template : Class->GetDefaultObject<AActor>();
	if (!Template)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed because class %s has no default object"), *Class->GetName());
		return nullptr;
	}

	FName NewActorName = SpawnParameters.Name;
	if (NewActorName.IsNone())
	{
		// A default object is named like Default__Door, so the class name serves as the base; a
		// real template lends its own name.
		const FName BaseName = Template->HasAnyFlags(RF_ClassDefaultObject) ? Class->GetFName() : Template->GetFName();
		NewActorName = MakeUniqueObjectName(LevelToSpawnIn, Class, BaseName);
	}
	else if (UObject* Existing = StaticFindObjectFastInternal(nullptr, LevelToSpawnIn, NewActorName))
	{
		if (Existing->IsGarbage() || Existing->IsUnreachable())
		{
			// A destroyed actor waiting for collection gives its name up.
			Existing->Rename(*MakeUniqueObjectName(LevelToSpawnIn, Existing->GetClass(), FName(*(NewActorName.ToString() + TEXT("_Destroyed")))).ToString());
		}
		else if (SpawnParameters.NameMode == FActorSpawnParameters::ESpawnActorNameMode::Requested)
		{
			// Requested treats the name as a wish: if a live object has it, a unique name is made
			// from it.
			NewActorName = MakeUniqueObjectName(LevelToSpawnIn, Class, NewActorName);
		}
		else
		{
			// Required_ReturnNull fails without a log line, for callers that expect the clash.
			if (SpawnParameters.NameMode != FActorSpawnParameters::ESpawnActorNameMode::Required_ReturnNull)
			{
				UE_LOG(LogSpawn, Error, TEXT("An actor of name '%s' already exists in level '%s'."), *NewActorName.ToString(), *LevelToSpawnIn->GetFullName());
			}
			return nullptr;
		}
	}

	const FTransform UserTransform = UserTransformPtr ? *UserTransformPtr : FTransform::Identity;

	// The choice is kept on the actor; the root's shape at the spawn point decides.
	ESpawnActorCollisionHandlingMethod CollisionHandlingOverride = SpawnParameters.SpawnCollisionHandlingOverride;
	// Keeps the adjusting but takes away the refusal. Only the method given in the parameters is
	// changed; Undefined passes through and is settled from the template next.
	if (SpawnParameters.bNoFail)
	{
		if (CollisionHandlingOverride == ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButDontSpawnIfColliding)
		{
			CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AdjustIfPossibleButAlwaysSpawn;
		}
		else if (CollisionHandlingOverride == ESpawnActorCollisionHandlingMethod::DontSpawnIfColliding)
		{
			CollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		}
	}
	const ESpawnActorCollisionHandlingMethod CollisionHandlingMethod = CollisionHandlingOverride == ESpawnActorCollisionHandlingMethod::Undefined
		? Template->SpawnCollisionHandlingMethod
		: CollisionHandlingOverride;

	FTransform SpawnTransform = UserTransform;
	// Runs before NewObject, so a refused spawn leaves no actor behind. UserTransform keeps the
	// requested place for the log.
	if (!CheckSpawnCollision(Template, CollisionHandlingMethod, SpawnTransform))
	{
		UE_LOG(LogSpawn, Log, TEXT("SpawnActor failed because of collision at the spawn location [%s] for [%s]"), *UserTransform.GetLocation().ToString(), *Class->GetName());
		return nullptr;
	}

	// Flags outside the mask, such as RF_Standalone, are dropped without a message.
	const EObjectFlags ActorFlags = SpawnParameters.ObjectFlags & WorldPrivate::SpawnableObjectFlags;
	AActor* const Actor = NewObject<AActor>(LevelToSpawnIn, Class, NewActorName, ActorFlags, Template);
	if (!Actor)
	{
		UE_LOG(LogSpawn, Warning, TEXT("SpawnActor failed to make an actor of class %s"), *Class->GetName());
		return nullptr;
	}
	// Listed before PostSpawnInitialize, so that code run from there already finds the actor in
	// its level.
	LevelToSpawnIn->Actors.Add(Actor);
	Actor->SpawnCollisionHandlingMethod = CollisionHandlingMethod;
	Actor->PostSpawnInitialize(SpawnTransform, SpawnParameters.Owner, SpawnParameters.Instigator, SpawnParameters.IsRemoteOwned(), SpawnParameters.bNoFail, SpawnParameters.bDeferConstruction, SpawnParameters.TransformScaleMethod);
	// The actor's own start-up code may have destroyed it. With bNoFail the caller gets the
	// pointer even then and has to test it with IsValid.
	if (Actor->IsGarbage() && !SpawnParameters.bNoFail)
	{
		UE_LOG(LogSpawn, Log, TEXT("SpawnActor failed because the spawned actor %s was destroyed while spawning"), *Actor->GetPathName());
		return nullptr;
	}
	return Actor;
}

bool UWorld::DestroyActor(AActor* ThisActor, bool /*bNetForce*/, bool /*bShouldModifyLevel*/)
{
	// The result is true for an actor destroyed now or already on its way out, and false for null,
	// an invalid object or the protected settings actor. The object outlives the call as garbage,
	// and its array entry stays until FlushPendingDestroy.
	if (!ThisActor || !ThisActor->IsValidLowLevel())
	{
		return false;
	}
	if (ThisActor->GetWorld() != this)
	{
		UE_LOG(LogSpawn, Warning, TEXT("DestroyActor: %s is not in world %s"), *ThisActor->GetName(), *GetName());
	}
	// The world settings actor lives as long as its game world.
	if (IsGameWorld() && ThisActor == GetWorldSettings(false, false) && !bIsTearingDown)
	{
		return false;
	}
	if (ThisActor->IsActorBeingDestroyed() || ThisActor->IsGarbage())
	{
		return true;
	}
	// Set before Destroyed(), so a callback that destroys the same actor again ends in the early
	// return above.
	ThisActor->bActorIsBeingDestroyed = true;

	// EndPlay (reason Destroyed) and the OnDestroyed event.
	ThisActor->Destroyed();

	TArray<AActor*> AttachedActors;
	ThisActor->GetAttachedActors(AttachedActors);
	for (AActor* ChildActor : AttachedActors)
	{
		if (IsValid(ChildActor))
		{
			// Attached actors are not destroyed along with this one; they lose the link and stay
			// where they are in the world.
			ChildActor->DetachFromActor(FDetachmentTransformRules::KeepWorldTransform);
		}
	}
	if (USceneComponent* RootComponent = ThisActor->GetRootComponent())
	{
		RootComponent->DetachFromComponent(FDetachmentTransformRules::KeepWorldTransform);
	}
	if (ThisActor->GetOwner())
	{
		ThisActor->SetOwner(nullptr);
	}

	if (AController* Controller = Cast<AController>(ThisActor))
	{
		RemoveController(Controller);
	}
	// Comes before the components are marked as garbage, so their unregister code runs on objects
	// that are still valid.
	ThisActor->UnregisterAllComponents();
	// False unregisters, and true includes the components' tick functions.
	ThisActor->RegisterAllActorTickFunctions(false, true);
	ThisActor->MarkComponentsAsPendingKill();
	ThisActor->MarkAsGarbage();

	PendingDestroyActors.Add(ThisActor);
	bHasPendingDestroy = true;
	return true;
}

void UWorld::FlushPendingDestroy()
{
	if (!bHasPendingDestroy)
	{
		return;
	}
	bHasPendingDestroy = false;
	// One compaction per level, whatever the number of actors destroyed; a level that is not
	// shown (a streamed level being unloaded) is compacted too.
	for (ULevel* Level : Levels)
	{
		if (Level)
		{
			Level->RemovePendingKillActors();
		}
	}
	for (const TWeakObjectPtr<AActor>& Destroyed : PendingDestroyActors)
	{
		// True makes the weak pointer return actors marked as garbage, as DestroyActor leaves
		// them; a plain Get would give null and their level would be missed.
		AActor* Actor = Destroyed.Get(true);
		ULevel* Level = Actor ? Cast<ULevel>(Actor->GetOuter()) : nullptr;
		// Levels in the list were compacted by the loop above, so only those outside it need work.
		if (Level && !Levels.Contains(Level))
		{
			Level->RemovePendingKillActors();
		}
	}
	// Reset keeps the memory for the next batch, unlike the Empty in DestroyWorld.
	PendingDestroyActors.Reset();
}

int32 UWorld::GetActorCount() const
{
	int32 Count = 0;
	for (const ULevel* Level : Levels)
	{
		if (!Level)
		{
			continue;
		}
		for (const AActor* Actor : Level->Actors)
		{
			// Destroyed actors waiting for the flush are still in the array but not counted, so
			// the result can be below the sum of the array sizes.
			Count += IsValid(Actor) ? 1 : 0;
		}
	}
	return Count;
}

void UWorld::SetNavigationSystem(UNavigationSystemBase* InNavigationSystem)
{
	// Stores the pointer and does nothing else: no system is started or shut down here, and null
	// clears it.
	NavigationSystem = InNavigationSystem;
}

void UWorld::InsertPostProcessVolume(IInterface_PostProcessVolume* InVolume)
{
	// The world keeps no volume list in this call; it forwards itself and the volume, and
	// RemovePostProcessVolume does the same for removal.
	FWorldPostProcessVolumes::InsertPostProcessVolume(this, InVolume);
}

void UWorld::RemovePostProcessVolume(IInterface_PostProcessVolume* InVolume)
{
	FWorldPostProcessVolumes::RemovePostProcessVolume(this, InVolume);
}
