#pragma once

// ADevMachinesDirector: runs the machines' development map. It plays the level script's parts: it
// sweeps the turret's head between its patrol ends while the turret has no target, hacks the
// turret's terminal at HackTime (the turret changes sides), drives the tank across the ramp and
// hands the walker its behaviour sequence, scheduling each next state StateDuration seconds on.
// The log gives the sweep's ends, the turret's state changes and shots, the battle music, the
// hack, once a second the tank's height, body tilt and track offsets, and each walker state.

#include "CoreMinimal.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Enemies/Machines/GorranBehaviorState.h"
#include "GameFramework/Actor.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DevMachinesDirector.generated.h"

DECLARE_LOG_CATEGORY_EXTERN(LogDevMachines, Log, All);

class AAutonomousTurret;
class AHackingInterfaceObject;
class AM62Controller;
class ARifle;
class ASkarnTank;

UCLASS()
class ADevMachinesDirector : public AActor
{
	GENERATED_BODY()

public:
	ADevMachinesDirector(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StartDelay = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float ReportInterval = 1.f;

	// Seconds into the run when the terminal is hacked.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float HackTime = 6.f;

	// Perks the scripted hack counts (2: the turret changes sides).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	uint8 HackPerks = 2;

	// Degrees per second of the patrol sweep.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float SweepSpeed = 60.f;

	// The tank is driven until it passes this X.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float TankStopX = 1500.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	float StateDuration = 1.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dev")
	TArray<EGorranBehaviorState> WalkerSequence = {EGorranBehaviorState::StayAndShoot, EGorranBehaviorState::StayAndShootWithRockets,
		EGorranBehaviorState::ChaseAndShoot, EGorranBehaviorState::Fury};

	UFUNCTION()
	void OnTurretSpotted(APawn* SpottedTarget, APawn* ControlledPawn);
	UFUNCTION()
	void OnBattleMusic(bool bInBattle);
	UFUNCTION()
	void OnWalkerState(EGorranBehaviorState State);

	// What the run showed, for the map's test.
	int32 GetSweepEnds() const { return SweepEnds; }
	int32 GetTurretShotsBeforeHack() const { return ShotsBeforeHack; }
	int32 GetTurretShotsAfterHack() const { return ShotsAfterHack; }
	int32 GetBattleMusicStarts() const { return BattleMusicStarts; }
	bool WasHacked() const { return bHacked; }
	float GetLargestTankPitch() const { return LargestTankPitch; }
	float GetLargestTrackOffset() const { return LargestTrackOffset; }
	const TArray<EGorranBehaviorState>& GetWalkerStates() const { return WalkerStates; }

private:
	void Start();
	void SweepTurret(float DeltaSeconds);
	void Hack();
	void DriveTank();
	void Report();
	void WatchTank();
	void OnTurretStateChanged(EAIState OldState, EAIState NewState);
	bool TurretHasTarget() const;
	float Now() const;

	bool bStarted = false;
	bool bHacked = false;
	float Elapsed = 0.f;
	float SinceReport = 0.f;

	TWeakObjectPtr<AAutonomousTurret> Turret;
	TWeakObjectPtr<AHackingInterfaceObject> Terminal;
	TWeakObjectPtr<ARifle> TurretRifle;
	FDelegateHandle ShotHandle;
	FDelegateHandle StateHandle;
	float SweepYaw = 0.f;
	float SweepWait = 0.f;
	bool bSweepTowardsMax = true;
	int32 SweepEnds = 0;
	int32 ShotsBeforeHack = 0;
	int32 ShotsAfterHack = 0;
	int32 BattleMusicStarts = 0;

	TWeakObjectPtr<ASkarnTank> Tank;
	bool bTankArrived = false;
	float LargestTankPitch = 0.f;
	float LargestTrackOffset = 0.f;

	TWeakObjectPtr<AM62Controller> Walker;
	TArray<EGorranBehaviorState> WalkerStates;
};
