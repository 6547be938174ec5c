#pragma once

// AStickyBombWeapon: the thrower of sticky bombs. The aim input throws one; when the last bomb is
// thrown its detonator takes the bombs' slots, and the shoot input detonates, using the detonator.
// Spawning the bombs and setting them off is the asset's (OnThrowBomb, DetonateBombs).

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Templates/SubclassOf.h"
#include "Weapons/AccessoryWeaponInterface.h"
#include "Weapons/Weapon.h"

#include "StickyBombWeapon.generated.h"

class ABombDetonatorMockItem;
class ABombItem;
class UAnimMontage;

UCLASS(Blueprintable)
class AStickyBombWeapon : public AWeapon, public IAccessoryWeaponInterface
{
	GENERATED_BODY()

public:
	AStickyBombWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	FWeaponAnim DetonateAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	FWeaponAnim ThrowAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TObjectPtr<UAnimMontage> WeaponDetonateAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TObjectPtr<UAnimMontage> WeaponThrowAnim;

	// The thrown bomb item.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TSubclassOf<ABombItem> BombClass;

	// Replaces the bombs in the backpack after the last throw.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Bomb")
	TSubclassOf<ABombDetonatorMockItem> DetonatorClass;

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Bomb")
	void OnThrowBomb();

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Bomb")
	void DetonateBombs();

	int32 GetAmountOfItems() const override;

	// While a bomb item is held.
	bool CanBeEquipped_Implementation() override;
	// Detonates.
	void StartShooting_Implementation() override;
	void StopShooting_Implementation(bool /*bImmediately*/) override {}
	// Throws a bomb.
	void StartAiming_Implementation() override;
	void StopAiming_Implementation() override {}

	bool IsBusy() const { return bBusy; }

private:
	// Plays Animation on the holder and WeaponAnimation on the weapon mesh, and waits for its end.
	bool PlayBusyAnimation(const FWeaponAnim& Animation, UAnimMontage* WeaponAnimation);
	void OnBusyAnimationFinished(UAnimMontage* Montage, bool bInterrupted);

	bool bBusy = false;
	FOnMontageEnded BusyEndedDelegate;
};
