#include "Weapons/Melee/GrabWeapon.h"

#include "Characters/Components/WeaponComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"

AGrabWeapon::AGrabWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AGrabWeapon::AssignWeaponComponent(UWeaponComponent* WeaponComponent)
{
	Super::AssignWeaponComponent(WeaponComponent);
	OwnerThrower = GetComponentByNameOrClass<UThrowerComponent>(WeaponComponent ? WeaponComponent->GetOwner() : nullptr);
}

void AGrabWeapon::StartShooting_Implementation()
{
	bIsShooting = true;
	TryToThrow(ThrowTarget.Get());
	SetActorTickEnabled(true);
}

void AGrabWeapon::TryToThrow(UThrowingMechanicReceiverComponent* /*Target*/)
{
	UFPPThrowerComponent* Thrower = Cast<UFPPThrowerComponent>(OwnerThrower.Get());
	if (Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE)
	{
		Thrower->TryThrowHeldObject();
	}
}

bool AGrabWeapon::IsShooting() const
{
	const UThrowerComponent* Thrower = OwnerThrower.Get();
	return bIsShooting || (Thrower && Thrower->GetThrowingState() != EThrowingState::IDLE);
}

void AGrabWeapon::Tick(float DeltaSeconds)
{
	const UThrowerComponent* Thrower = OwnerThrower.Get();
	if (bIsShooting && (!Thrower || Thrower->GetThrowingState() == EThrowingState::IDLE))
	{
		bIsShooting = false;
		ThrowTarget = nullptr;
		MeleeAttackFinishedDelegate.Broadcast();
		SetActorTickEnabled(false);
	}
	Super::Tick(DeltaSeconds);
}
