#pragma once

// AWorldSettings: the per-map settings actor every level has. It owns the time dilation, the pause
// state (who paused) and the map's default game mode, and starts play for every actor.

#include "CoreMinimal.h"
#include "GameFramework/Info.h"
#include "Templates/SubclassOf.h"

#include "WorldSettings.generated.h"

class AGameModeBase;
class APlayerState;
class UDamageType;

DECLARE_LOG_CATEGORY_EXTERN(LogWorldSettings, Log, All);

UCLASS(config = Game, NotBlueprintable)
class AWorldSettings : public AInfo
{
	GENERATED_BODY()

public:
	AWorldSettings(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Game mode ----

	// The game mode class of this map when the URL does not name one.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "GameMode")
	TSubclassOf<AGameModeBase> DefaultGameMode;

	// ---- World ----

	// Actors below this height are killed by the game (read by the game code).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "World")
	float KillZ = -1048575.f;

	// What falling below KillZ does to an actor (UKillZDamageType when unset).
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "World")
	TSubclassOf<UDamageType> KillZDamageType;

	// Actors that move past this distance from the origin on any axis are out of the world.
	static constexpr double HalfWorldMax = 1048576.0;

	UPROPERTY(EditAnywhere, Category = "World")
	uint8 bGlobalGravitySet : 1;

	// Gravity of this map (cm/s^2) when bGlobalGravitySet.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "World")
	float GlobalGravityZ = 0.f;

	// The project's default gravity, used when the map sets none.
	UPROPERTY(Transient)
	float WorldGravityZ = -980.f;

	// The gravity this world uses (negative is down).
	virtual float GetGravityZ() const;

	// ---- Time ----

	UPROPERTY(Transient, BlueprintReadWrite, Category = "Time")
	float TimeDilation = 1.f;

	UPROPERTY(Transient, BlueprintReadWrite, Category = "Time")
	float MatineeTimeDilation = 1.f;

	UPROPERTY(Transient, BlueprintReadWrite, Category = "Time")
	float DemoPlayTimeDilation = 1.f;

	UPROPERTY(config, EditAnywhere, Category = "Time")
	float MinGlobalTimeDilation = 0.0001f;

	UPROPERTY(config, EditAnywhere, Category = "Time")
	float MaxGlobalTimeDilation = 20.f;

	// When > 0, the undilated frame time is raised to at least this (slow frames are not sped up).
	UPROPERTY(config, EditAnywhere, Category = "Time")
	float MinUndilatedFrameTime = 0.f;

	// When > 0, the undilated frame time is capped to this.
	UPROPERTY(config, EditAnywhere, Category = "Time")
	float MaxUndilatedFrameTime = 0.f;

	// The product of the three dilations, clamped to [MinGlobalTimeDilation, MaxGlobalTimeDilation].
	virtual float GetEffectiveTimeDilation() const;
	// Sets TimeDilation (clamped) and returns the value kept.
	virtual float SetTimeDilation(float NewTimeDilation);
	// Raw frame time with the undilated limits applied (only those that are set).
	virtual float FixupDeltaSeconds(float DeltaSeconds, float RealDeltaSeconds) const;

	// ---- Pause ----

	// The player state of whoever paused the game; null while the game runs.
	APlayerState* GetPauserPlayerState() const { return PauserPlayerState; }
	virtual void SetPauserPlayerState(APlayerState* NewPauserPlayerState);

	// ---- Start of play ----

	// Begins play on every actor of the world (world settings first), then marks the world begun.
	virtual void NotifyBeginPlay();
	// The match has started (after every actor began play).
	virtual void NotifyMatchStarted();

	bool HasMatchStarted() const { return bMatchStarted; }

	UPROPERTY(Transient)
	uint8 bMatchStarted : 1;

protected:
	UPROPERTY(Transient)
	TObjectPtr<APlayerState> PauserPlayerState;
};
