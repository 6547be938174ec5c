/*
 * Works out which hit and push direction a damage event reports, and how strongly radial damage
 * applies at a distance. A point event returns its stored hit and a radial event its first
 * component hit, with a push away from Origin. A plain event, or a radial one without component
 * hits, builds a hit from the actor's position instead.
 */
#include "Engine/DamageEvents.h"

#include "Components/PrimitiveComponent.h"
#include "GameFramework/Actor.h"
#include "Math/RadialFalloff.h"

void FDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const
{
	if (!ensure(HitActor))
	{
		return;
	}
	OutHitInfo.HitObjectHandle = FActorInstanceHandle(const_cast<AActor*>(HitActor));
	OutHitInfo.bBlockingHit = true;
	OutHitInfo.BoneName = NAME_None;
	OutHitInfo.Component = Cast<UPrimitiveComponent>(HitActor->GetRootComponent());
	// Without a real hit, the actor counts as hit at its centre, from the instigator's side.
	OutHitInfo.ImpactPoint = HitActor->GetActorLocation();
	OutHitInfo.Location = OutHitInfo.ImpactPoint;
	// With the instigator at (0,0,0) and the actor at (300,0,0) the push is (1,0,0) and both
	// normals become (-1,0,0); without an instigator all three are zero.
	OutImpulseDir = HitInstigator ? (OutHitInfo.ImpactPoint - HitInstigator->GetActorLocation()).GetSafeNormal() : FVector::ZeroVector;
	OutHitInfo.ImpactNormal = -OutImpulseDir;
	OutHitInfo.Normal = OutHitInfo.ImpactNormal;
}

void FPointDamageEvent::GetBestHitInfo(const AActor* /*HitActor*/, const AActor* /*HitInstigator*/, FHitResult& OutHitInfo, FVector& OutImpulseDir) const
{
	OutHitInfo = HitInfo;
	OutImpulseDir = ShotDirection;
}

void FRadialDamageEvent::GetBestHitInfo(const AActor* HitActor, const AActor* HitInstigator, FHitResult& OutHitInfo, FVector& OutImpulseDir) const
{
	if (ComponentHits.Num() == 0)
	{
		FDamageEvent::GetBestHitInfo(HitActor, HitInstigator, OutHitInfo, OutImpulseDir);
		return;
	}
	OutHitInfo = ComponentHits[0];
	OutImpulseDir = (OutHitInfo.ImpactPoint - Origin).GetSafeNormal();
}

float FRadialDamageParams::GetDamageScale(float DistanceFromEpicenter) const
{
	const float ValidatedInnerRadius = FMath::Max(0.0f, InnerRadius);
	// Inner 200 with outer 100 makes both 200: distance 200 returns 0 below, while 150 goes on to
	// the falloff.
	const float ValidatedOuterRadius = FMath::Max(OuterRadius, ValidatedInnerRadius);
	const float ValidatedDist = FMath::Max(0.0f, DistanceFromEpicenter);

	if (ValidatedDist >= ValidatedOuterRadius)
	{
		return 0.0f;
	}
	return FRadialFalloff::Scale(ValidatedDist, ValidatedInnerRadius, ValidatedOuterRadius, DamageFalloff);
}
