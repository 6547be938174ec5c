// A rifle's clip against its row, its magazine upgrade and the rounds in the backpack: the clip
// size in whole shots, a new magazine, and the clip recomputed after the size changed.

#include "ItemsTestTypes.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Firearms/FPPRifle.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include <gtest/gtest.h>

// Gives each test a fresh world and its backpack. The two tests that change a clip first stock the
// backpack with HoldRounds, then build a rifle with AddRifle, set its config and starting clip,
// call one rifle method and read the clip back.
class FRifleClipTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = APlayerTestMyGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Backpack = UBackpack::GetFromWorldContext(World->GetWorld());
		ASSERT_NE(Backpack, nullptr);
	}

	// A player rifle firing the test rounds; a capacity below 0 leaves it without upgrades.
	AFPPRifle* AddRifle(int32 AmmoPerClip, int32 AmmoPerShot, float MagazineCapacity)
	{
		AFPPRifle* Rifle = World->Spawn<AFPPRifle>();
		// The same class HoldRounds stocks, so the rounds held are the ones this rifle fires.
		Rifle->AmmoItem = AItemsTestAmmo::StaticClass();
		Rifle->FPPWeaponConfig.AmmoPerClip = AmmoPerClip;
		Rifle->FPPWeaponConfig.AmmoPerShot = AmmoPerShot;
		// Zero still attaches an upgrade component, with a bonus of 0, so 0 and -1 cover different
		// setups.
		if (MagazineCapacity >= 0.f)
		{
			UWeaponUpgradeComponent* Upgrades = NewObject<UWeaponUpgradeComponent>(Rifle);
			Upgrades->RegisterComponent();
			FWeaponUpgradeData Data;
			Data.StatsData.Add(EWeaponUpgradeChipStatType::MagazineCapacity, MagazineCapacity);
			Upgrades->SetUpgradeData(Data);
			Rifle->WeaponUpgradeComponent = Upgrades;
		}
		return Rifle;
	}

	void HoldRounds(int32 Rounds)
	{
		// The cases of a test share one backpack. Without this, 12 rounds after a case of 50 would
		// add up to 62 and fail the check below.
		Backpack->Slots.Reset();
		Backpack->AddItemsOfClassToBackpack(AItemsTestAmmo::StaticClass(), Rounds, false);
		ASSERT_EQ(Backpack->GetItemAmount(AItemsTestAmmo::StaticClass()), Rounds);
	}

	// A raw Backpack pointer is enough because the world lives as long as the fixture.
	TUniquePtr<FTestWorld> World;
	UBackpack* Backpack = nullptr;
};

TEST_F(FRifleClipTest, TheClipHoldsWholeShotsOfTheUpgradedMagazine)
{
	struct FCase
	{
		const char* Name;
		int32 AmmoPerClip;
		int32 AmmoPerShot;
		float Capacity;
		int32 Expected;
	};
	// The capacity is a fraction added to the row's clip, then cut to a multiple of the shot size:
	// 30 * 1.5 = 45, and 11 shots of 4 make 44. Without a bonus, 30 holds 7 such shots, 28 rounds.
	const FCase Cases[] = {
		{"half again, in shots of four", 30, 4, 0.5f, 44},
		{"a quarter more single rounds", 20, 1, 0.25f, 25},
		{"an upgrade board without magazine chips keeps whole shots", 30, 4, 0.f, 28},
		{"no upgrades: whole shots of the row's clip", 30, 4, -1.f, 28},
	};
	for (const FCase& Case : Cases)
	{
		const AFPPRifle* Rifle = AddRifle(Case.AmmoPerClip, Case.AmmoPerShot, Case.Capacity);
		ASSERT_NE(Rifle, nullptr) << Case.Name;
		EXPECT_EQ(Rifle->GetAmmoPerClip(), Case.Expected) << Case.Name;
	}
}

TEST_F(FRifleClipTest, ANewMagazineTakesWhatTheBackpackHolds)
{
	struct FCase
	{
		const char* Name;
		int32 Rounds;
		bool bInfinite;
		int32 Expected;
	};
	// The result is the smaller of clip size and rounds held, unless ammunition is infinite.
	const FCase Cases[] = {
		{"more rounds than the clip", 50, false, 20},
		{"fewer rounds than the clip", 12, false, 12},
		{"no rounds", 0, false, 0},
		{"infinite ammunition fills it anyway", 0, true, 20},
	};
	for (const FCase& Case : Cases)
	{
		HoldRounds(Case.Rounds);
		AFPPRifle* Rifle = AddRifle(20, 1, -1.f);
		Rifle->FPPWeaponConfig.bHasInfiniteAmmo = Case.bInfinite;
		// Three matches no expected value, so a call that left the clip untouched would fail every
		// case.
		Rifle->CurrentAmmoInClip = 3;
		Rifle->OnMagazineInsert();
		EXPECT_EQ(Rifle->GetCurrentAmmoInClip(), Case.Expected) << Case.Name;
	}
}

TEST_F(FRifleClipTest, AChangedClipSizeRecomputesTheClipWithoutAReload)
{
	struct FCase
	{
		const char* Name;
		int32 Rounds;
		int32 InClip;
		bool bCanOverheat;
		bool bInfinite;
		int32 Expected;
	};
	// The clip size is 20 in every case.
	const FCase Cases[] = {
		{"a clip that still fits is left alone", 50, 10, false, false, 10},
		{"a clip over the new size shrinks to it", 50, 30, false, false, 20},
		{"and to the rounds held when they are fewer", 15, 30, false, false, 15},
		{"an overheating rifle always refills", 50, 10, true, false, 20},
		{"with infinite ammunition to the clip size", 0, 30, false, true, 20},
	};
	for (const FCase& Case : Cases)
	{
		HoldRounds(Case.Rounds);
		AFPPRifle* Rifle = AddRifle(20, 1, -1.f);
		Rifle->FPPWeaponConfig.bCanOverheat = Case.bCanOverheat;
		Rifle->FPPWeaponConfig.bHasInfiniteAmmo = Case.bInfinite;
		Rifle->CurrentAmmoInClip = Case.InClip;
		// Without overheating the clip can only shrink here: 30 in the clip with 15 held gives 15,
		// while 10 stays 10 though 50 are held. Overheating lifts that same 10 to 20.
		Rifle->NoReloadClipSizeChange();
		EXPECT_EQ(Rifle->GetCurrentAmmoInClip(), Case.Expected) << Case.Name;
	}
}
