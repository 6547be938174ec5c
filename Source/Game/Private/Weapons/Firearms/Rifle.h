#pragma once

// ARifle: the data-driven firearm; its ammunition item and damage category feed the damage model.
// Besides the shot it carries a laser sight (a cable stretched to what a trace hits) and, in burst
// mode, an optional pause between bursts.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "WorldCollision.h"
#include "Templates/SubclassOf.h"
#include "TimerManager.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "Weapons/Firearms/ShootOptimizationConfig.h"
#include "Weapons/Weapon.h"

#include "Rifle.generated.h"

class AAmmoItem;
class UAimingComponent;
class UCableComponent;
class UWeaponUpgradeComponent;

UCLASS(Blueprintable)
class ARifle : public AWeapon
{
	GENERATED_BODY()

public:
	ARifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void Tick(float DeltaSeconds) override;

	// Takes the upgrade component a blueprint gave the rifle, when it has none set.
	void PostInitializeComponents() override;

	EWeaponDamageCategory GetWeaponDamageCategory() const override { return WeaponDamageCategory; }

	// The ammunition counted in the backpack; its default object tells the ammunition type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	TSubclassOf<AAmmoItem> AmmoItem;

	// Whether its ammunition item is shotgun shells (damage multipliers and hit reactions differ).
	bool UsesShotgunAmmo() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	EWeaponDamageCategory WeaponDamageCategory = EWeaponDamageCategory::Undefined;

	// Trace length and projectile range, world units.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	float WeaponRange = 1000.f;

	float GetWeaponRange() const override { return WeaponRange; }

	// The shared part of this rifle's configuration row (the player and enemy rifles keep their own
	// rows); a plain rifle answers the defaults.
	virtual const FRifleParameters* GetWeaponConfig() const;

	// The chips and perks of the player's weapons; most rifles have none.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rifle")
	TObjectPtr<UWeaponUpgradeComponent> WeaponUpgradeComponent;

	// Whether the shots are drawn as fake projectiles (an actor class is configured for them).
	bool IsUsingProjectiles() const;

	// The player's eyes only for a hit-scan rifle in the player's hands; a projectile (real or
	// fake) leaves the muzzle.
	FVector GetAimOrigin() const override;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	int32 CurrentAmmoInClip = 0;

	// The clip size: the row's AmmoPerClip; with an upgrade component, its magazine capacity
	// share is added, rounded to whole shots of AmmoPerShot.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	virtual int32 GetAmmoPerClip() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	int32 GetCurrentAmmoInClip() const { return CurrentAmmoInClip; }

	// Shots per minute, from the row.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	float GetRateOfFire() const;

	// Whether the rifle heats up instead of using clips.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	bool CanOverheat() const;

	// A new magazine goes in: the clip is filled, with infinite ammunition to the clip size, else
	// with what the backpack holds of AmmoItem, at most the clip size.
	virtual void OnMagazineInsert();

	// Rounds of AmmoItem in the backpack of the rifle's world; 0 without either.
	int32 GetAmmoInBackpack() const;

	// ---- Laser sight ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	float LaserTraceDistance = 10000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	bool bCanUseLaser = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	bool bStartWithLaser = false;

	// When equipped: takes the cable of the rifle (of the holder when the rifle mesh has no asset)
	// as the laser beam; the beam never collides and shows only for bStartWithLaser.
	void SetUpLaser();

	UCableComponent* GetLaserBeam() const { return LaserBeam.Get(); }

	// Every tick: asks for a trace along the muzzle; the beam follows when it completes.
	void UpdateLaser();

	// ---- Shooting ----

	// One shot of the trigger.
	virtual void Shoot();

	// False while a burst rifle pauses between bursts.
	bool StartShooting() override;

	// The shooting update's end of a series of shots: a burst rifle with a delay between bursts
	// blocks the next burst for DelayBetweenBursts seconds.
	void EndShotSeries();

	bool IsBetweenBursts() const { return bBetweenBurstsBlock; }

protected:
	void OnLaserTraceCompleted(const FTraceHandle& Handle, FTraceDatum& Datum);
	void OnBurstDelayFinished();

	TWeakObjectPtr<UCableComponent> LaserBeam;
	FTraceDelegate LaserTraceDelegate;

	bool bBetweenBurstsBlock = false;
	FTimerHandle BurstDelayTimer;
	FTimerDelegate BurstDelayDelegate;

public:
	// ---- What the weapon holder reads and sets ----

	// Raised while the rifle is equipped; the holder reloads on its own only then.
	bool bCanAutoReload = false;

	// The current shot is the last of the sequence (a tap during the holder's sprint delay).
	bool bStopRequested = false;

	// Which shot effects may be spared; the holder may overwrite it at initialisation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FShootOptimizationConfig OptimizationConfig;

	// Ends the sequence of shots at once.
	virtual void ActualStopShooting();

	// The rifle wants a reload whatever its clip holds (the AI after enough bursts).
	virtual bool ShouldReload() const { return false; }

	void OnEquipped() override;
	void OnUnequipped() override;
	// A forced change of weapon (a grenade throw) ends the fire at once.
	void OnForcedChange() override;

	// ---- What the player's aiming blend tells the held rifle ----
public:
	// At the start of aiming, at its end, and when the blend first passes half-way.
	virtual void OnAimingStarted(UAimingComponent* /*AimingComponent*/) {}
	virtual void OnAimingStopped(UAimingComponent* /*AimingComponent*/) {}
	virtual void OnAimInHalf(UAimingComponent* /*AimingComponent*/) {}

public:
	// Every shot that leaves.
	TMulticastDelegate<void()> OnShotTaken;

	// The heat reached its critical level, and later cooled down from it.
	TMulticastDelegate<void(ARifle*)> OnCriticalOverheatReached;
	TMulticastDelegate<void(ARifle*)> OnCriticalOverheatFinished;

	// The heat, 0..1.
	float OverheatLevel = 0.f;
	bool bCriticalOverheated = false;

	// At full heat or critically overheated: no shot leaves.
	bool IsOverheated() const { return OverheatLevel >= 1.f || bCriticalOverheated; }

public:
	// Time the rifle has been idle; -1 puts it back to the start (shooting after death and twin
	// weapons reset it).
	float IdleTimer = 0.f;

	// A reload timed by someone other than the rifle's own montage (twin-weapon sets run one
	// timer for all their rifles): the rifle counts as reloading until it is ended.
	void StartReloadingState() { bIsReloading = true; }
	void EndReloadingState() { bIsReloading = false; }
};
