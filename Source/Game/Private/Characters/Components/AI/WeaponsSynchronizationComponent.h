#pragma once

// UWeaponsSynchronizationComponent: makes the burst-type AI rifles of one pawn fire in unison. All
// of them burst for the same random time, then all of them pause for the same random time. The
// rifles tell it when they start and when they finally stop firing: the first to start opens a
// burst of a freshly drawn length, the last to stop ends it and a freshly drawn pause begins. A
// rifle that would not finish warming up before the burst ends waits for the next one.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"

#include "WeaponsSynchronizationComponent.generated.h"

class AAIRifle;
class ARifle;
class AWeapon;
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

	void InitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UFUNCTION()
	void OnWeaponEquiped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);
	UFUNCTION()
	void OnWeaponUnequiped(UWeaponComponent* WeaponComponent, AWeapon* Weapon);

	// A rifle began, and finally ended, a shooting sequence.
	void RegisterShootingWeapon(ARifle* Rifle);
	void UnregisterShootingWeapon(ARifle* Rifle);

	EWeaponSyncState GetSyncState() const { return SyncState; }
	int32 GetShootingWeaponCount() const { return ShootingWeaponCount; }
	float GetBurstDuration() const { return BurstDuration; }
	float GetIdleDuration() const { return IdleDuration; }
	float GetPhaseElapsedTime() const { return PhaseElapsedTime; }
	bool IsSynchronizationActive() const { return bSynchronizationActive; }
	const TMap<UWeaponComponent*, AAIRifle*>& GetRifleByWeaponComponent() const { return RifleByWeaponComponent; }

	// The ranges the burst and pause lengths are drawn from, seconds.
	float MinBurstTime = 0.f;
	float MaxBurstTime = 0.f;
	float MinIdleTime = 0.f;
	float MaxIdleTime = 0.f;
	// The warm-up of the first synchronised rifle, added to every burst, seconds.
	float WarmUpTime = 0.f;

private:
	void SetWeaponForComponent(UWeaponComponent* WeaponComponent, ARifle* Rifle);
	void RefreshSynchronization();
	void SetSyncState(EWeaponSyncState State);

	// Each synchronised component with its synchronised rifle, or null.
	TMap<UWeaponComponent*, AAIRifle*> RifleByWeaponComponent;
	EWeaponSyncState SyncState = EWeaponSyncState::Idle;
	uint8 ShootingWeaponCount = 0;
	float IdleDuration = 0.f;
	float BurstDuration = 0.f;
	float PhaseElapsedTime = 0.f;
	// At least two rifles are synchronised.
	bool bSynchronizationActive = false;
};
