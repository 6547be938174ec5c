#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Player/FPPCharacter.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Firearms/FPPRifle.h"

UWeaponUpgradeComponent::UWeaponUpgradeComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
	MassiveDamageBonesWhitelist = {FName(TEXT("head")), FName(TEXT("balls"))};
}

void UWeaponUpgradeComponent::WeaponUpgrade(EWeaponUpgrade Upgrade, bool bPerkActivated)
{
	if (bPerkActivated)
	{
		ActiveUpgrades.Add(Upgrade);
	}
	else
	{
		ActiveUpgrades.Remove(Upgrade);
	}
	OnWeaponUpgrade.Broadcast(Upgrade, bPerkActivated);
}

float UWeaponUpgradeComponent::GetStatValue(EWeaponUpgradeChipStatType Type) const
{
	const float* Value = UpgradeData.StatsData.Find(Type);
	return Value ? *Value : 0.f;
}

float UWeaponUpgradeComponent::GetMaxBoardBonus(EWeaponUpgradeChipStatType StatType) const
{
	const UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	if (!Progression)
	{
		return 0.f;
	}
	const float* Bonus = Progression->MaxBonusWeaponUpgradeBoard.Find(StatType);
	return Bonus ? *Bonus : 0.f;
}

void UWeaponUpgradeComponent::SetUpgradeData(const FWeaponUpgradeData& Data)
{
	UpgradeData = Data;
	for (EWeaponUpgrade Perk : Data.ActivePerks)
	{
		ActiveUpgrades.Add(Perk);
	}
}

void UWeaponUpgradeComponent::ApplyShootingMode(EShootingType Mode)
{
	if (AFPPRifle* Rifle = Cast<AFPPRifle>(GetOwner()))
	{
		Rifle->FPPWeaponConfig.ShootingTypeEnum = Mode;
	}
}


void UWeaponUpgradeComponent::SaveActiveUpgrades()
{
	if (UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this))
	{
		for (const EWeaponUpgrade Perk : ActiveUpgrades)
		{
			Progression->AddWeaponUpgrade(Perk);
		}
	}
}

void UWeaponUpgradeComponent::ActivateCachedPerks(bool bWeaponEquipped)
{
	UPlayerProgressionManager* Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(this);
	if (!bWeaponEquipped || !Progression)
	{
		return;
	}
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
		WeaponUpgrade(Perk, true);
	}
	ActiveUpgrades = Allowed;
	UpgradeData.StatsData = Progression->TovikWeaponStats;
}

void UWeaponUpgradeComponent::ActivatePerksAfterLoad(EWeaponEquipState NewState)
{
	if (NewState != EWeaponEquipState::Equipped)
	{
		return;
	}
	ActivateCachedPerks(true);
	const AFPPCharacter* Player = UGlobalFunctionLibrary::GetFPPCharacter(this);
	if (Player && Player->WeaponComponent)
	{
		Player->WeaponComponent->OnFPPWeaponEquipStateChanged.RemoveDynamic(this, &UWeaponUpgradeComponent::ActivatePerksAfterLoad);
	}
}
