#pragma once

// UWeaponComponent: the holder of a pawn's weapons. It spawns the weapons it starts with, knows
// which one is in hand and moves between weapons through their equip and unequip animations
// (the weapons return the lengths, the holder counts them down). Shot, aim and reload requests
// reach the held weapon through it; it throws and cooks grenades and lowers the weapon in
// no-weapon mode.

#include "CoreMinimal.h"
#include "Characters/Components/GameplaySystemControlScheme.h"
#include "Components/ActorComponent.h"
#include "Engine/TimerHandle.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/ShootOptimizationConfig.h"

#include "WeaponComponent.generated.h"

class AActor;
class AGrenade;
class AWeapon;
class UAnimMontage;
class ULookAtComponent;
class UWeaponComponent;

UENUM(BlueprintType)
enum class EWeaponEquipState : uint8
{
	Equipped = 0,
	Equipping = 1,
	Unequipped = 2,
	Unequipping = 3,
	// A grenade throw, a melee attack or a heal.
	Action = 4,
	// The player's input is off; the player's holder keeps the state it had.
	Interrupted = 5,
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnWeaponEquipped, UWeaponComponent*, WeaponComponent, AWeapon*, Weapon);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnWeaponUnequipped, UWeaponComponent*, WeaponComponent, AWeapon*, Weapon);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnWeaponStartUsing);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnGrenadeThrown, AActor*, ComponentOwner);
DECLARE_MULTICAST_DELEGATE(FOnWeaponStopUsing);
DECLARE_MULTICAST_DELEGATE(FOnAimBegin);
DECLARE_MULTICAST_DELEGATE(FOnEndBegin);

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UWeaponComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Fatal on an owner that is not a pawn.
	UWeaponComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponEquipped OnWeaponEquipped;

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponUnequipped OnWeaponUnequipped;

	// The held weapon started shooting, or a grenade throw began.
	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponStartUsing OnWeaponStartUsing;

	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnGrenadeThrown OnGrenadeThrown;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	EGameplaySystemControlScheme WeaponControlScheme = EGameplaySystemControlScheme::Manual;

	// Used instead of the current weapon for shooting, aiming and reload queries (scripted scenes).
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> OverriddenWeapon;

	// Copied to the owner's look-at component whenever shooting starts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName LookAtSocketOverride;

	// Offered to weapons that take their muzzle from the holder.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName MuzzleAttachPoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName WeaponAttachPoint;

	// At initialisation the held rifle takes RifleOptimizationConfig.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bRewriteOptimizationConfig = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FShootOptimizationConfig RifleOptimizationConfig;

	// The weapon in hand; may be the no-weapon placeholder.
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TWeakObjectPtr<AWeapon> CurrentWeapon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<UAnimMontage> GrenadeThrowAnim;

	// Target of the running switch.
	UPROPERTY(BlueprintReadOnly, Category = "Weapon")
	TWeakObjectPtr<AWeapon> WeaponToSwitchTo;

	// A switch asked for while a transition ran; the last request wins.
	UPROPERTY(BlueprintReadOnly, Category = "Weapon")
	TWeakObjectPtr<AWeapon> QueuedWeapon;

	// The grenade item whose class the next throw spawns.
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AGrenade> GrenadeToSpawn;

	// Brought back when no-weapon mode ends.
	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	TWeakObjectPtr<AWeapon> LastActiveWeapon;

	// Class of the placeholder that stands in the hand while nothing is held.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<AWeapon> NoWeaponClass;

	// Spawned and equipped at initialisation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<AWeapon> InitialWeaponClass;

	// Delay before the first shot when shooting starts out of a sprint or run, seconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float ShootingDelayAfterSprint = 0.2f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bCanThrowGrenades = false;

	// The throw skips the unequip animation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bInstantThrowGrenade = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bShouldStartWithNoWeapon = false;

	// Shooting goes on even when a friendly obstructs the line of fire.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bCanDamageAllies = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bDrawDecalsAtNeutrals = false;

	// The spawned placeholder of NoWeaponClass.
	UPROPERTY(Transient, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> WeaponNoWeapon;

	// The spawned instance of InitialWeaponClass.
	UPROPERTY(Transient, BlueprintReadWrite, Category = "Weapon")
	TObjectPtr<AWeapon> InitialWeapon;

	// ---- Unreflected state ----

	// Seconds left of the running action; -1 when none, the largest float while it waits for
	// its montage.
	float ActionTimer = -1.f;

	// An action waits for the unequip to finish; all three are cleared when an action ends.
	bool bGrenadeThrowPending = false;
	bool bMeleePending = false;
	bool bHealPending = false;

	// At the end of every stop of shooting, every start of aiming, and an end of aiming that
	// reaches a weapon.
	FOnWeaponStopUsing OnWeaponStopUsing;
	FOnAimBegin OnAimBegin;
	FOnEndBegin OnAimEnd;

	// Seconds left of the running equip or unequip animation.
	float EquipTimer = 0.f;

	bool bWantsToShoot = false;
	bool bWantsToAim = false;
	// The next unequip uses the weapon's special unequip animation.
	bool bSpecialUnequip = false;

	FTimerHandle ShootingDelayTimer;

	bool bNoWeaponMode = false;
	bool bShootingObstructed = false;

	// The look-at that aims this holder's weapon (AI).
	ULookAtComponent* AssociatedLookAt = nullptr;

	bool bCookingGrenade = false;
	float CookTimeLeft = -1.f;
	// Fuse handed to the next thrown grenade.
	float GrenadeFuseTime = 0.f;

	EWeaponEquipState WeaponEquipState = EWeaponEquipState::Unequipped;

	// Set when the weapon comes back after a grenade throw (read by the locomotion).
	bool bReequipAfterGrenade = false;

	// From starting to equip the next weapon of a switch until just before its equipped event.
	bool bSwitchingWeapon = false;

	// ---- Virtual operations ----

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StartShooting();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StopShooting(bool bImmediately);

	// One shot of a rifle.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void SingleShoot();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StartAiming();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void StopAiming();

	// Raises the aim request and aims when allowed.
	virtual void RequestAiming();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void Reload();

	virtual void EquipWeapon();
	virtual void UnequipWeapon();

	// NewWeapon, or the placeholder for none; while a transition runs only the queue changes.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void SwitchWeaponTo(AWeapon* NewWeapon);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual AGrenade* SpawnGrenade();

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void ThrowAGrenade();

	// A throw in progress is cut short: its montage stops (the action then ends as after any
	// throw) and no cook is left waiting.
	void StopThrowMontage();

	// The throw input is let go of: a cooked grenade leaves with what is left of its fuse.
	virtual void StopGrenadeCook();

	// From the throw montage: pauses it and starts counting the fuse down in hand.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void GrenadeCook();

	virtual void BeginMeleeAction();
	virtual void SetWeaponEquipState(EWeaponEquipState NewState) { WeaponEquipState = NewState; }
	virtual void ResetActionTimer() { ActionTimer = -1.f; }

	// This class reads only bEnable.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void EnableNoWeaponMode(bool bEnable, bool bInternalNoWeaponMode, bool bUseSpecialAnimation, bool bFullyReloaded);

	virtual void ResumeAimingIfRequested();
	virtual void FinishAction();
	virtual bool CanStartAiming() const;
	virtual void StartGrenadeThrowAction();
	virtual void FinishEquipping();
	virtual void FinishUnequipping();
	virtual void OnShootingDelayAfterSprintElapsed();
	virtual void HideGrenadeInHand() {}
	virtual void BroadcastWeaponStartUsing() { OnWeaponStartUsing.Broadcast(); }
	virtual bool ShouldReload() const;
	virtual bool CanReload() const { return true; }
	// Whether the tick may start an automatic reload now.
	virtual bool CanStartAutomaticReload() const { return true; }

	// ---- Engine overrides ----

	void InitializeComponent() override;
	void BeginPlay() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;
	void SetComponentTickEnabled(bool bEnabled) override;
	void OnComponentDestroyed(bool bDestroyingHierarchy) override;
	void UninitializeComponent() override;

	// ---- Queries ----

	// The overriding weapon when set, else the current one; the placeholder counts as none unless
	// bNoWeaponInsteadOfNull.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	AWeapon* GetCurrentWeapon(bool bNoWeaponInsteadOfNull = false) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	EWeaponEquipState GetWeaponEquipState() const { return WeaponEquipState; }

	// A real weapon is in hand, Equipped, outside no-weapon mode.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool HasWeaponEquipped() const;

	// A real weapon (not the placeholder) is in hand and shoots.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsShooting() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsNoWeaponModeEnabled() const { return bNoWeaponMode; }

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void AllowDamageAllies(bool bAllow) { bCanDamageAllies = bAllow; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool CanDamageAllies() const { return bCanDamageAllies; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool ShouldDrawDecalsAtNeutrals() const { return bDrawDecalsAtNeutrals; }

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void SetAssociatedLookAtComponent(ULookAtComponent* LookAt) { AssociatedLookAt = LookAt; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	ULookAtComponent* GetAssociatedLookAtComponent() const { return AssociatedLookAt; }

	// ---- Handlers bound at begin play ----

	UFUNCTION()
	void OnOwnerActivated(AActor* Actor);

	UFUNCTION()
	void OnOwnerDeactivated(AActor* Actor);

	UFUNCTION()
	void OnMontageEnded(UAnimMontage* Montage, bool bInterrupted);

	// ---- Native operations ----

	void SetGrenadeToSpawn(AGrenade* Grenade) { GrenadeToSpawn = Grenade; }
	FName GetWeaponAttachPoint() const { return WeaponAttachPoint; }

	// A friendly is in the line of fire; unchanged values are ignored.
	void SetShootingObstructed(bool bObstructed);
	bool IsShootingObstructed() const { return bShootingObstructed; }

	// The state is Action and a grenade throw runs.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsThrowingGrenade() const { return WeaponEquipState == EWeaponEquipState::Action && bGrenadeThrowPending; }

	// The held weapon reloads.
	bool IsReloading() const;

	// The range of the overriding weapon, else of the current one, else 0.
	float GetCurrentWeaponRange() const;

	// The aim request is raised and no sticky bomb is in hand (a sticky bomb keeps the request
	// without aiming).
	bool StillWantsToAim() const;
	void StopAimingAndClearRequest();

	// The held weapon starts shooting while a shot is requested and nothing obstructs (or allies
	// may be hurt).
	void ResumeShootingIfRequested();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsSwitchingWeapon() const { return bSwitchingWeapon; }

	// A weapon is being equipped, unequipped or switched: moves of the body wait for it.
	bool IsInTransition() const
	{
		return WeaponEquipState == EWeaponEquipState::Equipping || WeaponEquipState == EWeaponEquipState::Unequipping || bSwitchingWeapon;
	}

protected:
	// A weapon of Class, owned by this holder's owner and assigned to it; null when the spawn fails.
	AWeapon* SpawnHeldWeapon(TSubclassOf<AWeapon> Class);

	// The unequip of the current weapon is taken back: the weapon is shown and equips again.
	void TurnUnequipRound();

	void BindMontageEnded();
};
