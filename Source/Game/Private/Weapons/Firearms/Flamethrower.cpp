/*
 * Replaces the rifle's shot with an area check: each Shoot gathers the actors overlapping the
 * flame mesh and passes them one by one to ApplyFlameDamage, which applies the line-of-sight test
 * and the damage. The effects play once per shot, whether or not anything was hit.
 */
#include "Weapons/Firearms/Flamethrower.h"

#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/DamageEvents.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "Interaction/FlammableComponent.h"

namespace FlamethrowerPrivate
{
const FName WeaponTraceTag(TEXT("WeaponTrace"));
// A project-defined channel: the project's collision settings decide what blocks it, and so what
// shields a target from the flames.
constexpr ECollisionChannel WeaponTraceChannel = ECC_GameTraceChannel3;
constexpr float DeadlyDamage = 10000000.f;
}

AFlamethrower::AFlamethrower(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	FlameCollision = CreateDefaultSubobject<UStaticMeshComponent>(TEXT("FlameCollision"));
	if (WeaponMesh)
	{
		FlameCollision->SetupAttachment(WeaponMesh);
	}
	// Query-only with overlap responses: the mesh detects actors without pushing or blocking them.
	FlameCollision->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	FlameCollision->SetCollisionResponseToAllChannels(ECR_Overlap);
	FlameCollision->SetGenerateOverlapEvents(true);
}

void AFlamethrower::Shoot()
{
	TArray<AActor*> Overlapping;
	if (FlameCollision)
	{
		FlameCollision->GetOverlappingActors(Overlapping);
	}
	for (AActor* Target : Overlapping)
	{
		ApplyFlameDamage(Target);
	}
	PlayShotEffects(FVector::ZeroVector, false);
}

void AFlamethrower::ApplyFlameDamage(AActor* Target)
{
	UWorld* World = GetWorld();
	const USceneComponent* Root = Target ? Target->GetRootComponent() : nullptr;
	// The wielder and the weapon can overlap the flames themselves, so both are skipped.
	if (!World || !Root || Target == GetOwnerCharacter() || Target == this)
	{
		return;
	}
	const FVector Start = GetAimOrigin();
	const FVector End = Root->GetComponentLocation();
	FHitResult Hit;
	World->LineTraceSingleByChannel(Hit, Start, End, FlamethrowerPrivate::WeaponTraceChannel, MakeWeaponTraceParams(FlamethrowerPrivate::WeaponTraceTag));
	if (!Hit.bBlockingHit || Hit.GetActor() != Target)
	{
		// Something else stands in the way: it is the one that burns, if it is in the flames.
		return;
	}
	// The zero vector if start and end coincide, instead of a division by zero.
	const FVector Direction = (End - Start).GetSafeNormal();
	const float Damage = IsOneHitKillEnabled() ? FlamethrowerPrivate::DeadlyDamage : GetHitDamage(true);
	const APawn* Owner = GetOwnerCharacter();
	AController* Instigator = Owner ? Owner->GetController() : nullptr;
	Target->TakeDamage(Damage, FPointDamageEvent(Damage, Hit, Direction, AIWeaponConfig.DamageType), Instigator, this);
	// Runs after the damage, and only for targets that carry the component; others just take the
	// hit.
	if (UFlammableComponent* Flammable = Target->FindComponentByClass<UFlammableComponent>())
	{
		Flammable->TryCatchFire(this, Instigator);
	}
}
