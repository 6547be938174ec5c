#pragma once

// AProjectile: a pooled bullet, rocket, pellet or bolt. The projectile pool hands it out and takes
// it back; between the two it flies with its movement component, turns its first stop (or a touch
// of the player) into a hit, hands that hit to the weapon that fired it, optionally explodes and
// pierces, and after DelayBeforeUnregister seconds (or when its life span runs out, or it leaves
// the world) goes back to the pool.

#include "CoreMinimal.h"
#include "Engine/DamageEvents.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "Weapons/Projectiles/ProjectileHitInfo.h"

#include "Projectile.generated.h"

class UCurveFloat;
class UDamageType;
class UNiagaraComponent;
class UNiagaraSystem;
class UPrimitiveComponent;
class UMyProjectileMovementComponent;
class USphereComponent;
class AController;
class ARifle;
class AWeapon;
class AProjectile;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(FOnProjectileHit, UPrimitiveComponent*, MyComp, AActor*, Other, UPrimitiveComponent*, OtherComp,
	FVector, HitLocation, FVector, HitNormal, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_SevenParams(FOnProjectileExplode, UPrimitiveComponent*, MyComp, AActor*, Other, UPrimitiveComponent*, OtherComp,
	FVector, HitLocation, FVector, HitNormal, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnProjectileEvent, AProjectile* /*Projectile*/);

UCLASS(Blueprintable)
class AProjectile : public AActor
{
	GENERATED_BODY()

public:
	AProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Projectile")
	TObjectPtr<USphereComponent> UpdateComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Projectile")
	TObjectPtr<UMyProjectileMovementComponent> ProjectileMovementComponent;

	// The trail; its asset may be swapped by whoever launches the projectile.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Projectile")
	TObjectPtr<UNiagaraComponent> TrailComponent;

	// Point damage of a direct hit; the firing rifle sets it at launch.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float Damage = 1.f;

	// Explodes (radial damage) on hit or at the end of its life.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bIsExplodingProjectile = false;

	// The radial damage of that explosion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	FRadialDamageParams DamageParams = FRadialDamageParams(0.f, 0.f, 0.f, 0.f, 1.f);

	// A default explosion component takes its base damage from the firing rifle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bUpdateRadialDamageWithWeaponConfig = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TSubclassOf<UDamageType> DamageTypeClass;

	// Seconds between the end of the flight and the return to the pool.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float DelayBeforeUnregister = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bDealDamageOnCollision = true;

	// A hit ends the flight; when false the projectile only stops colliding and flies on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bDestroyOnCollision = true;

	UPROPERTY(BlueprintAssignable, Category = "Projectile")
	FOnProjectileExplode OnProjectileExplode;

	// Life span = range / max speed.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bSetLifeSpanFromRange = true;

	// Touches of the player character count as hits.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bCanCollideWithPlayer = true;

	// Rate at which the inherited shooter velocity fades to zero; 0 or less: it never fades.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float PlayerVelocityCorrectionInterpSpeed = 1.f;

	// Share of the shooter's velocity inherited at launch.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float OwnerVelocityScale = 1.f;

	// Fade the inherited velocity at a constant rate instead of exponentially.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bUseConstInterp = false;

	// Read by the firing rifle (it spawns the projectile this far ahead of the muzzle) and data.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float ProjectileLength = 80.f;

	// Spawned around the projectile at launch.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UNiagaraSystem> SurroundingParticle;

	// Actor scale at scale-curve values 0 and 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	FVector ScaleStartingValue = FVector(1.0, 1.0, 1.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	FVector ScaleEndingValue = FVector(1.0, 1.0, 1.0);

	// The inherited shooter velocity still carried.
	UPROPERTY(VisibleInstanceOnly, BlueprintReadWrite, Category = "Projectile")
	FVector OwnerVelocity = FVector::ZeroVector;

	// Speed over flight time as a fraction of the max speed; its time span lengthens the life
	// span taken from the range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UCurveFloat> SpeedCurve;

	// Scale blend over flight time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UCurveFloat> ScaleCurve;

	// Data for the projectile's blueprint.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bAutoAdjustBoxCollision = true;

	// Code that fires projectiles listens here; the pool clears it at every launch.
	FOnProjectileHit OnProjectileHit;

	// After every explosion of this projectile.
	FOnProjectileEvent OnProjectileExploded;

	// Back in the pool, hit or not.
	FOnProjectileEvent OnProjectileUnregistered;

	// Flight range given by the weapon at launch.
	float Range = 1000.f;
	// A shot that only shows: no collision damage, no hit effects, a sphere of radius 0.
	bool bIsFakeShot = false;
	// Handed unchanged to the owner weapon's hit processing; reset at every launch.
	bool ForwardedHitFlag = false;
	// World time of the launch, written by the pool.
	float SpawnTime = 0.f;
	// Whether the player can be hit: 0 never, 1 always, 2 as bCanCollideWithPlayer says.
	int32 CollideWithPlayerOverride = 2;

	// ---- Virtual slots ----

	// Range / max speed (plus the speed curve's span) with bSetLifeSpanFromRange, else the actor's
	// InitialLifeSpan; a max speed of 0 or less keeps InitialLifeSpan. Non-positive: no limit.
	virtual void ApplyLifeSpan();
	// Radial damage at the projectile's location.
	virtual void DetonateProjectile(const FProjectileHitInfo& Info, bool bUnused, const FHitResult& Hit);
	// The launch: inherited velocity, scale, flags, velocity, surrounding effect.
	virtual void InitState();
	virtual void UpdateOwnerVelocity(float DeltaTime);
	// For weapons that resolve the flight themselves (hit-scan shots with exploding rounds).
	virtual void ExplodeFromHit(const FHitResult& Hit, bool bNoDamage, AWeapon* Weapon, AController* InstigatorController);
	// Every hit: listeners, piercing, explosion or the weapon's hit processing, then the end of the flight.
	virtual void HandleHit(const FProjectileHitInfo& Info, const FHitResult& Hit);

	// ---- Engine overrides ----

	void PostInitializeComponents() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void Tick(float DeltaSeconds) override;
	void LifeSpanExpired() override;
	void FellOutOfWorld(const UDamageType& DmgType) override;
	void OutsideWorldBounds() override;

	// The movement component's stop becomes a hit.
	UFUNCTION()
	void OnImpact(const FHitResult& ImpactResult);

	// Touches of the player character become hits.
	UFUNCTION()
	void OnBoxBeginOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
		bool bFromSweep, const FHitResult& SweepResult);
	UFUNCTION()
	void OnBoxEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// ---- Blueprint events ----

	UFUNCTION(BlueprintImplementableEvent, Category = "Projectile")
	void OnProjectileHitEvent(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, FVector HitLocation, FVector HitNormal,
		FVector NormalImpulse, const FHitResult& Hit);
	UFUNCTION(BlueprintImplementableEvent, Category = "Projectile")
	void EmitProjectileHitEffect(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, FVector HitLocation, FVector HitNormal,
		FVector NormalImpulse, const FHitResult& Hit);
	UFUNCTION(BlueprintImplementableEvent, Category = "Projectile")
	void ProjectileUnregistered();
	UFUNCTION(BlueprintImplementableEvent, Category = "Projectile")
	void ReceiveInitState();

	// ---- State ----

	// Ends the flight now or after DelayBeforeUnregister; nothing when already in the pool or waiting.
	void Unregister();
	void ReturnToPool();

	// True shrinks the collision sphere to nothing; false gives back the class default's radius.
	void SetReducedCollision(bool bReduced);
	bool HasReducedCollision() const { return bReducedCollision; }

	bool IsInFlight() const { return !bInPool && !bImpacted; }
	bool IsInPool() const { return bInPool; }
	bool HasExploded() const { return bExploded; }
	bool HasImpacted() const { return bImpacted; }
	bool IsUnregisterPending() const;

	// ---- What the projectile pool calls ----

	// Out of the pool at the transform: visible, colliding, ticking.
	void ActivateFromPool(const FVector& Location, const FRotator& Rotation, float InSpawnTime);
	// Into the pool: hidden, without collision or tick, the movement detached.
	void DeactivateToPool();

protected:
	// Whether a touch of this player character counts.
	bool MayCollideWithPlayer() const;
	// Hit effects at Location under the optimisation settings' hit-effect mode.
	bool ShouldShowHitEffectAt(const FVector& Location) const;
	// A default explosion component, if the projectile carries one.
	class UExplosionComponent* FindDefaultExplosion() const;
	void ExplodeWithDefaultExplosion(class UExplosionComponent* Explosion, const FProjectileHitInfo& Info, const FHitResult& Hit);
	void BroadcastExplode(const FProjectileHitInfo& Info, const FHitResult& Hit);
	void Pierce(const FHitResult& Hit);

	bool bReducedCollision = false;
	bool bExploded = false;
	bool bImpacted = false;
	bool bInPool = false;
	FTimerHandle UnregisterTimer;
	// FMath::VInterpTo or FMath::VInterpConstantTo, chosen at begin play.
	FVector (*InterpFunction)(const FVector&, const FVector&, float, float) = nullptr;
};
