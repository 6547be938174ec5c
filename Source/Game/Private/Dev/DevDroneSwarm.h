#pragma once

// ADevDroneSwarm: the report of the drones' development map. After StartDelay it lists every drone
// with its controller's blackboard keys and whether it is among the world's active drones; from
// then on it logs each AI state change with the swarm's flocking set, every ReportInterval the
// small drones' flocking offsets and distances to the player, their shots, and the big drone's
// rocket salvo, which it fires when the drone's tree raises "CanShootRockets". A drone that spots
// the player is made aggressive, as the drones' state logic of the game does.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevDroneSwarm.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevDrones, Log, All);

class ADrone;
class ARifle;
class URocketsShootingComponent;

UCLASS()
class ADevDroneSwarm : public AActor
{
	GENERATED_BODY()

public:
	ADevDroneSwarm(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float ReportInterval = 1.f;

	// A drone's targets spotted an enemy: the drone turns aggressive against it.
	UFUNCTION()
	void OnDroneSpotted(APawn* SpottedTarget, APawn* ControlledPawn);

	UFUNCTION()
	void OnSalvoStarted();

	UFUNCTION()
	void OnSalvoStopped();

	// What the report saw, for the map's test.
	int32 GetAggressiveDrones() const { return AggressiveDrones.Num(); }
	int32 GetShots() const { return TotalShots; }
	int32 GetSalvos() const { return Salvos; }
	int32 GetRocketsFired() const { return RocketsFired; }

private:
	struct FWatchedDrone
	{
		TWeakObjectPtr<ADrone> Drone;
		TWeakObjectPtr<ARifle> Rifle;
		FDelegateHandle ShotHandle;
		int32 Shots = 0;
	};

	void Start();
	void ReportKeys(const ADrone& Drone) const;
	void ReportOffsets();
	void WatchBigDrone();
	void OnStateChanged(EAIState OldState, EAIState NewState, TWeakObjectPtr<ADrone> Drone);
	float Now() const;

	struct FStateChange
	{
		TWeakObjectPtr<ADrone> Drone;
		float Time = 0.f;
		EAIState OldState = EAIState::IDLE;
		EAIState NewState = EAIState::IDLE;
	};
	// Told the frame after, once the controller has answered the change.
	void ReportStateChanges();
	TArray<FStateChange> PendingStateChanges;

	bool bStarted = false;
	float Elapsed = 0.f;
	float SinceReport = 0.f;
	TArray<FWatchedDrone> Watched;
	TSet<TWeakObjectPtr<ADrone>> AggressiveDrones;
	int32 TotalShots = 0;
	TWeakObjectPtr<ADrone> BigDrone;
	TWeakObjectPtr<URocketsShootingComponent> Rockets;
	TWeakObjectPtr<ARifle> Launcher;
	FDelegateHandle RocketHandle;
	bool bSalvoRequested = false;
	int32 Salvos = 0;
	int32 RocketsFired = 0;
};
