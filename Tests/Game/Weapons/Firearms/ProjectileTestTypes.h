#pragma once

// What the projectile, homing, grenade and fake-gun tests add to the firearms world: a rifle that
// writes down its hit processing, a listener that writes down a projectile's events, a bullet, a
// rocket and a heat seeker, a heat-carrying AI target, a swapper that counts its sounds and a
// grenade with a mesh.

#include "CoreMinimal.h"
#include "Characters/BaseCharacter.h"
#include "FirearmsTestTypes.h"
#include "Interaction/Effects/EnviromentParticleSwapper.h"
#include "Weapons/Firearms/FakeGunHoming.h"
#include "Weapons/Projectiles/ExplosiveHomingProjectile.h"
#include "Weapons/Projectiles/Grenade.h"
#include "Weapons/Projectiles/SpawningProjectile.h"
#include "Weapons/Projectiles/TraceHomingProjectile.h"
#include "Weapons/Projectiles/VelCorrectionHomingProjectile.h"

#include "ProjectileTestTypes.generated.h"

class UAiHealthComponent;
class UGameplayComponent;
class UHeatSourceComponent;

// An AI rifle that notes each hit it is asked to process, into the log it is given.
UCLASS()
class AProjectileTestRifle : public AFirearmsTestRifle
{
	GENERATED_BODY()

public:
	bool ProcessHit(const FHitResult& Hit, const FVector& ShotDirection, bool bApplyDamage, bool bCountAsAimedShot, bool bDeadlyShot,
		bool bExtraImpactEffect) override;

	TArray<FString>* Log = nullptr;
	// The answer it gives (effects may show).
	bool bAnswer = true;
};

// Writes a projectile's events into a log: "Hit", "Explode", "Exploded", "Unregistered".
UCLASS()
class UProjectileTestListener : public UObject
{
	GENERATED_BODY()

public:
	void Listen(AProjectile* Projectile);

	UFUNCTION()
	void OnHit(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, FVector HitLocation, FVector HitNormal, FVector NormalImpulse,
		const FHitResult& Hit);
	UFUNCTION()
	void OnExplode(UPrimitiveComponent* MyComp, AActor* Other, UPrimitiveComponent* OtherComp, FVector HitLocation, FVector HitNormal,
		FVector NormalImpulse, const FHitResult& Hit);

	UFUNCTION()
	void OnRadialDamage(const TArray<AActor*>& Actors) { Damaged = Actors; }

	TArray<FString> Log;
	TArray<FVector> ExplodeLocations;
	TArray<AActor*> Damaged;
	TWeakObjectPtr<AActor> LastHitActor;
};

// 3000 units a second, no gravity, exploding with 200 radial damage in a 300 radius when asked.
UCLASS()
class AProjectileTestBullet : public AProjectile
{
	GENERATED_BODY()

public:
	AProjectileTestBullet(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AProjectileTestRocket : public AVelCorrectionHomingProjectile
{
	GENERATED_BODY()

public:
	AProjectileTestRocket(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AProjectileTestExplosiveRocket : public AExplosiveHomingProjectile
{
	GENERATED_BODY()

public:
	AProjectileTestExplosiveRocket(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AProjectileTestHeatSeeker : public ATraceHomingProjectile
{
	GENERATED_BODY()

public:
	AProjectileTestHeatSeeker(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AProjectileTestSpawning : public ASpawningProjectile
{
	GENERATED_BODY()

public:
	AProjectileTestSpawning(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

// Notes each swapper made (in order) and the frame it was made in.
UCLASS()
class AProjectileTestSwapper : public AEnviromentParticleSwapper
{
	GENERATED_BODY()

public:
	void BeginPlay() override;

	static TArray<TWeakObjectPtr<AProjectileTestSwapper>>& Made();
	uint64 Frame = 0;
};

// An AI pawn with AI health, a gameplay component and a heat source above its root.
UCLASS()
class AProjectileTestHeatTarget : public ABaseCharacter
{
	GENERATED_BODY()

public:
	AProjectileTestHeatTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAiHealthComponent> Health;

	UPROPERTY()
	TObjectPtr<UHeatSourceComponent> Heat;
};

// A grenade with a small box mesh, a 2-second fuse and a bouncing flight.
UCLASS()
class AProjectileTestGrenade : public AGrenade
{
	GENERATED_BODY()

public:
	AProjectileTestGrenade(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	int32 Explosions = 0;
	void Explode() override;
};

// Fake guns carrying the logging rifle.
UCLASS()
class AProjectileTestFakeGun : public AFakeGun
{
	GENERATED_BODY()

public:
	AProjectileTestFakeGun(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};

UCLASS()
class AProjectileTestFakeGunHoming : public AFakeGunHoming
{
	GENERATED_BODY()

public:
	AProjectileTestFakeGunHoming(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
