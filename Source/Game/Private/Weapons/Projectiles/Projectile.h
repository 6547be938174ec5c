#pragma once

// AProjectile: a pooled bullet. The projectile pool hands it out and takes it back; between the
// two it flies with its movement component, reports its first blocking hit and, DelayBeforeUnregister
// seconds later (or when its life span runs out), goes back to the pool.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "GameFramework/Actor.h"
#include "Engine/DamageEvents.h"
#include "Templates/SubclassOf.h"

#include "Projectile.generated.h"

class UCurveFloat;
class UDamageType;
class UNiagaraComponent;
class UPrimitiveComponent;
class UProjectileMovementComponent;
class USphereComponent;

// Whether the projectile may hit the player.
enum class EProjectilePlayerCollision : uint8
{
	Never = 0,
	Always = 1,
	// As bCanCollideWithPlayer says.
	FromClass = 2
};

UCLASS(Blueprintable)
class AProjectile : public AActor
{
	GENERATED_BODY()

public:
	AProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// MyComp is the root collision sphere.
	using FProjectileHitSignature = TMulticastDelegate<void(UPrimitiveComponent* /*MyComp*/, AActor* /*Other*/,
		UPrimitiveComponent* /*OtherComp*/, FVector /*HitLocation*/, FVector /*HitNormal*/, FVector /*NormalImpulse*/, const FHitResult& /*Hit*/)>;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Projectile")
	TObjectPtr<USphereComponent> CollisionComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Projectile")
	TObjectPtr<UProjectileMovementComponent> ProjectileMovement;

	// The trail; its asset may be swapped by whoever launches the projectile.
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Projectile")
	TObjectPtr<UNiagaraComponent> TrailComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TSubclassOf<UDamageType> DamageTypeClass;

	// Point damage of a direct hit; the firing rifle sets it at launch.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float Damage = 1.f;

	// Explodes on hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bIsExplodingProjectile = false;

	// The radial damage of that explosion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	FRadialDamageParams DamageParams = FRadialDamageParams(0.f, 0.f, 0.f, 0.f, 1.f);

	// How long the projectile is; a rifle spawns it this far ahead of the muzzle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float ProjectileLength = 80.f;

	// Seconds between the hit and the return to the pool.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	float DelayBeforeUnregister = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bSetLifeSpanFromRange = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	bool bCanCollideWithPlayer = true;

	// Speed over time; its time span lengthens the life span taken from the range.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Projectile")
	TObjectPtr<UCurveFloat> SpeedCurve;

	// Starts the flight's clock: range / initial speed (plus the speed curve's span) with
	// bSetLifeSpanFromRange, else the actor's InitialLifeSpan. Non-positive: no limit.
	virtual void SetLifeSpanFromSettings();

	// True shrinks the collision sphere to nothing; false gives back the class default's radius.
	void SetReducedCollision(bool bReduced);
	bool HasReducedCollision() const { return bReducedCollision; }

	float Range = 1000.f;
	// A shot that only shows: it deals no damage.
	bool bIsFakeShot = false;
	// Handed to the owner weapon's damage step with the hit.
	bool bKillTarget = false;
	EProjectilePlayerCollision PlayerCollision = EProjectilePlayerCollision::FromClass;
	double LaunchTime = 0.0;

	// The first blocking hit of a flight.
	FProjectileHitSignature OnProjectileHit;

	// Back in the pool, hit or not.
	TMulticastDelegate<void(AProjectile*)> OnReturnedToPool;

	bool IsInFlight() const { return bInFlight; }
	bool IsInPool() const { return bInPool; }

	void NotifyHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, bool bSelfMoved,
		FVector HitLocation, FVector HitNormal, FVector NormalImpulse, const FHitResult& Hit) override;

	// ---- What the projectile pool calls ----

	// Out of the pool at the transform: visible, colliding, flying along its forward vector.
	void ActivateFromPool(const FVector& Location, const FRotator& Rotation, double InLaunchTime);
	// Into the pool: hidden, without collision or movement, its flight timers cleared.
	void DeactivateToPool();

protected:
	bool CanHit(const AActor* Other) const;
	void ReturnToPool();

	bool bReducedCollision = false;
	bool bInFlight = false;
	bool bInPool = false;
	FTimerHandle ReturnTimer;
};
