#pragma once

// AWeapon: base of every weapon, carried in the backpack and held by a character. Its holder (a
// weapon component) drives it: equip and unequip return the lengths of the montages they play, so
// the holder's transitions last as long; shooting, reloading and aiming play the carrier's montages
// (first-person for the player) on its main mesh and the weapon's own animations on its mesh. It
// slows its carrier while shooting, gives the muzzle and the aim of a shot, and switches itself off
// when its carrier dies.

#include "CoreMinimal.h"
#include "Animation/AnimInstance.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Characters/Components/MySkeletalMeshComponent.h"
#include "Engine/EngineTypes.h"
#include "Weapons/CharacterBaseAnimSet.h"
#include "Weapons/OwnerComponentCache.h"
#include "Weapons/Inventory/BackpackItem.h"
#include "Weapons/WeaponAnim.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Weapon.generated.h"

class APawn;
class UAimingComponent;
class UAnimMontage;
class UBaseMovementComponent;
class ULookAtComponent;
class USceneComponent;
class USkeletalMeshComponent;
class UWeaponComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnWeaponEquippedStateChanged, bool, bIsEquipped);

UCLASS(Blueprintable)
class AWeapon : public ABackpackItem, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AWeapon(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Components and animations ----

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<USceneComponent> CollisionComp;

	// The carrier's locomotion set while this weapon is held (the animation graphs read it).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FCharacterBaseAnimSet BaseAnimSet;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Weapon")
	TObjectPtr<UMySkeletalMeshComponent> WeaponMesh;

	// The carrier's montages; their lengths are the holder's transition times.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim ReloadAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim EmptyReloadAnim;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bIsReloading = false;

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

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim WarmUpAnim;

	// Read by the character's vaulting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim VaultOnAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim VaultOverAnim;

	// A dry shot.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	FWeaponAnim ShotEmptyAnim;

	// The player-side weapon equivalent to an enemy's; may be unset.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	TSubclassOf<AWeapon> WeaponEquivalent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	FName MuzzleAttachPoint;

	// Take the muzzle socket from the holder rather than from this weapon.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bUseMuzzleAttachPointFromWeaponComponent = false;

	// The carrier's speed factor while shooting.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float WeaponMovementSpeedModifier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bIsVexmindWeapon = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bCanShootFromBehindCover = true;

	// Field of view while aiming, degrees.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	float AimFovValue = 70.f;

	// The weapon mesh's own animations, played as single assets.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponEquipAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponUnequipAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> SpecialWeaponUnequipAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponReloadAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponShootAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponAimAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponEmptyAnim;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	TObjectPtr<UAnimMontage> WeaponEmptyReloadAnim;

	// Keeps the weapon's reload animation in step with the carrier's reload montage.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Animation")
	bool bUseSyncAnimations = true;

	UPROPERTY(BlueprintReadWrite, Category = "Weapon")
	bool bIsAiming = false;

	// An AI carrier aims exactly at its target.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bHasPerfectAim = false;

	// An AI carrier aims along the muzzle.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Weapon")
	bool bUseMuzzleAsAimDir = false;

	// True at the end of Equip, false at the end of Unequip.
	UPROPERTY(BlueprintAssignable, Category = "Weapon")
	FOnWeaponEquippedStateChanged OnWeaponEquippedStateChanged;

	// ---- Reflected functions ----

	// The reload montage ended (or the holder forces the end): the holder may aim again.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void ReloadFinished(UAnimMontage* animMontage, bool bInterrupted);

	// Plays the shoot montage and marks the weapon as shooting.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void StartShooting();

	// Ends the shoot montage; bImmediately lets a firearm cut its shot cycle short.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void StopShooting(bool bImmediately = false);

	// Plays the reload montage; its end finishes the reload.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void Reload(float PlayRate);

	// Starts the equip montage (and the ticks); returns its length, 0 when nothing played.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	float Equip();

	// Stops shooting, aiming and a reload, then starts the (special) unequip montage; returns its
	// length. The special one falls back to the normal one when it does not play.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	float Unequip(bool bUseSpecialAnimation);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void StartAiming();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void StopAiming();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void AddAmmo(int32 Amount);

	// The weapon is dropped from hand for something else (a grenade throw).
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void OnForcedChange();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	bool CanBeEquipped();

	// The mesh holds the first pose of its reload animation.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "Weapon")
	void StopAndResetWeaponMeshAnimation();

	// How far the weapon reaches; -1 for a weapon without a range of its own.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, BlueprintPure, Category = "Weapon")
	float GetWeaponRange() const;

	// The marker that shows where a weapon held in a VR hand is gripped; nothing for most weapons.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void ShowGripIcon();

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void HideGripIcon();

	UFUNCTION(BlueprintImplementableEvent, Category = "Weapon")
	void OnWeaponEquipped(UWeaponComponent* Holder, bool bEquipped);

	// Animation's montage for the carrier (first-person for the player) on its main mesh; the
	// montage's length, 0 when nothing played or while reloading without bIgnoreReloadingBlock.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	float PlayWeaponAnimation(const FWeaponAnim& Animation, float PlayRate, bool bIgnoreReloadingBlock);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void PlayWeaponMeshAnimation(UAnimMontage* Animation, bool Loop, float PlayRate);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void StopWeaponAnimations(const FWeaponAnim& Animation);

	UFUNCTION(BlueprintCallable, Category = "Weapon")
	void StopWeaponMeshAnimation();

	// The "InfiniteAmmo" console variable for a player's weapon; for anyone else's only when not
	// bCheckIfPlayer.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsInfiniteAmmoEnabled(bool bCheckIfPlayer) const;

	// The "OneHitKill" console variable, for a player's weapon only.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Weapon")
	bool IsOneHitKillEnabled() const;

	// The player rifle also follows the carrier's controller from here.
	UFUNCTION(BlueprintCallable, Category = "Weapon")
	virtual void SetOwnerCharacter(APawn* InOwnerCharacter);

	// Bound once to the carrier's death.
	UFUNCTION()
	void OnDeathCallback(APawn* Pawn);

	// Bound to the player's aiming component.
	UFUNCTION(BlueprintNativeEvent, Category = "Weapon")
	void AimingStateHasChangedEvent(bool Enable);

	// ---- Virtual operations, in slot order ----

	virtual void ReloadFinished_Implementation(UAnimMontage* animMontage, bool bInterrupted);
	virtual void StartShooting_Implementation();
	// The set StartShooting plays when not aiming.
	virtual const FWeaponAnim& GetShootAnim() const { return ShootAnim; }
	virtual void StopShooting_Implementation(bool bImmediately);
	virtual void Reload_Implementation(float PlayRate);
	virtual float PlayReloadAnimation(float PlayRate);
	// Takes carrier, holder, muzzle socket and mesh attachment from the holder and hides the
	// weapon until it is equipped.
	virtual void AssignWeaponComponent(UWeaponComponent* WeaponComponent);
	virtual void DetachFromOwner(const FDetachmentTransformRules& DetachmentRules);
	virtual float Equip_Implementation();
	virtual UAnimMontage* GetWeaponEquipMontage() const { return WeaponEquipAnim; }
	virtual float Unequip_Implementation(bool bUseSpecialAnimation);
	virtual void StartAiming_Implementation();
	virtual void StopAiming_Implementation();
	virtual void AddAmmo_Implementation(int32 /*Amount*/) {}
	virtual void OnForcedChange_Implementation() {}
	virtual bool CanBeEquipped_Implementation() { return true; }
	virtual void StopAndResetWeaponMeshAnimation_Implementation();
	virtual float GetWeaponRange_Implementation() const { return -1.f; }
	virtual bool IsShooting() const { return bIsShooting; }
	// The holder finished equipping, and unequipping, this weapon.
	virtual void OnEquipped();
	virtual void OnUnequipped();
	// The muzzle socket on the weapon's own mesh when its asset has it, else on the carrier's mesh.
	virtual FVector GetMuzzleLocation() const;
	// Unit vector along the muzzle's pitch and yaw; roll plays no part.
	virtual FVector GetMuzzleDirection() const;
	virtual FRotator GetMuzzleRotation() const;
	// The category the damage model gives this weapon's hits.
	virtual EWeaponDamageCategory GetWeaponDamageCategory() const { return EWeaponDamageCategory::Undefined; }
	virtual float GetRotateSpeedMulWhileAiming() const { return 1.f; }
	virtual float GetWalkSpeedMulWhileAiming() const { return 1.f; }
	// Where a shot goes: the player's view; an AI's look (or its target with perfect aim); else
	// the muzzle.
	virtual FVector GetAimDirection() const;
	// The carrier died or was switched off: the weapon stops shooting, ends a running reload and
	// costs no ticks.
	virtual void SuspendWeapon();
	// Switches back on only the ticks SuspendWeapon switched off.
	virtual void ResumeWeapon();
	virtual void InterruptReload() { bIsReloading = false; }
	virtual void ShowGripIcon_Implementation() {}
	virtual void HideGripIcon_Implementation() {}
	// Where a shot starts: the player's eyes, else the muzzle.
	virtual FVector GetAimOrigin() const;

	// ---- Engine overrides ----

	// A weapon lowered for no-weapon mode stays out of sight while its holder is in that mode
	// (outside an action) or it has no holder.
	void SetActorHiddenInGame(bool bNewHidden) override;
	void BeginPlay() override;
	void Tick(float DeltaSeconds) override;
	void PostInitializeComponents() override;

	// ---- Further operations ----

	// The weapon mesh plays its shoot animation (the player's holder waits for it before a shot).
	bool IsWeaponShootAnimPlaying() const;

	// An AI's direction to what it must hit: a scripted precise target, else its target, else its
	// scripted aim; the muzzle for a carrier without an AI controller.
	FVector GetPerfectAimDirection() const;

	// The montage of Animation this weapon's carrier plays (first-person for the player).
	UAnimMontage* GetCarrierMontage(const FWeaponAnim& Animation) const;

	APawn* GetOwnerCharacter() const { return OwnerCharacter.Get(); }
	UWeaponComponent* GetOwnerWeaponComponent() const { return OwnerWeaponComponent.Get(); }

	// The "InfiniteAmmo" console variable as it stands (the player's grenades read it too).
	static bool IsInfiniteAmmoConsoleVariableSet();

	// ---- Unreflected state ----

	bool bIsShooting = false;
	// Set by the scripted disarm mode: such a weapon never becomes current.
	bool bIsDisarmed = false;
	// Cleared for the one weapon a script locks in hand.
	bool bStayHiddenInNoWeaponMode = true;
	// Cleared for rifles that overheat: their heat must keep cooling while the holder is away.
	bool bPauseTickWhenInactive = true;
	// What SuspendWeapon switched off.
	bool bActorTickPaused = false;
	bool bMeshTickPaused = false;
	// Cleared once a non-player pawn holds the weapon: Equip then leaves the mesh's tick off.
	bool bTickWeaponMesh = true;
	// Seconds the weapon's reload animation may drift from the carrier's.
	float SyncAnimationsTolerance = 0.001f;
	// Blends of the player's first-person shoot montage while jumping or sliding, and otherwise.
	float ShootBlendInTimeInAir = 0.25f;
	float ShootBlendOutTimeInAir = 0.4f;
	float ShootBlendTime = 0.1f;

	// Set by the player's holder: a reload starts, and ends before the weapon's own end steps.
	FSimpleDelegate ReloadStartedCallback;
	FSimpleDelegate ReloadFinishedCallback;

protected:
	// The player's view point when the carrier is played by the player controller.
	bool GetPlayerViewPoint(FVector& OutLocation, FRotator& OutRotation) const;
	bool GetPlayerViewLocation(FVector& OutLocation) const;

	// The carrier's first-person shoot montage of the player character: its blends are the weapon's.
	bool IsPlayerFirstPersonShootMontage(const UAnimMontage* Montage) const;
	// The player is jumping or sliding.
	bool IsOwnerInAir() const;

	TWeakObjectPtr<APawn> OwnerCharacter;
	TWeakObjectPtr<UWeaponComponent> OwnerWeaponComponent;
	TWeakObjectPtr<UBaseMovementComponent> OwnerMovementComponent;
	TWeakObjectPtr<USkeletalMeshComponent> OwnerMainMesh;
	FTransform MeshInitialRelativeTransform = FTransform::Identity;
	FOnMontageEnded ReloadMontageEndedDelegate;
	// The carrier montage the running reload plays; only its end finishes the reload.
	TWeakObjectPtr<UAnimMontage> ReloadMontage;
	// The carrier's own look-at that aims the weapon when its holder names none.
	TOwnerComponentCache<const ULookAtComponent> AimLookAtCache;

private:
	// The muzzle socket's holder: the weapon mesh with that socket, else the carrier's mesh.
	const USkeletalMeshComponent* GetMuzzleMesh() const;
	// The reload montage ended: the reload finishes when it is the montage the reload started.
	void OnReloadMontageEnded(UAnimMontage* Montage, bool bInterrupted);
	// Ends the shoot montages, the mesh's shoot animation and the slow-down of shooting.
	void EndShootingAnimations();
	// The carrier's movement's weapon speed factor.
	void SetOwnerWeaponSpeedModifier(float Value) const;
	// Brings the later of the weapon's reload animation and the carrier's montage to the other.
	void SyncReloadAnimations();
};
