#pragma once

// ASpawningProjectile: a projectile that leaves environment effects behind: at its launch or at its
// hit it spawns a series of particle swappers, one per setup entry and one per frame.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Interaction/Effects/EnviromentParticleSwapper.h"
#include "UObject/SoftObjectPtr.h"
#include "Weapons/Projectiles/EnviromentParticleSetup.h"
#include "Weapons/Projectiles/EnviromentParticleSpawnMoment.h"
#include "Weapons/Projectiles/Projectile.h"

#include "SpawningProjectile.generated.h"

UCLASS(Blueprintable)
class ASpawningProjectile : public AProjectile
{
	GENERATED_BODY()

public:
	ASpawningProjectile(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Loaded ahead by whoever uses the projectile; it is never loaded here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TSoftClassPtr<AEnviromentParticleSwapper> EnviromentParticleClassToSpawn;

	// One swapper per entry, in order.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	TArray<FEnviromentParticleSetup> EnviromentParticleSetup;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Spawning")
	EEnviromentParticleSpawnMoment EnviromentParticleSpawnMoment = EEnviromentParticleSpawnMoment::PROJECTILE_COLLISION;

	// One swapper of the series, then the next on the next frame.
	UFUNCTION()
	void SpawnSurroundingParticle();

	void InitState() override;
	void HandleHit(const FProjectileHitInfo& Info, const FHitResult& Hit) override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;

	int32 GetSpawnIndex() const { return SpawnIndex; }
	bool IsSeriesRunning() const;

protected:
	void StartSeries();
	void StopSeries();
	void OnUnregisteredStopSeries(AProjectile* Projectile);

	int32 SpawnIndex = 0;
	FTimerHandle SeriesTimer;
};
