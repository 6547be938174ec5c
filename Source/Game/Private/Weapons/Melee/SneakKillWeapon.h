#pragma once

// ASneakKillWeapon: carried for stealth kills. It neither shoots nor aims; while the player's focus
// rests on an enemy that can be killed silently it holds its ready pose.

#include "CoreMinimal.h"
#include "Weapons/Weapon.h"

#include "SneakKillWeapon.generated.h"

UCLASS(Blueprintable)
class ASneakKillWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	ASneakKillWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The ready pose.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SneakKill")
	FWeaponAnim ActiveAnimation;

	// The ready pose plays while true; an unchanged value does nothing.
	UFUNCTION(BlueprintCallable, Category = "SneakKill")
	void SetSneakKillActive(bool bActive);

	bool IsSneakKillActive() const { return bSneakKillActive; }

	void StartShooting_Implementation() override {}
	void StopShooting_Implementation(bool /*bImmediately*/) override {}
	void StartAiming_Implementation() override {}
	void StopAiming_Implementation() override {}

private:
	bool bSneakKillActive = false;
};
