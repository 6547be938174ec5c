/*
 * Runs two paths that meet in HitActors. StartShooting picks an animation, empties the list and
 * starts the cooldown; ActivateDamaging and DeactivateDamaging open and close the shape, whose
 * overlaps arrive in DamagingShapeOverlap. That handler turns an overlap into point damage and
 * lists the victim so it is not hit again. The cooldown and the damage window do not check each
 * other.
 */
#include "Weapons/Melee/AIMeleeWeapon.h"

#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/MeshComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/HitResult.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"

AAIMeleeWeapon::AAIMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AAIMeleeWeapon::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	// If no component has this name the pointer stays null, and the weapon still swings but deals
	// no damage.
	DamagingShape = GetComponentByNameOrClass<UPrimitiveComponent>(this, DamaginingShapeName);
	// The attack animation opens the shape for its damaging frames only.
	if (UPrimitiveComponent* Shape = DamagingShape.Get())
	{
		Shape->SetGenerateOverlapEvents(false);
	}
}

void AAIMeleeWeapon::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	Super::AssignWeaponComponent(WeaponComponent);
	// The cast gives null for any other kind of holder, and hits then deal plain HitDamage.
	AIWeaponComponent = Cast<UAIWeaponComponent>(WeaponComponent);
}

void AAIMeleeWeapon::StartShooting_Implementation()
{
	// Set even when no swing follows. ClearCooldown does not start one either, so the next swing
	// needs another call.
	bWantsToAttack = true;
	if (AttackAnims.IsEmpty() || bCooldown)
	{
		return;
	}
	const float R = float(FMath::Rand()) / 32767.f;
	// With three animations, R = 0.5 gives index 1. R = 1 would give 3, one past the end, so the
	// result is capped at 2.
	const int32 Index = FMath::Min(int32(R * float(AttackAnims.Num())), AttackAnims.Num() - 1);
	const FWeaponAnim& Anim = AttackAnims[Index];
	LastAttackAnimIndex = Index;
	// A new swing may hit everyone again.
	HitActors.Empty();
	PlayWeaponAnimation(Anim, 1.f, false);
	bCooldown = true;
	const UAnimMontage* Montage = Anim.Pawn3P.Get();
	const float Cooldown = Montage ? Montage->GetPlayLength() : 0.f;
	UWorld* World = GetWorld();
	if (World && Cooldown > 0.f)
	{
		World->GetTimerManager().SetTimer(CooldownTimer, this, &AAIMeleeWeapon::ClearCooldown, Cooldown, false);
	}
	else
	{
		// Without a montage there is no length to wait for; clearing at once keeps bCooldown from
		// blocking later swings for good.
		ClearCooldown();
	}
}

void AAIMeleeWeapon::StopShooting_Implementation(bool /*bImmediately*/)
{
	bWantsToAttack = false;
}

void AAIMeleeWeapon::ClearCooldown()
{
	bCooldown = false;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(CooldownTimer);
	}
}

void AAIMeleeWeapon::ActivateDamaging()
{
	UPrimitiveComponent* Shape = DamagingShape.Get();
	if (!Shape)
	{
		return;
	}
	// Bound before the events start, so what the shape already touches as the window opens is hit.
	Shape->OnComponentBeginOverlap.AddUniqueDynamic(this, &AAIMeleeWeapon::DamagingShapeOverlap);
	Shape->SetGenerateOverlapEvents(true);
}

void AAIMeleeWeapon::DeactivateDamaging()
{
	if (UPrimitiveComponent* Shape = DamagingShape.Get())
	{
		Shape->SetGenerateOverlapEvents(false);
		Shape->OnComponentBeginOverlap.RemoveDynamic(this, &AAIMeleeWeapon::DamagingShapeOverlap);
	}
	HitActors.Empty();
}

void AAIMeleeWeapon::DamagingShapeOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/, int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& SweepResult)
{
	APawn* Holder = GetOwnerCharacter();
	// An actor with several colliding components can raise one overlap for each, so the list is
	// what limits it to a single hit. The wielder is left out because the shape may touch its own
	// body.
	if (!OtherActor || OtherActor == Holder || OtherActor == GetOwner() || HitActors.Contains(OtherActor))
	{
		return;
	}
	UHealthComponent* Health = GetComponentByNameOrClass<UHealthComponent>(OtherActor);
	if (!Health)
	{
		return;
	}
	// An overlap that did not come from a sweep carries no blocking hit, so its location would be
	// meaningless; the victim's position is used instead.
	const FVector HitLocation = SweepResult.bBlockingHit ? FVector(SweepResult.Location) : OtherActor->GetActorLocation();
	UPrimitiveComponent* HitComponent = OtherActor->FindComponentByClass<UMeshComponent>();
	if (!HitComponent)
	{
		HitComponent = OverlappedComponent;
	}
	UClass* TypeClass = DamageTypeClass.Get();
	const UDamageType* DamageType = TypeClass && TypeClass->IsChildOf(UDamageType::StaticClass()) ? GetDefault<UDamageType>(TypeClass) : nullptr;
	AController* Instigator = Holder ? Holder->GetInstigatorController() : nullptr;
	const UAIWeaponComponent* AIHolder = AIWeaponComponent.Get();
	// HitDamage 20 with a multiplier of 1.5 deals 30.
	const float Damage = AIHolder ? HitDamage * AIHolder->DamageDealtMultiplier : HitDamage;
	Health->TakePointDamage(OtherActor, Damage, Instigator, HitLocation, HitComponent, SweepResult.BoneName, FVector::ZeroVector, DamageType, GetOwner());
	// Reached only by actors with a health component; others are not listed and are looked up
	// again at their next overlap.
	HitActors.Add(OtherActor);
	// Runs once per damaged actor, so a swing that hits three plays three shakes.
	if (bApplyCameraShake && CameraShake.Get())
	{
		UGameplayStatics::PlayWorldCameraShake(this, CameraShake, HitLocation, CameraShakeInnerRadius, CameraShakeOuterRadius, CameraShakeFalloff, bOrientShakeTowardsEpicenter);
	}
}
