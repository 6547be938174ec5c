/*
 * Registers itself as the world's game state once its components are ready, then keeps the list of
 * active player states. HandleBeginPlay hands the start of play to the world settings. The queries
 * read the world or its settings live, and give false or zero when there is none.
 */
#include "GameFramework/GameStateBase.h"

#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/GameModeBase.h"
#include "GameFramework/PlayerState.h"
#include "GameFramework/WorldSettings.h"

AGameStateBase::AGameStateBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AGameStateBase::PostInitializeComponents()
{
	Super::PostInitializeComponents();

	UWorld* World = GetWorld();
	if (World == nullptr)
	{
		return;
	}
	World->SetGameState(this);
	// Player states spawned before the game state (none in the usual order) are listed too.
	for (TActorIterator<APlayerState> It(World); It; ++It)
	{
		AddPlayerState(*It);
	}
}

const AGameModeBase* AGameStateBase::GetDefaultGameMode() const
{
	UClass* Class = GameModeClass.Get();
	return Class ? Cast<AGameModeBase>(Class->GetDefaultObject()) : nullptr;
}

void AGameStateBase::AddPlayerState(APlayerState* PlayerState)
{
	// Inactive states stay out of the list, and AddUnique makes a second registration of the same
	// state harmless.
	if (PlayerState && !PlayerState->IsInactive())
	{
		PlayerArray.AddUnique(PlayerState);
	}
}

void AGameStateBase::RemovePlayerState(APlayerState* PlayerState)
{
	PlayerArray.Remove(PlayerState);
}

void AGameStateBase::HandleBeginPlay()
{
	bReplicatedHasBegunPlay = true;
	// Begin play goes first, so match-started listeners run after it.
	if (AWorldSettings* WorldSettings = GetWorldSettings())
	{
		WorldSettings->NotifyBeginPlay();
		WorldSettings->NotifyMatchStarted();
	}
}

bool AGameStateBase::HasBegunPlay() const
{
	UWorld* World = GetWorld();
	return World && World->HasBegunPlay();
}

bool AGameStateBase::HasMatchStarted() const
{
	// Asks the world settings rather than bReplicatedHasBegunPlay, which is set even without them.
	AWorldSettings* WorldSettings = GetWorldSettings();
	return WorldSettings && WorldSettings->HasMatchStarted();
}

double AGameStateBase::GetServerWorldTimeSeconds() const
{
	UWorld* World = GetWorld();
	return World ? World->GetTimeSeconds() : 0.0;
}

float AGameStateBase::GetPlayerStartTime(AController* /*Controller*/) const
{
	return float(GetServerWorldTimeSeconds());
}
