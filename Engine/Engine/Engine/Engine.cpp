/*
 * Runs the engine from start-up to exit: Init builds the game instance, its world context, the
 * viewport and the first player, Start enters the first map, and Tick advances worlds and the
 * viewport until PreExit takes it all down. Map changes funnel through Browse into LoadMap,
 * whether they come from Start, from a travel request stored on a context or from the default-map
 * fallback. The world contexts are the shared state: raw heap objects owned by the engine's list,
 * looked up by world, viewport or handle. Init has to come before Start, which refuses to run
 * otherwise.
 */
#include "Engine/Engine.h"

#include "Content/MapLoader.h"
#include "Engine/EngineLoop.h"
#include "Engine/FrameStatistics.h"
#include "Engine/GameInstance.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/GameUserSettings.h"
#include "GameFramework/PlayerController.h"
#include "Logging/OnScreenMessages.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/OutputDevice.h"
#include "Misc/PackageName.h"
#include "Misc/Parse.h"
#include "Misc/SelfRegisteringExec.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"

UEngine* GEngine = nullptr;

DEFINE_LOG_CATEGORY_STATIC(LogLoad, Log, All);
DEFINE_LOG_CATEGORY_STATIC(LogOnScreenDebug, Log, All);

namespace EnginePrivate
{
const TCHAR* const GameMapsSection = TEXT("/Script/EngineSettings.GameMapsSettings");
const TCHAR* const EngineSection = TEXT("/Script/Engine.Engine");
// Maps under this root are built empty in memory: there is no file behind them.
const TCHAR* const TransientMapRoot = TEXT("/Temp/");

// Engine console commands join the console's self-registering handlers while the engine is up.
class FEngineExec : public FSelfRegisteringExec
{
public:
	bool Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar) override
	{
		// With no engine object the command counts as unhandled, so other handlers can still try
		// it.
		return GEngine && GEngine->Exec(InWorld, Cmd, Ar);
	}
};

// The handler registers itself by existing, so filling this pointer in Init and resetting it in
// PreExit is what turns the engine's commands on and off. The function-local static is built on
// first use, not during static initialization.
TUniquePtr<FEngineExec>& EngineExec()
{
	static TUniquePtr<FEngineExec> Exec;
	return Exec;
}

// GetGamePlayers returns a reference, so its "no players" answer needs an array that outlives the
// call.
const TArray<ULocalPlayer*>& NoPlayers()
{
	static const TArray<ULocalPlayer*> Empty;
	return Empty;
}
}

// A context is a plain struct, so the garbage collector can't see its raw pointers by itself.
// Without these calls the current world could be collected while it is being played. A new object
// pointer in FWorldContext that should keep its target alive needs a line here too.
void FWorldContext::AddReferencedObjects(FReferenceCollector& Collector, const UObject* Referencer)
{
	Collector.AddReferencedObject(ThisCurrentWorld, Referencer);
	Collector.AddReferencedObject(GameViewport, Referencer);
	Collector.AddReferencedObject(OwningGameInstance, Referencer);
}

UEngine::UEngine()
{
}

void UEngine::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	// The collector calls this as a static function, so the instance arrives as a plain UObject
	// and has to be cast back.
	UEngine* This = static_cast<UEngine*>(InThis);
	for (FWorldContext* Context : This->WorldList.Contexts)
	{
		Context->AddReferencedObjects(Collector, This);
	}
	Super::AddReferencedObjects(InThis, Collector);
}

void UEngine::PostInitProperties()
{
	Super::PostInitProperties();
	// The class default object is a template and never runs, so it skips the ini read.
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		ReadMapSettings();
	}
}

// Frees contexts still listed when the engine object is collected. After PreExit the list is
// already empty, so nothing is deleted twice.
void UEngine::BeginDestroy()
{
	for (FWorldContext* Context : WorldList.Contexts)
	{
		delete Context;
	}
	WorldList.Contexts.Reset();
	Super::BeginDestroy();
}

// The map settings live in the engine ini under the section the engine's own settings class uses.
void UEngine::ReadMapSettings()
{
	// The engine object can be constructed before the config system is up; the names then keep
	// their current values until Init reads again.
	if (!GConfig)
	{
		return;
	}
	GConfig->GetString(EnginePrivate::GameMapsSection, TEXT("GameDefaultMap"), GameDefaultMap, GEngineIni);
	GConfig->GetString(EnginePrivate::GameMapsSection, TEXT("GlobalDefaultGameMode"), GlobalDefaultGameMode, GEngineIni);
	GConfig->GetString(EnginePrivate::GameMapsSection, TEXT("GameInstanceClass"), GameInstanceClassName, GEngineIni);
	GameDefaultMap.TrimStartAndEndInline();
	GlobalDefaultGameMode.TrimStartAndEndInline();
	GameInstanceClassName.TrimStartAndEndInline();
	GConfig->GetString(EnginePrivate::EngineSection, TEXT("GameUserSettingsClassName"), GameUserSettingsClassName, GEngineIni);
	GameUserSettingsClassName.TrimStartAndEndInline();
	GConfig->GetString(EnginePrivate::EngineSection, TEXT("GameViewportClientClassName"), GameViewportClientClassName, GEngineIni);
	GameViewportClientClassName.TrimStartAndEndInline();
	GConfig->GetString(EnginePrivate::EngineSection, TEXT("LocalPlayerClassName"), LocalPlayerClassName, GEngineIni);
	LocalPlayerClassName.TrimStartAndEndInline();
}

// The configured class when it is a user-settings class, else the engine's own; the object reads
// its ini values at once.
void UEngine::CreateGameUserSettings()
{
	UClass* Class = UGameUserSettings::StaticClass();
	if (!GameUserSettingsClassName.IsEmpty())
	{
		if (UClass* Configured = StaticLoadClass(UGameUserSettings::StaticClass(), nullptr, *GameUserSettingsClassName))
		{
			Class = Configured;
		}
		else
		{
			UE_LOG(LogInit, Error, TEXT("GameUserSettingsClassName '%s' is not a user-settings class; using GameUserSettings"), *GameUserSettingsClassName);
		}
	}
	// The engine is the outer and the GameUserSettings property holds the reference, so the object
	// lives as long as the engine keeps it.
	GameUserSettings = NewObject<UGameUserSettings>(this, Class, FName(TEXT("GameUserSettings")));
	GameUserSettings->LoadSettings();
}

UGameUserSettings* UEngine::GetGameUserSettings()
{
	if (!GameUserSettings)
	{
		CreateGameUserSettings();
	}
	return GameUserSettings;
}

const UGameUserSettings* UEngine::GetGameUserSettings() const
{
	// The const overload may still have to create the object on first use, hence the cast.
	return const_cast<UEngine*>(this)->GetGameUserSettings();
}

// The class a config key names when it is BaseClass or below it, else BaseClass, with a log line
// saying why (a program built without the game module has none of the game's classes).
UClass* UEngine::ResolveConfiguredClass(const TCHAR* Key, const FString& ClassName, UClass* BaseClass)
{
	if (ClassName.IsEmpty())
	{
		return BaseClass;
	}
	const FString BaseName = BaseClass->GetName();
	// Loading against UObject instead of BaseClass keeps two failures apart: a class that can't be
	// found gives the warning below, while one that exists but has the wrong base gives the error
	// after it.
	UClass* Class = StaticLoadClass(UObject::StaticClass(), nullptr, *ClassName);
	if (!Class)
	{
		UE_LOG(LogInit, Warning, TEXT("%s '%s' is not in this program; using %s"), Key, *ClassName, *BaseName);
		return BaseClass;
	}
	if (!Class->IsChildOf(BaseClass))
	{
		UE_LOG(LogInit, Error, TEXT("%s '%s' is not a %s class; using %s"), Key, *ClassName, *BaseName, *BaseName);
		return BaseClass;
	}
	return Class;
}

UClass* UEngine::ResolveGameInstanceClass() const
{
	return ResolveConfiguredClass(TEXT("GameInstanceClass"), GameInstanceClassName, UGameInstance::StaticClass());
}

UClass* UEngine::ResolveGameViewportClientClass() const
{
	return ResolveConfiguredClass(TEXT("GameViewportClientClassName"), GameViewportClientClassName, UGameViewportClient::StaticClass());
}

UClass* UEngine::ResolveLocalPlayerClass() const
{
	return ResolveConfiguredClass(TEXT("LocalPlayerClassName"), LocalPlayerClassName, ULocalPlayer::StaticClass());
}

// The game instance and its viewport and first player come up here; the first map loads in Start.
void UEngine::Init(IEngineLoop* InEngineLoop)
{
	// A second Init while the engine is up does nothing; PreExit clears the flag, so Init can run
	// again after it.
	if (bIsInitialized)
	{
		return;
	}
	EngineLoop = InEngineLoop;
	bExitRequested = false;
	// PostInitProperties has read these already, but possibly without a config system, and the
	// class lookups below depend on the values.
	ReadMapSettings();

	// The game instance makes its world context with the engine, then runs its Init.
	GameInstance = NewObject<UGameInstance>(this, ResolveGameInstanceClass());
	GameInstance->InitializeStandalone();
	FWorldContext* Context = GameInstance->GetWorldContext();
	// If the game instance's initialization left it without a context, one is made here, because
	// the viewport and every later map load need it.
	if (!Context)
	{
		Context = &CreateNewWorldContext(EWorldType::Game);
		GameInstance->SetWorldContext(Context);
	}
	Context->OwningGameInstance = GameInstance;

	GameViewport = NewObject<UGameViewportClient>(this, ResolveGameViewportClientClass());
	GameViewport->Init(*Context, GameInstance);
	Context->GameViewport = GameViewport;

	// The class has to be set before CreateInitialPlayer, which makes the first player.
	GameInstance->LocalPlayerClass = ResolveLocalPlayerClass();
	FString Error;
	// A missing first player is only logged; Init still completes and a map can still be loaded.
	if (!GameInstance->CreateInitialPlayer(Error))
	{
		UE_LOG(LogInit, Error, TEXT("The first local player could not be created: %s"), *Error);
	}

	// Commands are accepted only from here on, when the context, viewport and game instance they
	// may reach are in place.
	EnginePrivate::EngineExec() = MakeUnique<EnginePrivate::FEngineExec>();
	bIsInitialized = true;
}

bool UEngine::Start(const FString& StartURL)
{
	if (!bIsInitialized || !GameInstance)
	{
		return false;
	}
	FWorldContext* Context = GameInstance->GetWorldContext();
	if (!Context)
	{
		return false;
	}
	const FString Url = StartURL.IsEmpty() ? GameDefaultMap : StartURL;
	FString Error;
	// The context's last URL serves as the base, but TRAVEL_Absolute makes the new URL stand on
	// its own.
	const FURL URL(&Context->LastURL, *Url, TRAVEL_Absolute);
	if (Browse(*Context, URL, Error) != EBrowseReturnVal::Success)
	{
		UE_LOG(LogLoad, Error, TEXT("Failed to enter %s: %s"), *Url, *Error);
		return false;
	}
	// OnStart runs only once the first map is up; a failed Browse has already returned false.
	GameInstance->OnStart();
	return true;
}

void UEngine::PreExit()
{
	// Worlds go first, because TearDownWorld reaches the local players through the game instance,
	// which must not be shut down yet.
	for (FWorldContext* Context : WorldList.Contexts)
	{
		if (Context->World())
		{
			TearDownWorld(*Context, EEndPlayReason::Quit);
		}
	}
	if (GameInstance)
	{
		GameInstance->Shutdown();
	}
	EnginePrivate::EngineExec().Reset();
	// Contexts are deleted after Shutdown, since the game instance refers to its context until
	// then.
	for (FWorldContext* Context : WorldList.Contexts)
	{
		delete Context;
	}
	WorldList.Contexts.Reset();
	GameViewport = nullptr;
	GameInstance = nullptr;
	bIsInitialized = false;
}

// Travel asked for during the last frame happens first, so a frame never runs half in the old map.
void UEngine::Tick(float DeltaSeconds, bool bIdleMode)
{
	// Iterates over a copy, so a context added during travel or a world tick can't disturb the
	// loop. Only the pointers are copied, so the contexts themselves have to outlive it.
	const TArray<FWorldContext*> Contexts = WorldList.Contexts;
	for (FWorldContext* Context : Contexts)
	{
		if (Context->WorldType != EWorldType::Game)
		{
			continue;
		}
		// Travel runs even in idle mode. The world is fetched after it, because a map change
		// replaces the context's world.
		TickWorldTravel(*Context, DeltaSeconds);
		// The world frame also ticks the tickable objects that belong to no world.
		UWorld* World = Context->World();
		if (World && !bIdleMode && World->ShouldTick())
		{
			World->Tick(LEVELTICK_All, DeltaSeconds);
		}
	}
	if (GameViewport && !bIdleMode)
	{
		GameViewport->Tick(DeltaSeconds);
		GameViewport->Draw(GameViewport->Viewport, nullptr);
		// Screenshots see the frame as drawn, overlays included.
		GameViewport->ProcessScreenShots(GameViewport->Viewport);
	}
}

UWorld* UEngine::GetWorldFromContextObject(const UObject* Object, EGetWorldErrorMode ErrorMode) const
{
	if (!Object)
	{
		// In the Assert mode a null object or a missing world stops the program here; where checkf
		// is compiled out, the function returns null without logging.
		checkf(ErrorMode != EGetWorldErrorMode::Assert, TEXT("A world context object is required"));
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogLoad, Warning, TEXT("GetWorldFromContextObject: no context object"));
		}
		return nullptr;
	}
	UWorld* World = Object->GetWorld();
	if (!World)
	{
		checkf(ErrorMode != EGetWorldErrorMode::Assert, TEXT("%s has no world"), *Object->GetPathName());
		if (ErrorMode == EGetWorldErrorMode::LogAndReturnNull)
		{
			UE_LOG(LogLoad, Warning, TEXT("GetWorldFromContextObject: %s has no world"), *Object->GetPathName());
		}
	}
	return World;
}

// Contexts are allocated one by one, so the returned reference stays good while the list grows.
// Handles come from a counter that isn't wound back: the first is Context_0, the next Context_1,
// even if the first has been destroyed by then.
FWorldContext& UEngine::CreateNewWorldContext(EWorldType::Type WorldType)
{
	FWorldContext* Context = new FWorldContext();
	Context->WorldType = WorldType;
	Context->ContextHandle = FName(*FString::Printf(TEXT("Context_%d"), NextWorldContextHandle++));
	WorldList.Contexts.Add(Context);
	return *Context;
}

void UEngine::DestroyWorldContext(UWorld* World)
{
	for (int32 Index = 0; Index < WorldList.Contexts.Num(); ++Index)
	{
		if (WorldList.Contexts[Index]->World() == World)
		{
			// Pointers and references to this context, including one held by a game instance, are
			// dead after this.
			delete WorldList.Contexts[Index];
			WorldList.Contexts.RemoveAt(Index);
			return;
		}
	}
}

FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* World)
{
	// Adds const to reach the other overload and then removes it; that is valid because this
	// engine object isn't const here.
	return const_cast<FWorldContext*>(static_cast<const UEngine*>(this)->GetWorldContextFromWorld(World));
}

const FWorldContext* UEngine::GetWorldContextFromWorld(const UWorld* World) const
{
	// A context between maps has a null world, so without this check a null argument would match
	// it.
	if (!World)
	{
		return nullptr;
	}
	for (const FWorldContext* Context : WorldList.Contexts)
	{
		if (Context->World() == World)
		{
			return Context;
		}
	}
	return nullptr;
}

FWorldContext& UEngine::GetWorldContextFromWorldChecked(const UWorld* World)
{
	FWorldContext* Context = GetWorldContextFromWorld(World);
	checkf(Context, TEXT("No world context for %s"), World ? *World->GetName() : TEXT("a null world"));
	return *Context;
}

FWorldContext* UEngine::GetWorldContextFromGameViewport(const UGameViewportClient* Viewport)
{
	for (FWorldContext* Context : WorldList.Contexts)
	{
		// The null test keeps a null viewport from matching a context that has none.
		if (Viewport && Context->GameViewport == Viewport)
		{
			return Context;
		}
	}
	return nullptr;
}

FWorldContext* UEngine::GetWorldContextFromHandle(FName WorldContextHandle)
{
	for (FWorldContext* Context : WorldList.Contexts)
	{
		if (Context->ContextHandle == WorldContextHandle)
		{
			return Context;
		}
	}
	return nullptr;
}

// Takes the first Game context that has a world, so the order in which contexts were created
// decides if there are several.
UWorld* UEngine::GetCurrentPlayWorld() const
{
	for (const FWorldContext* Context : WorldList.Contexts)
	{
		if (Context->WorldType == EWorldType::Game && Context->World())
		{
			return Context->World();
		}
	}
	return nullptr;
}

const TArray<ULocalPlayer*>& UEngine::GetGamePlayers(const UWorld* World) const
{
	const FWorldContext* Context = GetWorldContextFromWorld(World);
	// A world that is null or not run by this engine gives the empty list, so callers can loop
	// without a check.
	if (Context && Context->OwningGameInstance)
	{
		return Context->OwningGameInstance->GetLocalPlayers();
	}
	return EnginePrivate::NoPlayers();
}

ULocalPlayer* UEngine::GetFirstGamePlayer(const UWorld* World) const
{
	const TArray<ULocalPlayer*>& Players = GetGamePlayers(World);
	return Players.Num() > 0 ? Players[0] : nullptr;
}

// This is not always the first player's controller: players without one are passed over, as after
// TearDownWorld has cleared them.
APlayerController* UEngine::GetFirstLocalPlayerController(const UWorld* World) const
{
	for (ULocalPlayer* Player : GetGamePlayers(World))
	{
		if (Player && Player->PlayerController)
		{
			return Player->PlayerController;
		}
	}
	return nullptr;
}

int32 UEngine::GetNumGamePlayers(const UWorld* World) const
{
	return GetGamePlayers(World).Num();
}

void UEngine::SetClientTravel(UWorld* InWorld, const TCHAR* NextURL, ETravelType InTravelType)
{
	FWorldContext* Context = GetWorldContextFromWorld(InWorld);
	if (!Context)
	{
		UE_LOG(LogLoad, Warning, TEXT("SetClientTravel to '%s' ignored: the world is not one the engine runs"), NextURL ? NextURL : TEXT(""));
		return;
	}
	SetClientTravel(*Context, NextURL, InTravelType);
}

// Only records the request. A second call before the next tick overwrites the first, and an empty
// or null URL cancels what was pending, since TickWorldTravel treats empty as nothing to do.
void UEngine::SetClientTravel(FWorldContext& Context, const TCHAR* NextURL, ETravelType InTravelType)
{
	Context.TravelURL = NextURL ? NextURL : TEXT("");
	Context.TravelType = static_cast<uint8>(InTravelType);
}

void UEngine::TickWorldTravel(FWorldContext& Context, float)
{
	if (Context.TravelURL.IsEmpty())
	{
		return;
	}
	// The request is copied and cleared before Browse runs. A failing travel is therefore not
	// retried every tick, and a travel asked for while the new map loads, say from BeginPlay, is
	// kept for the next tick instead of being wiped afterwards.
	const FString TravelURL = Context.TravelURL;
	const ETravelType TravelType = static_cast<ETravelType>(Context.TravelType);
	Context.TravelURL.Reset();
	Context.TravelType = TRAVEL_Absolute;

	FString Error;
	const FURL URL(&Context.LastURL, *TravelURL, TravelType);
	if (Browse(Context, URL, Error) == EBrowseReturnVal::Failure)
	{
		UE_LOG(LogLoad, Error, TEXT("Travel to '%s' failed: %s"), *TravelURL, *Error);
		// A failure after the old map was gone leaves nothing to play: fall back to the default map.
		if (!Context.World())
		{
			BrowseToDefaultMap(Context);
		}
	}
}

// Every check here comes before LoadMap, so a rejected URL leaves the current world untouched. The
// result is Success or Failure; Pending isn't used, as loading finishes within the call.
EBrowseReturnVal::Type UEngine::Browse(FWorldContext& Context, FURL URL, FString& Error)
{
	Error.Reset();
	if (!URL.Valid)
	{
		Error = FString::Printf(TEXT("invalid URL '%s'"), *URL.ToString());
		return EBrowseReturnVal::Failure;
	}
	if (!URL.IsLocalInternal())
	{
		Error = FString::Printf(TEXT("'%s' names no local map (only local maps can be played)"), *URL.ToString());
		return EBrowseReturnVal::Failure;
	}
	return LoadMap(Context, URL, Error) ? EBrowseReturnVal::Success : EBrowseReturnVal::Failure;
}

void UEngine::BrowseToDefaultMap(FWorldContext& Context)
{
	if (GameDefaultMap.IsEmpty())
	{
		UE_LOG(LogLoad, Error, TEXT("No default map to fall back to"));
		return;
	}
	FString Error;
	// No base URL is passed, so nothing from the map that failed carries over. Calling Browse
	// directly also means a default map that fails is logged once and not tried again.
	const FURL URL(nullptr, *GameDefaultMap, TRAVEL_Absolute);
	if (Browse(Context, URL, Error) != EBrowseReturnVal::Success)
	{
		UE_LOG(LogLoad, Error, TEXT("The default map '%s' could not be loaded: %s"), *GameDefaultMap, *Error);
	}
}

// Needs at least one character after the root and no "..". "/Temp/" has 6 characters and fails the
// length test, "/temp/A" has 7 and passes since case is ignored, and "/Temp/../Game/A" is refused.
bool UEngine::IsTransientMapName(const FString& MapName) const
{
	return MapName.StartsWith(EnginePrivate::TransientMapRoot, ESearchCase::IgnoreCase)
		&& MapName.Len() > FCString::Strlen(EnginePrivate::TransientMapRoot)
		&& !MapName.Contains(TEXT(".."));
}

// A transient name passes unchanged, while any other is replaced by the path the map loader
// resolves it to. On failure the caller's string is left as it was, so LoadMap can report it.
bool UEngine::MakeSureMapNameIsValid(FString& InOutMapName) const
{
	if (IsTransientMapName(InOutMapName))
	{
		return true;
	}
	const FString Resolved = FMapLoader::ResolveMapPath(InOutMapName);
	if (Resolved.IsEmpty())
	{
		return false;
	}
	InOutMapName = Resolved;
	return true;
}

// Ends play in the world (the game mode was told to leave the map earlier), tears it down and
// forgets it; the local players lose their controllers with it.
void UEngine::TearDownWorld(FWorldContext& Context, EEndPlayReason::Type Reason)
{
	UWorld* World = Context.World();
	if (!World)
	{
		return;
	}
	if (Context.OwningGameInstance)
	{
		for (ULocalPlayer* Player : Context.OwningGameInstance->GetLocalPlayers())
		{
			// Controllers that belong to another world are left alone.
			if (Player && Player->PlayerController && Player->PlayerController->GetWorld() == World)
			{
				Player->PlayerController = nullptr;
			}
		}
	}
	World->DestroyWorld(false, nullptr, Reason);
	// The context must let go of the world before the collection below, because
	// AddReferencedObjects would otherwise report it as still in use.
	Context.SetCurrentWorld(nullptr);
	CollectGarbage(RF_NoFlags);
}

bool UEngine::LoadMap(FWorldContext& Context, FURL URL, FString& Error)
{
	return LoadMap(Context, URL, Error, true, true);
}

// The engine's map change, in its order: leave the old map, then build the new one keeping the
// game instance and its local players.
bool UEngine::LoadMap(FWorldContext& Context, FURL URL, FString& Error, bool bSpawnPlayers, bool bBeginPlay)
{
	Error.Reset();
	FString MapName = URL.Map;
	// Checked before anything is torn down, so a mistyped map name costs nothing: the old world
	// plays on and neither load delegate fires.
	if (!MakeSureMapNameIsValid(MapName))
	{
		Error = FString::Printf(TEXT("no map named '%s'"), *URL.Map);
		UE_LOG(LogLoad, Error, TEXT("LoadMap: %s"), *Error);
		return false;
	}
	// URL is a by-value copy, so the resolved path reaches World->URL and LastURL without changing
	// the caller's URL.
	URL.Map = MapName;
	UE_LOG(LogLoad, Log, TEXT("LoadMap: %s"), *URL.ToString());

	if (UWorld* OldWorld = Context.World())
	{
		if (AGameModeBase* GameMode = OldWorld->GetAuthGameMode())
		{
			GameMode->StartToLeaveMap();
		}
	}
	FCoreUObjectDelegates::PreLoadMap.Broadcast(URL.Map);
	// Asks the context again instead of trusting the earlier pointer, since the game mode and the
	// PreLoadMap listeners have run in between.
	if (Context.World())
	{
		TearDownWorld(Context, EEndPlayReason::LevelTransition);
	}

	UWorld* World = UWorld::CreateWorld(EWorldType::Game, false, FPackageName::GetShortFName(URL.Map), nullptr, true);
	if (!World)
	{
		Error = FString::Printf(TEXT("the world for '%s' could not be created"), *URL.Map);
		// Once PreLoadMap has fired, each way out fires PostLoadMapWithWorld, with null on
		// failure, so listeners that began something can end it. Keep that pairing when adding a
		// return.
		FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
		return false;
	}
	// Set before the map content loads: the context now keeps the world referenced, and
	// TearDownWorld can find it if loading fails.
	Context.SetCurrentWorld(World);
	World->WorldType = Context.WorldType;
	World->SetGameInstance(Context.OwningGameInstance);

	if (!IsTransientMapName(URL.Map))
	{
		FString LoadError;
		if (!FMapLoader::LoadMapIntoWorld(World, URL.Map, LoadError))
		{
			Error = FString::Printf(TEXT("map '%s' could not be loaded: %s"), *URL.Map, *LoadError);
			UE_LOG(LogLoad, Error, TEXT("LoadMap: %s"), *Error);
			// The old world is already gone at this point, so this failure leaves the context with
			// no world. TickWorldTravel checks for that state and falls back to the default map.
			TearDownWorld(Context, EEndPlayReason::LevelTransition);
			FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(nullptr);
			return false;
		}
	}

	World->InitWorld();
	World->URL = URL;
	// Updated only after the content has loaded, so a failed load keeps the previous URL as the
	// base for relative travel.
	Context.LastURL = URL;
	// The game mode comes first, then the actors, then the players, and BeginPlay last. Players
	// join through the game mode, and play should begin with them already in the world.
	World->SetGameMode(URL);
	World->InitializeActorsForPlay(URL);

	if (bSpawnPlayers && Context.OwningGameInstance)
	{
		for (ULocalPlayer* Player : Context.OwningGameInstance->GetLocalPlayers())
		{
			FString PlayerError;
			// A player who can't join is logged and skipped; the map still counts as loaded.
			if (Player && !Player->SpawnPlayActor(URL.ToString(), PlayerError, World))
			{
				UE_LOG(LogLoad, Error, TEXT("LoadMap: the local player could not join '%s': %s"), *URL.Map, *PlayerError);
			}
		}
	}

	if (bBeginPlay)
	{
		World->BeginPlay();
	}
	FCoreUObjectDelegates::PostLoadMapWithWorld.Broadcast(World);
	return true;
}

// Returning true means the command was recognized, even if it only printed its usage; false lets
// other handlers try it. FParse::Command moves Str past the word it matches, so "open
// Arena?Bots=2" leaves "Arena?Bots=2" to travel to.
bool UEngine::Exec(UWorld* InWorld, const TCHAR* Cmd, FOutputDevice& Ar)
{
	const TCHAR* Str = Cmd;
	UWorld* World = InWorld ? InWorld : GetCurrentPlayWorld();
	const bool bOpen = FParse::Command(&Str, TEXT("open"));
	if (bOpen || FParse::Command(&Str, TEXT("travel")))
	{
		const FString Url = FString(Str).TrimStartAndEnd();
		if (Url.IsEmpty())
		{
			Ar.Log(bOpen ? TEXT("usage: open <map>[?Option=Value...]") : TEXT("usage: travel <url>"));
			return true;
		}
		if (!World)
		{
			Ar.Log(TEXT("no game world to travel from"));
			return true;
		}
		// The map changes at the next tick, not inside the command. "open" starts from a fresh
		// URL, while "travel" builds on the context's last one.
		SetClientTravel(World, *Url, bOpen ? TRAVEL_Absolute : TRAVEL_Relative);
		return true;
	}
	if (FParse::Command(&Str, TEXT("stat")))
	{
		FFrameStatistics::Get().ExecStatCommand(Str, Ar);
		return true;
	}
	if (FParse::Command(&Str, TEXT("exit")) || FParse::Command(&Str, TEXT("quit")))
	{
		Ar.Log(TEXT("Exiting."));
		// Only raises a flag, so the current frame runs to its end before the engine loop acts on
		// it.
		RequestExit();
		return true;
	}
	return false;
}

// Removal and lookup take 64-bit keys only. A line added here with key 5 is stored under 5 there,
// so both still find it.
void UEngine::AddOnScreenDebugMessage(int32 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop, const FVector2D& TextScale)
{
	// -1 widens to the unkeyed value, as the message list's two overloads agree.
	AddOnScreenDebugMessage(static_cast<uint64>(static_cast<int64>(Key)), TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale);
}

void UEngine::AddOnScreenDebugMessage(uint64 Key, float TimeToDisplay, FColor DisplayColor, const FString& DebugMessage, bool bNewerOnTop, const FVector2D& TextScale)
{
	// The list decides whether the line is worth logging, so a keyed message repeated every frame
	// with the same text doesn't flood the log.
	if (FOnScreenDebugMessages::Get().AddOnScreenDebugMessage(Key, TimeToDisplay, DisplayColor, DebugMessage, bNewerOnTop, TextScale))
	{
		UE_LOG(LogOnScreenDebug, Display, TEXT("%s"), *DebugMessage);
	}
}

void UEngine::ClearOnScreenDebugMessages()
{
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
}

void UEngine::RemoveOnScreenDebugMessage(uint64 Key)
{
	FOnScreenDebugMessages::Get().RemoveOnScreenDebugMessage(Key);
}

bool UEngine::OnScreenDebugMessageExists(uint64 Key) const
{
	return FOnScreenDebugMessages::Get().OnScreenDebugMessageExists(Key);
}
