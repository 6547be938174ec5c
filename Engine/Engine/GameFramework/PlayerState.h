#pragma once

// APlayerState: what the game knows about one player beyond its pawn (name, id, score, whether it
// only spectates). The player's controller owns it; the game state lists every player state.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"

#include "PlayerState.generated.h"

class AController;
class APawn;
class APlayerController;

UCLASS(Blueprintable, NotPlaceable)
class APlayerState : public AInfo
{
	GENERATED_BODY()

public:
	APlayerState(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void PostInitializeComponents() override;
	void Destroyed() override;

	// ---- Identity ----

	UFUNCTION(BlueprintPure, Category = "PlayerState")
	FString GetPlayerName() const { return PlayerNamePrivate; }
	virtual void SetPlayerName(const FString& S);
	// Sets the name without the change notifications (used for defaults).
	void SetPlayerNameInternal(const FString& S) { PlayerNamePrivate = S; }
	virtual void OnRep_PlayerName() {}

	UFUNCTION(BlueprintPure, Category = "PlayerState")
	int32 GetPlayerId() const { return PlayerId; }
	void SetPlayerId(int32 NewId) { PlayerId = NewId; }

	UFUNCTION(BlueprintPure, Category = "PlayerState")
	float GetScore() const { return Score; }
	void SetScore(float NewScore) { Score = NewScore; }

	// ---- Spectating ----

	UFUNCTION(BlueprintPure, Category = "PlayerState")
	bool IsSpectator() const { return bIsSpectator; }
	void SetIsSpectator(bool bNewSpectator) { bIsSpectator = bNewSpectator; }
	UFUNCTION(BlueprintPure, Category = "PlayerState")
	bool IsOnlyASpectator() const { return bOnlySpectator; }
	void SetIsOnlyASpectator(bool bNewSpectator) { bOnlySpectator = bNewSpectator; }
	UFUNCTION(BlueprintPure, Category = "PlayerState")
	bool IsABot() const { return bIsABot; }
	void SetIsABot(bool bNewIsABot) { bIsABot = bNewIsABot; }
	bool IsInactive() const { return bIsInactive; }

	// ---- Owner and pawn ----

	// The controller that owns this player state.
	AController* GetOwningController() const;
	UFUNCTION(BlueprintPure, Category = "PlayerState")
	APlayerController* GetPlayerController() const;

	UFUNCTION(BlueprintPure, Category = "PlayerState")
	APawn* GetPawn() const { return PawnPrivate; }
	template<class T>
	T* GetPawn() const
	{
		return Cast<T>(PawnPrivate);
	}
	// Kept by the pawn as it gains and loses this player state.
	void SetPawnPrivate(APawn* InPawn) { PawnPrivate = InPawn; }

	// The game time at which the player joined (the game state's clock).
	UPROPERTY(BlueprintReadOnly, Category = "PlayerState")
	int32 StartTime = 0;

private:
	UPROPERTY(Transient)
	float Score = 0.f;

	UPROPERTY(Transient)
	int32 PlayerId = 0;

	UPROPERTY(Transient)
	uint8 bIsSpectator : 1;

	UPROPERTY(Transient)
	uint8 bOnlySpectator : 1;

	UPROPERTY(Transient)
	uint8 bIsABot : 1;

	UPROPERTY(Transient)
	uint8 bIsInactive : 1;

	UPROPERTY(Transient)
	FString PlayerNamePrivate;

	UPROPERTY(Transient)
	TObjectPtr<APawn> PawnPrivate;
};
