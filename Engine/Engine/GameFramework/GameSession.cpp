/*
 * Keeps the player and spectator limits, tallies the match notifications it receives, and answers
 * a login with an error text once the game mode already counts MaxPlayers.
 */
#include "GameFramework/GameSession.h"

#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "Kismet/GameplayStatics.h"

AGameSession::AGameSession(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	SessionName = FName(TEXT("GameSession"));
}

void AGameSession::InitOptions(const FString& Options)
{
	// Passing the present value as the fallback keeps the configured limit when the option is
	// absent.
	MaxPlayers = UGameplayStatics::GetIntOption(Options, TEXT("MaxPlayers"), MaxPlayers);
	MaxSpectators = UGameplayStatics::GetIntOption(Options, TEXT("MaxSpectators"), MaxSpectators);
}

void AGameSession::HandleMatchIsWaitingToStart()
{
	++NumMatchWaitingNotifications;
}

void AGameSession::HandleMatchHasStarted()
{
	++NumMatchStartedNotifications;
	bMatchInProgress = true;
}

void AGameSession::HandleMatchHasEnded()
{
	++NumMatchEndedNotifications;
	bMatchInProgress = false;
}

FString AGameSession::ApproveLogin(const FString& /*Options*/)
{
	UWorld* World = GetWorld();
	AGameModeBase* GameMode = World ? World->GetAuthGameMode() : nullptr;
	// Zero or less switches the limit off; with 16, a count of 15 is accepted and 16 refused.
	if (GameMode && MaxPlayers > 0 && GameMode->GetNumPlayers() >= MaxPlayers)
	{
		return TEXT("Server full.");
	}
	return FString();
}
