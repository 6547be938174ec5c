#pragma once

// ARifle: the data-driven firearm. Its behaviour comes from a configuration row (FRifleParameters,
// extended by the player and AI rifles) looked up by class name when the rifle is set up. A trigger
// pull opens a shooting sequence (after an optional warm-up); the rifle schedules its shots inside
// its tick at the rate of fire, several per tick when a frame is long, and ends the sequence as its
// shooting type says (one shot, a burst of some seconds, or while held). A shot is a hit-scan trace
// (one asynchronous trace outstanding at a time) or a pooled projectile, bent by a spread cone that
// grows with shooting, turning and moving; every hit goes through ProcessHit. It also keeps the
// clip and its reload, the heat of weapons that overheat, and a laser sight.

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/RifleParameters.h"
#include "Weapons/Firearms/RifleShootingState.h"
#include "Weapons/Firearms/ShootOptimizationConfig.h"
#include "Weapons/Firearms/WeaponSynchronizationInterface.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"
#include "Weapons/Weapon.h"
#include "WorldCollision.h"

#include "Rifle.generated.h"

class AAmmoItem;
class AProjectile;
class UAimingComponent;
class UCameraShakeBase;
class UCharacterMovementComponent;
class UCurveVector;
class UAttributeSetBase;
class UGameplayActivationComponent;
class UMyAbilitySystemComponent;
class UNiagaraComponent;
class UNiagaraSystem;
class UParticleSystem;
class UParticleSystemComponent;
class USoundAttenuation;
class USoundBase;
class UWeaponUpgradeComponent;
class UWeaponsSynchronizationComponent;
struct FActorSpawnParameters;

class ARifle;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRifleShootingStateChanged, bool, bStarted);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRifleBurstModeActivated, bool, bActivated);
// The critical overheat was reached, or fully cooled.
DECLARE_MULTICAST_DELEGATE_OneParam(FOnRifleStateModified, ARifle* /*Rifle*/);
DECLARE_MULTICAST_DELEGATE(FOnRifleShotTaken);
DECLARE_MULTICAST_DELEGATE(FOnRifleWeaponConfigChanged);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnRifleProjectileSpawned, AProjectile* /*Projectile*/);
// The player's holder tells its rifle that the carrier's shoot montage ended.
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnRifleShootMontageEnded, UAnimMontage* /*Montage*/, bool /*bInterrupted*/);

UCLASS(Blueprintable)
class ARifle : public AWeapon, public IWeaponSynchronizationInterface
{
	GENERATED_BODY()

public:
	ARifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Reflected properties ----

	// The ammunition counted in the backpack; its default object tells the ammunition type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	TSubclassOf<AAmmoItem> AmmoItem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	EWeaponDamageCategory WeaponDamageCategory = EWeaponDamageCategory::Undefined;

	// The muzzle flash: the Niagara system when set, else the particle system.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UNiagaraSystem> MuzzleFXNiagara;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UParticleSystem> MuzzleFX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UNiagaraSystem> AmmoShellFXNiagara;

	// The muzzle effect restarts on every shot and is kept alive between shots.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bShouldSpawnMuzzleEachShot = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bShouldSpawnMuzzleWhileAiming = true;

	// The muzzle effect's beam ends where the shot does.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bShouldSetBeamTargetOnMuzzle = false;

	// The warm-up is lost at once when shooting stops (else it cools down over time).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	bool bDropWarmingUpInstantly = true;

	// Seconds a switched-off muzzle effect lingers before it goes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float MuzzleDestroyDelay = 0.f;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Effects")
	TObjectPtr<UNiagaraComponent> MuzzleNSC;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Effects")
	TObjectPtr<UNiagaraComponent> AmmoShellNSC;

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Effects")
	TObjectPtr<UParticleSystemComponent> MuzzlePSC;

	// The trail is attached to the muzzle socket rather than placed at the muzzle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bTrailAttached = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<UParticleSystem> TrailFX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<USoundBase> ShotSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TObjectPtr<USoundAttenuation> ShotSoundAttenuation;

	// Old places of the player's shakes: a player rifle whose row comes from the generic table
	// takes them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Deprecated")
	TSubclassOf<UCameraShakeBase> FireCameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Deprecated")
	TSubclassOf<UCameraShakeBase> AimingFireCameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Deprecated")
	TObjectPtr<UCurveVector> HUDShakeCurve;

	// The pooled impact actor placed at hits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TSubclassOf<AActor> ImpactTemplate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	bool bEnableHitEffectsLimit = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	float MaxHitEffectsInUse = 10.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	bool bCanUseLaser = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	bool bStartWithLaser = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Laser")
	float LaserTraceDistance = 5000.f;

	// Heard at the critical overheat, and for a trigger pull on an overheated rifle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	TSoftObjectPtr<USoundBase> OverheatSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Overheat")
	TSoftObjectPtr<USoundBase> OverheatedRifleShotSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	FName AmmoShellAttachPoint;

	// A held trigger fires again at once (unless time runs slow).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	bool bCanShootImmediately = false;

	// A shooting sequence always fires its first shot, however short the pull.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	bool bShouldShootAtLeastOneBulletPerShooting = true;

	// Share of the carrier's velocity added to where a projectile starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float VelocityImpactOnProjectileSpawningLocation = 1.f;

	// Which shot effects an optimised shot keeps; the holder may overwrite it at initialisation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FShootOptimizationConfig OptimizationConfig;

	// Seconds of the running warm-up or shooting sequence.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rifle")
	float ShootingCounterTicks = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	int32 CurrentAmmoInClip = 0;

	UPROPERTY(BlueprintAssignable, Category = "Rifle")
	FOnRifleShootingStateChanged OnShootingStateChanged;

	UPROPERTY(BlueprintAssignable, Category = "Rifle")
	FOnRifleBurstModeActivated OnBurstModeActivated;

	// Native multicasts: the holders, the twin-weapon sets and the tank bind their own handlers.
	FOnRifleStateModified OnCriticalOverheatReached;
	FOnRifleStateModified OnCriticalOverheatFinished;
	// Every shot that leaves.
	FOnRifleShotTaken OnShotTaken;

	// Raised while the rifle is equipped; the holder reloads on its own only then.
	UPROPERTY(BlueprintReadWrite, Category = "Rifle")
	bool bCanAutoReload = false;

	// The heat, 0 (cold) to 1 (critical).
	UPROPERTY(BlueprintReadWrite, Category = "Overheat")
	float OverheatLevel = 0.f;

	UPROPERTY(BlueprintReadWrite, Category = "Overheat")
	bool bCriticalOverheated = false;

	// The chips and perks of the player's weapons; most rifles have none.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Rifle")
	TObjectPtr<UWeaponUpgradeComponent> WeaponUpgradeComponent;

	// Trace length of the carrier's look (the player's look trace and awareness read it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	float WeaponRange = 1000.f;

	// The configuration was (re)applied; a projectile left the rifle.
	FOnRifleWeaponConfigChanged OnWeaponConfigChanged;
	FOnRifleProjectileSpawned OnProjectileSpawned;

	// ---- Reflected functions ----

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	bool CanOverheat() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	bool HasInfiniteAmmo() const;

	// The clip size after upgrades, always whole shots of AmmoPerShot.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	int32 GetAmmoPerClip() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	virtual int32 GetCurrentAmmoInClip() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	bool IsClipFull() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	float GetCurrentSpread() const { return CurrentSpread; }

	// The resting spread after the spread upgrade.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	float GetWeaponStatSpread() const;

	// Shots per minute.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	float GetRateOfFire() const;

	// Shots from cold to critical heat after the magazine upgrade.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	float GetShotsToOverheat() const;

	UFUNCTION(BlueprintCallable, Category = "Rifle")
	int32 GetShootedAmmo() const { return ShotsFired; }

	// 1 while shooting, else how far the warm-up has come.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	float GetWarmingUpProgress() const;

	// Damage of one hit.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	virtual float GetHitDamage(bool bWithSkills) const;
	// The attributes of the owner's ability system (the firearms skill), when it has one.
	const UAttributeSetBase* GetOwnerAttributeSet() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	virtual float GetRadialDamage() const;

	UFUNCTION(BlueprintCallable, Category = "Rifle")
	void SetShootingMethod(EShootingMethod Method);

	// One shot: a ray or a projectile.
	UFUNCTION(BlueprintCallable, Category = "Rifle")
	virtual void Shoot();

	// A new magazine goes in.
	UFUNCTION(BlueprintCallable, Category = "Rifle")
	virtual void OnMagazineInsert();

	// The laser timer's end: the laser goes back to how it started.
	UFUNCTION()
	void ClearLaser();

	// Manual weapons: the shoot montage ended, so the shooting does.
	UFUNCTION()
	void StopShootingForManualShooting(UAnimMontage* Montage, bool bInterrupted);

	// After a projectile left the rifle.
	UFUNCTION(BlueprintNativeEvent, Category = "Rifle")
	void OnProjectileShot(AActor* Projectile);

	// Script events.
	UFUNCTION(BlueprintImplementableEvent, Category = "Rifle")
	void OnOverheat();

	UFUNCTION(BlueprintImplementableEvent, Category = "Rifle")
	void OnRayShot(const FHitResult& Hit, const FVector& ShotDir);

	UFUNCTION(BlueprintImplementableEvent, Category = "Rifle")
	void OnShootingStarted();

	UFUNCTION(BlueprintImplementableEvent, Category = "Rifle")
	void OnShootingStopped();

	UFUNCTION(BlueprintImplementableEvent, Category = "Rifle")
	void OnWarmingUp();

	// What the player's aiming blend tells the held rifle: the start, the end, and the first pass
	// half-way.
	virtual void OnAimingStarted(UAimingComponent* /*AimingComponent*/) {}
	virtual void OnAimingStopped(UAimingComponent* /*AimingComponent*/) {}
	virtual void OnAimInHalf(UAimingComponent* /*AimingComponent*/) {}

	// ---- Overrides of the weapon ----

	void ReloadFinished_Implementation(UAnimMontage* animMontage, bool bInterrupted) override;
	void StartShooting_Implementation() override;
	const FWeaponAnim& GetShootAnim() const override;
	void StopShooting_Implementation(bool bImmediately) override;
	// The holder's request: Idle starts a reload, Shooting queues one for the end of the sequence.
	void Reload_Implementation(float PlayRate) override;
	float PlayReloadAnimation(float PlayRate) override;
	void AssignWeaponComponent(UWeaponComponent* WeaponComponent) override;
	UAnimMontage* GetWeaponEquipMontage() const override;
	void OnForcedChange_Implementation() override;
	void StopAndResetWeaponMeshAnimation_Implementation() override;
	float GetWeaponRange_Implementation() const override { return WeaponRange; }
	void OnEquipped() override;
	void OnUnequipped() override;
	EWeaponDamageCategory GetWeaponDamageCategory() const override { return WeaponDamageCategory; }
	float GetRotateSpeedMulWhileAiming() const override;
	float GetWalkSpeedMulWhileAiming() const override;
	void SuspendWeapon() override;
	// The player's eyes only for a hit-scan rifle in the player's hands; a projectile (real or
	// fake) leaves the muzzle.
	FVector GetAimOrigin() const override;
	void ShowGripIcon_Implementation() override;
	void HideGripIcon_Implementation() override;

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	// ---- New virtual operations, in slot order ----

	virtual void OnProjectileShot_Implementation(AActor* /*Projectile*/) {}
	// The configuration: the rifle's own row; a plain rifle answers one shared default.
	virtual FRifleParameters& GetWeaponConfig();
	virtual const FRifleParameters& GetWeaponConfig() const;
	// (OnMagazineInsert)
	// A reload with the reload montage, when there is something to load.
	virtual void StartReload();
	// Opens a shooting sequence: a warm-up, or shooting at once.
	virtual void BeginShooting();
	// (Shoot)
	// One fake projectile (scripted fire that deals no damage).
	virtual void FakeShoot();
	virtual void TraceShot(const FVector& Start, const FVector& Direction, float Range, bool bAsync);
	// Muzzle, shells, trail, sound and the shooter's noise.
	virtual void PlayShotEffects(const FVector& EndPoint, bool bOptimised);
	virtual void StopMuzzleEffects();
	// (GetCurrentAmmoInClip)
	virtual float GetBurstTime() const { return BurstTime; }
	virtual float GetIdleTime() const { return IdleTime; }
	// Damage, impulse, impact effect and noise of a traced or flown hit; whether effects may show.
	virtual bool ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool bCountAsAimedShot, bool bDeadlyShot, bool bExtraImpactEffect);
	// (GetHitDamage, GetRadialDamage)
	virtual UClass* GetProjectileClass() const;
	virtual void SetShootingType(EShootingType Type);
	// The rifle wants a reload whatever its clip holds (the AI after enough bursts).
	virtual bool ShouldReload() const { return false; }
	// Looks the configuration up again and applies it.
	virtual void SetWeaponConfig();
	virtual float GetProjectileLength(const AProjectile* DefaultProjectile) const;
	virtual void UpdateSpread(float DeltaTime);
	virtual void UpdateMoveSpread(float DeltaTime, float MaxIncrease);
	virtual void SpawnMuzzleParticles(const FVector& EndPoint, TObjectPtr<UParticleSystemComponent>& Slot);
	virtual void SpawnMuzzleNiagara(const FVector& EndPoint, TObjectPtr<UNiagaraComponent>& Slot, UNiagaraSystem* System, FName Socket);
	// Back to Idle with the counters cleared.
	virtual void ResetShootingState();
	// The shoot montages play on from From into To; false when the carrier plays none of them.
	virtual bool JumpShootMontageSection(FName From, FName To);
	virtual void OnProjectileSpawnBlocked(const FHitResult& /*Hit*/, UClass* /*ProjectileClass*/, bool /*bFakeShot*/, bool /*bOptimised*/) {}
	// Cooling, every tick.
	virtual void UpdateOverheat(float DeltaTime);
	// The firing loop of a shooting sequence.
	virtual void UpdateShooting(float DeltaTime);
	// Starts shooting from Idle when the clip, the pause and the heat allow it.
	virtual bool TryStartShooting();
	virtual void ShootRay();
	virtual void ShootProjectile(UClass* ProjectileClass);
	// A pooled impact actor at the hit.
	virtual void SpawnImpactEffect(const FVector& Location, const FRotator& Rotation, const FHitResult& Hit, const FActorSpawnParameters& SpawnParameters, bool bExtra);

	// ---- Weapon synchronisation ----

	void SetSynchronizationComponent(UWeaponsSynchronizationComponent* Synchronizer) override;
	void ClearSynchronizationComponent() override;
	void SetBurstTime(float Seconds) override { BurstTime = Seconds; }
	void SetIdleTime(float Seconds) override { IdleTime = Seconds; }

	// ---- Firing ----

	// Closes a sequence: the shoot montage runs to its end (or the state resets at once).
	void ActualStopShooting();
	void PerformWeaponTrace(const FVector& Start, const FVector& End, bool bAsync);
	void OnWeaponTraceDone(const FTraceHandle& Handle, FTraceDatum& TraceData);
	// The spawn check and the pooled launch; null when the spawn was blocked (OutHit) or declined
	// for optimisation (bOutOptimised).
	AProjectile* SpawnRifleProjectile(bool bFake, UClass* ProjectileClass, const FVector& Start, const FVector& Direction, bool& bOutOptimised,
		FHitResult& OutHit, bool bOffsetByLength);
	// True when the way from the muzzle to where the projectile appears is clear; the projectiles
	// of the round being fired do not count.
	bool CheckProjectileSpawn(const FVector& Start, const FRotator& Rotation, float Length, FHitResult& OutHit) const;
	// The aim direction bent by a random cone of the current spread.
	void CalculateShootDirection(FVector& Direction) const;
	void UpdateTurnSpread(float DeltaTime, float MaxIncrease);

	// ---- Small operations ----

	bool HasAmmoForShot() const;
	bool CanAutoReload() const;
	void RefillClip() { OnMagazineInsert(); }
	// Stops shooting (not at once) and forces Reloading, or back to Idle.
	void SetReloadingState(bool bReloading);
	void PrepareFakeShooting(bool bFake);
	// Fake projectiles are drawn (an actor class is configured for them).
	bool IsUsingProjectiles() const;
	// The holder's shoot-montage notification: the rifle's callback is added to it, and removed.
	void BindShootMontageCallback(FOnRifleShootMontageEnded& Delegate);
	void UnbindShootMontageCallback(FOnRifleShootMontageEnded& Delegate);

	// Rounds of AmmoItem in the backpack of the rifle's world; 0 without either.
	int32 GetAmmoInBackpack() const;
	// Whether its ammunition item is shotgun shells (damage multipliers and hit reactions differ).
	bool UsesShotgunAmmo() const;
	// A trigger pulled on a critically overheated rifle: the overheated shot sound, when its asset is
	// already loaded (never loaded here), at the muzzle.
	void PlayOverheatedShotSound();
	// At full heat or critically overheated: no shot leaves.
	bool IsOverheated() const { return OverheatLevel >= 1.f || bCriticalOverheated; }
	// A stat of the upgrade component; 0 without one.
	float GetUpgradeStat(EWeaponUpgradeChipStatType Type) const;

	// ---- Laser ----

	// When equipped: the Niagara component of the rifle (of the carrier when the rifle mesh has no
	// asset) becomes the laser; it is reset and shown only for bStartWithLaser.
	void SetUpLaser();
	// Shows or hides the laser, aimed at Target, for Duration seconds when positive.
	void ShowLaser(bool bShow, float Duration, AActor* Target);
	// Every tick while the laser shows: its end follows an asynchronous trace along the aim.
	void UpdateLaser();
	UNiagaraComponent* GetLaserComponent() const { return LaserComponent.Get(); }

	// A reload timed by someone other than the rifle's own montage (twin-weapon sets run one
	// timer for all their rifles): the rifle counts as reloading until it is ended.
	void StartReloadingState() { bIsReloading = true; }
	void EndReloadingState() { bIsReloading = false; }

	// ---- Runtime state ----

	ERifleShootingState ShootingState = ERifleShootingState::Idle;
	// The trigger is released or a stop was asked: the firing loop ends the sequence.
	bool bStopRequested = true;
	// A reload asked for while shooting, honoured when the loop stops.
	bool bReloadRequested = false;
	bool bSingleShotRequested = false;
	bool bSingleShotFired = false;
	// Seconds spent Idle since the last sequence; -1 lets a burst start at once.
	float TimeSinceShootingEnded = 0.f;
	float NextShotTime = 0.f;
	float NextFakeShotTime = 0.f;
	bool bLaserRequested = false;
	float BurstTime = 0.f;
	float IdleTime = 0.f;
	// Seconds at the start of a sequence without damaging shots (AI).
	float NoDamageTime = 0.f;
	static constexpr int32 AimHistoryLength = 5;
	TArray<float> AimHistory;
	float AimTurnSum = 0.f;
	FVector LastAimDirection = FVector::ZeroVector;
	float CurrentSpread = 0.f;
	float ShotSpread = 0.f;
	float TurnSpread = 0.f;
	float MoveSpread = 0.f;
	int32 ShotsFired = 0;
	bool bFirstShotOfSequence = false;
	// Seconds since the muzzle effect was switched off; -1 when no such timer runs.
	float MuzzleDestroyTimer = -1.f;
	float LastDeltaTime = 0.f;
	// The owner's activation component, which decides whether the rifle's shots and hits are heard.
	TOwnerComponentCache<const UGameplayActivationComponent> OwnerActivationCache;
	// The owner's own ability system, whose attributes carry the firearms skill.
	TOwnerComponentCache<const UMyAbilitySystemComponent> OwnerAbilitySystemCache;
	FTraceHandle PendingTraceHandle;
	// The projectiles already out of the round being fired (the pellets of one shot).
	TArray<TWeakObjectPtr<AActor>> RoundProjectiles;
	bool bTraceShowsEffects = true;
	bool bTraceSkipsHit = false;
	FVector TraceEnd = FVector::ZeroVector;
	FVector TraceDirection = FVector::ZeroVector;
	bool bReloadInProgress = false;
	bool bBurstDelayActive = false;
	bool bShootMontageBound = false;
	TWeakObjectPtr<UCharacterMovementComponent> OwnerMovement;
	TWeakObjectPtr<UWeaponsSynchronizationComponent> WeaponSynchronizer;

protected:
	// The firing loop's start-of-shooting effects (also when a held trigger restarts the montage).
	void PlayStartOfShootingEffects();
	// The shoot-montage callback of the player's holder: the montage ended.
	void OnShootMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	// Step 5 of the firing loop: a burst weapon with a delay waits before its next burst.
	void StartBurstDelay();
	void OnBurstDelayFinished();
	void OnOverheatTimerExpired();
	// The critical overheat is reached: flag, event, timer, sound, HUD, script event, stop.
	void ReachCriticalOverheat();
	// The asynchronous traces of the weapon and of the laser, made with these parameters.
	FCollisionQueryParams MakeWeaponTraceParams(FName Tag) const;
	void OnLaserTraceCompleted(const FTraceHandle& Handle, FTraceDatum& Datum);
	// The carrier may make noises: no carrier, or one whose activation component is active.
	bool MayOwnerMakeNoise() const;
	// A noise at Location (the carrier's, or nobody's at the origin without a carrier).
	void MakeRifleNoise(float Loudness, const FVector& Location);

	FTraceDelegate WeaponTraceDelegate;
	FTraceDelegate LaserTraceDelegate;
	FTraceHandle LaserTraceHandle;
	TWeakObjectPtr<UNiagaraComponent> LaserComponent;
	TWeakObjectPtr<AActor> LaserTarget;
	FTimerHandle LaserTimer;
	FTimerHandle OverheatTimer;
	FTimerHandle BurstDelayTimer;
	FDelegateHandle ShootMontageCallbackHandle;
	// The montage-ended binding of manual weapons.
	bool bManualMontageBound = false;
};
