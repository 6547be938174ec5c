#pragma once

// UFPPWeaponComponent: the player's weapon holder. Besides holding weapons it carries the aim-assist
// tuning that the player controller hands to the camera modifiers, and counts the requests that
// want the weapon out of sight.

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/SoftObjectPtr.h"
#include "GameplayTagContainer.h"
#include "Weapons/AimAssistSettings.h"
#include "Weapons/InteractionMethod.h"
#include "Weapons/WeaponUpgradeTypes.h"

#include "FPPWeaponComponent.generated.h"

class UParticleSystem;
class UParticleSystemComponent;
class UStaticMeshComponent;

DECLARE_MULTICAST_DELEGATE(FOnFPPShootAnimEnded);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFPPWeaponEvent, bool, bState);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnFPPWeaponSignal);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnFPPWeaponEquipStateChanged, EWeaponEquipState, NewState);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UFPPWeaponComponent : public UWeaponComponent
{
	GENERATED_BODY()

public:
	UFPPWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Aim-assist tuning ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FAimAssistSettings AimInSnapSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FAimAssistSettings ShootingSnapSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FAimAssistSettings AimingSnapSettings;

	// SnapSpeed is the strength while aiming, SnapStartTreshold the threshold.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	FAimAssistSettings MegnetismSettings;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxAimingSlowdown = 0.3f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float PanWalkingAimAssistScale = 0.01f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float PanActivationTreshold = 0.1f;

	// The controller's gamepad look scaling reads it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxSimpleSlowdown = 0.6f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxMagnetismSlowdown = 0.5f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MaxMagnetismAcceleration = 1.5f;

	// Magnetism strength factor while not aiming.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MagnetismUnaimedMultiplier = 1.0f;

	// Targets nearer than this get no aim assist.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float MinSlowDownDistance = 500.0f;

	// Snap speed lost per shot of one burst.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AimAssist")
	float SnapShootingDecreasePerShot = 0.5f;

	// Staring time at a friendly before the weapon is lowered, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float LookAtFriendlyTimeBeforeHidingWeapon = 0.5f;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bStaringAtFriendly = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bSwayWeapon = true;

	// Socket of the character mesh holding the grenade mesh.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	FName GrenadeSocketName;

	// The heal runs with the placeholder in hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Healing")
	bool bNoWeaponModeWhileHealing = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Healing")
	bool bHealingAddsInteractionBlocker = false;

	// How a loot weapon of the held kind is picked up.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	EInteractionMethod SameWeaponInteraction = EInteractionMethod::IM_PressKey;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	EInteractionMethod DifferentWeaponInteraction = EInteractionMethod::IM_HoldKey;

	// A switched-to weapon that is not in the backpack stays out of it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bBlockBackpackOperations = false;

	// The owner uses the humanoid melee attack, weapon in hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	bool bIsHumanoidOwner = false;

	// Minimum time between humanoid melee attacks, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Melee")
	float HumanoidMeleeCooldown = 1.4f;

	// Template of the grenade trajectory preview.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Grenade")
	TObjectPtr<UParticleSystem> ParticleSystem;

	// Cooking became visible (half a second after the throw input).
	UPROPERTY(BlueprintAssignable, Category = "Grenade")
	FOnFPPWeaponSignal OnGrenadeCookingStarted;

	// Cooking ended after it had started.
	UPROPERTY(BlueprintAssignable, Category = "Grenade")
	FOnFPPWeaponSignal OnGrenadeCookingEnded;

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnFPPWeaponSignal OnReloadStarted;

	// Every change of WeaponEquipState.
	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnFPPWeaponEquipStateChanged OnFPPWeaponEquipStateChanged;

	// The scripted disarm mode changed.
	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnFPPWeaponEvent OnPlayerDisarm;

	// A weapon lock was set (true) or removed (false).
	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnFPPWeaponEvent OnWeaponLocked;

	// ---- Unreflected state ----

	bool bTriggerAxisPressed = false;
	float FallingShotDelay = 0.2f;
	bool bShootingBlocked = false;
	float ShootingSnapDecrease = 0.0f;
	bool bHoldsInteractionBlocker = false;
	FTimerHandle GrenadeCookTimer;
	FTimerHandle ShootLoopTimer;
	FTimerHandle HumanoidMeleeTimer;
	bool bCookingStartedSent = false;
	bool bEquipAnimationPlaying = false;
	bool bSneakKillWeaponEquipped = false;
	bool bMeleeActionFinished = false;
	bool bLockedWeaponInactive = false;
	bool bShootInputHeld = false;
	bool bIsReloading = false;

	// The held weapon while input is off; restored when it comes back.
	EWeaponEquipState SavedEquipState = EWeaponEquipState::Unequipped;

	// The player's weapon switching consults both: allowed, and not in the middle of a change.
	bool bWeaponChanging = false;
	bool bCanChangeWeapon = true;

	int32 NoWeaponRequests = 0;
	int32 InternalNoWeaponRequests = 0;

	// Hidden until a throw is aimed; never collides.
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> GrenadeMeshComponent;

	// ---- Overrides ----

	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void StartShooting() override;
	void StopShooting(bool bImmediately) override;
	void Reload() override;
	AGrenade* SpawnGrenade() override;
	void ThrowAGrenade() override;
	void StopGrenadeCook() override;
	// Hides the grenade mesh in hand, with its children.
	UFUNCTION(BlueprintCallable, Category = "Grenade")
	void HideGrenadeInHand() override;
	void SetWeaponEquipState(EWeaponEquipState NewState) override;
	// Counted: the weapon stays lowered while any request (internal ones apart from the others)
	// stands; the last one taken back brings up the backpack's current weapon.
	void EnableNoWeaponMode(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded) override;
	// Says which weapon the player now holds and watches the reload.
	void FinishEquipping() override;
	void OnShootingDelayAfterSprintElapsed() override;
	bool CanReload() const override;

	// The trigger axis of a gamepad: fire starts at 0.7 and stops at or below it.
	virtual void HandleShootAxis(float Value);

	// No-weapon mode for a moment of the player's own (melee, grab); the HUD keeps its weapon.
	void EnableNoWeaponModeInternal(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded);

	void SetShootingBlocked(bool bBlocked) { bShootingBlocked = bBlocked; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsEquipingWeapon() const { return bEquipAnimationPlaying; }

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SetWeaponCanBeChanged(bool bInCanChangeWeapon) { bCanChangeWeapon = bInCanChangeWeapon; }

	void InitializeComponent() override;
	void UnequipWeapon() override;
	// Refused for a disarmed weapon and, while a weapon is locked, for any other one already in
	// the backpack; a weapon new to the backpack is put into it first.
	void SwitchWeaponTo(AWeapon* NewWeapon) override;

	// A weapon of the class is put into hand at once and locked there (weapon changes off); no
	// class lifts the lock.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SwitchWeaponAndLock(TSoftClassPtr<AWeapon> LockedWeaponClass);

	// ---- Shooting modes unlocked by the rifle perks ----

	UFUNCTION()
	void OnWeaponEquippedCallback(UWeaponComponent* WeaponComponent, AWeapon* Weapon);

	// SingleShotMode and FullAutoMode switch the held rifle's mode once; without an upgrade
	// component the switch waits until the weapon is back in hand.
	UFUNCTION()
	void OnWeaponUpgrade(EWeaponUpgrade Perk, bool bActivated);

	UFUNCTION()
	void SwitchQueuedShootingMode(EWeaponEquipState NewState);

	// ---- Melee and heal actions ----

	void BeginMeleeAction() override;
	void FinishAction() override;
	// The heal ended.
	void ResetActionTimer() override;
	void FinishUnequipping() override;

	// The heal with the weapon put away or in hand, as bNoWeaponModeWhileHealing says.
	virtual void StartHealingAction();

	// The humanoid swing, weapon in hand, at most once per HumanoidMeleeCooldown.
	UFUNCTION(BlueprintCallable, Category = "Melee")
	void PerformHumanoidMeleeAttack();

	void OnMeleeAttackFinished();
	void OnHumanoidMeleeAttackFinished();

	// The player's health component asks before, and starts, a heal.
	bool CanStartHealing() const;
	void BeginHealing();

	// The tag carried by the owner's ability system while no-weapon mode is on.
	static FGameplayTag NoWeaponModeTag();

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

	// Melee attacks are refused while the player context has them switched off.
	bool bMeleeEnabled = true;

	// ---- What the player's input asks of the player's holder ----

	// The next fire mode of the held rifle among those its perks unlock.
	virtual void CycleShootingMode();

	// The melee input when no takedown took it.
	virtual void DoMeleeAttack();

	// The owner's input went off: an action or equip under way is cut short (Interrupted) and the
	// fire stops.
	virtual void OnInputDisabled();

	// The owner's input is back: the remembered state returns and the weapon shows again.
	virtual void OnInputEnabled();

	// The owner landed after a fall or jump.
	virtual void OnOwnerLanded() {}

	// The pending switch (WeaponToSwitchTo, else the queued weapon) is carried out in this one
	// call, without waiting for the animations.
	void InstantReequipWeapon();

	// The grenade trajectory preview; it runs only while a throw is aimed.
	void SetTrajectoryParticleComponent(UParticleSystemComponent* Component);
	UParticleSystemComponent* GetTrajectoryParticleComponent() const { return TrajectoryParticleComponent; }


private:
	void OnGrenadeCookTimer();
	// Gives one interaction blocker back, never below 0; the flag stays only while others hold.
	void ReleaseInteractionBlocker();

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

	// Per frame: the first-person rifle sways with the look input and the camera moves against it.
	void UpdateWeaponSway(float DeltaTime);

	// Bound to the held player rifle's shot: the next shot snap is a little slower.
	UFUNCTION()
	void OnRifleShotTaken();

	FVector InitialMeshLocation = FVector::ZeroVector;
	FVector SwayVelocity = FVector::ZeroVector;

	// ---- health ----
public:
	// The healing press goes to a grab weapon that holds a target, in the Action state; true
	// when it was used that way.
	bool UseGrabWeaponForHealing();
};
