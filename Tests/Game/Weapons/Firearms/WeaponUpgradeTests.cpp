// The upgrade board of the player's rifle on a real world: stat values with the technical skill
// and the progression's limits, what each perk does to the rifle and gives back, the shooting
// modes' field changes and restores, the fallback of CheckShootingMode, the cached perks after an
// equip and after a load (applied once), and the chip broadcasts.

#include "Core/Library/GlobalFunctionLibrary.h"
#include "FirearmsTestFixture.h"
#include "Player/Abilities/AttributeSetBase.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "PlayerRifleTestTypes.h"
#include "UObject/Package.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace WeaponUpgradeTestsPrivate
{
// Shared fixture: each test gets a freshly given player rifle, that rifle's upgrade component, the
// player progression the component works with, and a listener that records both upgrade and chip
// broadcasts. Tests steer the component through the rifle's config and the progression's sets,
// then read the outcome from the same objects.
class FWeaponUpgradeTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// A fatal assertion in the base SetUp only returns from that function, so the failure has
		// to be checked here before the world and the player are used.
		if (HasFatalFailure())
		{
			return;
		}
		Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(GetWorld());
		ASSERT_NE(Progression, nullptr);
		Rifle = GiveRifle<APlayerRifleTestRifle>(Player->WeaponComponent);
		ASSERT_NE(Rifle, nullptr);
		Upgrades = Rifle->Upgrades;
		ASSERT_NE(Upgrades, nullptr);
		// Bound last, after the rifle has been given, so broadcasts made while giving it are not
		// in the recorded lists.
		Listener = NewObject<UPlayerRifleTestUpgradeListener>(GetTransientPackage());
		Upgrades->OnWeaponUpgrade.AddDynamic(Listener, &UPlayerRifleTestUpgradeListener::OnUpgrade);
		Upgrades->OnChipApplied.AddUObject(Listener, &UPlayerRifleTestUpgradeListener::OnChip);
	}

	void TearDown() override
	{
		// GoogleTest runs TearDown even when SetUp stopped at a failed assertion. The listener is
		// created only after Upgrades was asserted non-null, so a set Listener also proves that
		// Upgrades can be dereferenced.
		if (Listener)
		{
			Upgrades->OnChipApplied.RemoveAll(Listener);
		}
		FFirearmsTest::TearDown();
	}

	UPlayerProgressionManager* Progression = nullptr;
	APlayerRifleTestRifle* Rifle = nullptr;
	UWeaponUpgradeComponent* Upgrades = nullptr;
	UPlayerRifleTestUpgradeListener* Listener = nullptr;
};
} // namespace WeaponUpgradeTestsPrivate

using namespace WeaponUpgradeTestsPrivate;

// Each row checks base + |base| * boost, clamped to the range from -penalty to +bonus. The boost
// works on the magnitude, so it improves a malus as well: -10 with 0.2 gives -10 + 2 = -8, while
// 0.2 with 0.5 gives 0.3.
TEST_F(FWeaponUpgradeTest, AStatIsItsBaseRaisedByTheSkillWithinTheBoardsLimits)
{
	// The rifle hands out its owner's attributes as const. The cast lets the test write the
	// technical skill bonus directly, and the value found here is put back at the end.
	UAttributeSetBase* Attributes = const_cast<UAttributeSetBase*>(Rifle->GetOwnerAttributeSet());
	ASSERT_NE(Attributes, nullptr);
	const float BoostBefore = Attributes->GetSkillBonusTechExp();
	constexpr EWeaponUpgradeChipStatType Stat = EWeaponUpgradeChipStatType::WeaponDamage;
	// Penalty is stored as a positive magnitude and acts as a negative floor: a base of -2 with a
	// penalty of 0.5 ends at -0.5. The two bool flags separate a limit that has no entry from a
	// limit of 0.
	struct FCase
	{
		const TCHAR* Name;
		bool bHasBase;
		float Base;
		float Boost;
		bool bBonusLimit;
		float Bonus;
		bool bPenaltyLimit;
		float Penalty;
		float Expected;
	};
	const FCase Cases[] = {
		{TEXT("no base is 0"), false, 0.f, 0.5f, true, 1.f, true, 1.f, 0.f},
		{TEXT("0 stays 0"), true, 0.f, 0.5f, true, 1.f, true, 1.f, 0.f},
		{TEXT("a positive base grows"), true, 0.2f, 0.5f, true, 1.f, true, 1.f, 0.3f},
		{TEXT("a negative base shrinks towards 0"), true, -10.f, 0.2f, true, 100.f, true, 100.f, -8.f},
		{TEXT("above the bonus limit"), true, 0.8f, 0.5f, true, 1.f, true, 1.f, 1.f},
		{TEXT("below the penalty limit"), true, -2.f, 0.f, true, 1.f, true, 0.5f, -0.5f},
		{TEXT("no limits: not clamped"), true, 3.f, 0.f, false, 0.f, false, 0.f, 3.f},
	};
	for (const FCase& Case : Cases)
	{
		Attributes->InitSkillBonusTechExp(Case.Boost);
		// A new record for each row, so a row without a base really has no entry for the stat
		// instead of the previous row's value.
		FWeaponUpgradeData Data;
		if (Case.bHasBase)
		{
			Data.StatsData.Add(Stat, Case.Base);
		}
		Upgrades->SetUpgradeData(Data);
		// Both maps are emptied because a missing entry means unlimited. A limit left over from an
		// earlier row would clamp the last one, which expects 3 to come through unchanged.
		Progression->MaxBonusWeaponUpgradeBoard.Reset();
		Progression->MaxPenaltyWeaponUpgradeBoard.Reset();
		if (Case.bBonusLimit)
		{
			Progression->MaxBonusWeaponUpgradeBoard.Add(Stat, Case.Bonus);
		}
		if (Case.bPenaltyLimit)
		{
			Progression->MaxPenaltyWeaponUpgradeBoard.Add(Stat, Case.Penalty);
		}
		EXPECT_NEAR(Upgrades->GetStatValue(Stat), Case.Expected, 1e-5f) << Case.Name;
		// Without a bonus entry the maximum reads 0, yet the stat itself is not clamped to 0. A
		// caller therefore can't take a 0 from here as a real ceiling.
		EXPECT_FLOAT_EQ(Upgrades->GetMaxStatValue(Stat), Case.bBonusLimit ? Case.Bonus : 0.f) << Case.Name;
	}
	EXPECT_TRUE(Progression->TovikWeaponStats.Contains(Stat)) << "the record is the progression's too";
	Attributes->InitSkillBonusTechExp(BoostBefore);
}

TEST_F(FWeaponUpgradeTest, EveryPerkChangesTheRifleAndSwitchedOffGivesItsBaseBack)
{
	// A reference to the rifle's live config, so the lambdas below see what a perk has just
	// changed.
	FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
	C.PelletSpread = 2.f;
	C.PierceDistance = 100.f;
	C.ShootingCameraShakeScaleMultiplier = C.AimingCameraShakeScaleMultiplier = 1.f;
	C.bUseSpread = C.bUseRecoil = true;
	// Makes the component take the values written above as its base. It has to come after those
	// writes, since switching a perk off is expected to return exactly these numbers.
	Upgrades->OnWeaponConfigChanged();
	// The perk values all differ from the base values, so neither the on check nor the off check
	// can pass on an unchanged field.
	Upgrades->PRPelletSpread = 9.f;
	Upgrades->PPierceDistanceMultiplier = 3.f;
	Upgrades->RSShootingCameraShakeScaleMultiplier = 0.25f;
	Upgrades->RSAimingCameraShakeScaleMultiplier = 0.5f;
	Upgrades->DoomDoomHitEffect = AFirearmsTestImpact::StaticClass();
	// Seeded so that the check after the loop proves a removal: Piercer is in the progression's
	// set beforehand and must be gone once the perk has been switched off.
	Progression->TovikWeaponUpgrades = {EWeaponUpgrade::Piercer};

	// The checks are callables, run after each switch, because the state they compare changes
	// between the on step and the off step.
	struct FCase
	{
		const TCHAR* Name;
		EWeaponUpgrade Perk;
		TFunction<bool()> IsOn;
		TFunction<bool()> IsOff;
	};
	const FCase Cases[] = {
		{TEXT("pellet rounds"), EWeaponUpgrade::PelletRounds, [&] { return Rifle->bPelletRounds && C.PelletSpread == 9.f; },
			[&] { return !Rifle->bPelletRounds && C.PelletSpread == 2.f; }},
		{TEXT("auto feeder"), EWeaponUpgrade::AutoFeeder, [&] { return !Rifle->bConsumesAmmo; }, [&] { return Rifle->bConsumesAmmo; }},
		{TEXT("explosive rounds"), EWeaponUpgrade::DoomDoomRounds,
			[&] { return Rifle->bExplosiveRounds && Rifle->AdditionalEffectOnImpactTemplate == AFirearmsTestImpact::StaticClass(); },
			[&] { return !Rifle->bExplosiveRounds && Rifle->AdditionalEffectOnImpactTemplate == nullptr; }},
		{TEXT("laser focus"), EWeaponUpgrade::LaserFocus, [&] { return !C.bUseSpread && !C.bUseRecoil; },
			[&] { return C.bUseSpread && C.bUseRecoil; }},
		{TEXT("rock solid"), EWeaponUpgrade::RockSolid,
			[&] { return Rifle->bScaleCameraShake && C.ShootingCameraShakeScaleMultiplier == 0.25f && C.AimingCameraShakeScaleMultiplier == 0.5f; },
			[&] { return !Rifle->bScaleCameraShake && C.ShootingCameraShakeScaleMultiplier == 1.f && C.AimingCameraShakeScaleMultiplier == 1.f; }},
		{TEXT("piercer"), EWeaponUpgrade::Piercer, [&] { return C.PierceDistance == 300.f; }, [&] { return C.PierceDistance == 100.f; }},
		{TEXT("more gore"), EWeaponUpgrade::MoreGore, [&] { return C.bMoreGoreOnHit; }, [&] { return !C.bMoreGoreOnHit; }},
		{TEXT("massive damage is only recorded"), EWeaponUpgrade::MassiveDamage, [&] { return true; }, [&] { return true; }},
	};
	for (const FCase& Case : Cases)
	{
		// Cleared for each perk, so the count of two below covers exactly one activation and one
		// deactivation, in that order.
		Listener->Upgrades.Reset();
		Upgrades->WeaponUpgrade(Case.Perk, true);
		EXPECT_TRUE(Case.IsOn()) << Case.Name;
		EXPECT_TRUE(Upgrades->IsUpgradeActive(Case.Perk)) << Case.Name;
		Upgrades->WeaponUpgrade(Case.Perk, false);
		EXPECT_TRUE(Case.IsOff()) << Case.Name;
		EXPECT_FALSE(Upgrades->IsUpgradeActive(Case.Perk)) << Case.Name;
		ASSERT_EQ(Listener->Upgrades.Num(), 2) << Case.Name;
		// The extra parentheses keep the comma between the template arguments from splitting the
		// macro's argument list.
		EXPECT_EQ(Listener->Upgrades[0], (TPair<EWeaponUpgrade, bool>(Case.Perk, true))) << Case.Name;
		EXPECT_EQ(Listener->Upgrades[1], (TPair<EWeaponUpgrade, bool>(Case.Perk, false))) << Case.Name;
	}
	EXPECT_FALSE(Progression->TovikWeaponUpgrades.Contains(EWeaponUpgrade::Piercer)) << "switched off, the progression forgets it";

	// Two direct activations compound; the explosive rounds keep the effect saved first.
	Upgrades->WeaponUpgrade(EWeaponUpgrade::Piercer, true);
	Upgrades->WeaponUpgrade(EWeaponUpgrade::Piercer, true);
	// 100 * 3 * 3 = 900. One deactivation then goes straight to 100 and not to 300, so switching
	// off restores the base instead of dividing by the multiplier.
	EXPECT_FLOAT_EQ(C.PierceDistance, 900.f);
	Upgrades->WeaponUpgrade(EWeaponUpgrade::Piercer, false);
	EXPECT_FLOAT_EQ(C.PierceDistance, 100.f);
	// The rifle now starts with an effect of its own, different from the perk's. If the second
	// activation saved the current effect again, switching off would leave AHitEffect in place.
	Rifle->AdditionalEffectOnImpactTemplate = AFirearmsTestImpact::StaticClass();
	Upgrades->DoomDoomHitEffect = AHitEffect::StaticClass();
	Upgrades->WeaponUpgrade(EWeaponUpgrade::DoomDoomRounds, true);
	Upgrades->WeaponUpgrade(EWeaponUpgrade::DoomDoomRounds, true);
	EXPECT_EQ(Rifle->AdditionalEffectOnImpactTemplate, AHitEffect::StaticClass());
	Upgrades->WeaponUpgrade(EWeaponUpgrade::DoomDoomRounds, false);
	EXPECT_EQ(Rifle->AdditionalEffectOnImpactTemplate, AFirearmsTestImpact::StaticClass());
}

TEST_F(FWeaponUpgradeTest, TheShootingModesScaleTheRowAndGiveItBackWithTheDamageDividedBack)
{
	FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
	C.RateOfFire = 100;
	C.SpreadMinBase = 4.f;
	C.RecoilTime = 0.2f;
	C.WeaponRange = 1000.f;
	C.DestructibleDamageImpulse = 500.f;
	C.FirstShotRecoilMultiplier = 1.f;
	C.BulletsInBurst = 3;
	C.ShootingTypeEnum = EShootingType::VE_Automatic;
	Rifle->AimFovValue = 70.f;
	// DamageOff is kept apart from HitDamage because damage is an integer that is divided back,
	// not restored, so it can come back lower than it started.
	struct FCase
	{
		const TCHAR* Name;
		int32 Mode;
		float DamageMultiplier;
		int32 HitDamage;
		int32 DamageOn;
		int32 DamageOff;
		float DestructibleOff;
		int32 RateOn;
		EShootingType TypeOn;
		float FovOn;
	};
	// Row two: 7 * 1.5 = 10.5 is cut to 10, and 10 / 1.5 = 6.67 is cut to 6. With a multiplier of
	// 0 there is nothing to divide by, so the base of 40 is expected back. Full auto matches the
	// starting type, so only the numbers show that it is on.
	const FCase Cases[] = {
		{TEXT("single shot 100 x 1.5"), 0, 1.5f, 100, 150, 100, 500.f, 300, EShootingType::VE_Manual, 20.f},
		{TEXT("single shot 7 x 1.5 keeps the truncation"), 0, 1.5f, 7, 10, 6, 500.f, 300, EShootingType::VE_Manual, 20.f},
		{TEXT("full auto"), 2, 2.f, 10, 20, 10, 500.f, 300, EShootingType::VE_Automatic, 70.f},
		{TEXT("hyper burst leaves the rate"), 1, 1.f, 10, 10, 10, 500.f, 100, EShootingType::VE_BurstTime, 70.f},
		{TEXT("a mode that zeroes the damage takes the base back"), 0, 0.f, 40, 0, 40, 500.f, 300, EShootingType::VE_Manual, 20.f},
	};
	for (const FCase& Case : Cases)
	{
		// Written again for each row, since the row before may have left a truncated damage
		// behind. The config change that follows makes this number the new base.
		C.HitDamage = Case.HitDamage;
		Upgrades->OnWeaponConfigChanged();
		FCommonRifleModeParameters P;
		P.RateOfFireMultiplier = 3.f;
		P.DamageMultiplier = Case.DamageMultiplier;
		P.DestructibleDamageImpulseMultiplier = Case.DamageMultiplier;
		P.SpreadMinBaseMultiplier = 0.5f;
		P.RecoilTimeMultiplier = 2.f;
		P.WeaponRangeMultiplier = 1.5f;
		P.FirstShotRecoilMultiplier = 3.f;
		// Copies the same parameters into the chosen mode before both switching on and switching
		// off, so the damage is divided by the multiplier it was multiplied with.
		const auto Apply = [&](bool bOn)
		{
			switch (Case.Mode)
			{
			case 0:
				Upgrades->SSMCommonParameters = P;
				Upgrades->ApplySingleShotMode(bOn);
				break;
			case 1:
				Upgrades->HBMCommonParameters = P;
				Upgrades->ApplyHyperBurstMode(bOn);
				break;
			default:
				Upgrades->FAMCommonParameters = P;
				Upgrades->ApplyFullAutoMode(bOn);
				break;
			}
		};
		Apply(true);
		EXPECT_EQ(C.HitDamage, Case.DamageOn) << Case.Name;
		EXPECT_EQ(C.RateOfFire, Case.RateOn) << Case.Name;
		EXPECT_EQ(C.ShootingTypeEnum, Case.TypeOn) << Case.Name;
		EXPECT_FLOAT_EQ(C.SpreadMinBase, 2.f) << Case.Name;
		EXPECT_FLOAT_EQ(C.RecoilTime, 0.4f) << Case.Name;
		EXPECT_FLOAT_EQ(C.WeaponRange, 1500.f) << Case.Name;
		EXPECT_FLOAT_EQ(C.FirstShotRecoilMultiplier, 3.f) << Case.Name << ": set, not multiplied";
		EXPECT_FLOAT_EQ(Rifle->AimFovValue, Case.FovOn) << Case.Name;
		// Only hyper burst changes the burst length. The 7 comes from the component, as nothing in
		// P sets it.
		if (Case.Mode == 1)
		{
			EXPECT_EQ(C.BulletsInBurst, 7) << Case.Name;
		}
		// Apart from the damage, the fields checked below must return to their exact starting
		// values, so repeated switching can't make them drift.
		Apply(false);
		EXPECT_EQ(C.HitDamage, Case.DamageOff) << Case.Name;
		EXPECT_FLOAT_EQ(C.DestructibleDamageImpulse, Case.DestructibleOff) << Case.Name;
		EXPECT_EQ(C.RateOfFire, 100) << Case.Name;
		EXPECT_EQ(C.ShootingTypeEnum, EShootingType::VE_Automatic) << Case.Name;
		EXPECT_FLOAT_EQ(C.SpreadMinBase, 4.f) << Case.Name;
		EXPECT_FLOAT_EQ(C.RecoilTime, 0.2f) << Case.Name;
		EXPECT_FLOAT_EQ(C.WeaponRange, 1000.f) << Case.Name;
		EXPECT_FLOAT_EQ(C.FirstShotRecoilMultiplier, 1.f) << Case.Name;
		EXPECT_FLOAT_EQ(Rifle->AimFovValue, 70.f) << Case.Name;
		EXPECT_EQ(C.BulletsInBurst, 3) << Case.Name;
	}
}

TEST_F(FWeaponUpgradeTest, CheckShootingModeFallsBackToAModeThePerksAllow)
{
	// The board allows both mode perks here, so what differs between the rows is which perks are
	// switched on.
	Progression->ActiveWeaponBoardUpgradeData.ActivePerks = {EWeaponUpgrade::FullAutoMode, EWeaponUpgrade::SingleShotMode};
	struct FCase
	{
		const TCHAR* Name;
		EShootingType Type;
		TArray<EWeaponUpgrade> Perks;
		EShootingType Expected;
		int32 SavedMode;
	};
	// Without the perk for its current type, the rifle takes the other mode whose perk is active,
	// and burst if there is none. The saved number follows the result: 0 for manual, 1 for burst,
	// 2 for automatic.
	const FCase Cases[] = {
		{TEXT("burst is left alone"), EShootingType::VE_BurstTime, {}, EShootingType::VE_BurstTime, 7},
		{TEXT("manual with its perk stays"), EShootingType::VE_Manual, {EWeaponUpgrade::SingleShotMode}, EShootingType::VE_Manual, 7},
		{TEXT("manual without it bursts"), EShootingType::VE_Manual, {}, EShootingType::VE_BurstTime, 1},
		{TEXT("automatic without its perk takes single shot"), EShootingType::VE_Automatic, {EWeaponUpgrade::SingleShotMode}, EShootingType::VE_Manual, 0},
		{TEXT("manual without its perk takes full auto"), EShootingType::VE_Manual, {EWeaponUpgrade::FullAutoMode}, EShootingType::VE_Automatic, 2},
	};
	for (const FCase& Case : Cases)
	{
		Progression->TovikWeaponUpgrades = TSet<EWeaponUpgrade>(Case.Perks);
		Upgrades->RemoveAllPerks();
		// Filled again because switching a perk off also takes it out of the progression's set.
		Progression->TovikWeaponUpgrades = TSet<EWeaponUpgrade>(Case.Perks);
		for (const EWeaponUpgrade Perk : Case.Perks)
		{
			Upgrades->WeaponUpgrade(Perk, true);
		}
		Rifle->SetBurstModeActive(false);
		// Set after the perks are switched on, so nothing their activation does to the shooting
		// type can alter the row's starting point.
		Rifle->SetShootingType(Case.Type);
		// 7 is none of the mode numbers 0 to 2, so finding it afterwards shows that
		// CheckShootingMode saved nothing.
		Progression->TovikSavedShootingType = 7;
		Upgrades->CheckShootingMode();
		EXPECT_EQ(Rifle->FPPWeaponConfig.ShootingTypeEnum, Case.Expected) << Case.Name;
		EXPECT_EQ(Progression->TovikSavedShootingType, Case.SavedMode) << Case.Name;
	}
}

TEST_F(FWeaponUpgradeTest, CachedPerksComeBackOnceAtAnEquipAndAfterALoad)
{
	FFPPRifleParameters& C = Rifle->FPPWeaponConfig;
	C.PierceDistance = 100.f;
	Upgrades->OnWeaponConfigChanged();
	Upgrades->PPierceDistanceMultiplier = 2.f;
	// The board lists Piercer only, while the cached set below also holds MoreGore. A cached perk
	// has to be in both to come back.
	Progression->ActiveWeaponBoardUpgradeData.ActivePerks = {EWeaponUpgrade::Piercer};
	Progression->TovikWeaponUpgrades = {EWeaponUpgrade::Piercer, EWeaponUpgrade::MoreGore};
	Progression->TovikWeaponStats = {{EWeaponUpgradeChipStatType::ReloadSpeed, 0.25f}};

	Upgrades->ActivateCachedPerks(false);
	EXPECT_FALSE(Upgrades->IsUpgradeActive(EWeaponUpgrade::Piercer)) << "only for an equipped weapon";

	// Equipped three times: the board's perk once, the one it no longer allows not at all.
	for (int32 Equip = 0; Equip < 3; ++Equip)
	{
		Rifle->OnWeaponEquippedStateChanged.Broadcast(true);
	}
	EXPECT_TRUE(Upgrades->IsUpgradeActive(EWeaponUpgrade::Piercer));
	EXPECT_FALSE(Upgrades->IsUpgradeActive(EWeaponUpgrade::MoreGore));
	// 100 * 2 = 200. Applying the perk at each of the three equips would give 800.
	EXPECT_FLOAT_EQ(C.PierceDistance, 200.f) << "a cached perk never compounds";
	EXPECT_FLOAT_EQ(Upgrades->GetStatValue(EWeaponUpgradeChipStatType::ReloadSpeed), 0.25f);

	// After a load, the first equip brings them (once) and the handler lets go.
	UFPPWeaponComponent* Weapons = Player->WeaponComponent;
	Weapons->OnFPPWeaponEquipStateChanged.AddUniqueDynamic(Upgrades, &UWeaponUpgradeComponent::ActivatePerksAfterLoad);
	// An unequipped state must neither use up the handler nor unbind it: it stays bound until an
	// equipped state arrives.
	Upgrades->ActivatePerksAfterLoad(EWeaponEquipState::Unequipped);
	EXPECT_TRUE(Weapons->OnFPPWeaponEquipStateChanged.Contains(Upgrades, TEXT("ActivatePerksAfterLoad")));
	Weapons->OnFPPWeaponEquipStateChanged.Broadcast(EWeaponEquipState::Equipped);
	// Piercer was already active from the equips above, so this also shows that the load path does
	// not multiply the distance a second time.
	EXPECT_FLOAT_EQ(C.PierceDistance, 200.f);
	EXPECT_FALSE(Weapons->OnFPPWeaponEquipStateChanged.Contains(Upgrades, TEXT("ActivatePerksAfterLoad")));
	EXPECT_TRUE(Upgrades->OnWeaponUpgrade.Contains(Weapons, TEXT("OnWeaponUpgrade")));

	// The save step hands the active perks to the progression.
	Progression->TovikWeaponUpgrades.Reset();
	Upgrades->SaveActiveUpgrades();
	EXPECT_TRUE(Progression->TovikWeaponUpgrades.Contains(EWeaponUpgrade::Piercer));
}

TEST_F(FWeaponUpgradeTest, ChipsAreBroadcastWhenAppliedAndAllThreeAfterALoad)
{
	// A null chip is still announced with its slot, which lets listeners learn that a slot is
	// empty.
	Upgrades->ApplyChip(nullptr, 2);
	ASSERT_EQ(Listener->Chips.Num(), 1);
	EXPECT_EQ(Listener->Chips[0].Value, 2);
	Listener->Chips.Reset();
	Upgrades->OnAfterLoad();
	// Fatal on a wrong count, because the loop below indexes all three entries. They must arrive
	// in slot order, 0 to 2.
	ASSERT_EQ(Listener->Chips.Num(), 3) << "empty slots too";
	for (int32 Slot = 0; Slot < 3; ++Slot)
	{
		EXPECT_EQ(Listener->Chips[Slot].Value, Slot);
		EXPECT_EQ(Listener->Chips[Slot].Key, nullptr);
	}
	EXPECT_TRUE(Upgrades->UsesCustomSaveId());
	EXPECT_FALSE(Upgrades->AreModificationsActive());
}
