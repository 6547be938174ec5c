#pragma once

// UGameInstance: the one game object that lives from start-up to shut-down, across map loads.
// It holds the local players, its own timer manager and subsystems, decides the game mode of a
// map and keeps alive the objects registered with it.

#include "CoreMinimal.h"
#include "Engine/EngineBaseTypes.h"
#include "GenericPlatform/PlatformUserId.h"
#include "Misc/Exec.h"
#include "Subsystems/GameInstanceSubsystem.h"
#include "Subsystems/SubsystemCollection.h"
#include "UObject/Object.h"

#include "GameInstance.generated.h"

class AGameModeBase;
class APlayerController;
class FTimerManager;
class UEngine;
class UGameViewportClient;
class ULocalPlayer;
class UWorld;
struct FWorldContext;

DECLARE_LOG_CATEGORY_EXTERN(LogGameInstance, Log, All);

UCLASS(config = Game, Transient, Blueprintable)
class UGameInstance : public UObject
{
	GENERATED_BODY()

public:
	UGameInstance(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
	~UGameInstance() override;

	// ---- Lifetime ----

	// Once at start-up, after the instance has its world context: subsystems come up.
	virtual void Init();
	// Once at shut-down: subsystems go down, local players are removed.
	virtual void Shutdown();
	// Gives the instance a world context of its own in the engine, then Init.
	virtual void InitializeStandalone();
	// Loads the start map (the default map of the map settings), then OnStart.
	virtual void StartGameInstance();
	// Play has started (after the first map is up).
	virtual void OnStart() {}

	void FinishDestroy() override;

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Init"))
	void ReceiveInit();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Shutdown"))
	void ReceiveShutdown();

	// ---- World and engine ----

	UWorld* GetWorld() const override;
	UEngine* GetEngine() const;
	FWorldContext* GetWorldContext() const { return WorldContext; }
	void SetWorldContext(FWorldContext* InWorldContext) { WorldContext = InWorldContext; }
	UGameViewportClient* GetGameViewportClient() const;

	// The game mode for a map: the URL's "game=" class, else the map's world settings default,
	// else the project's global default (AGameModeBase when none); spawned into InWorld.
	virtual AGameModeBase* CreateGameModeForURL(FURL InURL, UWorld* InWorld);
	// Lets a game instance replace the game mode class chosen for a map (unchanged here).
	virtual TSubclassOf<AGameModeBase> OverrideGameModeClass(TSubclassOf<AGameModeBase> GameModeClass, const FString& MapName, const FString& Options, const FString& Portal) const;

	// ---- Timers ----

	// The instance's own timers, ticked by whoever owns the instance (not by the world).
	FTimerManager& GetTimerManager() const { return *TimerManager; }

	// ---- Local players ----

	const TArray<ULocalPlayer*>& GetLocalPlayers() const { return LocalPlayers; }
	int32 GetNumLocalPlayers() const { return LocalPlayers.Num(); }
	ULocalPlayer* GetLocalPlayerByIndex(const int32 Index) const;
	ULocalPlayer* GetFirstGamePlayer() const;
	APlayerController* GetFirstLocalPlayerController(const UWorld* World = nullptr) const;
	ULocalPlayer* FindLocalPlayerFromControllerId(const int32 ControllerId) const;
	// The local player the platform user plays as; null for none (or no such player).
	ULocalPlayer* FindLocalPlayerFromPlatformUserId(const FPlatformUserId UserId) const;

	// Creates the first local player (controller id 0) when there is none.
	virtual ULocalPlayer* CreateInitialPlayer(FString& OutError);
	// Creates a local player for ControllerId (the next free id for -1); with
	// bSpawnPlayerController its controller is logged into the current world at once.
	ULocalPlayer* CreateLocalPlayer(int32 ControllerId, FString& OutError, bool bSpawnPlayerController);
	// Adds the player to the list (once) and ties it to the viewport; returns its index, or
	// INDEX_NONE for null.
	virtual int32 AddLocalPlayer(ULocalPlayer* NewPlayer, int32 ControllerId);
	virtual bool RemoveLocalPlayer(ULocalPlayer* ExistingPlayer);

	// The local player class created by CreateLocalPlayer.
	UPROPERTY(config)
	TSubclassOf<ULocalPlayer> LocalPlayerClass;

	// ---- Subsystems ----

	template<class TSubsystemClass>
	TSubsystemClass* GetSubsystem() const
	{
		return SubsystemCollection.GetSubsystem<TSubsystemClass>(TSubsystemClass::StaticClass());
	}
	template<class TSubsystemClass>
	static TSubsystemClass* GetSubsystem(const UGameInstance* GameInstance)
	{
		return GameInstance ? GameInstance->GetSubsystem<TSubsystemClass>() : nullptr;
	}
	UGameInstanceSubsystem* GetSubsystemBase(TSubclassOf<UGameInstanceSubsystem> SubsystemClass) const;

	// ---- Kept-alive objects ----

	// Objects the instance keeps from garbage collection until unregistered (async actions).
	void RegisterReferencedObject(UObject* ObjectToReference);
	void UnregisterReferencedObject(UObject* ObjectToReference);
	bool IsReferencedObject(const UObject* Object) const;

protected:
	UPROPERTY()
	TArray<ULocalPlayer*> LocalPlayers;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UObject>> ReferencedObjects;

	FWorldContext* WorldContext = nullptr;

private:
	FTimerManager* TimerManager = nullptr;
	FSubsystemCollection<UGameInstanceSubsystem> SubsystemCollection;
};
