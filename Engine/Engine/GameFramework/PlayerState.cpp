/*
 * Enrols the player state with the world's game state once its components are initialised, and
 * withdraws it on destruction. The actor's owner is the only link to the controller, so both
 * controller getters are casts of it.
 */
#include "GameFramework/PlayerState.h"

#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/GameStateBase.h"
#include "GameFramework/PlayerController.h"

APlayerState::APlayerState(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bIsSpectator = false;
	bOnlySpectator = false;
	bIsABot = false;
	bIsInactive = false;
}

void APlayerState::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	UWorld* World = GetWorld();
	AGameStateBase* GameState = World ? World->GetGameState() : nullptr;
	if (GameState)
	{
		GameState->AddPlayerState(this);
	}
	if (AController* OwningController = GetOwningController())
	{
		// Needs the owner to be set already; without one the flag keeps the constructor's false.
		bIsABot = !OwningController->IsPlayerController();
	}
	if (GameState)
	{
		StartTime = int32(GameState->GetPlayerStartTime(GetOwningController()));
	}
}

void APlayerState::Destroyed()
{
	UWorld* World = GetWorld();
	if (AGameStateBase* GameState = World ? World->GetGameState() : nullptr)
	{
		GameState->RemovePlayerState(this);
	}
	Super::Destroyed();
}

void APlayerState::SetPlayerName(const FString& S)
{
	PlayerNamePrivate = S;
	// Called by hand so that overrides also react to a name set locally.
	OnRep_PlayerName();
}

AController* APlayerState::GetOwningController() const
{
	return Cast<AController>(GetOwner());
}

APlayerController* APlayerState::GetPlayerController() const
{
	// Null for an owner that is some other kind of controller, such as a bot's.
	return Cast<APlayerController>(GetOwner());
}
