/*
 * Runs play from start-up to leaving: it spawns the game session and game state, admits players,
 * gives them pawns, and handles pause and level reset. A joining player goes from Login, which
 * needs the session made by InitGame, through InitNewPlayer to PostLogin, whose last step enters
 * the restart chain. That chain picks a start, spawns a pawn unless the controller has one, and
 * possesses it. Pausing rests on two pieces of state: the Pausers delegates, which decide when it
 * may end, and the pauser player state in the world settings, which marks the game as paused.
 */
#include "GameFramework/GameModeBase.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/DefaultPawn.h"
#include "GameFramework/GameSession.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/HUD.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "GameFramework/PlayerStart.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/SpectatorPawn.h"
#include "GameFramework/WorldSettings.h"
#include "Kismet/GameplayStatics.h"
#include "Misc/CString.h"

DEFINE_LOG_CATEGORY(LogGameMode);

namespace GameModeBasePrivate
{
// The end both restarts share: a default pawn made by SpawnPawn when the controller has none,
// then possessed, or the failure reported.
template <typename SpawnFuncType>
void RestartWithPawn(AGameModeBase& GameMode, AController* NewPlayer, const FRotator& SpawnRotation, SpawnFuncType&& SpawnPawn)
{
	// A controller that already has a pawn keeps it where it stands; only a missing pawn is
	// spawned.
	if (NewPlayer->GetPawn() == nullptr && GameMode.GetDefaultPawnClassForController(NewPlayer) != nullptr)
	{
		APawn* NewPawn = SpawnPawn();
		if (IsValid(NewPawn))
		{
			// Only records the pawn. The possession hooks run later, when FinishRestartPlayer
			// calls Possess with this same pawn.
			NewPlayer->SetPawn(NewPawn);
		}
	}
	// Tests validity rather than null, so a pawn already marked for destruction counts as a
	// failure too.
	if (!IsValid(NewPlayer->GetPawn()))
	{
		GameMode.FailedToRestartPlayer(NewPlayer);
	}
	else
	{
		GameMode.FinishRestartPlayer(NewPlayer, SpawnRotation);
	}
}
}

AGameModeBase::AGameModeBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bStartPlayersAsSpectators = false;
	bPauseable = true;
	bUseSeamlessTravel = false;
	GameSessionClass = AGameSession::StaticClass();
	GameStateClass = AGameStateBase::StaticClass();
	PlayerControllerClass = APlayerController::StaticClass();
	PlayerStateClass = APlayerState::StaticClass();
	HUDClass = AHUD::StaticClass();
	DefaultPawnClass = ADefaultPawn::StaticClass();
	SpectatorClass = ASpectatorPawn::StaticClass();
	DefaultPlayerName = FText::FromString(TEXT("Player"));
}

// ---- Start-up ----

void AGameModeBase::InitGame(const FString& /*MapName*/, const FString& Options, FString& /*ErrorMessage*/)
{
	UWorld* World = GetWorld();
	OptionsString = Options;

	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	// Transient actors are not saved with the map.
	SpawnInfo.ObjectFlags |= RF_Transient;
	UClass* SessionClass = GetGameSessionClass().Get();
	// The second fallback covers a GetGameSessionClass that returns null. Without a session Login
	// refuses everyone.
	GameSession = World ? World->SpawnActor<AGameSession>(SessionClass ? SessionClass : AGameSession::StaticClass(), SpawnInfo) : nullptr;
	if (GameSession)
	{
		GameSession->InitOptions(Options);
	}
}

void AGameModeBase::PreInitializeComponents()
{
	Super::PreInitializeComponents();

	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags |= RF_Transient;

	if (GameStateClass.Get() == nullptr)
	{
		UE_LOG(LogGameMode, Warning, TEXT("No GameStateClass was specified in %s (%s)"), *GetName(), *GetClass()->GetName());
		GameStateClass = AGameStateBase::StaticClass();
	}
	GameState = World->SpawnActor<AGameStateBase>(GameStateClass.Get(), SpawnInfo);
	World->SetGameState(GameState);
	if (GameState)
	{
		// The back pointer and the world's reference are set before InitGameState, so code called
		// from there can already reach both.
		GameState->AuthorityGameMode = this;
	}
	InitGameState();
}

void AGameModeBase::InitGameState()
{
	if (GameState)
	{
		// Each class is stored before its Received call, which takes no argument and so has to
		// find the value in the game state.
		GameState->GameModeClass = GetClass();
		GameState->ReceivedGameModeClass();
		GameState->SpectatorClass = SpectatorClass;
		GameState->ReceivedSpectatorClass();
	}
}

TSubclassOf<AGameSession> AGameModeBase::GetGameSessionClass() const
{
	UClass* SessionClass = GameSessionClass.Get();
	return SessionClass ? SessionClass : AGameSession::StaticClass();
}

void AGameModeBase::StartPlay()
{
	if (GameState)
	{
		GameState->HandleBeginPlay();
	}
}

bool AGameModeBase::HasMatchStarted() const
{
	return GameState && GameState->HasMatchStarted();
}

bool AGameModeBase::HasMatchEnded() const
{
	return GameState && GameState->HasMatchEnded();
}

// ---- Login ----

void AGameModeBase::PreLogin(const FString& Options, const FString& /*Address*/, const FUniqueNetIdRepl& /*UniqueId*/, FString& ErrorMessage)
{
	// An empty message means the player is accepted. Without a session nothing is refused here,
	// but Login still fails.
	ErrorMessage = GameSession ? GameSession->ApproveLogin(Options) : FString();
}

APlayerController* AGameModeBase::Login(UPlayer* /*NewPlayer*/, ENetRole InRemoteRole, const FString& Portal, const FString& Options, const FUniqueNetIdRepl& UniqueId, FString& ErrorMessage)
{
	if (GameSession == nullptr)
	{
		ErrorMessage = TEXT("Failed to spawn player controller, GameSession is null");
		return nullptr;
	}
	APlayerController* const NewPlayerController = SpawnPlayerController(InRemoteRole, Options);
	if (NewPlayerController == nullptr)
	{
		UE_LOG(LogGameMode, Log, TEXT("Login: Couldn't spawn player controller of class %s"), PlayerControllerClass.Get() ? *PlayerControllerClass.Get()->GetName() : TEXT("NULL"));
		ErrorMessage = TEXT("Failed to spawn player controller");
		return nullptr;
	}
	ErrorMessage = InitNewPlayer(NewPlayerController, UniqueId, Options, Portal);
	if (!ErrorMessage.IsEmpty())
	{
		// Any message refuses the login, so the controller spawned for it must go as well. Callers
		// get either a fully set up controller or null with a reason.
		NewPlayerController->Destroy();
		return nullptr;
	}
	return NewPlayerController;
}

APlayerController* AGameModeBase::SpawnPlayerController(ENetRole InRemoteRole, const FString& /*Options*/)
{
	return SpawnPlayerControllerCommon(InRemoteRole, FVector::ZeroVector, FRotator::ZeroRotator, PlayerControllerClass);
}

APlayerController* AGameModeBase::SpawnPlayerControllerCommon(ENetRole /*InRemoteRole*/, FVector const& SpawnLocation, FRotator const& SpawnRotation, TSubclassOf<APlayerController> InPlayerControllerClass)
{
	UWorld* World = GetWorld();
	UClass* ControllerClass = InPlayerControllerClass.Get();
	if (World == nullptr || ControllerClass == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	// Player controllers are never saved with a map.
	SpawnInfo.ObjectFlags |= RF_Transient;
	return World->SpawnActor<APlayerController>(ControllerClass, SpawnLocation, SpawnRotation, SpawnInfo);
}

FString AGameModeBase::InitNewPlayer(APlayerController* NewPlayerController, const FUniqueNetIdRepl& /*UniqueId*/, const FString& Options, const FString& Portal)
{
	if (NewPlayerController == nullptr)
	{
		return TEXT("No player controller");
	}
	// The spectator check, the player id and the name below all work on the player state, so its
	// absence ends the setup at once.
	if (NewPlayerController->PlayerState == nullptr)
	{
		return TEXT("PlayerState is null");
	}

	FString ErrorMessage;
	AActor* const StartSpot = FindPlayerStart(NewPlayerController, Portal);
	if (StartSpot != nullptr)
	{
		FRotator InitialControllerRot = StartSpot->GetActorRotation();
		// Roll is dropped so that the view starts level; pitch and yaw of the start are kept.
		InitialControllerRot.Roll = 0.f;
		NewPlayerController->SetInitialLocationAndRotation(StartSpot->GetActorLocation(), InitialControllerRot);
		NewPlayerController->StartSpot = StartSpot;
	}
	else
	{
		// The setup runs on to the end even so. The message is returned at the bottom, and Login
		// then destroys the controller.
		ErrorMessage = TEXT("Failed to find PlayerStart");
	}

	// An option such as SpectatorOnly=1 makes the player a spectator. A missing option or another
	// value does not, though MustSpectate can still decide it.
	const bool bSpectator = FCString::Stricmp(*UGameplayStatics::ParseOption(Options, TEXT("SpectatorOnly")), TEXT("1")) == 0;
	if (bSpectator || MustSpectate(NewPlayerController))
	{
		NewPlayerController->StartSpectatingOnly();
	}

	// Static, so ids are shared by all game modes in the process and keep rising over map changes.
	// The first player gets 256, and a login that fails after this point still uses up its id.
	static int32 NextPlayerId = 256;
	NewPlayerController->PlayerState->SetPlayerId(NextPlayerId++);

	// Names are cut to 20 characters.
	FString InName = UGameplayStatics::ParseOption(Options, TEXT("Name")).Left(20);
	if (InName.IsEmpty())
	{
		// Must come after SetPlayerId, since the id makes the default name distinct: the first
		// player becomes Player256.
		InName = FString::Printf(TEXT("%s%i"), *DefaultPlayerName.ToString(), NewPlayerController->PlayerState->GetPlayerId());
	}
	ChangeName(NewPlayerController, InName, false);
	return ErrorMessage;
}

void AGameModeBase::PostLogin(APlayerController* NewPlayer)
{
	if (NewPlayer == nullptr)
	{
		return;
	}
	// A local player gets its input when it is set on the controller; make sure it has it.
	if (NewPlayer->PlayerInput == nullptr)
	{
		NewPlayer->InitInputSystem();
	}
	GenericPlayerInitialization(NewPlayer);
	if (GameSession)
	{
		GameSession->PostLogin(NewPlayer);
	}
	K2_PostLogin(NewPlayer);
	// Comes last, so the HUD, the session and the blueprint event have all dealt with the player
	// before a pawn is spawned.
	HandleStartingNewPlayer(NewPlayer);
}

void AGameModeBase::Logout(AController* Exiting)
{
	// Controllers that belong to no player, such as AI, leave without notice to the blueprint or
	// the session.
	if (APlayerController* PC = Cast<APlayerController>(Exiting))
	{
		K2_OnLogout(Exiting);
		if (GameSession)
		{
			GameSession->NotifyLogout(PC);
		}
	}
}

void AGameModeBase::GenericPlayerInitialization(AController* C)
{
	if (APlayerController* PC = Cast<APlayerController>(C))
	{
		InitializeHUDForPlayer(PC);
	}
}

// NewPlayer must not be null; the caller here passes only the result of a successful cast.
void AGameModeBase::InitializeHUDForPlayer(APlayerController* NewPlayer)
{
	NewPlayer->ClientSetHUD(HUDClass);
}

void AGameModeBase::HandleStartingNewPlayer_Implementation(APlayerController* NewPlayer)
{
	// A player who fails any of these checks stays logged in without a pawn, and a later
	// RestartPlayer call can still give one.
	if (!bStartPlayersAsSpectators && !MustSpectate(NewPlayer) && PlayerCanRestart(NewPlayer))
	{
		RestartPlayer(NewPlayer);
	}
}

void AGameModeBase::ChangeName(AController* Controller, const FString& NewName, bool /*bNameChange*/)
{
	// An empty name leaves the present one in place.
	if (Controller && Controller->PlayerState && !NewName.IsEmpty())
	{
		Controller->PlayerState->SetPlayerName(NewName);
	}
}

int32 AGameModeBase::GetNumPlayers()
{
	int32 Count = 0;
	if (UWorld* World = GetWorld())
	{
		for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
		{
			APlayerController* PC = It->Get();
			// Controllers without a player state are counted neither here nor in GetNumSpectators.
			if (PC && PC->PlayerState && !PC->PlayerState->IsOnlyASpectator())
			{
				++Count;
			}
		}
	}
	return Count;
}

int32 AGameModeBase::GetNumSpectators()
{
	int32 Count = 0;
	if (UWorld* World = GetWorld())
	{
		for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
		{
			APlayerController* PC = It->Get();
			if (PC && PC->PlayerState && PC->PlayerState->IsOnlyASpectator())
			{
				++Count;
			}
		}
	}
	return Count;
}

// ---- Spawning players ----

void AGameModeBase::RestartPlayer(AController* NewPlayer)
{
	if (NewPlayer == nullptr || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	AActor* StartSpot = FindPlayerStart(NewPlayer);
	if (StartSpot == nullptr)
	{
		// Reached only when FindPlayerStart yields nothing. StartSpot is a weak pointer, so a spot
		// destroyed since then reads as null.
		if (AActor* LastStartSpot = NewPlayer->StartSpot.Get())
		{
			StartSpot = LastStartSpot;
			UE_LOG(LogGameMode, Warning, TEXT("RestartPlayer: Player start not found, using last start spot"));
		}
	}
	RestartPlayerAtPlayerStart(NewPlayer, StartSpot);
}

void AGameModeBase::RestartPlayerAtPlayerStart(AController* NewPlayer, AActor* StartSpot)
{
	if (NewPlayer == nullptr || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	if (StartSpot == nullptr)
	{
		UE_LOG(LogGameMode, Warning, TEXT("RestartPlayerAtPlayerStart: Player start not found"));
		return;
	}
	// For an AI controller the cast gives null, which MustSpectate answers with false, so AI is
	// never held back here.
	if (MustSpectate(Cast<APlayerController>(NewPlayer)))
	{
		return;
	}
	// The start's full rotation goes on to the control rotation, while SpawnDefaultPawnFor uses
	// only the yaw for the pawn.
	GameModeBasePrivate::RestartWithPawn(*this, NewPlayer, StartSpot->GetActorRotation(), [&] { return SpawnDefaultPawnFor(NewPlayer, StartSpot); });
}

void AGameModeBase::RestartPlayerAtTransform(AController* NewPlayer, const FTransform& SpawnTransform)
{
	if (NewPlayer == nullptr || NewPlayer->IsPendingKillPending())
	{
		return;
	}
	if (MustSpectate(Cast<APlayerController>(NewPlayer)))
	{
		return;
	}
	// Unlike the start-spot route, the pawn is spawned with the whole transform, pitch and roll
	// included.
	GameModeBasePrivate::RestartWithPawn(*this, NewPlayer, SpawnTransform.GetRotation().Rotator(), [&] { return SpawnDefaultPawnAtTransform(NewPlayer, SpawnTransform); });
}

void AGameModeBase::FinishRestartPlayer(AController* NewPlayer, const FRotator& StartRotation)
{
	NewPlayer->Possess(NewPlayer->GetPawn());
	// Possession runs hooks of both sides, which may release or destroy the pawn, so it is checked
	// again before use.
	if (!IsValid(NewPlayer->GetPawn()))
	{
		FailedToRestartPlayer(NewPlayer);
		return;
	}
	// Turns the pawn as well as the view. It has to precede SetControlRotation, because it would
	// otherwise overwrite the start's pitch: for a start at pitch 10, yaw 90, roll 5 the pawn
	// faces yaw 90 and the final control rotation is pitch 10, yaw 90, roll 0.
	NewPlayer->ClientSetRotation(NewPlayer->GetPawn()->GetActorRotation(), true);
	FRotator NewControllerRot = StartRotation;
	NewControllerRot.Roll = 0.f;
	NewPlayer->SetControlRotation(NewControllerRot);
	SetPlayerDefaults(NewPlayer->GetPawn());
}

void AGameModeBase::FailedToRestartPlayer(AController* NewPlayer)
{
	if (NewPlayer)
	{
		NewPlayer->FailedToSpawnPawn();
	}
}

void AGameModeBase::SetPlayerDefaults(APawn* PlayerPawn)
{
	if (PlayerPawn)
	{
		PlayerPawn->SetPlayerDefaults();
	}
}

APawn* AGameModeBase::SpawnDefaultPawnFor_Implementation(AController* NewPlayer, AActor* StartSpot)
{
	// Pawns stand upright: only the start's yaw is kept.
	FRotator StartRotation = FRotator::ZeroRotator;
	StartRotation.Yaw = StartSpot->GetActorRotation().Yaw;
	const FVector StartLocation = StartSpot->GetActorLocation();
	return SpawnDefaultPawnAtTransform(NewPlayer, FTransform(StartRotation, StartLocation));
}

APawn* AGameModeBase::SpawnDefaultPawnAtTransform_Implementation(AController* NewPlayer, const FTransform& SpawnTransform)
{
	UWorld* World = GetWorld();
	// Asks for the class per controller, so an override can hand out different pawns. Null means
	// no pawn, and the restart then reports failure.
	UClass* PawnClass = GetDefaultPawnClassForController(NewPlayer);
	if (World == nullptr || PawnClass == nullptr)
	{
		return nullptr;
	}
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Instigator = GetInstigator();
	SpawnInfo.ObjectFlags |= RF_Transient;
	APawn* ResultPawn = World->SpawnActor<APawn>(PawnClass, SpawnTransform, SpawnInfo);
	if (ResultPawn == nullptr)
	{
		UE_LOG(LogGameMode, Warning, TEXT("SpawnDefaultPawnAtTransform: Couldn't spawn Pawn of type %s at %s"), *PawnClass->GetName(), *SpawnTransform.ToString());
	}
	return ResultPawn;
}

UClass* AGameModeBase::GetDefaultPawnClassForController_Implementation(AController* /*InController*/)
{
	return DefaultPawnClass.Get();
}

bool AGameModeBase::PlayerCanRestart_Implementation(APlayerController* Player)
{
	if (!IsValid(Player) || Player->IsPendingKillPending())
	{
		return false;
	}
	return Player->CanRestartPlayer();
}

bool AGameModeBase::MustSpectate_Implementation(APlayerController* NewPlayerController) const
{
	// A player whose state is missing is treated as a normal player, not as a spectator.
	if (NewPlayerController == nullptr || NewPlayerController->PlayerState == nullptr)
	{
		return false;
	}
	return NewPlayerController->PlayerState->IsOnlyASpectator();
}

// Tries, in order, a start whose tag matches IncomingName, the controller's own start spot, a
// chosen player start, and last the world settings. A name that matches no tag is no error; the
// search just goes on.
AActor* AGameModeBase::FindPlayerStart_Implementation(AController* Player, const FString& IncomingName)
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return nullptr;
	}
	if (!IncomingName.IsEmpty())
	{
		const FName IncomingPlayerStartTag(*IncomingName);
		for (TActorIterator<APlayerStart> It(World); It; ++It)
		{
			APlayerStart* Start = *It;
			if (Start && Start->PlayerStartTag == IncomingPlayerStartTag)
			{
				return Start;
			}
		}
	}
	// The spot stored at login therefore wins on each restart, so a player keeps returning to the
	// same start while that actor exists.
	if (ShouldSpawnAtStartSpot(Player))
	{
		if (AActor* PlayerStartSpot = Player->StartSpot.Get())
		{
			return PlayerStartSpot;
		}
		UE_LOG(LogGameMode, Error, TEXT("FindPlayerStart: ShouldSpawnAtStartSpot returned true but the Player StartSpot was null."));
	}
	AActor* BestStart = ChoosePlayerStart(Player);
	if (BestStart == nullptr)
	{
		// No player start: the world settings stand for the origin.
		UE_LOG(LogGameMode, Log, TEXT("FindPlayerStart: PATHS NOT DEFINED or NO PLAYERSTART with positive rating"));
		BestStart = World->GetWorldSettings(false, false);
	}
	return BestStart;
}

AActor* AGameModeBase::ChoosePlayerStart_Implementation(AController* /*Player*/)
{
	// Without a collision world no start is blocked, so every start counts as free.
	TArray<APlayerStart*> UnOccupiedStartPoints;
	UWorld* World = GetWorld();
	for (TActorIterator<APlayerStart> It(World); It; ++It)
	{
		UnOccupiedStartPoints.Add(*It);
	}
	if (UnOccupiedStartPoints.Num() > 0)
	{
		// RandRange includes both ends, hence the minus one: with three starts it yields 0, 1 or
		// 2.
		return UnOccupiedStartPoints[FMath::RandRange(0, UnOccupiedStartPoints.Num() - 1)];
	}
	return nullptr;
}

bool AGameModeBase::ShouldSpawnAtStartSpot_Implementation(AController* Player)
{
	return Player != nullptr && Player->StartSpot.Get() != nullptr;
}

// ---- Pause ----

bool AGameModeBase::SetPause(APlayerController* PC, FCanUnpause CanUnpauseDelegate)
{
	if (!AllowPausing(PC))
	{
		return false;
	}
	// A delegate from the caller replaces the controller's default one. Every successful request
	// adds an entry, so pausing twice leaves two entries to clear.
	if (CanUnpauseDelegate.IsBound())
	{
		Pausers.Add(CanUnpauseDelegate);
	}
	else if (PC != nullptr)
	{
		Pausers.Add(FCanUnpause::CreateUObject(PC, &APlayerController::DefaultCanUnpause));
	}
	AWorldSettings* WorldSettings = GetWorldSettings();
	// The pause takes effect only through the pauser's player state, so a request without a
	// controller or player state returns false.
	if (WorldSettings && PC && PC->PlayerState)
	{
		WorldSettings->SetPauserPlayerState(PC->PlayerState);
		return true;
	}
	return false;
}

bool AGameModeBase::ClearPause()
{
	// Once pausing is no longer allowed, no delegate may hold the game paused any longer.
	if (!AllowPausing() && Pausers.Num() > 0)
	{
		UE_LOG(LogGameMode, Log, TEXT("Clearing list of UnPause delegates for %s because game is no longer pauseable"), *GetName());
		Pausers.Empty();
	}
	// Runs backwards so that RemoveAt does not shift entries still to be visited.
	for (int32 Index = Pausers.Num() - 1; Index >= 0; --Index)
	{
		FCanUnpause& CanUnpauseDelegate = Pausers[Index];
		// An unbound delegate can no longer answer and counts as consent. With answers true,
		// false, true the two consenting entries are removed, one remains, and the game stays
		// paused until a later call clears it.
		if (!CanUnpauseDelegate.IsBound() || CanUnpauseDelegate.Execute())
		{
			Pausers.RemoveAt(Index);
		}
	}
	if (Pausers.Num() == 0)
	{
		if (AWorldSettings* WorldSettings = GetWorldSettings())
		{
			WorldSettings->SetPauserPlayerState(nullptr);
			return true;
		}
	}
	return false;
}

// Withdraws an actor from the pause: its delegates go first, then the pauser state if it still
// names that player.
void AGameModeBase::ForceClearUnpauseDelegates(AActor* PauseActor)
{
	if (PauseActor == nullptr)
	{
		return;
	}
	bool bUpdatePausedState = false;
	for (int32 Index = Pausers.Num() - 1; Index >= 0; --Index)
	{
		if (Pausers[Index].IsBoundToObject(PauseActor))
		{
			Pausers.RemoveAt(Index);
			bUpdatePausedState = true;
		}
	}
	// ClearPause runs only if something was removed, since it may end the pause and asks the
	// remaining delegates for consent.
	if (bUpdatePausedState)
	{
		ClearPause();
	}

	// The pauser leaves: another player holds the pause, or nobody does.
	APlayerController* PC = Cast<APlayerController>(PauseActor);
	AWorldSettings* WorldSettings = GetWorldSettings();
	UWorld* World = GetWorld();
	// If ClearPause has just ended the pause, the pauser is already null and this block is
	// skipped.
	if (PC && PC->PlayerState && WorldSettings && World && WorldSettings->GetPauserPlayerState() == PC->PlayerState)
	{
		for (FConstPlayerControllerIterator It = World->GetPlayerControllerIterator(); It; ++It)
		{
			APlayerController* Other = It->Get();
			if (Other && Other->PlayerState && Other->PlayerState != PC->PlayerState && !Other->IsPendingKillPending())
			{
				WorldSettings->SetPauserPlayerState(Other->PlayerState);
				break;
			}
		}
		// Still the same pauser means that no other player was found to take over.
		if (WorldSettings->GetPauserPlayerState() == PC->PlayerState)
		{
			WorldSettings->SetPauserPlayerState(nullptr);
		}
	}
}

bool AGameModeBase::AllowPausing(APlayerController* /*PC*/)
{
	// A standalone game can be paused even when bPauseable is off.
	return bPauseable || GetNetMode() == NM_Standalone;
}

bool AGameModeBase::IsPaused() const
{
	const AWorldSettings* WorldSettings = GetWorldSettings();
	return WorldSettings && WorldSettings->GetPauserPlayerState() != nullptr;
}

bool AGameModeBase::AllowCheats(APlayerController* /*P*/)
{
	return GetNetMode() == NM_Standalone;
}

// ---- Leaving ----

void AGameModeBase::ResetLevel()
{
	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	UE_LOG(LogGameMode, Verbose, TEXT("Reset %s"), *GetName());
	// Works on a copy, because a Reset may spawn or destroy controllers and so change the list the
	// world iterates. Validity is checked again just before each call for the same reason.
	TArray<AController*> Controllers;
	for (FConstControllerIterator It = World->GetControllerIterator(); It; ++It)
	{
		if (AController* Controller = It->Get())
		{
			Controllers.Add(Controller);
		}
	}
	for (AController* Controller : Controllers)
	{
		if (IsValid(Controller))
		{
			Controller->Reset();
		}
	}
	// Then every other actor the mode wants reset, and last the mode itself.
	TArray<AActor*> Actors;
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		AActor* Actor = *It;
		// Controllers have been reset already and the mode resets itself at the end, so both are
		// left out to avoid a second Reset.
		if (Actor != this && !Actor->IsA<AController>() && ShouldReset(Actor))
		{
			Actors.Add(Actor);
		}
	}
	for (AActor* Actor : Actors)
	{
		if (IsValid(Actor))
		{
			Actor->Reset();
		}
	}
	Reset();
}

void AGameModeBase::ReturnToMainMenuHost()
{
	// Does nothing without an engine or a default map. The absolute travel type takes the map as a
	// full destination, not relative to the current one.
	if (GEngine != nullptr && !GEngine->GameDefaultMap.IsEmpty())
	{
		GEngine->SetClientTravel(GetWorld(), *GEngine->GameDefaultMap, TRAVEL_Absolute);
	}
}
