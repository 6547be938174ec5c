#include "Weapons/Melee/MeleeWeapon.h"

#include "Engine/World.h"
#include "TimerManager.h"

AMeleeWeapon::AMeleeWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void AMeleeWeapon::StartShooting_Implementation()
{
	const float Length = PlayWeaponAnimation(ShootAnim, 1.f, false);
	bIsShooting = true;
	UWorld* World = GetWorld();
	if (Length > 0.f && World)
	{
		World->GetTimerManager().SetTimer(AttackTimer, this, &AMeleeWeapon::EndAttack, Length, false);
	}
	else
	{
		EndAttack();
	}
}

void AMeleeWeapon::EndAttack()
{
	bIsShooting = false;
	MeleeAttackFinishedDelegate.Broadcast();
}
