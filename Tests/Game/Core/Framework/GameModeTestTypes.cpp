/*
 * Records the course of a match as text entries in one process-wide array. The overridden session,
 * game mode and actor hooks and the delegate handlers append to it as they are called, so a test
 * can compare the array with an expected sequence. Entries outlive the world that caused them, so
 * a test resets the array just before the part it checks.
 */
#include "GameModeTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Core/WorldValidFlag.h"
#include "Engine/Engine.h"
#include "Engine/EngineLoop.h"
#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"
#include "Save/SaveManagerComponent.h"

TArray<FString>& GameModeTestLog()
{
	static TArray<FString> Log;
	return Log;
}

void AGameModeTestSession::HandleMatchHasStarted()
{
	Super::HandleMatchHasStarted();
	GameModeTestLog().Add(TEXT("SessionMatchStarted"));
}

void AGameModeTestSession::HandleMatchHasEnded()
{
	Super::HandleMatchHasEnded();
	GameModeTestLog().Add(TEXT("SessionMatchEnded"));
}

AGameModeTestMode::AGameModeTestMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameSessionClass = AGameModeTestSession::StaticClass();
	GameStateClass = AMyGameState::StaticClass();
}

void AGameModeTestMode::RestartPlayer(AController* NewPlayer)
{
	const AWorldSettings* Settings = GetWorld() ? GetWorld()->GetWorldSettings() : nullptr;
	// Logged ahead of Super, so the flag shows the state in which the restart was requested.
	GameModeTestLog().Add(FString::Printf(TEXT("RestartPlayer MatchStarted=%d"), Settings && Settings->HasMatchStarted() ? 1 : 0));
	Super::RestartPlayer(NewPlayer);
}

void AGameModeTestProbe::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	AMyGameMode* GameMode = World ? World->GetAuthGameMode<AMyGameMode>() : nullptr;
	const UMyGameUserSettings* Settings = GEngine ? Cast<UMyGameUserSettings>(GEngine->GetGameUserSettings()) : nullptr;
	const AWorldSettings* WorldSettings = World ? World->GetWorldSettings() : nullptr;
	// -1 stands for a missing game mode or save manager. Context is 1 only if the settings point
	// at this very game mode.
	GameModeTestLog().Add(FString::Printf(TEXT("ActorBeginPlay WorldValid=%d Context=%d MatchStarted=%d GameType=%d SaveType=%d"),
		GameModule::IsWorldValid() ? 1 : 0,
		Settings && GameMode && Settings->WorldContextObject.Get() == GameMode ? 1 : 0,
		WorldSettings && WorldSettings->HasMatchStarted() ? 1 : 0,
		GameMode ? int32(GameMode->GameType) : -1,
		GameMode && GameMode->SaveManager ? int32(GameMode->SaveManager->GetSaveGameType()) : -1));
	if (AMyGameState* GameState = World ? World->GetGameState<AMyGameState>() : nullptr)
	{
		// Bound during begin play, so a broadcast made before this point leaves no entry.
		GameState->AllLevelsLoaded.AddDynamic(this, &AGameModeTestProbe::HandleAllLevelsLoaded);
	}
}

void AGameModeTestProbe::HandleAllLevelsLoaded()
{
	// The suffix marks an event that came before the main loop ran.
	GameModeTestLog().Add(FEngineLoop::IsMainLoopRunning() ? TEXT("AllLevelsLoaded") : TEXT("AllLevelsLoaded (engine initialising)"));
}

void AGameModeTestProbe::HandleGoToTheLevel(FName LevelName)
{
	GameModeTestLog().Add(FString::Printf(TEXT("GoToTheLevel %s"), *LevelName.ToString()));
}

void AGameModeTestProbe::HandleFailGame(FText Reason)
{
	GameModeTestLog().Add(FString::Printf(TEXT("FailGame %s"), *Reason.ToString()));
}
