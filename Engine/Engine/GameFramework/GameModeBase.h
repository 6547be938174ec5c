#pragma once

// AGameModeBase: the rules of the game on this map. The world spawns it first; it spawns the game
// state and session, logs players in (player controller, player state, HUD), spawns their pawns
// at player starts, starts play and handles pause.

#include "CoreMinimal.h"
#include "Delegates/DelegateCombinations.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Info.h"
#include "GameFramework/UniqueNetIdRepl.h"
#include "Templates/SubclassOf.h"

#include "GameModeBase.generated.h"

class AController;
class AGameSession;
class AGameStateBase;
class AHUD;
class APawn;
class APlayerController;
class APlayerState;
class ASpectatorPawn;
class UPlayer;

DECLARE_LOG_CATEGORY_EXTERN(LogGameMode, Log, All);

// Asked whether a pauser lets the game run again.
DECLARE_DELEGATE_RetVal(bool, FCanUnpause);

UCLASS(config = Game, Blueprintable, NotPlaceable)
class AGameModeBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameModeBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Classes ----

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<AGameSession> GameSessionClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<AGameStateBase> GameStateClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APlayerController> PlayerControllerClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APlayerState> PlayerStateClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<AHUD> HUDClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<APawn> DefaultPawnClass;

	UPROPERTY(EditAnywhere, NoClear, BlueprintReadOnly, Category = "Classes")
	TSubclassOf<ASpectatorPawn> SpectatorClass;

	// ---- State ----

	UPROPERTY(Transient)
	TObjectPtr<AGameSession> GameSession;

	UPROPERTY(Transient)
	TObjectPtr<AGameStateBase> GameState;

	// The map URL's options ("?Key=Value..."), as given to InitGame.
	UPROPERTY(BlueprintReadOnly, Category = "GameMode")
	FString OptionsString;

	// Name of players that do not give one.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "GameMode")
	FText DefaultPlayerName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameMode")
	uint32 bStartPlayersAsSpectators : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameMode")
	uint32 bPauseable : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameMode")
	uint32 bUseSeamlessTravel : 1;

	template<class T>
	T* GetGameState() const
	{
		return Cast<T>(GameState);
	}

	// ---- Start-up ----

	// First hook after spawning: keeps the options and spawns the game session.
	virtual void InitGame(const FString& MapName, const FString& Options, FString& ErrorMessage);
	// Spawns the game state (the world's game state from then on), then InitGameState.
	void PreInitializeComponents() override;
	virtual void InitGameState();
	virtual TSubclassOf<AGameSession> GetGameSessionClass() const;

	// Starts play: the game state's HandleBeginPlay (world begin play, match started).
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void StartPlay();

	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual bool HasMatchStarted() const;
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual bool HasMatchEnded() const;

	// ---- Login ----

	// May refuse a player (ErrorMessage non-empty).
	virtual void PreLogin(const FString& Options, const FString& Address, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage);
	// Spawns the player's controller and places it at a start; null (and ErrorMessage) on failure.
	virtual APlayerController* Login(UPlayer* NewPlayer, ENetRole InRemoteRole, const FString& Portal, const FString& Options, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage);
	// The player is in: input, HUD, then HandleStartingNewPlayer.
	virtual void PostLogin(APlayerController* NewPlayer);
	virtual void Logout(AController* Exiting);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnPostLogin"))
	void K2_PostLogin(APlayerController* NewPlayer);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "OnLogout"))
	void K2_OnLogout(AController* ExitingController);

	virtual APlayerController* SpawnPlayerController(ENetRole InRemoteRole, const FString& Options);
	virtual APlayerController* SpawnPlayerControllerCommon(ENetRole InRemoteRole, FVector const& SpawnLocation, FRotator const& SpawnRotation, TSubclassOf<APlayerController> InPlayerControllerClass);
	// Chooses the start spot (by Portal tag first) and the player's name; returns an error text.
	virtual FString InitNewPlayer(APlayerController* NewPlayerController, const FUniqueNetIdRepl& UniqueId, const FString& Options, const FString& Portal = TEXT(""));
	// Setup shared by a fresh login and a seamless travel: the HUD.
	virtual void GenericPlayerInitialization(AController* C);
	virtual void InitializeHUDForPlayer(APlayerController* NewPlayer);

	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	void HandleStartingNewPlayer(APlayerController* NewPlayer);

	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void ChangeName(AController* Controller, const FString& NewName, bool bNameChange);

	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual int32 GetNumPlayers();
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual int32 GetNumSpectators();

	// ---- Spawning players ----

	// Spawns the default pawn at a start and possesses it (nothing when the controller is gone).
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void RestartPlayer(AController* NewPlayer);
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot);
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);
	// Possesses the spawned pawn and faces it like the start spot.
	virtual void FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation);
	virtual void FailedToRestartPlayer(AController* NewPlayer);
	virtual void SetPlayerDefaults(APawn* PlayerPawn);

	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	APawn* SpawnDefaultPawnFor(AController* NewPlayer, AActor* StartSpot);

	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	APawn* SpawnDefaultPawnAtTransform(AController* NewPlayer, const FTransform& SpawnTransform);

	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	UClass* GetDefaultPawnClassForController(AController* InController);

	// Whether the player may get a pawn now.
	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	bool PlayerCanRestart(APlayerController* Player);

	// The player only watches (its player state says so).
	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	bool MustSpectate(APlayerController* NewPlayerController) const;

	// The start spot for Player: the player start tagged IncomingName when given, the
	// controller's start spot when it should spawn there, else ChoosePlayerStart, else the
	// world settings (the origin).
	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	AActor* FindPlayerStart(AController* Player, const FString& IncomingName = TEXT(""));

	// A random player start, free ones first.
	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	AActor* ChoosePlayerStart(AController* Player);

	UFUNCTION(BlueprintNativeEvent, Category = "Game")
	bool ShouldSpawnAtStartSpot(AController* Player);

	// ---- Pause ----

	// Pauses the game on behalf of PC (true when allowed); the delegate tells later whether
	// the game may run again.
	virtual bool SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate = FCanUnpause());
	// Unpauses, dropping every pauser; true when the game was paused.
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual bool ClearPause();
	// Drops the pausers set by PauseActor (and unpauses when none is left).
	virtual void ForceClearUnpauseDelegates(AActor* PauseActor);
	virtual bool AllowPausing(APlayerController* PC = nullptr);
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual bool IsPaused() const;

	// ---- Cheats ----

	virtual bool AllowCheats(APlayerController* P);

	// ---- Leaving ----

	// The map is about to be left (travel has begun).
	virtual void StartToLeaveMap() {}
	// Puts every controller and actor back to its map-start state.
	UFUNCTION(BlueprintCallable, Category = "Game")
	virtual void ResetLevel();
	// Whether ResetLevel resets this actor (controllers and the game mode are always reset).
	virtual bool ShouldReset(AActor* ActorToReset) { return ActorToReset != nullptr; }
	// Travels to the default map.
	virtual void ReturnToMainMenuHost();

protected:
	// Pausers in order; the game runs again when none is left.
	TArray<FCanUnpause> Pausers;
};
