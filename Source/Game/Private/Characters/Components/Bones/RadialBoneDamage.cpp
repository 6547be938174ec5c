/*
 * Turns one blast into hit records for single bones, so that a caller can spread the bones of a
 * mesh over several timer steps. Queued events wait in the caller's array, and the returned mesh
 * tells the caller whether it must start the processing itself. The per-bone step traces from the
 * blast origin and scales the damage by distance.
 */
#include "Characters/Components/Bones/RadialBoneDamage.h"

#include "CollisionQueryParams.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "TimerManager.h"

USkeletalMeshComponent* RadialBoneDamage::GetFirstHitMesh(const FRadialDamageEvent& Event)
{
	if (Event.ComponentHits.Num() == 0)
	{
		return nullptr;
	}
	return Cast<USkeletalMeshComponent>(Event.ComponentHits[0].GetComponent());
}

USkeletalMeshComponent* RadialBoneDamage::QueueEvent(const FRadialDamageEvent& Event, TArray<FRadialDamageEvent>& Pending, const FTimerHandle& ProcessingTimer, const UWorld* World)
{
	USkeletalMeshComponent* Mesh = GetFirstHitMesh(Event);
	if (!Mesh)
	{
		return nullptr;
	}
	Pending.Add(Event);
	// Without a world the event still stays queued, but nobody is told to start. A paused timer
	// counts as not running, so the caller starts again.
	if (!World || (ProcessingTimer.IsValid() && !World->GetTimerManager().IsTimerPaused(ProcessingTimer)))
	{
		return nullptr;
	}
	return Mesh;
}

bool RadialBoneDamage::ComputeBoneDamage(const FRadialDamageEvent& Event, USkeletalMeshComponent* Mesh, int32 BoneIndex, float ScaleFactor, AActor* DamagedActor, FDamageInfo& OutInfo)
{
	UWorld* World = Mesh ? Mesh->GetWorld() : nullptr;
	if (!World)
	{
		return false;
	}
	FName Bone = Mesh->GetBoneName(BoneIndex);
	FVector Location = Mesh->GetBoneLocation(Bone);

	// Measured to the bone asked for, before the trace can replace it: a bone that shields another
	// takes the damage worked out for the shielded one's distance.
	const double DistanceSquared = FVector::DistSquared(Event.Origin, Location);
	const double Radius = FMath::Max(0.0, double(FMath::Max(Event.Params.InnerRadius, Event.Params.OuterRadius)));
	const double RadiusSquared = Radius * Radius;

	FHitResult Hit;
	const FCollisionQueryParams Params(FName(TEXT("ComponentIsVisibleFrom")), true);
	// Channel 22: the blast-visibility channel.
	if (World->LineTraceSingleByChannel(Hit, Event.Origin, Location, ECC_GameTraceChannel9, Params))
	{
		if (Hit.GetComponent() != Mesh)
		{
			return false;
		}
		Bone = Hit.BoneName;
		Location = Mesh->GetBoneLocation(Bone);
	}
	// The edge itself is outside, and a zero radius always ends here, which keeps the division
	// below from dividing by zero.
	if (!(DistanceSquared < RadiusSquared))
	{
		return false;
	}

	// The event's falloff exponent is not used: the damage falls linearly with the squared distance.
	const float Base = Event.Params.BaseDamage;
	const float Minimum = Event.Params.MinimumDamage;
	// With base 100, minimum 20, radius 400 and distance 200 the ratio is 0.25, giving 20 + 80 *
	// 0.75 = 80 before scaling.
	const float Damage = float((Minimum + (Base - Minimum) * (1.0 - DistanceSquared / RadiusSquared)) * ScaleFactor);
	OutInfo = FDamageInfo::Make(Damage, Event.DamageTypeClass.GetDefaultObject(), EWeaponDamageCategory::Explosive, false, nullptr, nullptr, DamagedActor,
		{Location, Mesh, Bone, FVector::ZeroVector});
	return true;
}
