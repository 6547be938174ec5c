#pragma once

// AMeleeWeapon: a weapon used at arm's length. Its "shot" is a swing; the animation tells the
// weapon the moment the swing connects.

#include "CoreMinimal.h"
#include "Engine/TimerHandle.h"
#include "Weapons/Weapon.h"

#include "MeleeWeapon.generated.h"

DECLARE_MULTICAST_DELEGATE(FOnMeleeAttackFinished);

UCLASS(Blueprintable)
class AMeleeWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	AMeleeWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	EWeaponDamageCategory GetWeaponDamageCategory() const override { return EWeaponDamageCategory::Melee; }

	// The hit moment of a swing, as the melee-hit notify reaches it: whatever kind of melee weapon
	// this is resolves the hit its own way.
	void ExecuteMeleeHit() { PerformMeleeHit(); }

	// Damage of one hit.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float HitDamage = 10.f;

	// Reach of a swing; the holder will not swing at a friendly within it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float WeaponRange = 150.f;

	float GetWeaponRange_Implementation() const override { return WeaponRange; }

	// A swing: its shoot animation plays and the attack ends with it (at once without one).
	void StartShooting_Implementation() override;

	// The swing is over.
	FOnMeleeAttackFinished MeleeAttackFinishedDelegate;

protected:
	void EndAttack();

	FTimerHandle AttackTimer;

	// Resolves the hit of the current swing; a plain melee weapon resolves none.
	virtual void PerformMeleeHit() {}
};
