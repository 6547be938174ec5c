/*
 * Runs a timed shooting session and logs the life of each projectile through delegates. StartGuns
 * gathers guns and targets, binds the handlers and starts the fire; a timer then calls StopGuns.
 * OnLaunched enters a projectile in Flying, Tick watches it there for the start of homing, and
 * OnReturned takes it out. Hits reach the log indirectly: OnTargetDamaged queues text in
 * PendingDamage, and OnExploded prints and empties that queue, so damage has to be reported before
 * the explosion event to appear on its line.
 */
#include "Dev/DevProjectileRange.h"

#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "EngineUtils.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Firearms/FakeGun.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Projectiles/HomingProjectile.h"
#include "Weapons/Projectiles/Projectile.h"
#include "Weapons/Projectiles/ProjectilePool.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevProjectiles, Log, All);

namespace DevProjectileRangePrivate
{
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("nobody"));
}
}

ADevProjectileRange::ADevProjectileRange(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevProjectileRange::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		// Put off to the next tick because the order in which a map's actors begin play is not
		// fixed, and StartGuns looks at other actors' weapons, controllers and health.
		World->GetTimerManager().SetTimerForNextTick(this, &ADevProjectileRange::StartGuns);
	}
}

void ADevProjectileRange::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		// Covers both the next-tick call and StopTimer, so neither fires on this actor once it has
		// left play.
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
	Super::EndPlay(EndPlayReason);
}

void ADevProjectileRange::StartGuns()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	// Targets are collected in full before the guns are handed any, since the iterator can meet a
	// gun ahead of some of its targets.
	TArray<AActor*> Targets;
	for (TActorIterator<AActor> It(World); It; ++It)
	{
		APawn* Pawn = Cast<APawn>(*It);
		UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
		if (AFakeGun* Gun = Cast<AFakeGun>(*It); Gun && Gun->Weapon)
		{
			Guns.Add(Gun);
			Gun->Weapon->OnProjectileSpawned.AddUObject(this, &ADevProjectileRange::OnLaunched);
		}
		else if (Health && !UPawnFunctionLibrary::IsControlledByPlayer(Pawn))
		{
			Targets.Add(Pawn);
			Health->OnDamageReceived.AddUniqueDynamic(this, &ADevProjectileRange::OnTargetDamaged);
			UE_LOG(LogDevProjectiles, Display, TEXT("Target %s stands at %s with %.0f health"), *Pawn->GetName(), *Pawn->GetActorLocation().ToString(),
				Health->Health);
		}
	}
	for (const TWeakObjectPtr<AFakeGun>& Gun : Guns)
	{
		for (AActor* Target : Targets)
		{
			Gun->AddTargetToList(Target);
		}
		Gun->StartShooting();
		UE_LOG(LogDevProjectiles, Display, TEXT("%s fires %s at %d target(s) for %.1f s"), *Gun->GetName(), *Gun->Weapon->GetName(), Targets.Num(),
			HoldSeconds);
	}
	// Runs once: with the default of 4 the guns stop four seconds after they start. A HoldSeconds
	// of zero or less sets no timer, so StopGuns would not be called.
	World->GetTimerManager().SetTimer(StopTimer, this, &ADevProjectileRange::StopGuns, HoldSeconds, false);
}

void ADevProjectileRange::StopGuns()
{
	for (const TWeakObjectPtr<AFakeGun>& Gun : Guns)
	{
		// The weak pointer lets a gun be destroyed during the hold; it is then passed over.
		if (Gun.IsValid())
		{
			Gun->StopShooting();
			UE_LOG(LogDevProjectiles, Display, TEXT("%s stopped after %d shots"), *Gun->GetName(), Gun->Weapon ? Gun->Weapon->ShotsFired : 0);
		}
	}
}

void ADevProjectileRange::OnLaunched(AProjectile* Projectile)
{
	if (!Projectile)
	{
		return;
	}
	// Adding an existing key overwrites its value, so a reused projectile starts again at false
	// and its next homing start is logged too.
	Flying.Add(Projectile, false);
	// The explosion event outlives a flight; the return event is bound per flight.
	if (!Projectile->OnProjectileExploded.IsBoundToObject(this))
	{
		Projectile->OnProjectileExploded.AddUObject(this, &ADevProjectileRange::OnExploded);
	}
	Projectile->OnProjectileUnregistered.AddUObject(this, &ADevProjectileRange::OnReturned);
	UE_LOG(LogDevProjectiles, Display, TEXT("Launch: %s from %s toward %s"), *Projectile->GetName(), *Projectile->GetActorLocation().ToString(),
		*Projectile->GetActorForwardVector().ToString());
}

void ADevProjectileRange::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	for (TPair<TWeakObjectPtr<AProjectile>, bool>& Entry : Flying)
	{
		const AHomingProjectile* Homing = Cast<AHomingProjectile>(Entry.Key.Get());
		// The flag keeps this to one line per flight, though IsHoming may hold for many frames.
		// Destroyed projectiles and those of other classes give a null cast and are skipped.
		if (Homing && !Entry.Value && Homing->IsHoming())
		{
			Entry.Value = true;
			UE_LOG(LogDevProjectiles, Display, TEXT("Homing: %s started at %s"), *Homing->GetName(), *Homing->GetActorLocation().ToString());
		}
	}
}

void ADevProjectileRange::OnTargetDamaged(const FDamageInfo& DamageInfo)
{
	const AActor* Target = DamageInfo.DamagedActor.Get();
	const UHealthComponent* Health = Target ? Target->FindComponentByClass<UHealthComponent>() : nullptr;
	PendingDamage.Add(FString::Printf(TEXT("%s (%.0f damage, %.0f health left)"), *DevProjectileRangePrivate::NameOf(Target), DamageInfo.Damage,
		Health ? Health->Health : 0.f));
}

void ADevProjectileRange::OnExploded(AProjectile* Projectile)
{
	UE_LOG(LogDevProjectiles, Display, TEXT("Detonation: %s at %s damaged %s"), *DevProjectileRangePrivate::NameOf(Projectile),
		Projectile ? *Projectile->GetActorLocation().ToString() : TEXT("-"), PendingDamage.IsEmpty() ? TEXT("nothing") : *FString::Join(PendingDamage, TEXT(", ")));
	// Emptied after each detonation, so that the next one lists only the damage that came after
	// this one.
	PendingDamage.Reset();
}

void ADevProjectileRange::OnReturned(AProjectile* Projectile)
{
	Flying.Remove(Projectile);
	UE_LOG(LogDevProjectiles, Display, TEXT("Pool: %s back (%d of %d %s free)"), *DevProjectileRangePrivate::NameOf(Projectile),
		Projectile ? FProjectilePool::Get().NumFree(Projectile->GetClass()) : 0, Projectile ? FProjectilePool::Get().Num(Projectile->GetClass()) : 0,
		Projectile ? *Projectile->GetClass()->GetName() : TEXT("-"));
}
