/*
 * Runs an explosion as a chain of independent steps that all receive the same origin. A step that
 * lacks its asset or required class returns quietly and the next one still runs. Only the damage
 * step reports back, by broadcasting the actors it affected. SetOriginLocation must be called
 * before Explode to influence that explosion.
 */
#include "Weapons/Damage/ExplosionComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Camera/CameraShakeBase.h"
#include "CollisionQueryParams.h"
#include "Components/MeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Controller.h"
#include "Interaction/Effects/EffectsPool.h"
#include "Interaction/Effects/HitEffect.h"
#include "Kismet/GameplayStatics.h"
#include "Weapons/Damage/MyDamageType.h"

UExplosionComponent::UExplosionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// All work happens inside Explode, so the component needs no per-frame update.
	PrimaryComponentTick.bCanEverTick = false;
}

// Clearing the flag is what makes GetOrigin use the stored point; no method here sets it back.
void UExplosionComponent::SetOriginLocation(FVector InOriginLocation)
{
	OriginLocation = InOriginLocation;
	bUseOwnerLocation = false;
}

FVector UExplosionComponent::GetOrigin() const
{
	if (!bUseOwnerLocation)
	{
		return OriginLocation;
	}
	const AActor* Owner = GetOwner();
	const USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	return Root ? Root->GetComponentLocation() : FVector::ZeroVector;
}

// The origin is read once up front, so a damage listener that moves the owner cannot shift the
// later shake, particles or decal. Nothing records that an explosion took place: a second call
// plays every enabled step again.
void UExplosionComponent::Explode(AController* ExplosionInstigator)
{
	const FVector Origin = GetOrigin();
	if (bSpawnHitImpact)
	{
		SpawnHitImpact(Origin);
	}
	if (bMakeExplosionNoise)
	{
		MakeExplosionNoise(Origin, ExplosionInstigator);
	}
	if (bPlayExplosionSound)
	{
		PlayExplosionSound(Origin);
	}
	if (bDealDamage)
	{
		DealDamage(Origin, ExplosionInstigator);
	}
	if (bPlayCameraShake)
	{
		PlayCameraShake(Origin);
	}
	if (bSpawnParticle)
	{
		SpawnParticles(Origin);
	}
	if (bSpawnDecal)
	{
		SpawnDecal(Origin);
	}
}

void UExplosionComponent::SpawnHitImpact(const FVector& Origin) const
{
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!World || !ImpactTemplate || !ImpactTemplate->IsChildOf(AHitEffect::StaticClass()))
	{
		return;
	}
	// The trace uses simple collision and skips the owner, which would otherwise block a ray
	// starting inside it. The physical material is requested so that the hit handed to the effect
	// can carry the surface type.
	FCollisionQueryParams Params(TEXT("WeaponTrace"), false, Owner);
	Params.bReturnPhysicalMaterial = true;
	FHitResult Hit;
	// Traces straight down in world space: with the default length of 50, an origin at height 120
	// is tested down to 70.
	const bool bHit = World->LineTraceSingleByChannel(Hit, Origin, Origin - FVector(0.0, 0.0, double(ImpactTraceLength)), ECC_GameTraceChannel3, Params);
	FVector Location = Origin;
	FRotator Rotation = FRotator::ZeroRotator;
	// On a hit the effect sits on the surface and faces along its normal. On a miss it still
	// spawns, at the origin with the owner's rotation and a hit result without a blocking hit.
	if (bHit)
	{
		Location = Hit.ImpactPoint;
		Rotation = Hit.ImpactNormal.Rotation();
	}
	else if (Owner && Owner->GetRootComponent())
	{
		Rotation = Owner->GetActorRotation();
	}
	FActorSpawnParameters Parameters;
	Parameters.Owner = Owner;
	Parameters.Instigator = Owner ? Owner->GetInstigator() : nullptr;
	FEffectsPool::SpawnHitEffect(ImpactTemplate, Location, Rotation, Hit, Parameters, World);
}

void UExplosionComponent::MakeExplosionNoise(const FVector& Origin, AController* ExplosionInstigator) const
{
	// A null controller gives a null noise instigator here; the fallback to the owner's instigator
	// exists only in DealDamage.
	APawn* NoiseInstigator = ExplosionInstigator ? ExplosionInstigator->GetPawn() : nullptr;
	UPawnFunctionLibrary::MakeNoise(GetOwner(), ExplosionNoiseLevel, NoiseInstigator, Origin, ExplosionNoiseRange, ExplosionNoiseTag, bExplosionNoiseRadarWave);
}

void UExplosionComponent::PlayExplosionSound(const FVector& Origin) const
{
	if (ExplosionSound)
	{
		UGameplayStatics::PlaySoundAtLocation(this, ExplosionSound, Origin, FRotator::ZeroRotator, ExplosionSoundVolume,
			ExplosionSoundPitchMultiplier, ExplosionSoundStartTime, ExplosionAttenuationSettings);
	}
}

void UExplosionComponent::DealDamage(const FVector& Origin, AController* ExplosionInstigator)
{
	// Returning here also skips the broadcast, so listeners hear nothing when the damage class is
	// unsuitable.
	if (!DamageType || !DamageType->IsChildOf(UMyDamageType::StaticClass()))
	{
		return;
	}
	AActor* Owner = GetOwner();
	AController* Instigator = ExplosionInstigator ? ExplosionInstigator : (Owner ? Owner->GetInstigatorController() : nullptr);
	// Starts as a copy of DamageParams, so without an entry for the current difficulty both
	// parameter sets passed below are equal.
	FRadialDamageParams DifficultyParams = DamageParams;
	if (const FRadialDamageParams* Override = DamageOverridePerDifficulty.Find(UGlobalFunctionLibrary::GetDifficultyLevel(this)))
	{
		DifficultyParams = *Override;
	}
	TArray<AActor*> Ignore;
	if (Owner)
	{
		// Keeps the exploding actor out of its own blast.
		Ignore.Add(Owner);
	}
	TArray<AActor*> Affected;
	UGlobalFunctionLibrary::ApplyRadialDamageForcedTarget(Owner ? static_cast<const UObject*>(Owner) : this, Origin, DamageParams, DifficultyParams,
		TSubclassOf<UMyDamageType>(DamageType.Get()), Ignore, Affected, nullptr, Owner, Instigator);
	// Fires even when Affected is empty, so listeners must accept an empty array.
	OnRadialDamageApplied.Broadcast(Affected);
}

void UExplosionComponent::PlayCameraShake(const FVector& Origin) const
{
	if (CameraShake && CameraShake->IsChildOf(UCameraShakeBase::StaticClass()))
	{
		// With the default radii of 0 and 1000 and a falloff of 1, a camera 500 units away gets
		// half the shake.
		UGameplayStatics::PlayWorldCameraShake(this, CameraShake, Origin, CameraShakeInnerRadius, CameraShakeOuterRadius, CameraShakeFalloff,
			bOrientShakeTowardsEpicenter);
	}
}

void UExplosionComponent::SpawnParticles(const FVector& Origin) const
{
	UWorld* World = GetWorld();
	const AActor* Owner = GetOwner();
	if (!World)
	{
		return;
	}
	const UMeshComponent* Mesh = Owner ? Owner->FindComponentByClass<UMeshComponent>() : nullptr;
	for (const FExplosionParticle& Particle : ParticlesToSpawn)
	{
		FVector Location = Origin;
		// Origin and EmitterRotation are the fallback for each entry; a socket replaces the
		// location and, if asked, the rotation outright rather than adding to it.
		FRotator Rotation = Particle.EmitterRotation;
		if (Mesh && !Particle.SocketName.IsNone())
		{
			Location = Mesh->GetSocketLocation(Particle.SocketName);
			if (Particle.bUseSocketRotation)
			{
				Rotation = Mesh->GetSocketRotation(Particle.SocketName);
			}
		}
		// Niagara wins when both templates are set; an entry with neither spawns nothing.
		if (Particle.NiagaraTemplate)
		{
			FEffectsPool::SpawnEmitterAtLocation(World, Particle.NiagaraTemplate, Location, Rotation, Particle.EmitterScale);
		}
		else if (Particle.EmitterTemplate)
		{
			FEffectsPool::SpawnEmitterAttached(World, Particle.EmitterTemplate, Location, Rotation, FVector(1.0));
		}
	}
}

void UExplosionComponent::SpawnDecal(const FVector& Origin) const
{
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (!World || !DecalToSpawn)
	{
		return;
	}
	// The offset is added along world axes and does not turn with the owner.
	FVector Location = Origin + DecalRelativeSpawnLocation;
	const FRotator OwnerRotation = Owner && Owner->GetRootComponent() ? Owner->GetActorRotation() : FRotator::ZeroRotator;
	FRotator Rotation(OwnerRotation.Pitch + DecalRelativeSpawnRotation.Pitch, OwnerRotation.Yaw + DecalRelativeSpawnRotation.Yaw,
		OwnerRotation.Roll + DecalRelativeSpawnRotation.Roll);
	if (bTraceToFloor)
	{
		const FCollisionQueryParams Params(TEXT("ExplosionDecal"), false, Owner);
		FHitResult Hit;
		// The ray starts at the origin, not at the offset location, and a hit discards both the
		// offset and the combined rotation. The negated normal points the decal into the surface:
		// a flat floor's (0, 0, 1) becomes a pitch of -90.
		if (World->LineTraceSingleByChannel(Hit, Origin, Origin - FVector(0.0, 0.0, double(DecalTraceLength)), ECC_Visibility, Params))
		{
			Location = Hit.Location;
			Rotation = (-Hit.Normal).Rotation();
		}
	}
	// A life span of 0, the default, sets no expiry on the decal.
	UGameplayStatics::SpawnDecalAtLocation(this, DecalToSpawn, DecalScale, Location, Rotation, DecalLifeSpan);
}
