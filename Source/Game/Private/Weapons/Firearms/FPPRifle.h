#pragma once

// AFPPRifle: the player's firearm. On top of the data-driven rifle it takes its rounds from the
// backpack, counts its shots, carries the upgrade board's perks (pellet and explosive rounds, burst
// mode, calmer shakes), wears the selected skin, and aims where the player looks: projectiles fly to
// what the eye trace hit, and with the muzzle hidden from the eyes (held against a wall) shots start
// at that hit. Every shot shakes the camera, kicks the view with the recoil modifier and the HUD.

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/FPPRifleParameters.h"
#include "Weapons/Firearms/Rifle.h"

#include "FPPRifle.generated.h"

class AChipItem;
class AController;
class AMyPlayerController;
class APawn;
class UAimingComponent;
class UFPPMovementComponent;
class USoundBase;
enum class EWeaponEquipState : uint8;

DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnSkinRefreshRequested);

UCLASS(Blueprintable)
class AFPPRifle : public ARifle
{
	GENERATED_BODY()

public:
	AFPPRifle(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Reflected properties ----

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Rifle")
	FFPPRifleParameters FPPWeaponConfig;

	// A new skin was put on.
	UPROPERTY(BlueprintAssignable, Category = "Skins")
	FOnSkinRefreshRequested OnSkinRefreshRequested;

	// A second impact actor placed at the rifle's own hits (the explosive rounds' effect).
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Effects")
	TSubclassOf<AActor> AdditionalEffectOnImpactTemplate;

	// The grip a VR hand aims at to take the rifle; none on rifles without one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TObjectPtr<class UCapsuleComponent> VRGripCollision;

	// ---- Reflected functions ----

	// Puts on the selected skin of the row's skin table.
	UFUNCTION(BlueprintCallable, Category = "Skins")
	void CacheSkins();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Rifle")
	UWeaponUpgradeComponent* GetWeaponUpgradeComponent() const { return WeaponUpgradeComponent; }

	// After the clip size changed: the clip is recomputed without a reload, within the rounds of
	// its ammunition the backpack holds. A clip that still fits is left alone, unless the rifle
	// overheats instead of reloading.
	UFUNCTION(BlueprintCallable, Category = "Rifle")
	void NoReloadClipSizeChange();

	UFUNCTION()
	void OnChipApplied(AChipItem* Chip, int32 Id);

	UFUNCTION()
	void OnControllerAssigned(APawn* Pawn, AController* OldController, AController* NewController);

	// Bound while an overheated rifle cooled down holstered: equipped again, it ticks again.
	UFUNCTION()
	void ResetOverheatTick(EWeaponEquipState NewState);

	// The progression's upgrade data for this weapon goes to the upgrade component.
	UFUNCTION(BlueprintCallable, Category = "Rifle")
	void UpdateWeaponUpgradeData();

	// ---- Burst mode (the upgrade board's shooting mode) ----

	void SetBurstModeActive(bool bActive);
	void RecomputeBurstTime();
	bool IsBurstModeActive() const { return bBurstModeActive; }

	// ---- Overrides ----

	void PostInitializeComponents() override;
	void Tick(float DeltaSeconds) override;
	void AssignWeaponComponent(UWeaponComponent* WeaponComponent) override;
	void DetachFromOwner(const FDetachmentTransformRules& DetachmentRules) override;
	// Takes the holder's player controller now, or when the holder is given one.
	void SetOwnerCharacter(APawn* InOwnerCharacter) override;

	FRifleParameters& GetWeaponConfig() override { return FPPWeaponConfig; }
	const FRifleParameters& GetWeaponConfig() const override { return FPPWeaponConfig; }

	// The row of the player's table (or the generic one) found up the class chain, the rifle's
	// common steps, then the upgrade data.
	void SetWeaponConfig() override;

	FVector GetAimDirection() const override;
	// With the muzzle hidden from the eyes, what the look-at trace hit; else the rifle's rule.
	FVector GetAimOrigin() const override;
	void BeginShooting() override;
	// The rifle's checks; then the overheat and no-ammunition notices. Always true.
	bool TryStartShooting() override;
	void UpdateShooting(float DeltaTime) override;
	// The rifle's shot, then the player's ammunition step and the shot statistics.
	void Shoot() override;
	void ShootProjectile(UClass* ProjectileClass) override;
	void PlayShotEffects(const FVector& EndPoint, bool bOptimised) override;
	UClass* GetProjectileClass() const override;
	// Also refreshes the HUD's fire-mode icon and prompt.
	void SetShootingType(EShootingType Type) override;
	float GetProjectileLength(const AProjectile* DefaultProjectile) const override;
	void UpdateSpread(float DeltaTime) override;
	void UpdateMoveSpread(float DeltaTime, float MaxIncrease) override;
	void UpdateOverheat(float DeltaTime) override;
	void OnMagazineInsert() override;
	void StartReload() override;
	void OnProjectileSpawnBlocked(const FHitResult& Hit, UClass* ProjectileClass, bool bFakeShot, bool bOptimised) override;
	void SpawnImpactEffect(const FVector& Location, const FRotator& Rotation, const FHitResult& Hit, const FActorSpawnParameters& SpawnParameters,
		bool bExtra) override;

	// ---- Small operations ----

	AMyPlayerController* GetPlayerController() const { return PlayerController.Get(); }
	bool IsMuzzleVisibleFromEyes() const { return bMuzzleVisibleFromCamera; }

	// The holder's shoot animation starts over: a rifle that shoots starts its shooting again.
	void OnShootAnimationRestart();

	// Gives the trigger its resistance back once a shot is loaded again (a deferred callback).
	void RestoreTriggerResistance();

	// ---- Runtime state ----

	// Perk switches the upgrade component writes.
	bool bConsumesAmmo = true;
	bool bPelletRounds = false;
	bool bExplosiveRounds = false;
	bool bScaleCameraShake = false;
	// The shot being fired is a pellet round.
	bool bPelletRoundShot = false;
	bool bFirstRecoilShot = false;
	// Seconds before the next shot may leave; the holder sets it (a shot out of a fall waits).
	float ShootingDelay = 0.f;
	bool bBurstModeActive = false;
	EShootingType SavedShootingType = EShootingType::VE_Automatic;
	bool bMuzzleVisibleFromCamera = true;
	bool bAllowHUDShake = true;
	FRotator MeshRelativeRotation = FRotator::ZeroRotator;
	TWeakObjectPtr<AMyPlayerController> PlayerController;
	TWeakObjectPtr<UFPPMovementComponent> FPPMovement;
	TWeakObjectPtr<UAimingComponent> AimingComponent;

private:
	void RefreshMuzzleVisibility();
	// The row's kick on the player camera's recoil modifier, when the row uses recoil.
	void AddShotRecoil();
	void RefreshHUDAmmo() const;
	class UFPPHudWidget* GetPlayerHUD() const;
	// The owner's controller-changed event calls OnControllerAssigned, once.
	void BindControllerChange();

	bool bSkinEventBound = false;
};
