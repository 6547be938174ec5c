#pragma once

// UExplosionComponent: the explosion an actor carries (rockets, projectiles with a default
// explosion, self-destructing enemies). Explode plays, from one origin and in a fixed order, the
// hit impact, the AI noise, the sound, the radial damage, the camera shake, the particles and the
// decal; each step has its own switch and is skipped when its asset is missing.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"
#include "Core/Framework/GameStateTypes.h"
#include "Engine/DamageEvents.h"
#include "Templates/SubclassOf.h"

#include "ExplosionComponent.generated.h"

class AActor;
class AController;
class AHitEffect;
class UCameraShakeBase;
class UDamageType;
class UMaterialInterface;
class UNiagaraSystem;
class UParticleSystem;
class USoundAttenuation;
class USoundBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnRadialDamageApplied, const TArray<AActor*>&, AffectedActors);

// One effect of an explosion: a Niagara system (scaled) or, without one, a Cascade system.
USTRUCT(BlueprintType)
struct FExplosionParticle
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	TObjectPtr<UParticleSystem> EmitterTemplate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	TObjectPtr<UNiagaraSystem> NiagaraTemplate;

	// A socket of the owner's first mesh to spawn at; none spawns at the explosion's origin.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	FName SocketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	bool bUseSocketRotation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	FRotator EmitterRotation = FRotator::ZeroRotator;

	// Only a Niagara system is scaled.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	FVector EmitterScale = FVector(1.0);
};

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UExplosionComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UExplosionComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Plays every enabled step from the origin. The instigator may be null: the owner's
	// instigator controller then stands for it.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	void Explode(AController* ExplosionInstigator);

	// From now on the explosion happens here, wherever the owner goes.
	UFUNCTION(BlueprintCallable, Category = "Explosion")
	void SetOriginLocation(FVector InOriginLocation);

	// The owner's root location (zero without a root), or the location set.
	FVector GetOrigin() const;

	// The actors the radial damage step damaged.
	UPROPERTY(BlueprintAssignable, Category = "Explosion")
	FOnRadialDamageApplied OnRadialDamageApplied;

	// A projectile carrying the component explodes through it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	bool bUseAsDefaultExplosion = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Impact")
	bool bSpawnHitImpact = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Impact")
	TSubclassOf<AHitEffect> ImpactTemplate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Impact")
	float ImpactTraceLength = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Noise")
	bool bMakeExplosionNoise = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Noise")
	float ExplosionNoiseLevel = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Noise")
	float ExplosionNoiseRange = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Noise")
	FName ExplosionNoiseTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Noise")
	bool bExplosionNoiseRadarWave = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Sound")
	bool bPlayExplosionSound = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Sound")
	TObjectPtr<USoundBase> ExplosionSound;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Sound")
	float ExplosionSoundVolume = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Sound")
	float ExplosionSoundPitchMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Sound")
	float ExplosionSoundStartTime = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Sound")
	TObjectPtr<USoundAttenuation> ExplosionAttenuationSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Damage")
	bool bDealDamage = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Damage")
	FRadialDamageParams DamageParams = FRadialDamageParams(0.f, 0.f, 0.f, 0.f, 1.f);

	// Replaces DamageParams whole at that difficulty.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Damage")
	TMap<EGameDifficultyLevel, FRadialDamageParams> DamageOverridePerDifficulty;

	// Only a UMyDamageType class deals damage.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Damage")
	TSubclassOf<UDamageType> DamageType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Camera")
	bool bPlayCameraShake = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Camera")
	TSubclassOf<UCameraShakeBase> CameraShake;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Camera")
	float CameraShakeInnerRadius = 0.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Camera")
	float CameraShakeOuterRadius = 1000.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Camera")
	float CameraShakeFalloff = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Camera")
	bool bOrientShakeTowardsEpicenter = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Particles")
	bool bSpawnParticle = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Particles")
	TArray<FExplosionParticle> ParticlesToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	bool bSpawnDecal = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	TObjectPtr<UMaterialInterface> DecalToSpawn;

	// The decal lies on the floor a trace finds below the origin.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	bool bTraceToFloor = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	float DecalTraceLength = 50.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	FVector DecalScale = FVector(128.0, 256.0, 256.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	FVector DecalRelativeSpawnLocation = FVector::ZeroVector;

	// Added to the owner's rotation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	FRotator DecalRelativeSpawnRotation = FRotator(-90.0, 0.0, 0.0);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion|Decal")
	float DecalLifeSpan = 0.f;

	// The fraction of the outer radius within which the explosion damages and faints an AI.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Explosion")
	float DamageCutoffRadiusPercentage = 1.f;

	FVector OriginLocation = FVector::ZeroVector;
	bool bUseOwnerLocation = true;

private:
	void SpawnHitImpact(const FVector& Origin) const;
	void MakeExplosionNoise(const FVector& Origin, AController* ExplosionInstigator) const;
	void PlayExplosionSound(const FVector& Origin) const;
	void DealDamage(const FVector& Origin, AController* ExplosionInstigator);
	void PlayCameraShake(const FVector& Origin) const;
	void SpawnParticles(const FVector& Origin) const;
	void SpawnDecal(const FVector& Origin) const;
};
