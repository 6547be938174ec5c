/*
 * Runs the game-wide state that outlives a single map: the world context, the local players, the
 * subsystems and a list of referenced objects. InitializeStandalone obtains a context from the
 * engine and calls Init; StartGameInstance then needs that context to browse to the default map.
 * The world is reached through the context, so it is null before the context is set and after
 * Shutdown. Local players go through AddLocalPlayer and RemoveLocalPlayer, which keep the list and
 * the players' own notifications in step.
 */
#include "Engine/GameInstance.h"

#include "Engine/Engine.h"
#include "Engine/GameViewportClient.h"
#include "Engine/LocalPlayer.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/WorldSettings.h"
#include "Misc/Parse.h"
#include "Misc/Paths.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY(LogGameInstance);

namespace GameInstancePrivate
{
constexpr int32 MaxLocalPlayers = 4;

// A game mode class from its path ("/Script/Engine.GameModeBase", "/Game/BP_Mode.BP_Mode_C") or
// its name ("GameModeBase", with or without the "A").
UClass* ResolveGameModeClass(const FString& Name)
{
	if (Name.IsEmpty())
	{
		return nullptr;
	}
	UClass* Class = nullptr;
	if (Name.StartsWith(TEXT("/")))
	{
		Class = StaticLoadClass(AGameModeBase::StaticClass(), nullptr, *Name);
	}
	else
	{
		Class = FindFirstObject<UClass>(*Name);
		// Unreal registers classes without their C++ prefix, so "AGameModeBase" is retried as
		// "GameModeBase". The name as given is tried first, so a class whose real name starts with
		// A is still found.
		if (Class == nullptr && Name.Len() > 1 && (Name[0] == TEXT('A') || Name[0] == TEXT('a')))
		{
			Class = FindFirstObject<UClass>(*Name.Mid(1));
		}
	}
	// A class that exists but is not a game mode counts as not found, which lets callers fall
	// back.
	return Class && Class->IsChildOf(AGameModeBase::StaticClass()) ? Class : nullptr;
}
}

UGameInstance::UGameInstance(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, TimerManager(new FTimerManager())
{
	LocalPlayerClass = ULocalPlayer::StaticClass();
}

UGameInstance::~UGameInstance()
{
	delete TimerManager;
}

void UGameInstance::FinishDestroy()
{
	delete TimerManager;
	// The destructor deletes this pointer too; clearing it makes that second delete a harmless
	// no-op.
	TimerManager = nullptr;
	Super::FinishDestroy();
}

// ---- Lifetime ----

void UGameInstance::Init()
{
	// The init event fires before the subsystem collection is initialised, so its handlers cannot
	// count on subsystems being there.
	ReceiveInit();
	SubsystemCollection.Initialize(this);
}

void UGameInstance::Shutdown()
{
	ReceiveShutdown();
	// Subsystems are shut down while the local players and the world context still exist.
	SubsystemCollection.Deinitialize();
	// Walks backwards because RemoveLocalPlayer takes the entry out of the array, which shifts
	// only the later, already visited ones.
	for (int32 Index = LocalPlayers.Num() - 1; Index >= 0; --Index)
	{
		if (ULocalPlayer* Player = LocalPlayers[Index])
		{
			RemoveLocalPlayer(Player);
		}
	}
	LocalPlayers.Empty();
	ReferencedObjects.Empty();
	WorldContext = nullptr;
}

void UGameInstance::InitializeStandalone()
{
	if (UEngine* Engine = GetEngine())
	{
		// Keeps a pointer to a context the engine created; this class never deletes it, and
		// Shutdown only drops the pointer.
		WorldContext = &Engine->CreateNewWorldContext(EWorldType::Game);
		WorldContext->OwningGameInstance = this;
	}
	Init();
}

void UGameInstance::StartGameInstance()
{
	UEngine* Engine = GetEngine();
	if (Engine == nullptr || WorldContext == nullptr)
	{
		UE_LOG(LogGameInstance, Error, TEXT("StartGameInstance: no engine or world context to start in"));
		return;
	}
	FString Error;
	const FURL DefaultURL;
	const FURL URL(&DefaultURL, *Engine->GameDefaultMap, TRAVEL_Partial);
	// Any result other than Success counts as a failure here, so OnStart runs only once the map
	// has been entered.
	if (Engine->Browse(*WorldContext, URL, Error) != EBrowseReturnVal::Success)
	{
		UE_LOG(LogGameInstance, Error, TEXT("Failed to enter %s: %s"), *Engine->GameDefaultMap, *Error);
		return;
	}
	OnStart();
}

// ---- World and engine ----

UWorld* UGameInstance::GetWorld() const
{
	return WorldContext ? WorldContext->World() : nullptr;
}

UEngine* UGameInstance::GetEngine() const
{
	// An engine that is this object's outer wins over the global one.
	UEngine* OuterEngine = Cast<UEngine>(GetOuter());
	return OuterEngine ? OuterEngine : GEngine;
}

UGameViewportClient* UGameInstance::GetGameViewportClient() const
{
	return WorldContext ? WorldContext->GameViewport : nullptr;
}

// Picks the game mode class in order: URL option, map default, the engine's global default, then
// AGameModeBase. A name that does not resolve is logged and the next choice stands, so with a
// non-null world there is always a class to spawn.
AGameModeBase* UGameInstance::CreateGameModeForURL(FURL InURL, UWorld* InWorld)
{
	if (InWorld == nullptr)
	{
		return nullptr;
	}
	FString Options;
	FString GameParam;
	for (const FString& Op : InURL.Op)
	{
		// Rebuilds the option string with a leading mark on each entry: "game=X" and "listen"
		// become "?game=X?listen". If several entries carry a game option, the last one wins.
		Options += TEXT("?");
		Options += Op;
		FString Value;
		if (FParse::Value(*Op, TEXT("GAME="), Value))
		{
			GameParam = Value;
		}
	}

	// The map's own default first; the URL's "game=" overrides it when it names a game mode.
	AWorldSettings* Settings = InWorld->GetWorldSettings(false, false);
	UClass* GameClass = Settings ? Settings->DefaultGameMode.Get() : nullptr;
	if (!GameParam.IsEmpty())
	{
		if (UClass* ParamClass = GameInstancePrivate::ResolveGameModeClass(GameParam))
		{
			GameClass = ParamClass;
		}
		else
		{
			UE_LOG(LogGameInstance, Warning, TEXT("Failed to load game mode '%s' specified by URL options."), *GameParam);
		}
	}
	if (GameClass == nullptr)
	{
		const UEngine* Engine = GetEngine();
		if (Engine && !Engine->GlobalDefaultGameMode.IsEmpty())
		{
			GameClass = GameInstancePrivate::ResolveGameModeClass(Engine->GlobalDefaultGameMode);
			if (GameClass == nullptr)
			{
				UE_LOG(LogGameInstance, Warning, TEXT("GlobalDefaultGameMode '%s' is not a game mode class."), *Engine->GlobalDefaultGameMode);
			}
		}
	}
	if (GameClass == nullptr)
	{
		GameClass = AGameModeBase::StaticClass();
	}
	else
	{
		// The override hook sees only a class that was actually chosen; the AGameModeBase fallback
		// above bypasses it. A hook that returns null also ends up with AGameModeBase.
		GameClass = OverrideGameModeClass(GameClass, FPaths::GetBaseFilename(InURL.Map), Options, InURL.Portal).Get();
		if (GameClass == nullptr)
		{
			GameClass = AGameModeBase::StaticClass();
		}
	}

	UE_LOG(LogGameInstance, Log, TEXT("Game class is '%s'"), *GameClass->GetName());
	FActorSpawnParameters SpawnInfo;
	// Keeps overlap with level geometry from blocking the spawn.
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	// Game modes are never saved with a map.
	SpawnInfo.ObjectFlags |= RF_Transient;
	return InWorld->SpawnActor<AGameModeBase>(GameClass, SpawnInfo);
}

TSubclassOf<AGameModeBase> UGameInstance::OverrideGameModeClass(TSubclassOf<AGameModeBase> GameModeClass, const FString& /*MapName*/, const FString& /*Options*/, const FString& /*Portal*/) const
{
	// By default the chosen class stands; a subclass can swap it by map, options or portal.
	return GameModeClass;
}

// ---- Local players ----

ULocalPlayer* UGameInstance::GetLocalPlayerByIndex(const int32 Index) const
{
	return LocalPlayers.IsValidIndex(Index) ? LocalPlayers[Index] : nullptr;
}

ULocalPlayer* UGameInstance::GetFirstGamePlayer() const
{
	return LocalPlayers.Num() > 0 ? LocalPlayers[0] : nullptr;
}

APlayerController* UGameInstance::GetFirstLocalPlayerController(const UWorld* World) const
{
	// Without a world, the answer comes from the local player list in order; with one, from that
	// world's own controllers, whether or not they match an entry in the list.
	if (World == nullptr)
	{
		for (ULocalPlayer* Player : LocalPlayers)
		{
			if (Player && Player->PlayerController)
			{
				return Player->PlayerController;
			}
		}
		return nullptr;
	}
	for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
	{
		APlayerController* PC = It->Get();
		if (PC && PC->IsLocalController())
		{
			return PC;
		}
	}
	return nullptr;
}

ULocalPlayer* UGameInstance::FindLocalPlayerFromControllerId(const int32 ControllerId) const
{
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (Player && Player->GetControllerId() == ControllerId)
		{
			return Player;
		}
	}
	return nullptr;
}

ULocalPlayer* UGameInstance::FindLocalPlayerFromPlatformUserId(const FPlatformUserId UserId) const
{
	// Stops early so that an invalid id cannot match a player whose own id is also invalid.
	if (!UserId.IsValid())
	{
		return nullptr;
	}
	for (ULocalPlayer* Player : LocalPlayers)
	{
		if (Player && Player->GetPlatformUserId() == UserId)
		{
			return Player;
		}
	}
	return nullptr;
}

ULocalPlayer* UGameInstance::CreateInitialPlayer(FString& OutError)
{
	if (ULocalPlayer* Existing = GetFirstGamePlayer())
	{
		return Existing;
	}
	// Controller id 0, and no player controller is spawned at this point.
	return CreateLocalPlayer(0, OutError, false);
}

// Returns null with OutError filled when the id is taken, the player limit is reached or the
// controller spawn fails. A negative id asks for the lowest free one.
ULocalPlayer* UGameInstance::CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController)
{
	using GameInstancePrivate::MaxLocalPlayers;
	OutError.Empty();
	ULocalPlayer* NewPlayer = nullptr;
	if (FindLocalPlayerFromControllerId(ControllerId) != nullptr)
	{
		OutError = FString::Printf(TEXT("A local player already exists for controller ID %d,"), ControllerId);
	}
	else if (LocalPlayers.Num() >= MaxLocalPlayers)
	{
		OutError = FString::Printf(TEXT("Maximum number of players (%d) already created.  Unable to create more."), MaxLocalPlayers);
	}
	else
	{
		if (ControllerId < 0)
		{
			// With ids 0 and 1 in use, -1 becomes 2. At most three players exist here, so one of
			// the ids 0 to 3 is always free.
			for (ControllerId = 0; ControllerId < MaxLocalPlayers; ++ControllerId)
			{
				if (FindLocalPlayerFromControllerId(ControllerId) == nullptr)
				{
					break;
				}
			}
		}
		UClass* PlayerClass = LocalPlayerClass.Get();
		NewPlayer = NewObject<ULocalPlayer>(this, PlayerClass ? PlayerClass : ULocalPlayer::StaticClass());
		const int32 InsertIndex = AddLocalPlayer(NewPlayer, ControllerId);
		UWorld* CurrentWorld = GetWorld();
		// Without a world the player is still created and returned, just with no controller.
		if (bSpawnPlayerController && InsertIndex != INDEX_NONE && CurrentWorld != nullptr)
		{
			if (!NewPlayer->SpawnPlayActor(FString(), OutError, CurrentWorld))
			{
				// The player was already added to the list, so a failed spawn has to take it out
				// again.
				RemoveLocalPlayer(NewPlayer);
				NewPlayer = nullptr;
			}
		}
	}
	if (!OutError.IsEmpty())
	{
		UE_LOG(LogGameInstance, Log, TEXT("Local player creation failed with error: %s"), *OutError);
	}
	return NewPlayer;
}

int32 UGameInstance::AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId)
{
	if (NewPlayer == nullptr)
	{
		return INDEX_NONE;
	}
	// Adding a player twice returns its existing index, but PlayerAdded still runs again with the
	// given controller id.
	const int32 InsertIndex = LocalPlayers.AddUnique(NewPlayer);
	NewPlayer->PlayerAdded(GetGameViewportClient(), ControllerId);
	return InsertIndex;
}

bool UGameInstance::RemoveLocalPlayer(ULocalPlayer* ExistingPlayer)
{
	if (ExistingPlayer == nullptr)
	{
		return false;
	}
	if (APlayerController* PC = ExistingPlayer->PlayerController)
	{
		// Skips a controller that is already going away, alone or with its world, to avoid
		// destroying it twice. The player's pointer is cleared in either case.
		if (IsValid(PC) && !PC->IsActorBeingDestroyed() && PC->GetWorld() && !PC->GetWorld()->bIsTearingDown)
		{
			PC->Destroy();
		}
		ExistingPlayer->PlayerController = nullptr;
	}
	const int32 OldIndex = LocalPlayers.Find(ExistingPlayer);
	if (OldIndex == INDEX_NONE)
	{
		return false;
	}
	// The player is notified while it is still in the list; its slot goes afterwards, and later
	// players move down one index.
	ExistingPlayer->PlayerRemoved();
	LocalPlayers.RemoveAt(OldIndex);
	return true;
}

// ---- Subsystems ----

UGameInstanceSubsystem* UGameInstance::GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const
{
	return SubsystemCollection.GetSubsystem<UGameInstanceSubsystem>(SubsystemClass);
}

// ---- Kept-alive objects ----

void UGameInstance::RegisterReferencedObject(UObject* ObjectToReference)
{
	if (ObjectToReference)
	{
		// Repeated registration keeps a single entry, so one unregister call is enough to drop it.
		ReferencedObjects.AddUnique(ObjectToReference);
	}
}

void UGameInstance::UnregisterReferencedObject(UObject* ObjectToReference)
{
	ReferencedObjects.RemoveSingle(ObjectToReference);
}

bool UGameInstance::IsReferencedObject(const UObject* Object) const
{
	for (const TObjectPtr<UObject>& Referenced : ReferencedObjects)
	{
		if (Referenced.Get() == Object)
		{
			return true;
		}
	}
	return false;
}
