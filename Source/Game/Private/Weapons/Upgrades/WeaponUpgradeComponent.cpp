/*
 * Applies upgrade perks and shooting modes to the owning rifle by rewriting its live
 * FPPWeaponConfig, and works out stat bonuses from the board's data. BaseConfig holds the
 * configuration that deactivation mostly restores from, while ActiveUpgrades records which perks
 * are on the rifle. The progression manager keeps the saved perks, stats and shooting mode, and
 * ActivateCachedPerks brings perks and stats back from it on equip. ApplyShootingMode reloads the
 * configuration, replays the perks and puts the mode on top. Listeners hear of perks through
 * OnWeaponUpgrade and of chips through OnChipApplied.
 */
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/Engine.h"
#include "GameFramework/DamageType.h"
#include "HUD/FPPHudWidget.h"
#include "Interaction/Effects/HitEffect.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Sound/SoundCue.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Inventory/ChipItem.h"

namespace WeaponUpgradeComponentPrivate
{
// A limit missing from its table does not clamp.
float Clamped(float Value, const UPlayerProgressionManager& Progression, EWeaponUpgradeChipStatType Type)
{
	// The penalty limit is stored as a positive magnitude: with a limit of 0.3, -0.5 becomes -0.3.
	// A bonus limit of 0.4 turns 0.6 into 0.4.
	if (const float* Penalty = Progression.MaxPenaltyWeaponUpgradeBoard.Find(Type); Penalty && Value < -*Penalty)
	{
		return -*Penalty;
	}
	if (const float* Bonus = Progression.MaxBonusWeaponUpgradeBoard.Find(Type))
	{
		return FMath::Min(*Bonus, Value);
	}
	return Value;
}
}

UWeaponUpgradeComponent::UWeaponUpgradeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	// Without this flag the engine does not call InitializeComponent, and the rifle, its base
	// values and the bindings would be missing.
	bWantsInitializeComponent = true;
	MassiveDamageBonesWhitelist = {FName(TEXT("head")), FName(TEXT("balls"))};
}

// ---- Set-up ----

void UWeaponUpgradeComponent::InitializeComponent()
{
	Super::InitializeComponent();
	AFPPRifle* Rifle = Cast<AFPPRifle>(GetOwner());
	// Stays null when the owner is not an AFPPRifle; the perk and mode methods then leave the
	// weapon alone.
	OwnerRifle = Rifle;
	if (!Rifle)
	{
		return;
	}
	// These copies are what deactivation writes back, so they have to be taken before any perk or
	// mode changes the rifle.
	BaseConfig = Rifle->FPPWeaponConfig;
	InitialAimFov = Rifle->AimFovValue;
	InitialShotSound = Rifle->ShotSound;
	InitialMuzzleFXNiagara = Rifle->MuzzleFXNiagara;
	InitialMuzzleFX = Rifle->MuzzleFX;
	// AddUObject does not check for duplicates, so an earlier binding is removed first; a repeated
	// initialization would otherwise run the handler twice.
	Rifle->OnWeaponConfigChanged.RemoveAll(this);
	Rifle->OnWeaponConfigChanged.AddUObject(this, &UWeaponUpgradeComponent::OnWeaponConfigChanged);
	Rifle->OnWeaponEquippedStateChanged.AddUniqueDynamic(this, &UWeaponUpgradeComponent::ActivateCachedPerks);
	ProgressionManager = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (Player && Player->WeaponComponent)
	{
		// The player may not be there yet. ActivatePerksAfterLoad makes the same binding later,
		// and the unique add keeps it single.
		OnWeaponUpgrade.AddUniqueDynamic(Player->WeaponComponent.Get(), &UFPPWeaponComponent::OnWeaponUpgrade);
	}
}

void UWeaponUpgradeComponent::OnWeaponConfigChanged()
{
	if (const AFPPRifle* Rifle = OwnerRifle.Get())
	{
		// The new configuration becomes the base for every later deactivation, so the event has to
		// come while the configuration carries no perks or mode.
		BaseConfig = Rifle->FPPWeaponConfig;
	}
}

// ---- Stats ----

float UWeaponUpgradeComponent::GetStatValue(EWeaponUpgradeChipStatType Type) const
{
	// A stat missing from the data counts as 0, which no skill boost can change.
	const float* BaseValue = UpgradeData.StatsData.Find(Type);
	const float Base = BaseValue ? *BaseValue : 0.f;
	const ARifle* Rifle = Cast<ARifle>(GetOwner());
	const UAttributeSetBase* Attributes = Rifle ? Rifle->GetOwnerAttributeSet() : nullptr;
	const float Boost = Attributes ? Attributes->GetSkillBonusTechExp() : 0.f;
	// A negative base shrinks towards zero with the skill; zero stays zero.
	const float Boosted = Base > 0.f ? Base * (1.f + Boost) : Base - Boost * Base;
	// With a boost of 0.2, a base of 0.5 gives 0.6 and a base of -0.5 gives -0.4. The limits come
	// after the boost, so the skill cannot lift a stat past them.
	const UPlayerProgressionManager* Progression = ProgressionManager.Get();
	const float Final = Progression ? WeaponUpgradeComponentPrivate::Clamped(Boosted, *Progression, Type) : Boosted;
	if (bPrintStatDataWhenUsing && GEngine)
	{
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow, TEXT("0 - MagazineCapacity\n1 - WeaponSpread\n2 - ReloadSpeed\n3 - WeaponDamage\n4 - ArmorPiercing"));
		GEngine->AddOnScreenDebugMessage(-1, 5.f, FColor::Yellow,
			FString::Printf(TEXT("Stat Type: %d \nBase: %f \nEngineering Boost: %f \nBoost with Engineering: %f \nFinal Boost: %f"), int32(Type), Base, Boost,
				Boosted, Final));
	}
	return Final;
}

float UWeaponUpgradeComponent::GetMaxStatValue(EWeaponUpgradeChipStatType Type) const
{
	// Looks the manager up afresh, so it does not depend on InitializeComponent. A result of 0 can
	// also mean that no limit is listed, a case in which GetStatValue does not clamp.
	const UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	const float* Bonus = Progression ? Progression->MaxBonusWeaponUpgradeBoard.Find(Type) : nullptr;
	return Bonus ? *Bonus : 0.f;
}

void UWeaponUpgradeComponent::SetUpgradeData(const FWeaponUpgradeData& Data)
{
	// Stores the data only; no perk is switched on or off here.
	UpgradeData.StatsData = Data.StatsData;
	UpgradeData.ActivePerks = Data.ActivePerks;
	if (UPlayerProgressionManager* Progression = ProgressionManager.Get())
	{
		// ActivateCachedPerks reads the stats back from the manager, so without this copy the next
		// equip would bring the old ones back.
		Progression->TovikWeaponStats = Data.StatsData;
	}
}

// ---- Perks ----

void UWeaponUpgradeComponent::WeaponUpgrade(EWeaponUpgrade Upgrade, bool bPerkActivated)
{
	if (AFPPRifle* Rifle = OwnerRifle.Get())
	{
		// A reference to the rifle's live configuration: each write below changes the weapon at
		// once.
		FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
		switch (Upgrade)
		{
		case EWeaponUpgrade::HyperBurstMode:
			ApplyHyperBurstMode(bPerkActivated);
			break;
		case EWeaponUpgrade::PelletRounds:
			Rifle->bPelletRounds = bPerkActivated;
			C.PelletSpread = bPerkActivated ? PRPelletSpread : BaseConfig.PelletSpread;
			break;
		case EWeaponUpgrade::AutoFeeder:
			Rifle->bConsumesAmmo = !bPerkActivated;
			Rifle->NoReloadClipSizeChange();
			C.bCanOverheat = BaseConfig.bCanOverheat;
			break;
		case EWeaponUpgrade::DoomDoomRounds:
			Rifle->bExplosiveRounds = bPerkActivated;
			if (bPerkActivated)
			{
				UClass* Saved = SavedImpactEffect.Get();
				// A saved effect means the swap is already made; saving again would overwrite the
				// rifle's own effect with the perk's.
				if (!Saved || !Saved->IsChildOf(AHitEffect::StaticClass()))
				{
					SavedImpactEffect = Rifle->AdditionalEffectOnImpactTemplate;
					Rifle->AdditionalEffectOnImpactTemplate = DoomDoomHitEffect.Get();
				}
			}
			else
			{
				Rifle->AdditionalEffectOnImpactTemplate = SavedImpactEffect;
				// Cleared so that the next activation saves the rifle's effect anew.
				SavedImpactEffect = nullptr;
			}
			break;
		case EWeaponUpgrade::LaserFocus:
			C.bUseSpread = bPerkActivated ? false : BaseConfig.bUseSpread;
			C.bUseRecoil = bPerkActivated ? false : BaseConfig.bUseRecoil;
			break;
		case EWeaponUpgrade::RockSolid:
			Rifle->bScaleCameraShake = bPerkActivated;
			C.ShootingCameraShakeScaleMultiplier = bPerkActivated ? RSShootingCameraShakeScaleMultiplier : BaseConfig.ShootingCameraShakeScaleMultiplier;
			C.AimingCameraShakeScaleMultiplier = bPerkActivated ? RSAimingCameraShakeScaleMultiplier : BaseConfig.AimingCameraShakeScaleMultiplier;
			break;
		case EWeaponUpgrade::Piercer:
			// Scales the current value, so a second activation would compound: 100 with a
			// multiplier of 2 gives 200, then 400. Callers have to skip perks that are already on,
			// as ActivateCachedPerks does.
			C.PierceDistance = bPerkActivated ? C.PierceDistance * PPierceDistanceMultiplier : BaseConfig.PierceDistance;
			break;
		case EWeaponUpgrade::MoreGore:
			C.bMoreGoreOnHit = bPerkActivated;
			break;
		default:
			// The shooting modes and the damage perks are only recorded; others read them.
			break;
		}
	}
	if (bPerkActivated)
	{
		ActiveUpgrades.Add(Upgrade);
	}
	else
	{
		// Switching a perk off also drops it from the saved perks, or the next equip would bring
		// it back. Switching one on does not save it here; SaveActiveUpgrades does that.
		ActiveUpgrades.Remove(Upgrade);
		if (UPlayerProgressionManager* Progression = ProgressionManager.Get())
		{
			Progression->TovikWeaponUpgrades.Remove(Upgrade);
		}
	}
	// Sent after the record is updated, so listeners that read ActiveUpgrades see the new state.
	// It goes out even when the rifle is gone.
	OnWeaponUpgrade.Broadcast(Upgrade, bPerkActivated);
}

void UWeaponUpgradeComponent::RemoveAllPerks()
{
	// Works on a copy, because WeaponUpgrade removes each perk from ActiveUpgrades during the
	// loop.
	const TArray<EWeaponUpgrade> Active = ActiveUpgrades.Array();
	for (const EWeaponUpgrade Perk : Active)
	{
		WeaponUpgrade(Perk, false);
	}
	if (UPlayerProgressionManager* Progression = ProgressionManager.Get())
	{
		// Also clears perks that were saved but not active, which the loop does not reach.
		Progression->TovikWeaponUpgrades.Empty();
	}
}

void UWeaponUpgradeComponent::SaveActiveUpgrades()
{
	UPlayerProgressionManager* Progression = ProgressionManager.IsValid() ? ProgressionManager.Get() : UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	if (!Progression)
	{
		return;
	}
	for (const EWeaponUpgrade Perk : ActiveUpgrades)
	{
		Progression->AddWeaponUpgrade(Perk);
	}
}

void UWeaponUpgradeComponent::ActivateCachedPerks(bool bWeaponEquipped)
{
	UPlayerProgressionManager* Progression = ProgressionManager.Get();
	if (!bWeaponEquipped || !Progression)
	{
		return;
	}
	// A saved perk counts only if the active board grants it too: with Piercer and RockSolid saved
	// and only Piercer on the board, just Piercer goes on.
	TSet<EWeaponUpgrade> Allowed;
	for (const EWeaponUpgrade Perk : Progression->TovikWeaponUpgrades)
	{
		if (Progression->ActiveWeaponBoardUpgradeData.ActivePerks.Contains(Perk))
		{
			Allowed.Add(Perk);
		}
	}
	for (const EWeaponUpgrade Perk : Allowed)
	{
		// A perk already on the rifle stays as it is: applied again, a multiplying perk would
		// compound with every equip.
		if (!ActiveUpgrades.Contains(Perk))
		{
			WeaponUpgrade(Perk, true);
		}
	}
	ActiveUpgrades = Allowed;
	UpgradeData.StatsData = Progression->TovikWeaponStats;
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (Player && Player->FPPHUDWidget)
	{
		Player->FPPHUDWidget->UpdateFireModeIconPrompt();
	}
}

void UWeaponUpgradeComponent::ActivatePerksAfterLoad(EWeaponEquipState NewState)
{
	if (NewState != EWeaponEquipState::Equipped)
	{
		return;
	}
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	UFPPWeaponComponent* Weapons = Player ? Player->WeaponComponent.Get() : nullptr;
	if (Weapons)
	{
		// Bound before the perks go on, so the weapon component hears of each one.
		OnWeaponUpgrade.AddUniqueDynamic(Weapons, &UFPPWeaponComponent::OnWeaponUpgrade);
	}
	ActivateCachedPerks(true);
	if (Weapons)
	{
		// Needed for one equip only; later ones reach ActivateCachedPerks through the binding made
		// in InitializeComponent.
		Weapons->OnFPPWeaponEquipStateChanged.RemoveDynamic(this, &UWeaponUpgradeComponent::ActivatePerksAfterLoad);
	}
}

// ---- Shooting modes ----

void UWeaponUpgradeComponent::ApplyCommonModeParameters(const FCommonRifleModeParameters& P, bool bActivate)
{
	AFPPRifle* Rifle = OwnerRifle.Get();
	if (!Rifle)
	{
		return;
	}
	FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
	const FFPPRifleParameters& B = BaseConfig;
	// Each field with its multiplier: multiplied on activation, the base back on deactivation.
	const auto Scale = [bActivate](float& Field, float Base, float Multiplier) { Field = bActivate ? Field * Multiplier : Base; };
	// Activation multiplies the current value, so it builds on what perks have set, while
	// deactivation writes the base. A spread of 2 with a multiplier of 0.5 becomes 1, then 2
	// again.
	Scale(C.SpreadMinBase, B.SpreadMinBase, P.SpreadMinBaseMultiplier);
	Scale(C.SpreadMaxBase, B.SpreadMaxBase, P.SpreadMaxBaseMultiplier);
	Scale(C.SpreadClamp, B.SpreadClamp, P.SpreadClampMultiplier);
	Scale(C.SpreadCrouchingMultiplier, B.SpreadCrouchingMultiplier, P.SpreadCrouchingMultiplier);
	Scale(C.SpreadAimingMultiplier, B.SpreadAimingMultiplier, P.SpreadAimingMultiplier);
	Scale(C.SpreadWalkMaxIncrease, B.SpreadWalkMaxIncrease, P.SpreadWalkMaxIncreaseMultiplier);
	Scale(C.SpreadRotateMaxIncrease, B.SpreadRotateMaxIncrease, P.SpreadRotateMaxIncreaseMultiplier);
	Scale(C.FirstShotSpreadIncrease, B.FirstShotSpreadIncrease, P.FirstShotSpreadIncreaseMultiplier);
	Scale(C.SpreadPerShotIncrease, B.SpreadPerShotIncrease, P.SpreadPerShotIncreaseMultiplier);
	Scale(C.SpreadRecoverSpeed, B.SpreadRecoverSpeed, P.SpreadRecoverSpeedMultiplier);
	Scale(C.RecoilYawMin, B.RecoilYawMin, P.RecoilYawMinMultiplier);
	Scale(C.RecoilYawMax, B.RecoilYawMax, P.RecoilYawMaxMultiplier);
	Scale(C.RecoilPitchMin, B.RecoilPitchMin, P.RecoilPitchMinMultiplier);
	Scale(C.RecoilPitchMax, B.RecoilPitchMax, P.RecoilPitchMaxMultiplier);
	Scale(C.RecoilTime, B.RecoilTime, P.RecoilTimeMultiplier);
	Scale(C.RecoilCentreSpeed, B.RecoilCentreSpeed, P.RecoilCenterSpeedMultiplier);
	Scale(C.WarmUpTime, B.WarmUpTime, P.WarmUpTimeMultiplier);
	Scale(C.WeaponRange, B.WeaponRange, P.WeaponRangeMultiplier);
	Scale(C.DamageImpulse, B.DamageImpulse, P.DamageImpulseMultiplier);
	// Replaced by the mode's value, not multiplied like the fields above.
	C.FirstShotRecoilMultiplier = bActivate ? P.FirstShotRecoilMultiplier : B.FirstShotRecoilMultiplier;
	if (bActivate)
	{
		C.DestructibleDamageImpulse *= P.DestructibleDamageImpulseMultiplier;
		// Truncated to a whole number: 25 with a multiplier of 1.5 gives 37, and dividing 37 by
		// 1.5 on deactivation gives 24.
		C.HitDamage = int32(float(C.HitDamage) * P.DamageMultiplier);
		return;
	}
	// The damage is divided back, so the truncation of the activation is not undone; a mode that
	// zeroed it has nothing to divide and takes the base.
	C.HitDamage = P.DamageMultiplier != 0.f ? int32(float(C.HitDamage) / P.DamageMultiplier) : B.HitDamage;
	C.DestructibleDamageImpulse = P.DestructibleDamageImpulseMultiplier != 0.f ? C.DestructibleDamageImpulse / P.DestructibleDamageImpulseMultiplier
		: B.DestructibleDamageImpulse;
}

void UWeaponUpgradeComponent::ApplyHyperBurstMode(bool bActivate)
{
	AFPPRifle* Rifle = OwnerRifle.Get();
	if (!Rifle)
	{
		return;
	}
	ApplyCommonModeParameters(HBMCommonParameters, bActivate);
	FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
	C.BulletsInBurst = bActivate ? HBMBulletsInBurst : BaseConfig.BulletsInBurst;
	// Called once the common parameters and BulletsInBurst are written, so whatever it reads from
	// the configuration already belongs to the new state.
	Rifle->RecomputeBurstTime();
	C.DamageType = bActivate ? HBMCommonParameters.DamageType : BaseConfig.DamageType;
	Rifle->SetShootingType(bActivate ? EShootingType::VE_BurstTime : BaseConfig.ShootingTypeEnum);
}

void UWeaponUpgradeComponent::ApplyFireMode(const FCommonRifleModeParameters& P, bool bActivate, EShootingType Type, USoundCue* Sound,
	UNiagaraSystem* Niagara, UParticleSystem* Particles, bool bChangeFov)
{
	AFPPRifle* Rifle = OwnerRifle.Get();
	if (!Rifle)
	{
		return;
	}
	ApplyCommonModeParameters(P, bActivate);
	FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
	// Truncated as well, 450 with a multiplier of 1.25 giving 562, but deactivation takes the
	// base, so no rounding remains.
	C.RateOfFire = bActivate ? int32(float(C.RateOfFire) * P.RateOfFireMultiplier) : BaseConfig.RateOfFire;
	UClass* DamageType = P.DamageType.Get();
	// A mode without a damage type keeps the base one, even on activation.
	C.DamageType = bActivate && DamageType && DamageType->IsChildOf(UDamageType::StaticClass()) ? P.DamageType : BaseConfig.DamageType;
	Rifle->SetShootingType(bActivate ? Type : BaseConfig.ShootingTypeEnum);
	if (bChangeFov)
	{
		Rifle->AimFovValue = bActivate ? SSMAimFOV : InitialAimFov;
	}
	Rifle->ShotSound = bActivate ? static_cast<USoundBase*>(Sound) : InitialShotSound.Get();
	// Only one muzzle effect is exchanged, Niagara first, and with neither given the muzzle stays
	// as it is. Deactivation has to get the same assets as activation, since they choose which
	// effect is restored.
	if (Niagara)
	{
		Rifle->MuzzleFXNiagara = bActivate ? Niagara : InitialMuzzleFXNiagara.Get();
	}
	else if (Particles)
	{
		Rifle->MuzzleFX = bActivate ? Particles : InitialMuzzleFX.Get();
	}
}

void UWeaponUpgradeComponent::ApplySingleShotMode(bool bActivate)
{
	ApplyFireMode(SSMCommonParameters, bActivate, EShootingType::VE_Manual, SSMSoundCue, SSMNiagaraMuzzleFX, SSMMuzzleFX, true);
}

void UWeaponUpgradeComponent::ApplyFullAutoMode(bool bActivate)
{
	// Passes false for the field of view, so the aim FOV changes only with the single shot mode.
	ApplyFireMode(FAMCommonParameters, bActivate, EShootingType::VE_Automatic, FAMSoundCue, FAMNiagaraMuzzleFX, FAMMuzzleFX, false);
}

void UWeaponUpgradeComponent::ApplyShootingMode(uint8 Mode)
{
	AFPPRifle* Rifle = OwnerRifle.Get();
	if (!Rifle)
	{
		return;
	}
	// The order matters: fresh configuration, then perks, then the mode. Starting from the row
	// keeps the multipliers of the previous mode from compounding with the new ones.
	Rifle->SetWeaponConfig();
	// The row is back as it stands: every perk goes on the fresh configuration once again.
	ActiveUpgrades.Reset();
	// ActivateCachedPerks skips perks listed in ActiveUpgrades, so the set has to be empty here.
	// Only perks saved in the progression manager come back.
	ActivateCachedPerks(true);
	// 0 is single shot, 1 burst and 2 full auto; another number leaves the reloaded configuration
	// with its perks only.
	switch (Mode)
	{
	case 0:
		ApplySingleShotMode(true);
		break;
	case 1:
		Rifle->SetBurstModeActive(true);
		break;
	case 2:
		ApplyFullAutoMode(true);
		break;
	default:
		break;
	}
	if (UPlayerProgressionManager* Progression = ProgressionManager.Get())
	{
		Progression->TovikSavedShootingType = int32(Mode);
	}
}

void UWeaponUpgradeComponent::CheckShootingMode()
{
	const AFPPRifle* Rifle = OwnerRifle.Get();
	if (!Rifle)
	{
		return;
	}
	EWeaponUpgrade ModePerk;
	// Only manual and automatic fire depend on a perk; with any other type there is nothing to
	// check.
	switch (Rifle->FPPWeaponConfig.ShootingTypeEnum)
	{
	case EShootingType::VE_Manual:
		ModePerk = EWeaponUpgrade::SingleShotMode;
		break;
	case EShootingType::VE_Automatic:
		ModePerk = EWeaponUpgrade::FullAutoMode;
		break;
	default:
		return;
	}
	if (ActiveUpgrades.Contains(ModePerk))
	{
		return;
	}
	// Burst needs no perk and is the fallback. The perk of the current type is known to be
	// missing, so at most one of the two can match and the set's order does not matter. An
	// automatic rifle holding only SingleShotMode goes to 0.
	uint8 Mode = 1;
	for (const EWeaponUpgrade Perk : ActiveUpgrades)
	{
		if (Perk == EWeaponUpgrade::SingleShotMode)
		{
			Mode = 0;
		}
		else if (Perk == EWeaponUpgrade::FullAutoMode)
		{
			Mode = 2;
		}
	}
	ApplyShootingMode(Mode);
}

// ---- Chips ----

void UWeaponUpgradeComponent::ApplyChip(AChipItem* Chip, int32 Id)
{
	// Only announces the chip; its effect is up to the listeners, and neither the chip nor the id
	// is stored here.
	OnChipApplied.Broadcast(Chip, Id);
}

void UWeaponUpgradeComponent::OnAfterLoad()
{
	// Repeats the announcement for the three chip fields, with the position as id. Empty fields
	// are sent too, so listeners have to accept a null chip.
	OnChipApplied.Broadcast(Chip0, 0);
	OnChipApplied.Broadcast(Chip1, 1);
	OnChipApplied.Broadcast(Chip2, 2);
}
