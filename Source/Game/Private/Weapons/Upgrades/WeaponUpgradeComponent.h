#pragma once

// UWeaponUpgradeComponent: the upgrade state of a player rifle: the three chips on its board, the
// active perks, what each perk does to the rifle's live configuration (restored from a copy taken
// at set-up), the shooting modes, and the five chip stats the rifle and the damage model read.
// On any owner other than a player rifle it stays inert.

#include "CoreMinimal.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/ActorComponent.h"
#include "Save/SaveLoadObjectInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Weapons/Firearms/FPPRifleParameters.h"
#include "Weapons/Upgrades/WeaponUpgradeTypes.h"

#include "WeaponUpgradeComponent.generated.h"

class AChipItem;
class AFPPRifle;
class AHitEffect;
class UDamageType;
class UNiagaraSystem;
class UParticleSystem;
class UPlayerProgressionManager;
class USoundBase;
class USoundCue;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnWeaponUpgrade, EWeaponUpgrade, Perk, bool, bActivated);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnChipAppliedNative, AChipItem* /*Chip*/, int32 /*Id*/);

// What a shooting mode multiplies (or sets) in the rifle's configuration.
USTRUCT(BlueprintType)
struct FCommonRifleModeParameters
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	float RateOfFireMultiplier = 6.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	float WarmUpTimeMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	float WeaponRangeMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	float DamageMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	float DamageImpulseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	float DestructibleDamageImpulseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	TSubclassOf<UDamageType> DamageType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode")
	int32 AmmoPerShot = 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadMinBaseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadMaxBaseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadClampMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadCrouchingMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadAimingMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadWalkMaxIncreaseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadRotateMaxIncreaseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float FirstShotSpreadIncreaseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadPerShotIncreaseMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Spread")
	float SpreadRecoverSpeedMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float RecoilYawMinMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float RecoilYawMaxMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float RecoilPitchMinMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float RecoilPitchMaxMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float RecoilTimeMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float RecoilCenterSpeedMultiplier = 1.f;

	// Set, not multiplied.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Mode|Recoil")
	float FirstShotRecoilMultiplier = 1.f;
};

UCLASS(Blueprintable, ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UWeaponUpgradeComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UWeaponUpgradeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Reflected properties ----

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Upgrades|Chips")
	TObjectPtr<AChipItem> Chip0;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Upgrades|Chips")
	TObjectPtr<AChipItem> Chip1;

	UPROPERTY(BlueprintReadWrite, SaveGame, Category = "Upgrades|Chips")
	TObjectPtr<AChipItem> Chip2;

	UPROPERTY(BlueprintAssignable, Category = "Upgrades")
	FOnWeaponUpgrade OnWeaponUpgrade;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|HyperBurst")
	FCommonRifleModeParameters HBMCommonParameters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|HyperBurst")
	int32 HBMBulletsInBurst = 7;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|SingleShot")
	FCommonRifleModeParameters SSMCommonParameters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|SingleShot")
	float SSMAimFOV = 20.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|SingleShot")
	TObjectPtr<USoundCue> SSMSoundCue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|SingleShot")
	TObjectPtr<UNiagaraSystem> SSMNiagaraMuzzleFX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|SingleShot")
	TObjectPtr<UParticleSystem> SSMMuzzleFX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|FullAuto")
	FCommonRifleModeParameters FAMCommonParameters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|FullAuto")
	TObjectPtr<USoundCue> FAMSoundCue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|FullAuto")
	TObjectPtr<UNiagaraSystem> FAMNiagaraMuzzleFX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|FullAuto")
	TObjectPtr<UParticleSystem> FAMMuzzleFX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|PelletRounds")
	float PRPelletSpread = 6.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|RockSolid")
	float RSShootingCameraShakeScaleMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|RockSolid")
	float RSAimingCameraShakeScaleMultiplier = 1.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|Piercer")
	float PPierceDistanceMultiplier = 1.f;

	// The damage factor of MassiveDamage outside its whitelist.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|MassiveDamage")
	float MDHitMultiplier = 2.f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|MassiveDamage")
	TArray<FName> MassiveDamageBonesWhitelist;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|DoomDoomRounds")
	TSubclassOf<AHitEffect> DoomDoomHitEffect;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Upgrades|Debug")
	bool bPrintStatDataWhenUsing = false;

	// ---- Reflected functions ----

	// Switches one perk on or off on the rifle and tells the listeners.
	UFUNCTION(BlueprintCallable, Category = "Upgrades")
	void WeaponUpgrade(EWeaponUpgrade WeaponUpgrade, bool bPerkActivated);

	// With the weapon equipped: the progression's saved perks that the board in use allows become
	// the active perks, with its stats.
	UFUNCTION(BlueprintCallable, Category = "Upgrades")
	void ActivateCachedPerks(bool bWeaponEquipped);

	// Bound after a load while the weapon is not in hand: its first equip brings the perks back,
	// once.
	UFUNCTION()
	void ActivatePerksAfterLoad(EWeaponEquipState NewState);

	UFUNCTION(BlueprintCallable, Category = "Upgrades")
	void ApplyChip(AChipItem* Chip, int32 Id);

	// The rifle's configuration was (re)applied: it is the new base.
	UFUNCTION()
	void OnWeaponConfigChanged();

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Upgrades")
	bool AreModificationsActive() const { return false; }

	// ---- Stats and perks ----

	// The weapon's value of a stat: the base, raised by the owner's technical skill, within the
	// progression's limits. A stat without a base is 0; one missing from a limit is not clamped.
	float GetStatValue(EWeaponUpgradeChipStatType Type) const;
	// The progression's ceiling of a stat; 0 without the manager or the entry.
	float GetMaxStatValue(EWeaponUpgradeChipStatType Type) const;
	bool IsUpgradeActive(EWeaponUpgrade Perk) const { return ActiveUpgrades.Contains(Perk); }
	bool IsBoneInMassiveDamageWhitelist(FName BoneName) const { return MassiveDamageBonesWhitelist.Contains(BoneName); }
	const TSet<EWeaponUpgrade>& GetActiveUpgrades() const { return ActiveUpgrades; }
	const FWeaponUpgradeData& GetUpgradeData() const { return UpgradeData; }

	// ---- Shooting modes: 0 single shot, 1 burst, 2 full auto ----

	// The configuration goes back to its row, the cached perks come back, and the mode is applied
	// and remembered by the progression.
	void ApplyShootingMode(uint8 Mode);
	// The holder's no-weapon mode changed: a manual or automatic rifle whose mode perk is gone
	// falls back to a mode the perks allow.
	void CheckShootingMode();
	void ApplyHyperBurstMode(bool bActivate);
	void ApplySingleShotMode(bool bActivate);
	void ApplyFullAutoMode(bool bActivate);

	// Used by the board screens before they apply a new board.
	void RemoveAllPerks();
	// The perks active now go into the progression's saved perks (as a save starts).
	void SaveActiveUpgrades();
	// The record the progression keeps for the weapon; perks are not applied here.
	void SetUpgradeData(const FWeaponUpgradeData& Data);

	// ---- Component and save ----

	void InitializeComponent() override;
	// The board's chips are told to the rifle again.
	void OnAfterLoad() override;

	// The board's chip event.
	FOnChipAppliedNative OnChipApplied;

private:
	// The shared steps of the three shooting modes with their parameters P.
	void ApplyCommonModeParameters(const FCommonRifleModeParameters& P, bool bActivate);
	// The single-shot and full-auto steps around the common ones.
	void ApplyFireMode(const FCommonRifleModeParameters& P, bool bActivate, EShootingType Type, USoundCue* Sound, UNiagaraSystem* Niagara,
		UParticleSystem* Particles, bool bChangeFov);

	TSet<EWeaponUpgrade> ActiveUpgrades;
	TWeakObjectPtr<AFPPRifle> OwnerRifle;
	TWeakObjectPtr<UPlayerProgressionManager> ProgressionManager;
	FFPPRifleParameters BaseConfig;
	FWeaponUpgradeData UpgradeData;
	float InitialAimFov = 0.f;
	TObjectPtr<USoundBase> InitialShotSound;
	TObjectPtr<UNiagaraSystem> InitialMuzzleFXNiagara;
	TObjectPtr<UParticleSystem> InitialMuzzleFX;
	TSubclassOf<AActor> SavedImpactEffect;
};
