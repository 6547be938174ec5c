#pragma once

// UFPPWeaponComponent: the player's weapon holder. Besides holding weapons it carries the aim-assist
// tuning that the player controller hands to the camera modifiers, and counts the requests that
// want the weapon out of sight.

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/TimerHandle.h"
#include "UObject/SoftObjectPtr.h"
#include "GameplayTagContainer.h"
#include "Player/AimAssist/AimAssistSettings.h"
#include "Weapons/Loot/InteractionMethod.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"

#include "FPPWeaponComponent.generated.h"

class AFPPCharacter;
class AFPPRifle;
class ARifle;
class UAbilitySystemComponent;
class UAimingComponent;
class UAnimInstance;
class UAnimMontage;
class UCameraComponent;
class UCharacterMovementComponent;
class UDetectiveModeComponent;
class UFPPCoverComponent;
class UFPPHealthComponent;
class UFPPPawnInteractionComponent;
class UParticleSystem;
class UParticleSystemComponent;
class USkeletalMeshComponent;
class UStaticMeshComponent;
class UThrowingMechanicReceiverComponent;

DECLARE_MULTICAST_DELEGATE(FOnFPPShootAnimEnded);
DECLARE_MULTICAST_DELEGATE(FOnFPPShootAnimationRestart);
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

	// The owner's components, cached at begin play.
	TWeakObjectPtr<UFPPPawnInteractionComponent> PawnInteractionComponent;
	TWeakObjectPtr<UDetectiveModeComponent> DetectiveModeComponent;
	TWeakObjectPtr<UCharacterMovementComponent> MovementComponent;
	// The owner's first skeletal mesh: the first-person arms.
	TWeakObjectPtr<USkeletalMeshComponent> FirstPersonMesh;
	TWeakObjectPtr<UCameraComponent> CameraComponent;
	TWeakObjectPtr<UFPPHealthComponent> HealthComponent;
	TWeakObjectPtr<UFPPCoverComponent> CoverComponent;

	// Set at initialisation.
	TWeakObjectPtr<AFPPCharacter> OwnerCharacter;

	float FriendlyStareTime = 0.0f;
	UParticleSystemComponent* TrajectoryParticleComponent = nullptr;
	bool bDrawTrajectory = false;
	bool bParticleTrajectory = false;
	bool bIsReloading = false;

	int32 NoWeaponRequests = 0;
	int32 InternalNoWeaponRequests = 0;

	// The held player rifle listens: its shoot animation starts over.
	FOnFPPShootAnimationRestart OnShootAnimationRestart;

	// Set at registration.
	TWeakObjectPtr<UAnimInstance> AnimInstance;
	TWeakObjectPtr<UAimingComponent> AimingComponent;

	bool bEquipAnimationPlaying = false;
	bool bSneakKillWeaponEquipped = false;
	FTimerHandle GrenadeCookTimer;
	FTimerHandle ShootLoopTimer;
	FTimerHandle HumanoidMeleeTimer;
	bool bCookingStartedSent = false;
	float FallingShotDelay = 0.2f;
	bool bShootingBlocked = false;
	float ShootingSnapDecrease = 0.0f;
	bool bHoldsInteractionBlocker = false;
	FVector InitialMeshLocation = FVector::ZeroVector;
	FVector SwayVelocity = FVector::ZeroVector;

	// Hidden until a throw is aimed; never collides.
	UPROPERTY()
	TObjectPtr<UStaticMeshComponent> GrenadeMeshComponent;

	// The owner's.
	TWeakObjectPtr<UAbilitySystemComponent> AbilitySystemComponent;

	// The held weapon while input is off; restored when it comes back.
	EWeaponEquipState SavedEquipState = EWeaponEquipState::Unequipped;

	// The player's weapon switching consults both: allowed, and not in the middle of a change.
	bool bWeaponChanging = false;
	bool bCanChangeWeapon = true;
	bool bMeleeActionFinished = false;
	bool bLockedWeaponInactive = false;
	bool bShootInputHeld = false;

	// ---- Overrides ----

	// Caches the owner's anim instance and aiming component and listens for a new melee weapon.
	void OnRegister() override;
	void BeginPlay() override;
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	// Tells the HUD of the change, binds the held player rifle and lets go of the interaction
	// blocker; the equip montage keeps bEquipAnimationPlaying up until it ends.
	void EquipWeapon() override;
	// Also needs the current rifle's ammunition in the backpack.
	bool ShouldReload() const override;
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

	// Kept by the reload callbacks the held weapon gets when it is equipped.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsReloading() const { return bIsReloading; }

	// A rifle that cooled down: the fire goes on when the trigger is still held.
	UFUNCTION()
	void OnRifleOverheatFinished(ARifle* Rifle);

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

	UFUNCTION()
	void OnMeleeAttackFinished();
	UFUNCTION()
	void OnHumanoidMeleeAttackFinished();

	// The backpack spawned its melee weapon again: a player melee weapon reports its blows.
	UFUNCTION()
	void OnMeleeWeaponChanged();

	// A blow landed: with the reload-while-punching perk every rifle in the backpack is reloaded.
	UFUNCTION()
	void OnMeleeDealtDamage();

	// The throwing ability's blow on a grabbed receiver: the weapon goes away at once and the
	// backpack's melee weapon (a grab weapon takes the receiver) does the rest.
	void TryMeleeAttack(UThrowingMechanicReceiverComponent* Target);

	// The player's health component asks before, and starts, a heal.
	bool CanStartHealing() const;
	// A held grab weapon takes the heal press instead; true when it did.
	bool UseGrabWeaponForHealing();
	void BeginHealing();

	// ---- The grenade in hand and its trajectory preview ----

	// The backpack's current grenade shows in the owner's hand.
	UFUNCTION(BlueprintCallable, Category = "Grenade")
	void CreateGrenadeInHand();

	// Starts the preview; only the particle preview draws anything.
	UFUNCTION(BlueprintCallable, Category = "Grenade")
	void DrawGrenadeTrajectory(bool bParticle);

	UFUNCTION(BlueprintCallable, Category = "Grenade")
	void StopDrawGrenadeTrajectory();

	// Where and how the current grenade would leave the hand; false without a grenade.
	bool ComputeGrenadeThrow(FVector& OutStart, FVector& OutInitVelocity, FVector& OutAcceleration, float& OutLifetime) const;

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
	// The switch that waited for the aim-out to end.
	void SwitchAfterAimOut(TWeakObjectPtr<AWeapon> NewWeapon);
	// The held player rifle stops hearing this component (shoot-animation restart, shots).
	void UnbindFromHeldRifle();
	// Per frame: the sneak-kill weapon shows its ready pose while the candidate can be killed.
	void UpdateSneakKillCandidate();
	// Per frame: the preview follows the throw the player would make now.
	void UpdateGrenadeTrajectory();
	UFUNCTION()
	void OnEquipMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	UAnimInstance* GetOwnerAnimInstance();
	void OnGrenadeCookTimer();
	// Gives one interaction blocker back, never below 0; the flag stays only while others hold.
	void ReleaseInteractionBlocker();

	int32 WeaponHiddenRequests = 0;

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

public:
	// Aim assist first (the aim-in snap, or the slow-down while re-aiming on a hostile); a rifle
	// that keeps firing changes to its aiming shoot montage.
	void StartAiming() override;
	// A rifle that keeps firing goes back to its hip shoot loop; the plain snap leaves the camera
	// and the magnetism weakens.
	void StopAiming() override;
	// Refused while the weapon is busy (equip, melee, a transition, a waiting switch, a shotgun
	// shot); while the player stares at a friendly the weapon stays down.
	void RequestAiming() override;

	// On a gamepad, when the aim passes the target closer than the settings' threshold and no
	// timed snap runs: a snap of SnapModifierClass turns the view onto the target's aim bone.
	void ApplyAimSnap(const FAimAssistSettings& Settings, TSubclassOf<class USnapCameraModifier> SnapModifierClass);
	// On a gamepad, unless one runs already: look input away from the target is held back.
	void ApplyAimSlowDown();

private:
	// The player controller when aim assist may act (it is the game's and a gamepad is in use).
	class AMyPlayerController* GetAimAssistController() const;
	// Where the aim assist aims: the target point at the height of the target's aim bone.
	FVector GetAimAssistPoint(const AMyPlayerController& Controller) const;
	// The crosshair rests on a hostile AI character itself, not on its snap sphere.
	bool IsHostileUnderCrosshair(const AMyPlayerController& Controller) const;
	// The hip shoot montage of the firing weapon, from its "loop" section.
	void PlayShootLoop();

public:
	bool IsShootingBlocked() const { return bShootingBlocked; }
};
