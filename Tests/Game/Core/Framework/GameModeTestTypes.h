#pragma once

// Probes for the game mode tests: each writes what it sees into a shared call log.

#include "CoreMinimal.h"
#include "Core/Framework/MyGameMode.h"
#include "GameFramework/Actor.h"
#include "GameFramework/GameSession.h"

#include "GameModeTestTypes.generated.h"

// The call log every probe writes to, in call order.
TArray<FString>& GameModeTestLog();

UCLASS()
class AGameModeTestSession : public AGameSession
{
	GENERATED_BODY()

public:
	void HandleMatchHasStarted() override;
	void HandleMatchHasEnded() override;
};

// The game mode under test with its session and restarts logged.
UCLASS()
class AGameModeTestMode : public AMyGameMode
{
	GENERATED_BODY()

public:
	AGameModeTestMode(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void RestartPlayer(AController* NewPlayer) override;

	using AMyGameMode::FastTravel_Internal;
};

// An actor of the map: logs its begin play with what the start of play has done so far.
UCLASS()
class AGameModeTestProbe : public AActor
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

	UFUNCTION()
	void HandleAllLevelsLoaded();

	UFUNCTION()
	void HandleGoToTheLevel(FName LevelName);

	UFUNCTION()
	void HandleFailGame(FText Reason);
};
