/*
 * Builds a hit record by copying the arguments and the hit place field by field, without scaling
 * or checks; a caller that leaves out the place gets zero vectors, no component and no bone name.
 */
#include "Characters/Components/Health/HealthTypes.h"

FDamageInfo FDamageInfo::Make(float Damage, const UDamageType* DamageType, EWeaponDamageCategory DamageCategory, bool bPointDamage,
	AController* InstigatedBy, AActor* DamageCauser, AActor* DamagedActor, const FDamageHitPlace& Place)
{
	FDamageInfo Info;
	Info.Damage = Damage;
	Info.InstigatedBy = InstigatedBy;
	Info.HitLocation = Place.Location;
	Info.HitComponent = Place.Component;
	Info.BoneName = Place.BoneName;
	Info.ShotFromDirection = Place.ShotFromDirection;
	Info.DamageType = DamageType;
	Info.DamageCauser = DamageCauser;
	Info.bPointDamage = bPointDamage;
	Info.DamageCategory = DamageCategory;
	Info.DamagedActor = DamagedActor;
	return Info;
}
