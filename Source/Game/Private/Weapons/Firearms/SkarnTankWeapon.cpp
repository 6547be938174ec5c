/*
 * Fires two barrels in turn by moving the muzzle socket on after a round, while MuzzleIndex also
 * picks which particle slot the muzzle effect uses.
 */
#include "Weapons/Firearms/SkarnTankWeapon.h"

#include "AI/PawnFunctionLibrary.h"
#include "Enemies/SkarnTank.h"
#include "Particles/ParticleSystemComponent.h"

ASkarnTankWeapon::ASkarnTankWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bHasPerfectAim = true;
}

void ASkarnTankWeapon::SwitchMuzzle()
{
	// The index runs 1, 2, 1, 2; as it starts at 2, the first switch selects barrel 1.
	MuzzleIndex = MuzzleIndex >= 2 ? 1 : MuzzleIndex + 1;
	MuzzleAttachPoint = FName(*FString::Printf(TEXT("%s%d"), *MuzzleSocketBase.ToString(), MuzzleIndex));
}

void ASkarnTankWeapon::Shoot()
{
	Super::Shoot();
	// Shoot and FakeShoot test the same class in opposite ways, so just one of them moves the
	// barrel on.
	if (!AIWeaponConfig.FakeProjectileClass)
	{
		SwitchMuzzle();
	}
}

void ASkarnTankWeapon::FakeShoot()
{
	Super::FakeShoot();
	if (AIWeaponConfig.FakeProjectileClass)
	{
		SwitchMuzzle();
	}
}

FVector ASkarnTankWeapon::GetAimDirection() const
{
	if (GetOwnerCharacter() && bHasPerfectAim)
	{
		return GetPerfectAimDirection();
	}
	if (const ASkarnTank* Tank = Cast<ASkarnTank>(GetOwnerCharacter()))
	{
		return UPawnFunctionLibrary::GetLookingRotation(Tank, Tank->GetGunLookAtComponent(bLeftGun)).Vector();
	}
	return Super::GetAimDirection();
}

void ASkarnTankWeapon::SpawnMuzzleParticles(const FVector& EndPoint, TObjectPtr<UParticleSystemComponent>& Slot)
{
	// Barrel 2 has its own slot, so its effect does not replace that of barrel 1.
	Super::SpawnMuzzleParticles(EndPoint, MuzzleIndex == 1 ? Slot : MuzzlePSC2);
}

void ASkarnTankWeapon::StopMuzzleEffects()
{
	if (IsValid(MuzzlePSC2))
	{
		MuzzlePSC2->Deactivate();
		MuzzlePSC2->DestroyComponent();
	}
	MuzzlePSC2 = nullptr;
	Super::StopMuzzleEffects();
}
