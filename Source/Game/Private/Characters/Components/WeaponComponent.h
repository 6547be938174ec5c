#pragma once

// UWeaponComponent: the holder of an actor's weapons: what it holds, whether it may hurt allies,
// and the equip state the damage and death code ask.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"

#include "WeaponComponent.generated.h"

class AWeapon;
class UWeaponComponent;

UENUM(BlueprintType)
enum class EWeaponEquipState : uint8
{
	Equipped = 0,
	Equipping = 1,
	Unequipped = 2,
	Unequipping = 3,
	Action = 4,
	Interrupted = 5,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnWeaponEquipChanged, UWeaponComponent*, WeaponComponent, AWeapon*, Weapon);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnWeaponStartUsing);
DECLARE_MULTICAST_DELEGATE(FOnWeaponStopUsing);
DECLARE_MULTICAST_DELEGATE(FOnAimBegin);
DECLARE_MULTICAST_DELEGATE(FOnEndBegin);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UWeaponComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The overriding weapon when set, else the current one; without bAllowNoWeapon the
	// no-weapon placeholder counts as none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	AWeapon* GetCurrentWeapon(bool bAllowNoWeapon = false) const;

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void AllowDamageAllies(bool bAllow) { bCanDamageAllies = bAllow; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool CanDamageAllies() const { return bCanDamageAllies; }

	// While the equip state is the action state and a grenade throw runs.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsThrowingGrenade() const { return EquipState == EWeaponEquipState::Action && bThrowingGrenade; }

	// A real weapon (not the placeholder) is held, its equip state is idle and no-weapon mode is off.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool HasWeaponEquipped() const;

	// Between starting to equip a stored next weapon and that equip's event.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsSwitchingWeapon() const { return bSwitchingWeapon; }

	// A real weapon (not the placeholder) is held and shoots.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsShooting() const;

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StopShooting(bool bForce);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StopAiming();

	// Drops the standing aim request, then stops aiming.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void StopAimingAndClearRequest();

	// ---- Aim request kept across interruptions (sprint, jump) ----

	// The aim request is raised (a sticky bomb in hand keeps it without aiming).
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool StillWantsToAim() const { return bAimRequested; }

	// Raises the aim request again; aiming itself comes with the weapons.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void RequestAiming() { bAimRequested = true; }

	// On: remembers the current weapon, holds the no-weapon placeholder and enters no-weapon mode;
	// off: holds the remembered weapon again.
	// Sets the weapon to switch to: NewWeapon, or the no-weapon placeholder for none.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void SwitchWeaponTo(AWeapon* NewWeapon);

	UPROPERTY(BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<AWeapon> WeaponToSwitchTo;

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void EnableNoWeaponMode(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded);

	// Set while the holder asks to aim (the aim input, a script).
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bAimRequested = false;

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponEquipChanged OnWeaponEquipped;

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponEquipChanged OnWeaponUnequipped;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> CurrentWeapon;

	// Held instead of the current weapon while set (scripted scenes).
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> OverriddenWeapon;

	// The placeholder instance meaning "no weapon".
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> WeaponNoWeapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bCanDamageAllies = false;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	EWeaponEquipState EquipState = EWeaponEquipState::Unequipped;

	// Set while a grenade throw runs (with EquipState Action).
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bThrowingGrenade = false;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bSwitchingWeapon = false;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bNoWeaponMode = false;

	// The weapon held when no-weapon mode began.
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> WeaponBeforeNoWeaponMode;

	// ---- Use and aim events, and the shot obstruction ----

	// The held weapon was told to start shooting (also at every grenade throw).
	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponStartUsing OnWeaponStartUsing;

	// At the end of every stop of shooting; at every start and end of aiming.
	FOnWeaponStopUsing OnWeaponStopUsing;
	FOnAimBegin OnAimBegin;
	FOnEndBegin OnAimEnd;

	// Something the player must not hit (a friendly) is in the line of fire; unchanged values are
	// ignored.
	void SetShootingObstructed(bool bObstructed);
	bool IsShootingObstructed() const { return bShootingObstructed; }

	// The range of the overriding weapon, else of the current one, else 0.
	float GetCurrentWeaponRange() const;

private:
	bool bShootingObstructed = false;

public:
	// ---- What the player's input asks of the holder ----

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StartShooting() {}

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void Reload() {}

	// A grenade being cooked is let go of (the throw continues with what is left of the fuse).
	virtual void StopGrenadeCook() {}

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	EWeaponEquipState GetWeaponEquipState() const { return EquipState; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsNoWeaponModeEnabled() const { return bNoWeaponMode; }

	// A weapon is being equipped, unequipped or switched: moves of the body wait for it.
	bool IsInTransition() const
	{
		return EquipState == EWeaponEquipState::Equipping || EquipState == EWeaponEquipState::Unequipping || bSwitchingWeapon;
	}
};
