#pragma once

// AWeapon: base of every weapon, carried in the backpack and held by a character.

#include "CoreMinimal.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/WeaponAnim.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Weapon.generated.h"

class APawn;
class UAnimMontage;
class USkeletalMeshComponent;
class UWeaponComponent;

UCLASS(Blueprintable)
class AWeapon : public ABackpackItem, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The category the damage model gives this weapon's hits (melee and exploding weapons and
	// rifles answer their own).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual EWeaponDamageCategory GetWeaponDamageCategory() const { return EWeaponDamageCategory::Undefined; }

	// How far the weapon reaches; -1 for a weapon without a range of its own.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual float GetWeaponRange() const { return -1.f; }

	// ---- What the carrier's animation reads ----

	// The carrier's locomotion set while this weapon is held.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FCharacterBaseAnimSet BaseAnimSet;

	// Set while the weapon itself aims (its own aim state, apart from the holder's request).
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bIsAiming = false;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual bool IsShooting() const { return bIsShooting; }

	// Set while the weapon shoots.
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bIsShooting = false;

	// The muzzle socket on the weapon's own mesh when its asset has it, else on the holder's mesh.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual FVector GetMuzzleLocation() const;

	// Unit vector along the muzzle's pitch and yaw; roll plays no part.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual FVector GetMuzzleDirection() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual FRotator GetMuzzleRotation() const;

	// Plays the shoot montage and marks the weapon as shooting; true when it took the trigger.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual bool StartShooting();

	// Ends the shoot montage; bImmediately lets a firearm cut its shot cycle short.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StopShooting(bool bImmediately = false);

	// While the holder is switched off (or its AI lies fainted) the weapon stops shooting, ends a
	// running reload and costs no ticks.
	virtual void PauseTicking();
	// Switches back on only the ticks PauseTicking switched off.
	virtual void ResumeTicking();

	// Where a shot starts: the player's eyes, else the muzzle.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	virtual FVector GetAimOrigin() const;

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void SetOwnerCharacter(APawn* InOwnerCharacter);

	APawn* GetOwnerCharacter() const { return OwnerCharacter.Get(); }

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<USkeletalMeshComponent> WeaponMesh;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName MuzzleAttachPoint = TEXT("Muzzle");

	// Cleared for rifles that overheat: their heat must keep cooling while the holder is away.
	bool bPauseTickWhenInactive = true;

	bool bActorTickPaused = false;
	bool bMeshTickPaused = false;

	// Set by the scripted disarm mode: such a weapon never becomes current.
	bool bIsDisarmed = false;

	// ---- What the weapon holder drives ----

	// The carrier's montages; their lengths are the holder's transition times.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim ReloadAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim EquipAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim UnequipAnim;

	// The alternative put-away (scripted scenes ask for it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim SpecialUnequipAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim ShootAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim ShootWhileAimingAnim;

	// The player-side weapon equivalent to an enemy's; may be unset.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<AWeapon> WeaponEquivalent;

	// Field of view while aiming, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float AimFovValue = 70.f;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bIsReloading = false;

	// Starts the equip montage (and the ticks); returns its length, 0 when nothing played.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual float Equip();

	// Stops shooting, aiming and a reload, then starts the (special) unequip montage; returns its
	// length. The special one falls back to the normal one when it does not play.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual float Unequip(bool bUseSpecialAnimation);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StartAiming() { bIsAiming = true; }

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StopAiming() { bIsAiming = false; }

	// Plays the reload montage; its end finishes the reload.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void Reload(float PlayRate);

	// The reload montage ended (or the holder forces the end): the holder may aim again.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void ReloadFinished(UAnimMontage* AnimMontage, bool bInterrupted);

	// A reload stops without finishing.
	virtual void CancelReload() { bIsReloading = false; }

	// The weapon is dropped from hand for something else (a grenade throw).
	virtual void OnForcedChange() {}

	// Takes owner pawn, holder, muzzle socket and mesh attachment from the holder and hides the
	// weapon until it is equipped.
	virtual void AssignWeaponComponent(UWeaponComponent* WeaponComponent);

	// The holder finished equipping, and unequipping, this weapon.
	virtual void OnEquipped() {}
	virtual void OnUnequipped();

	// Plays Animation's montage for the carrier (first-person for the player) on its main mesh;
	// the montage's length, 0 when nothing played or while reloading without bIgnoreReloadingBlock.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	float PlayWeaponAnimation(const FWeaponAnim& Animation, float PlayRate, bool bIgnoreReloadingBlock);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void StopWeaponAnimations(const FWeaponAnim& Animation);

	// The montage of Animation this weapon's carrier plays.
	UAnimMontage* GetCarrierMontage(const FWeaponAnim& Animation) const;

	// A weapon lowered for no-weapon mode stays out of sight while its holder is in that mode
	// (outside an action) or it has no holder.
	void SetActorHiddenInGame(bool bNewHidden) override;

	// Cleared for the one weapon a script locks in hand.
	bool bStayHiddenInNoWeaponMode = true;

	UWeaponComponent* GetOwnerWeaponComponent() const { return OwnerWeaponComponent.Get(); }

	// Take the muzzle socket from the holder rather than from this weapon.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bUseMuzzleAttachPointFromWeaponComponent = false;

	// The "InfiniteAmmo" console variable: while on, the player's grenades are not used up.
	static bool IsInfiniteAmmoEnabled();

protected:
	TWeakObjectPtr<UWeaponComponent> OwnerWeaponComponent;

	// The player's view point location when the holder is played by the player controller.
	bool GetPlayerViewLocation(FVector& OutLocation) const;

	TWeakObjectPtr<APawn> OwnerCharacter;

private:
	// The muzzle socket's holder: the weapon mesh with that socket, else the holder's mesh.
	const USkeletalMeshComponent* GetMuzzleMesh() const;

public:
	// Set by the player's holder: a reload starts, and ends before the weapon's own end steps.
	FSimpleDelegate ReloadStartedCallback;
	FSimpleDelegate ReloadFinishedCallback;

public:
	// The marker that shows where a weapon held in a VR hand is gripped; nothing for most weapons.
	UFUNCTION(BlueprintCallable, Category = "VR")
	virtual void ShowGripIcon() {}
	UFUNCTION(BlueprintCallable, Category = "VR")
	virtual void HideGripIcon() {}
};
