#pragma once

// AGameStateBase: the state of the game everyone can see. The game mode spawns it first thing in
// its PreInitializeComponents; it lists the player states and starts play for the world.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"

#include "GameStateBase.generated.h"

class AGameModeBase;
class AController;
class APlayerState;
class ASpectatorPawn;

UCLASS(Blueprintable, NotPlaceable)
class AGameStateBase : public AInfo
{
	GENERATED_BODY()

public:
	AGameStateBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;

	// ---- Game mode ----

	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameState")
	TSubclassOf<AGameModeBase> GameModeClass;

	// The game mode that owns this state (set by the game mode when it spawns it).
	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameState")
	TObjectPtr<AGameModeBase> AuthorityGameMode;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameState")
	TSubclassOf<ASpectatorPawn> SpectatorClass;

	// The class default object of the game mode class.
	const AGameModeBase* GetDefaultGameMode() const;
	template<class T>
	const T* GetDefaultGameMode() const
	{
		return Cast<T>(GetDefaultGameMode());
	}

	virtual void ReceivedGameModeClass() {}
	virtual void ReceivedSpectatorClass() {}

	// ---- Players ----

	UPROPERTY(Transient, BlueprintReadOnly, Category = "GameState")
	TArray<TObjectPtr<APlayerState>> PlayerArray;

	virtual void AddPlayerState(APlayerState* PlayerState);
	virtual void RemovePlayerState(APlayerState* PlayerState);

	// ---- Start of play ----

	// Called by the game mode's StartPlay: the world settings begin play on every actor, then the
	// match-started notification runs.
	virtual void HandleBeginPlay();

	UFUNCTION(BlueprintCallable, Category = "GameState")
	virtual bool HasBegunPlay() const;

	UFUNCTION(BlueprintCallable, Category = "GameState")
	virtual bool HasMatchStarted() const;

	UFUNCTION(BlueprintCallable, Category = "GameState")
	virtual bool HasMatchEnded() const { return false; }

	// The world's game time (there is no server to agree with).
	UFUNCTION(BlueprintCallable, Category = "GameState")
	virtual double GetServerWorldTimeSeconds() const;

	// The game time at which a joining player's clock starts.
	virtual float GetPlayerStartTime(AController* Controller) const;

protected:
	UPROPERTY(Transient)
	bool bReplicatedHasBegunPlay = false;
};
