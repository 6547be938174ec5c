#pragma once

// UWeaponsSynchronizationComponent: makes the AI rifles of one pawn burst together. The rifles
// tell it when they start and when they finally stop firing: the first to start opens a burst of
// a freshly drawn length, the last to stop ends it and a freshly drawn pause begins.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "WeaponsSynchronizationComponent.generated.h"

class ARifle;
class UWeaponComponent;

UENUM()
enum class EWeaponSyncState : int32
{
	// Pausing between bursts.
	Idle = 0,
	Bursting = 1,
	BurstFinished = 2
};

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UWeaponsSynchronizationComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWeaponsSynchronizationComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The weapon components to synchronise; the owning pawn fills it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Synchronization")
	TArray<TObjectPtr<UWeaponComponent>> SynchronizedWeaponComponents;

	// Without it the component does nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Synchronization")
	bool bUseSynchronization = true;

	// A rifle began, and finally ended, a shooting sequence.
	void NotifyShootingStarted(ARifle* Rifle);
	void NotifyShootingStopped(ARifle* Rifle);

	EWeaponSyncState GetSyncState() const { return SyncState; }
	int32 GetShootingWeaponCount() const { return ShootingWeaponCount; }
	float GetBurstDuration() const { return BurstDuration; }
	float GetIdleDuration() const { return IdleDuration; }

	// The ranges the burst and pause lengths are drawn from, seconds.
	float MinBurstTime = 1.f;
	float MaxBurstTime = 2.f;
	float MinIdleTime = 1.f;
	float MaxIdleTime = 2.f;
	// Added to every burst, seconds.
	float WarmUpTime = 0.f;

private:
	void SetSyncState(EWeaponSyncState State);

	EWeaponSyncState SyncState = EWeaponSyncState::Idle;
	uint8 ShootingWeaponCount = 0;
	float IdleDuration = 0.f;
	float BurstDuration = 0.f;
	float PhaseElapsedTime = 0.f;
};
