#pragma once

// AWeapon: base of every weapon, carried in the backpack and held by a character.

#include "CoreMinimal.h"
#include "Characters/Components/HealthTypes.h"
#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/BackpackItem.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Weapon.generated.h"

class APawn;
class USkeletalMeshComponent;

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

	virtual void StopShooting() { bIsShooting = false; }

	// While the holder is switched off (or its AI lies fainted) the weapon stops shooting and
	// costs no ticks.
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

protected:
	// The player's view point location when the holder is played by the player controller.
	bool GetPlayerViewLocation(FVector& OutLocation) const;

	TWeakObjectPtr<APawn> OwnerCharacter;

private:
	// The muzzle socket's holder: the weapon mesh with that socket, else the holder's mesh.
	const USkeletalMeshComponent* GetMuzzleMesh() const;

	// ---- Set-up by a weapon holder (the backpack hands its weapons to the player's holder) ----
public:
	// The holder's owner carries the weapon from now on; the holder is kept (weakly) so the
	// weapon's owner can follow its unequip event.
	virtual void SetWeaponComponent(class UWeaponComponent* InWeaponComponent);

	class UWeaponComponent* GetWeaponComponent() const { return HoldingWeaponComponent.Get(); }

private:
	TWeakObjectPtr<class UWeaponComponent> HoldingWeaponComponent;
};
