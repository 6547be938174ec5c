#include "Weapons/Firearms/SkarnAerialWeapon.h"

ASkarnAerialWeapon::ASkarnAerialWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

float ASkarnAerialWeapon::GetBurstTime() const
{
	if (StoredBurstTime != 0.f)
	{
		return StoredBurstTime;
	}
	// An empty range (the maximum at or below the minimum) fires the minimum instead of drawing
	// modulo zero.
	const int32 Range = MaxBulletsPerAttack - MinBulletsPerAttack;
	const int32 Bullets = MinBulletsPerAttack + (Range > 0 ? FMath::Rand() % Range : 0);
	const int32 RateOfFire = GetWeaponConfig().RateOfFire;
	StoredBurstTime = RateOfFire > 0 ? float(Bullets) * 60.f / float(RateOfFire) : 0.f;
	StoredCoolDown = 0.f;
	return StoredBurstTime;
}

float ASkarnAerialWeapon::GetIdleTime() const
{
	if (StoredCoolDown != 0.f)
	{
		return StoredCoolDown;
	}
	StoredCoolDown = FMath::FRandRange(MinCoolDown, MaxCoolDown);
	StoredBurstTime = 0.f;
	return StoredCoolDown;
}
