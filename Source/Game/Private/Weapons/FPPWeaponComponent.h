#pragma once

// UFPPWeaponComponent: the player's weapon holder. Besides holding weapons it carries the aim-assist
// tuning that the player controller hands to the camera modifiers, and counts the requests that
// want the weapon out of sight.

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"
#include "Weapons/AimAssistSettings.h"

#include "FPPWeaponComponent.generated.h"

class UParticleSystemComponent;

DECLARE_MULTICAST_DELEGATE(FOnFPPShootAnimEnded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFPPWeaponEvent, bool, bState);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UFPPWeaponComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float PanWalkingAimAssistScale = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float PanActivationTreshold = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FAimAssistSettings MegnetismSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MagnetismUnaimedMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxMagnetismSlowdown = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxMagnetismAcceleration = 0.0f;

	// Targets nearer than this get no aim assist.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MinSlowDownDistance = 0.0f;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bStaringAtFriendly = false;

	// Staring time at a friendly before the weapon is lowered, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float LookAtFriendlyTimeBeforeHidingWeapon = 0.5f;

	// Per frame: the weapon goes down once the player has stared at a friendly within the cover
	// component's reach for long enough, and comes back as soon as the player looks away.
	void HideWeaponWhenLookingAtFriendly(float DeltaTime);
	float GetFriendlyStareTime() const { return FriendlyStareTime; }

	// Broadcast when a shoot animation of the held weapon ends.
	FOnFPPShootAnimEnded OnShootAnimEnded;

	// Counted: true adds a request to keep the weapon hidden, false takes one back. The weapon is
	// hidden while any request stands.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SetWeaponHidden(bool bHide);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsWeaponHidden() const { return WeaponHiddenRequests > 0; }

	int32 GetWeaponHiddenRequestCount() const { return WeaponHiddenRequests; }

	// ---- Scripted disarm and the player context ----

	// Disarming holds AlternativeWeapon, ending it holds Weapon again; listeners hear the new state.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void DisarmPlayer(bool bDisarm, AWeapon* Weapon, AWeapon* AlternativeWeapon);

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnFPPWeaponEvent OnPlayerDisarm;

	// Melee attacks are refused while the player context has them switched off.
	bool bMeleeEnabled = true;

	// ---- What the player's input asks of the player's holder ----

	// Aim-assist tuning; the controller's gamepad look scaling reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxSimpleSlowdown = 0.6f;

	// The next fire mode of the held rifle.
	virtual void CycleShootingMode() {}

	// The melee input when no takedown took it.
	virtual void DoMeleeAttack() {}

	// The owner's input went off: the equip state is remembered and the holder is interrupted.
	virtual void OnInputDisabled()
	{
		if (WeaponEquipState != EWeaponEquipState::Interrupted)
		{
			SavedEquipState = WeaponEquipState;
			WeaponEquipState = EWeaponEquipState::Interrupted;
		}
	}

	// The owner's input is back: an interrupted holder returns to the remembered state.
	virtual void OnInputEnabled()
	{
		if (WeaponEquipState == EWeaponEquipState::Interrupted)
		{
			WeaponEquipState = SavedEquipState;
		}
	}

	// The owner landed after a fall or jump.
	virtual void OnOwnerLanded() {}

	EWeaponEquipState SavedEquipState = EWeaponEquipState::Unequipped;


	// The player's weapon switching consults both: allowed, and not in the middle of a change.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SetWeaponCanBeChanged(bool bInCanChangeWeapon) { bCanChangeWeapon = bInCanChangeWeapon; }
	bool bCanChangeWeapon = true;
	bool bWeaponChanging = false;

	// Counted: the weapon stays lowered while any request (internal ones apart from the others)
	// stands; the last one taken back brings up the backpack's current weapon.
	void EnableNoWeaponMode(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded) override;

	// Says which weapon the player now holds.
	void FinishEquipping() override;

	int32 NoWeaponRequests = 0;
	int32 InternalNoWeaponRequests = 0;

	// The pending switch (WeaponToSwitchTo, else the queued weapon) is carried out in this one
	// call, without waiting for the animations.
	void InstantReequipWeapon();

	// The grenade trajectory preview; it runs only while a throw is aimed.
	void SetTrajectoryParticleComponent(UParticleSystemComponent* Component);
	UParticleSystemComponent* GetTrajectoryParticleComponent() const { return TrajectoryParticleComponent; }


private:
	int32 WeaponHiddenRequests = 0;
	float FriendlyStareTime = 0.0f;
	UParticleSystemComponent* TrajectoryParticleComponent = nullptr;

	// ---- Player aiming (bodies in FPPWeaponComponentAim.cpp) ----
public:
	// Re-aiming first hands the aiming blend back its idle state; never during an equip or a melee.
	void ResumeAimingIfRequested() override;
	// Only a character aims; with a pawn interaction it also needs a weapon that is neither
	// reloading nor busy with an interaction.
	bool CanStartAiming() const override;
	// Set while an equip animation plays; aiming waits for it.
	bool bEquipAnimationPlaying = false;
};
