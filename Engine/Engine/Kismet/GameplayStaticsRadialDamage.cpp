// Radial damage: who a blast reaches (a sphere overlap of the dynamic object types), whether
// anything stands between the origin and each of them (a trace on the prevention channel), and one
// radial damage event per damaged actor.

#include "CollisionQueryParams.h"
#include "CollisionShape.h"
#include "Components/PrimitiveComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/OverlapResult.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"

namespace GameplayStaticsRadialDamagePrivate
{
// Whether the blast from Origin reaches VictimComponent: a trace from the origin to the centre of
// its bounds, on TraceChannel, that hits nothing else first. OutHit is where it was reached (a
// component that does not block the channel counts as reached at its location).
bool ComponentIsDamageableFrom(UPrimitiveComponent* VictimComponent, const FVector& Origin, const AActor* IgnoredActor, const TArray<AActor*>& IgnoreActors, ECollisionChannel TraceChannel, FHitResult& OutHit)
{
	UWorld* World = VictimComponent->GetWorld();
	if (!World)
	{
		return false;
	}
	FCollisionQueryParams LineParams(SCENE_QUERY_STAT(ComponentIsVisibleFrom), true, IgnoredActor);
	LineParams.AddIgnoredActors(IgnoreActors);

	const FVector TraceEnd = VictimComponent->Bounds.Origin;
	FVector TraceStart = Origin;
	if (TraceStart == TraceEnd)
	{
		// A trace of no length finds nothing; nudge it so a blast at the centre still counts.
		TraceStart.Z += 0.01;
	}
	if (World->LineTraceSingleByChannel(OutHit, TraceStart, TraceEnd, TraceChannel, LineParams))
	{
		return OutHit.Component.Get() == VictimComponent;
	}

	// Nothing blocked the way: the component is reached at its location, facing the origin.
	const FVector Location = VictimComponent->GetComponentLocation();
	OutHit = FHitResult(VictimComponent->GetOwner(), VictimComponent, Location, (TraceStart - Location).GetSafeNormal());
	return true;
}
}

bool UGameplayStatics::ApplyRadialDamage(const UObject* WorldContextObject, float BaseDamage, const FVector& Origin, float DamageRadius, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser, AController* InstigatedByController, bool bDoFullDamage, ECollisionChannel DamagePreventionChannel)
{
	// Full damage is a falloff exponent of 0; otherwise linear from the centre to nothing at the radius.
	const float DamageFalloff = bDoFullDamage ? 0.0f : 1.0f;
	return ApplyRadialDamageWithFalloff(WorldContextObject, BaseDamage, 0.0f, Origin, 0.0f, DamageRadius, DamageFalloff, DamageTypeClass, IgnoreActors, DamageCauser, InstigatedByController, DamagePreventionChannel);
}

bool UGameplayStatics::ApplyRadialDamageWithFalloff(const UObject* WorldContextObject, float BaseDamage, float MinimumDamage, const FVector& Origin, float DamageInnerRadius, float DamageOuterRadius, float DamageFalloff, TSubclassOf<UDamageType> DamageTypeClass, const TArray<AActor*>& IgnoreActors, AActor* DamageCauser, AController* InstigatedByController, ECollisionChannel DamagePreventionChannel)
{
	using namespace GameplayStaticsRadialDamagePrivate;
	if (DamageOuterRadius <= 0.0f)
	{
		return false;
	}
	UWorld* World = GetWorldFromContextObject(WorldContextObject);
	if (!World)
	{
		return false;
	}

	FCollisionQueryParams SphereParams(SCENE_QUERY_STAT(ApplyRadialDamage), false, DamageCauser);
	SphereParams.AddIgnoredActors(IgnoreActors);
	TArray<FOverlapResult> Overlaps;
	World->OverlapMultiByObjectType(Overlaps, Origin, FQuat::Identity, FCollisionObjectQueryParams(FCollisionObjectQueryParams::InitType::AllDynamicObjects), FCollisionShape::MakeSphere(DamageOuterRadius), SphereParams);

	// The reached components of each actor, actors in the order they were first found. A
	// multi-body component overlaps once per body; it is traced once.
	TArray<AActor*> Victims;
	TArray<TArray<FHitResult>> VictimHits;
	TArray<const UPrimitiveComponent*> TracedComponents;
	for (const FOverlapResult& Overlap : Overlaps)
	{
		AActor* const OverlapActor = Overlap.GetActor();
		UPrimitiveComponent* const Component = Overlap.GetComponent();
		if (!IsValid(OverlapActor) || !OverlapActor->CanBeDamaged() || OverlapActor == DamageCauser || !IsValid(Component) || TracedComponents.Contains(Component))
		{
			continue;
		}
		TracedComponents.Add(Component);
		FHitResult Hit;
		if (!ComponentIsDamageableFrom(Component, Origin, DamageCauser, IgnoreActors, DamagePreventionChannel, Hit))
		{
			continue;
		}
		int32 VictimIndex = Victims.Find(OverlapActor);
		if (VictimIndex == INDEX_NONE)
		{
			VictimIndex = Victims.Add(OverlapActor);
			VictimHits.AddDefaulted();
		}
		VictimHits[VictimIndex].Add(Hit);
	}

	const TSubclassOf<UDamageType> ValidDamageTypeClass = DamageTypeClass ? DamageTypeClass : TSubclassOf<UDamageType>(UDamageType::StaticClass());
	bool bAppliedDamage = false;
	for (int32 Index = 0; Index < Victims.Num(); ++Index)
	{
		// An earlier victim's damage may have destroyed this one.
		AActor* const Victim = Victims[Index];
		if (!IsValid(Victim))
		{
			continue;
		}
		FRadialDamageEvent DamageEvent;
		DamageEvent.DamageTypeClass = ValidDamageTypeClass;
		DamageEvent.Origin = Origin;
		DamageEvent.Params = FRadialDamageParams(BaseDamage, MinimumDamage, DamageInnerRadius, DamageOuterRadius, DamageFalloff);
		DamageEvent.ComponentHits = MoveTemp(VictimHits[Index]);
		Victim->TakeDamage(BaseDamage, DamageEvent, InstigatedByController, DamageCauser);
		bAppliedDamage = true;
	}
	return bAppliedDamage;
}
