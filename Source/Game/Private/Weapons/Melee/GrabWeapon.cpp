/*
 * Makes a throw serve as the weapon's attack. StartShooting hands the stored target to TryToThrow,
 * which lets a busy thrower act on what it already holds or starts a throw with an idle one. Tick
 * then watches the thrower's state: once it is idle, the flag and target are cleared, the finished
 * event goes out and ticking stops.
 */
#include "Weapons/Melee/GrabWeapon.h"

#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "GameFramework/Character.h"

AGrabWeapon::AGrabWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DamageRadius = 50.f;
	bSingleShotMode = true;
}

void AGrabWeapon::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	Super::AssignWeaponComponent(WeaponComponent);
	OwnerThrower = GetComponentByNameOrClass<UThrowerComponent>(WeaponComponent ? WeaponComponent->GetOwner() : nullptr);
}

void AGrabWeapon::StartShooting_Implementation()
{
	// This must come before the flag is set: TryToThrow refuses a new target while IsShooting() is
	// true.
	TryToThrow(ThrowTarget.Get());
	bIsShooting = true;
	SetActorTickEnabled(true);
}

void AGrabWeapon::TryToThrow(UThrowingMechanicReceiverComponent* Target)
{
	UThrowerComponent* Thrower = OwnerThrower.Get();
	if (Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE)
	{
		if (UFPPThrowerComponent* PlayerThrower = Cast<UFPPThrowerComponent>(Thrower))
		{
			PlayerThrower->TryThrowHeldObject();
		}
		return;
	}
	if (!Target)
	{
		return;
	}
	if (Thrower && Target->IsActive() && Target->CanBeThrownBy(Thrower) && !IsShooting() && Target->bInteractionPossible)
	{
		SetActorTickEnabled(true);
		if (ACharacter* Character = Cast<ACharacter>(GetOwnerCharacter()))
		{
			Character->UnCrouch();
		}
		ThrowTarget = Target;
		Thrower->Throw(Target);
		return;
	}
	Target->bInteractionPossible = false;
}

bool AGrabWeapon::IsShooting() const
{
	const UThrowerComponent* Thrower = OwnerThrower.Get();
	const UThrowingMechanicReceiverComponent* Thrown = Thrower ? Thrower->GetCounterpart() : nullptr;
	// With such a receiver in hand the thrower's state is ignored and only the weapon's own flag
	// counts.
	if (Thrown && Thrown->bCanInstigatorUseMelee)
	{
		return bIsShooting;
	}
	return bIsShooting || (Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE);
}

void AGrabWeapon::Tick(float DeltaSeconds)
{
	const UThrowerComponent* Thrower = OwnerThrower.Get();
	// A lost thrower also counts as finished, so the attack cannot hang.
	if (!Thrower || Thrower->GetThrowingState() == EThrowingState::IDLE)
	{
		// The grab is over, however it was started (a press or a direct throw).
		if (bIsShooting)
		{
			bIsShooting = false;
			ThrowTarget = nullptr;
		}
		MeleeAttackFinishedDelegate.Broadcast();
		SetActorTickEnabled(false);
	}
	const UWeaponComponent* Holder = GetOwnerWeaponComponent();
	// Checked after the reset above, so a restart turns ticking back on.
	if (Holder && !Holder->IsNoWeaponModeEnabled() && Holder->bWantsToShoot && !IsShooting())
	{
		StartShooting();
	}
	AWeapon::Tick(DeltaSeconds);
}
