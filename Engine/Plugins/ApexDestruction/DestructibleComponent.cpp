/*
 * Turns each damage request into a record and appends it to one list. The two Apply methods do no
 * work of their own: each hands its arguments to the matching Make function, which tags the record
 * with its kind. Records stay in call order until ClearDamageCalls empties the list.
 */
#include "DestructibleComponent.h"

UDestructibleComponent::UDestructibleComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	// Radial damage finds destructibles by this object type.
	SetCollisionProfileName(TEXT("Destructible"), false);
}

FDestructibleDamageCall FDestructibleDamageCall::MakeRadius(float BaseDamage, const FVector& HurtOrigin, float DamageRadius, float ImpulseStrength, bool bFullDamage)
{
	// Direction is not set and stays the zero vector, so two radius calls with equal arguments
	// compare equal under the defaulted operator==.
	FDestructibleDamageCall Call;
	Call.Kind = EDestructibleDamageKind::Radius;
	Call.Damage = BaseDamage;
	Call.Location = HurtOrigin;
	Call.Radius = DamageRadius;
	Call.ImpulseStrength = ImpulseStrength;
	Call.bFullDamage = bFullDamage;
	return Call;
}

FDestructibleDamageCall FDestructibleDamageCall::MakePoint(float DamageAmount, const FVector& HitLocation, const FVector& ImpulseDir, float ImpulseStrength)
{
	// Radius stays 0 and bFullDamage false, since a point hit has neither.
	FDestructibleDamageCall Call;
	Call.Kind = EDestructibleDamageKind::Point;
	Call.Damage = DamageAmount;
	Call.Location = HitLocation;
	Call.Direction = ImpulseDir;
	Call.ImpulseStrength = ImpulseStrength;
	return Call;
}

void UDestructibleComponent::ApplyRadiusDamage(float BaseDamage, const FVector& HurtOrigin, float DamageRadius, float ImpulseStrength, bool bFullDamage)
{
	// Arguments are stored as given: a zero or negative radius is recorded too.
	DamageCalls.Add(FDestructibleDamageCall::MakeRadius(BaseDamage, HurtOrigin, DamageRadius, ImpulseStrength, bFullDamage));
}

void UDestructibleComponent::ApplyDamage(float DamageAmount, const FVector& HitLocation, const FVector& ImpulseDir, float ImpulseStrength)
{
	DamageCalls.Add(FDestructibleDamageCall::MakePoint(DamageAmount, HitLocation, ImpulseDir, ImpulseStrength));
}
