/*
 * Works in three stages: initialization finds the owner's health component, SetWeaponComponent or
 * a later equip supplies the weapon, and the owner's death starts the fire. From then on the tick
 * restarts a weapon that reports it is no longer shooting, until a one-shot timer ends the fire
 * and suspends it. The weapon is held weakly, so each stage checks that it still exists.
 */
#include "Weapons/WeaponShootAfterDeathComponent.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "TimerManager.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Weapon.h"

UWeaponShootAfterDeathComponent::UWeaponShootAfterDeathComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Without this flag the engine skips InitializeComponent, and HealthComponent would stay null.
	bWantsInitializeComponent = true;
	PrimaryComponentTick.bCanEverTick = true;
	// Placed on an enemy it works from the start; switching it off (Deactivate) stops the behaviour.
	bAutoActivate = true;
}

void UWeaponShootAfterDeathComponent::InitializeComponent()
{
	Super::InitializeComponent();
	UWorld* World = GetWorld();
	AActor* Owner = GetOwner();
	if (World && World->IsGameWorld() && Owner)
	{
		HealthComponent = Owner->FindComponentByClass<UHealthComponent>();
		if (HealthComponent)
		{
			HealthComponent->OnDeath.AddDynamic(this, &UWeaponShootAfterDeathComponent::OnDeath);
		}
	}
	// There is nothing to restart before the death; OnDeath turns the tick on and OnStopTimer
	// turns it off.
	SetComponentTickEnabled(false);
}

void UWeaponShootAfterDeathComponent::SetWeaponComponent(UWeaponComponent* InWeaponComponent)
{
	WeaponComponent = InWeaponComponent;
	if (!WeaponComponent)
	{
		return;
	}
	TakeWeapon(WeaponComponent->GetCurrentWeapon());
	if (!Weapon.IsValid())
	{
		// The binding stays after the first equip, so a later equip replaces the weapon as well.
		WeaponComponent->OnWeaponEquipped.AddDynamic(this, &UWeaponShootAfterDeathComponent::OnEquipped);
	}
}

void UWeaponShootAfterDeathComponent::OnEquipped(UWeaponComponent* /*InWeaponComponent*/, AWeapon* InWeapon)
{
	TakeWeapon(InWeapon);
}

void UWeaponShootAfterDeathComponent::TakeWeapon(AWeapon* InWeapon)
{
	Weapon = InWeapon;
	if (IsValid(InWeapon))
	{
		InWeapon->bPauseTickWhenInactive = false;
	}
	if (HealthComponent)
	{
		// The weapon switches itself off at the owner's death: this component's start of fire
		// must come after that, or the weapon would stop it again.
		HealthComponent->OnDeath.RemoveDynamic(this, &UWeaponShootAfterDeathComponent::OnDeath);
		HealthComponent->OnDeath.AddDynamic(this, &UWeaponShootAfterDeathComponent::OnDeath);
	}
}

void UWeaponShootAfterDeathComponent::OnDeath(APawn* Pawn)
{
	UWorld* World = GetWorld();
	// The ShootingTime test matters because SetTimer with a rate of 0 or less starts no timer, so
	// the fire would have no end.
	if (!IsActive() || !World || !WeaponComponent || Pawn == nullptr || WeaponComponent->GetOwner() != Pawn || !Weapon.IsValid() || ShootingTime <= 0.0f)
	{
		return;
	}
	World->GetTimerManager().SetTimer(StopTimer, this, &UWeaponShootAfterDeathComponent::OnStopTimer, ShootingTime, false);
	if (bResetIdleTicks)
	{
		if (ARifle* Rifle = Cast<ARifle>(Weapon.Get()))
		{
			Rifle->TimeSinceShootingEnded = -1.f;
		}
	}
	Weapon->StartShooting();
	SetComponentTickEnabled(true);
	bShootingAfterDeath = true;
}

void UWeaponShootAfterDeathComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	// A restart does not extend the time: with ShootingTime 5, a weapon that stops after 2 seconds
	// has 3 left.
	if (bShootingAfterDeath && Weapon.IsValid() && !Weapon->IsShooting())
	{
		Weapon->StartShooting();
	}
}

void UWeaponShootAfterDeathComponent::OnStopTimer()
{
	AWeapon* const HeldWeapon = Weapon.Get();
	if (!IsValid(HeldWeapon))
	{
		return;
	}
	// Cleared together with the tick, or the next tick would find the suspended weapon silent and
	// start it again.
	bShootingAfterDeath = false;
	SetComponentTickEnabled(false);
	HeldWeapon->bPauseTickWhenInactive = true;
	HeldWeapon->SuspendWeapon();
}
