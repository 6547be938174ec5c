/*
 * Ties a player to its controller and forwards console lines to it, answering with an empty string
 * when there is none.
 */
#include "Engine/Player.h"

#include "GameFramework/PlayerController.h"

UPlayer::UPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

APlayerController* UPlayer::GetPlayerController(const UWorld* InWorld) const
{
	if (InWorld == nullptr || PlayerController == nullptr)
	{
		// A null InWorld skips the world check and gives the current controller.
		return PlayerController;
	}
	return PlayerController->GetWorld() == InWorld ? PlayerController.Get() : nullptr;
}

void UPlayer::SwitchController(APlayerController* PC)
{
	if (PlayerController)
	{
		// Detached first, so the old controller no longer points at this player.
		PlayerController->Player = nullptr;
	}
	if (PC)
	{
		PC->SetPlayer(this);
	}
	else
	{
		PlayerController = nullptr;
	}
}

FString UPlayer::ConsoleCommand(const FString& Cmd, bool bWriteToLog)
{
	return PlayerController ? PlayerController->ConsoleCommand(Cmd, bWriteToLog) : FString();
}
