/*
 * Looks for a heat source to home on by sweeping a sphere along the flight direction every tick
 * while the projectile is out of the pool. The search waits for bHomingStarted, keeps the best
 * candidate in HomingTarget with its squared distance in CurrentDistanceSq, and adds a distance
 * sample while that target is valid.
 */
#include "Weapons/Projectiles/TraceHomingProjectile.h"

#include "AI/BaseAIController.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/Effects/HeatSourceComponent.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"

ATraceHomingProjectile::ATraceHomingProjectile(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void ATraceHomingProjectile::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	if (!IsInPool())
	{
		SearchHeatSource();
	}
}

void ATraceHomingProjectile::SearchHeatSource()
{
	UWorld* World = GetWorld();
	// With bCanChangeTarget off, a found target is kept until its weak pointer goes stale, and
	// only then is the sweep run again.
	if (!World || !bHomingStarted || (!bCanChangeTarget && HomingTarget.IsValid()))
	{
		return;
	}
	const FVector Start = GetActorLocation();
	const FVector Direction = (ProjectileMovementComponent ? ProjectileMovementComponent->Velocity : GetVelocity()).GetSafeNormal();
	const FVector End = Start + Direction * double(TraceShapeLength);
	FCollisionQueryParams Params(TEXT("WeaponTrace"), false, this);
	TArray<FHitResult> Hits;
	World->SweepMultiByChannel(Hits, Start, End, FQuat::Identity, ECC_GameTraceChannel7, FCollisionShape::MakeSphere(TraceShapeRadius), Params);
	for (const FHitResult& Hit : Hits)
	{
		const APawn* Pawn = Cast<APawn>(Hit.GetActor());
		if (!Pawn || !Cast<ABaseAIController>(Pawn->GetController()))
		{
			continue;
		}
		const UAiHealthComponent* Health = GetComponentByNameOrClass<UAiHealthComponent>(Pawn);
		UHeatSourceComponent* Source = Cast<UHeatSourceComponent>(Hit.GetComponent());
		if (!Health || !Health->IsAlive() || !Source || !Source->bActive)
		{
			continue;
		}
		const float DistanceSq = float(FVector::DistSquared(Start, Source->GetComponentLocation()));
		// A negative CurrentDistanceSq means nothing is recorded yet. Distances are compared
		// squared: with 250000 stored (500 units), a source at 400 units (160000) takes over and
		// one at 600 (360000) does not.
		if (CurrentDistanceSq < 0.f || DistanceSq < CurrentDistanceSq)
		{
			HomingTarget = Source;
			CurrentDistanceSq = DistanceSq;
		}
	}
	if (HomingTarget.IsValid())
	{
		AddDistanceSample();
	}
}
