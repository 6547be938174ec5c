// The player's rifle on a real world: its ammunition step with and without infinite ammunition
// and the shot statistics, pellet and explosive rounds, the aim from the eye trace and with the
// muzzle hidden, the recoil kick and HUD shake, burst mode, skins by selection, the clip after a
// chip, ticking given back after a holstered cool-down, and the HUD's ammunition counters.

#include "Blueprint/UserWidget.h"
#include "Camera/CameraModifier_CameraShake.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/Image.h"
#include "Components/SkeletalMeshComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Settings/MyGameUserSettings.h"
#include "Curves/CurveVector.h"
#include "Engine/SkeletalMesh.h"
#include "FirearmsTestFixture.h"
#include "HUD/ImageShadowed.h"
#include "HUD/StaticText.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Online/GameStatistics.h"
#include "Player/Camera/RecoilCameraModifier.h"
#include "Player/Progression/PlayerProgressionManager.h"
#include "PlayerRifleTestTypes.h"
#include "TestAnimationAssets.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Firearms/GatlingGun.h"
#include "Weapons/Firearms/FPPRifleSkins.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace PlayerRifleTestsPrivate
{
// Fires real weapons in a test world and checks what each shot leaves behind in the clip, the
// backpack, the HUD, the camera modifiers and the statistics. The fixture looks up the shared
// managers once per test, puts a weapon in the player's hand and fills the backpack, and the tests
// then write straight into the weapon's config row before calling it. That order matters, because
// giving the weapon also resets its burst mode and ammunition class. Most behaviour is driven by
// direct calls to Shoot, PlayShotEffects or Tick rather than by input, so each check sees one
// known step. Tables of cases reuse one weapon, so a case starts from whatever it does not set
// itself.
class FPlayerRifleTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		// A fatal assertion in the base SetUp returns from that function only, so the failure has
		// to be asked for here before its world and player are used.
		FFirearmsTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Backpack = UBackpack::GetFromWorldContext(GetWorld());
		ASSERT_NE(Backpack, nullptr);
		Progression = UGlobalFunctionLibrary::GetPlayerProgressionManager(GetWorld());
		ASSERT_NE(Progression, nullptr);
		HUD = CreateWidget<UPlayerRifleTestHud>(Controller, UPlayerRifleTestHud::StaticClass());
		ASSERT_NE(HUD, nullptr);
		// The HUD has to hang on the player before a rifle fires, since its counters are how the
		// tests see the HUD calls of a shot.
		Player->FPPHUDWidget = HUD;
		Statistics = UGlobalFunctionLibrary::GetGameStatistics(GetWorld());
		ASSERT_NE(Statistics, nullptr);
	}

	// In the player's hand, with the row's own fire mode (the progression's burst mode off).
	template<class T = APlayerRifleTestRifle>
	T* GivePlayerRifle()
	{
		// Can return null, so callers assert the result before they use it.
		T* Rifle = GiveRifle<T>(Player->WeaponComponent);
		if (Rifle)
		{
			Rifle->SetBurstModeActive(false);
			Rifle->AmmoItem = AAmmoItem::StaticClass();
			// The weapon given last becomes the backpack's current weapon, in step with the one in
			// the player's hand.
			Backpack->CurrentWeapon = Rifle;
		}
		return Rifle;
	}

	// Sets the backpack to exactly this many rounds, dropping whatever was in its slots. Zero
	// leaves it empty without an add call. The closing assertion ends only this helper and not the
	// calling test, though the test is still marked as failed.
	void HoldRounds(int32 Rounds)
	{
		Backpack->Slots.Reset();
		if (Rounds > 0)
		{
			Backpack->AddItemsOfClassToBackpack(AAmmoItem::StaticClass(), Rounds, false);
		}
		ASSERT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), Rounds);
	}

	// The counts are keyed by the class name, so two weapons of one class share an entry, and a
	// class that has not fired yet has none and reads as 0. The total runs on over shots, so
	// compare a difference rather than the value itself.
	int32 ShotsCounted(const AActor* Weapon) const
	{
		const int32* Count = Statistics->GlobalStats.BulletsShotByWeapon.Find(Weapon->GetClass()->GetFName());
		return Count ? *Count : 0;
	}

	// Null until SetUp has run, which asserts each of the four, so test bodies use them without a
	// check.
	UBackpack* Backpack = nullptr;
	UPlayerProgressionManager* Progression = nullptr;
	UPlayerRifleTestHud* HUD = nullptr;
	UGameStatistics* Statistics = nullptr;
};
} // namespace PlayerRifleTestsPrivate

using namespace PlayerRifleTestsPrivate;

TEST_F(FPlayerRifleTest, EachShotTakesARoundFromTheBackpackUnlessAmmunitionIsInfiniteAndIsCounted)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	struct FCase
	{
		const TCHAR* Name;
		bool bInfiniteRow;
		const TCHAR* ConsoleValue;
		bool bAutoFeeder;
		int32 ClipAfter;
		int32 BackpackAfter;
	};
	// Three shots bring a clip of 20 to 17 in the first three cases. The backpack goes from 30 to
	// 27 only for plain rounds, so the two infinite sources spare the reserve but not the clip,
	// while the auto feeder spares both.
	const FCase Cases[] = {
		{TEXT("plain rounds"), false, TEXT("0"), false, 17, 27},
		{TEXT("a row of infinite ammunition"), true, TEXT("0"), false, 17, 30},
		{TEXT("the InfiniteAmmo console variable"), false, TEXT("1"), false, 17, 30},
		{TEXT("the auto feeder takes nothing"), false, TEXT("0"), true, 20, 30},
	};
	for (const FCase& Case : Cases)
	{
		FScopedConsoleVariable InfiniteAmmo(TEXT("InfiniteAmmo"), Case.ConsoleValue);
		// Everything a shot can change is set anew for each case, because the same rifle fires in
		// all of them.
		HoldRounds(30);
		Rifle->FPPWeaponConfig.bHasInfiniteAmmo = Case.bInfiniteRow;
		Rifle->bConsumesAmmo = !Case.bAutoFeeder;
		Rifle->CurrentAmmoInClip = 20;
		const int32 CountedBefore = ShotsCounted(Rifle);
		for (int32 Shot = 0; Shot < 3; ++Shot)
		{
			Rifle->Shoot();
		}
		EXPECT_EQ(Rifle->CurrentAmmoInClip, Case.ClipAfter) << Case.Name;
		EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), Case.BackpackAfter) << Case.Name;
		EXPECT_EQ(ShotsCounted(Rifle) - CountedBefore, 3) << Case.Name << ": every shot is counted";
	}
}

TEST_F(FPlayerRifleTest, APelletRoundIsOneRoundOfAllItsPelletsAndExplosiveRoundsAreDecidedPerShot)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	// A reference into the rifle's own config, not a copy. Writes reach the next shot, and what
	// the shot itself changes, such as bUseRadialDamage, can be read back through it.
	FFPPRifleParameters& Row = Rifle->FPPWeaponConfig;
	Row.ShootingMethodEnum = EShootingMethod::VE_Projectile;
	Row.ProjectileActorClass = AFirearmsTestProjectile::StaticClass();
	Row.PelletProjectileClass = APlayerRifleTestPellet::StaticClass();
	Row.NumberOfPelletsToSpawn = 6;
	Row.HUDShakeCurve = NewObject<UCurveVector>(GetTransientPackage());
	// Weak pointers, because a projectile may be destroyed while the world steps between cases.
	// The lambda below captures this local array by reference, so the array has to outlive the
	// shots.
	TArray<TWeakObjectPtr<AProjectile>> Spawned;
	Rifle->OnProjectileSpawned.AddLambda([&Spawned](AProjectile* Projectile) { Spawned.Add(Projectile); });
	HoldRounds(30);
	Rifle->CurrentAmmoInClip = 20;

	struct FCase
	{
		const TCHAR* Name;
		bool bPellets;
		float PelletChance;
		bool bExplosive;
		float ExplosiveChance;
		int32 Projectiles;
		UClass* Class;
		bool bExploding;
	};
	// Chances of exactly 1 and 0 take the luck out of the roll. The order of the last two cases
	// matters: the explosive round switches the row to radial damage, and the plain shot after it
	// must switch it back even though the explosive perk is still on.
	const FCase Cases[] = {
		{TEXT("a pellet round"), true, 1.f, false, 0.f, 6, APlayerRifleTestPellet::StaticClass(), false},
		{TEXT("the pellet perk without the luck"), true, 0.f, false, 0.f, 1, AFirearmsTestProjectile::StaticClass(), false},
		{TEXT("an explosive round"), false, 0.f, true, 1.f, 1, AFirearmsTestProjectile::StaticClass(), true},
		{TEXT("the next plain shot deals point damage again"), false, 0.f, true, 0.f, 1, AFirearmsTestProjectile::StaticClass(), false},
	};
	for (const FCase& Case : Cases)
	{
		Spawned.Reset();
		HUD->Shakes = 0;
		Rifle->bPelletRounds = Case.bPellets;
		Row.ChanceOfSpawningPelletRound = Case.PelletChance;
		Rifle->bExplosiveRounds = Case.bExplosive;
		Row.ChanceOfSpawningExplosiveRound = Case.ExplosiveChance;
		// Read before each shot because the reserve runs down over the cases. Six pellets must
		// still cost a single round, as one projectile does.
		const int32 Rounds = Backpack->GetItemAmount(AAmmoItem::StaticClass());
		Rifle->Shoot();
		ASSERT_EQ(Spawned.Num(), Case.Projectiles) << Case.Name;
		for (const TWeakObjectPtr<AProjectile>& Projectile : Spawned)
		{
			ASSERT_TRUE(Projectile.IsValid()) << Case.Name;
			EXPECT_EQ(Projectile->GetClass(), Case.Class) << Case.Name;
			EXPECT_EQ(Projectile->bIsExplodingProjectile, Case.bExploding) << Case.Name;
		}
		EXPECT_EQ(Row.bUseRadialDamage, Case.bExploding) << Case.Name;
		EXPECT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), Rounds - 1) << Case.Name << ": one round a shot";
		EXPECT_EQ(HUD->Shakes, 1) << Case.Name << ": one HUD shake a shot";
		// Out of the way of the next shot's spawn check.
		World->Step(5);
	}
}

TEST_F(FPlayerRifleTest, ProjectilesFlyToWhatTheEyeTraceHitAndAHiddenMuzzleShootsFromThatHit)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	Rifle->FPPWeaponConfig.ShootingMethodEnum = EShootingMethod::VE_Projectile;
	// The class defaults are enough here, since only the projectile's length is asked for and
	// nothing is spawned.
	const AProjectile* Pellet = GetDefault<AFirearmsTestProjectile>();
	FHitResult Seen;
	Seen.bBlockingHit = true;
	// The hit lies off the line to TraceEnd, so aiming at the hit and aiming at the end of the
	// trace give clearly different directions.
	Seen.Location = Seen.ImpactPoint = FVector(600.0, 200.0, 50.0);
	const FVector TraceEnd(3000.0, 0.0, 0.0);

	// Nothing ticks meanwhile: the controller would trace again.
	Controller->Closest = Seen;
	Controller->FromEyeWeaponTraceResults = {Seen};
	Controller->WeaponTraceEnd = TraceEnd;
	// With the muzzle in view the shot starts at the muzzle and flies towards the seen point,
	// keeping the projectile's full length.
	Rifle->bMuzzleVisibleFromCamera = true;
	const FVector Muzzle = Rifle->GetMuzzleLocation();
	EXPECT_TRUE(Rifle->GetAimOrigin().Equals(Muzzle, 1e-3));
	EXPECT_TRUE(Rifle->GetAimDirection().Equals((Seen.Location - Muzzle).GetSafeNormal(), 1e-4));
	EXPECT_FLOAT_EQ(Rifle->GetProjectileLength(Pellet), Pellet->ProjectileLength);

	Controller->FromEyeWeaponTraceResults.Reset();
	EXPECT_TRUE(Rifle->GetAimDirection().Equals((TraceEnd - Muzzle).GetSafeNormal(), 1e-4)) << "no eye-trace hit: the end of the trace";

	// Held against a wall: the shot starts at what the eyes hit, without the length offset.
	Controller->FromEyeWeaponTraceResults = {Seen};
	Rifle->bMuzzleVisibleFromCamera = false;
	EXPECT_TRUE(Rifle->GetAimOrigin().Equals(Seen.ImpactPoint, 1e-3));
	EXPECT_TRUE(Rifle->GetAimDirection().Equals((TraceEnd - Seen.ImpactPoint).GetSafeNormal(), 1e-4));
	EXPECT_FLOAT_EQ(Rifle->GetProjectileLength(Pellet), 0.f);
}

TEST_F(FPlayerRifleTest, TheRecoilKickIsScaledByTheSpreadStatAndTheFirstShotOfASequence)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	URecoilCameraModifier* Recoil = Cast<URecoilCameraModifier>(
		Controller->PlayerCameraManager->FindCameraModifierByClass(URecoilCameraModifier::StaticClass()));
	ASSERT_NE(Recoil, nullptr);
	FFPPRifleParameters& Row = Rifle->FPPWeaponConfig;
	Row.bUseRecoil = true;
	Row.RecoilPitchMin = Row.RecoilPitchMax = 2.f;
	Row.RecoilYawMin = Row.RecoilYawMax = -1.f;
	Row.RecoilTime = 0.125f;
	Row.RecoilCentreSpeed = 30.f;
	Row.FirstShotRecoilMultiplier = 1.5f;
	FWeaponUpgradeData Data;
	// The stat is expected to scale pitch, yaw and centring speed alike by 0.5. The pitch kick of
	// 2 over 0.125 s is a speed of 16, halved to 8. The yaw of -1 becomes -8 and then -4, and the
	// centring speed of 30 becomes 15. Equal minimum and maximum leave the random range a single
	// value.
	Data.StatsData.Add(EWeaponUpgradeChipStatType::WeaponSpread, 0.5f);
	Rifle->Upgrades->SetUpgradeData(Data);

	// Starts the sequence whose first shot gets the 1.5 multiplier. PlayShotEffects is then called
	// by hand, so the recoil is tested without firing a projectile or trace.
	Rifle->BeginShooting();
	Rifle->PlayShotEffects(FVector(1000.0, 0.0, 0.0), false);
	EXPECT_TRUE(Recoil->bIsRecoiling);
	EXPECT_FLOAT_EQ(Recoil->RecoilPitchSpeed, 8.f) << "half the kick with half the spread stat";
	EXPECT_FLOAT_EQ(Recoil->RecoilYawSpeed, -4.f);
	EXPECT_FLOAT_EQ(Recoil->CentreSpeed, 15.f);
	EXPECT_FLOAT_EQ(Recoil->FirstShotRecoilMultiplier, 1.5f);
	Rifle->PlayShotEffects(FVector(1000.0, 0.0, 0.0), false);
	EXPECT_FLOAT_EQ(Recoil->FirstShotRecoilMultiplier, 1.f) << "only the first shot of the sequence";
	Rifle->StopShooting(true);
}

TEST_F(FPlayerRifleTest, EachShotShakesTheCameraByThePlayersScaleAndTheRockSolidFactorWhileAiming)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	const UCameraModifier_CameraShake* Shakes = Cast<UCameraModifier_CameraShake>(
		Controller->PlayerCameraManager->FindCameraModifierByClass(UCameraModifier_CameraShake::StaticClass()));
	ASSERT_NE(Shakes, nullptr);
	FFPPRifleParameters& Row = Rifle->FPPWeaponConfig;
	Row.FireCameraShake = UPlayerRifleTestShake::StaticClass();
	Row.AimingFireCameraShake = UPlayerRifleTestAimShake::StaticClass();
	// The two multipliers differ so that a mix-up of hip and aim shows in the scale. They apply
	// only in the rock solid cases, and the others expect the player's scale alone.
	Row.ShootingCameraShakeScaleMultiplier = 0.5f;
	Row.AimingCameraShakeScaleMultiplier = 0.25f;
	const float PlayerScale = Player->PlayerCameraShakeScale;
	struct FCase
	{
		const TCHAR* Name;
		bool bRockSolid;
		bool bAiming;
		UClass* Shake;
		float Scale;
	};
	const FCase Cases[] = {
		{TEXT("from the hip"), false, false, UPlayerRifleTestShake::StaticClass(), 1.f},
		{TEXT("aiming"), false, true, UPlayerRifleTestAimShake::StaticClass(), 1.f},
		{TEXT("rock solid from the hip"), true, false, UPlayerRifleTestShake::StaticClass(), 0.5f},
		{TEXT("rock solid aiming"), true, true, UPlayerRifleTestAimShake::StaticClass(), 0.25f},
	};
	for (const FCase& Case : Cases)
	{
		Rifle->bScaleCameraShake = Case.bRockSolid;
		Rifle->bIsAiming = Case.bAiming;
		// The camera may still be playing shakes from earlier cases, so the check is for exactly
		// one more than before, and the last entry is taken as the new one.
		TArray<FActiveCameraShakeInfo> Before;
		Shakes->GetActiveCameraShakes(Before);
		Rifle->PlayShotEffects(FVector(1000.0, 0.0, 0.0), false);
		TArray<FActiveCameraShakeInfo> After;
		Shakes->GetActiveCameraShakes(After);
		ASSERT_EQ(After.Num(), Before.Num() + 1) << Case.Name;
		const UCameraShakeBase* Started = After.Last().ShakeInstance;
		ASSERT_NE(Started, nullptr) << Case.Name;
		EXPECT_EQ(Started->GetClass(), Case.Shake) << Case.Name;
		// The player's own scale is a factor in every case. With rock solid on, it is multiplied
		// by 0.5 from the hip and by 0.25 while aiming.
		EXPECT_FLOAT_EQ(Started->ShakeScale, PlayerScale * Case.Scale) << Case.Name;
	}
	Rifle->bIsAiming = false;
}

TEST_F(FPlayerRifleTest, BurstModeFiresBurstsOfItsBulletsAndGivesTheModeBackWhenOff)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	// At 600 rounds a minute one bullet takes 60 / 600 = 0.1 s, so a burst of 5 lasts 0.5 s and
	// one of 7 lasts 0.7 s.
	Rifle->FPPWeaponConfig.RateOfFire = 600;
	Rifle->FPPWeaponConfig.BulletsInBurst = 5;
	// Sets a mode other than the burst one first, so that the end of the test can tell that the
	// old mode was given back.
	Rifle->SetShootingType(EShootingType::VE_Manual);

	Rifle->SetBurstModeActive(true);
	EXPECT_TRUE(Rifle->IsBurstModeActive());
	EXPECT_FLOAT_EQ(Rifle->GetBurstTime(), 0.5f);
	EXPECT_EQ(Rifle->FPPWeaponConfig.ShootingTypeEnum, EShootingType::VE_BurstTime);
	Rifle->FPPWeaponConfig.BulletsInBurst = 7;
	// The burst time is a stored value, so a changed bullet count needs this call before it shows.
	// With burst mode off, the same call must leave the time at 0.
	Rifle->RecomputeBurstTime();
	EXPECT_FLOAT_EQ(Rifle->GetBurstTime(), 0.7f);

	Rifle->SetBurstModeActive(false);
	EXPECT_FLOAT_EQ(Rifle->GetBurstTime(), 0.f);
	EXPECT_EQ(Rifle->FPPWeaponConfig.ShootingTypeEnum, EShootingType::VE_Manual);
	Rifle->RecomputeBurstTime();
	EXPECT_FLOAT_EQ(Rifle->GetBurstTime(), 0.f);
}

TEST_F(FPlayerRifleTest, TheSelectedSkinIsCountedAmongTheRowsThePlayerMayWear)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	UMyGameUserSettings* Settings = UMyGameUserSettings::GetMyGameUserSettings();
	ASSERT_NE(Settings, nullptr);
	// The settings object is shared beyond this test, so the selection is remembered and put back
	// at the end. The checks after this line are non-fatal, which lets a failed case still reach
	// the restoring lines.
	const int32 SelectedBefore = Settings->GetPistolSelectedSkin();

	UDataTable* Table = NewObject<UDataTable>(GetTransientPackage());
	Table->RowStruct = FFPPRifleSkins::StaticStruct();
	// Holds the meshes and materials against garbage collection for the length of the test. Meshes
	// keeps only raw pointers, to compare with what the rifle wears.
	TArray<TStrongObjectPtr<UObject>> Keep;
	const TCHAR* Names[] = {TEXT("Plain"), TEXT("Reward"), TEXT("Stripes")};
	TArray<USkeletalMesh*> Meshes;
	for (int32 Index = 0; Index < 3; ++Index)
	{
		FFPPRifleSkins Row;
		Row.SkinName = FText::FromString(Names[Index]);
		// Only the middle row is a reward, so hiding it moves the index of the row after it.
		Row.bFinishGameReward = Index == 1;
		USkeletalMesh* Mesh = MakeTestOneBoneMesh();
		UMaterialInstanceConstant* Material = NewObject<UMaterialInstanceConstant>(GetTransientPackage());
		Keep.Emplace(Mesh);
		Keep.Emplace(Material);
		Meshes.Add(Mesh);
		Row.WeaponSkeletalMesh = Mesh;
		Row.WeaponMaterialInstancePanini = Material;
		Table->AddRow(FName(Names[Index]), Row);
	}
	Rifle->FPPWeaponConfig.WeaponSkins = Table;

	struct FCase
	{
		const TCHAR* Name;
		bool bFinished;
		int32 Selected;
		int32 Worn;
		TArray<FName> Offered;
	};
	// The selection counts the offered rows, not the table's. With the reward hidden, index 1
	// means Stripes, which is table row 2, and with the game finished it means Reward, row 1.
	// Index 5 fits neither list and falls back to row 0.
	const FCase Cases[] = {
		{TEXT("the second of the rows on offer"), false, 1, 2, {TEXT("Plain"), TEXT("Stripes")}},
		{TEXT("the reward once the game is finished"), true, 1, 1, {TEXT("Plain"), TEXT("Reward"), TEXT("Stripes")}},
		{TEXT("a selection out of range wears the first"), false, 5, 0, {TEXT("Plain"), TEXT("Stripes")}},
	};
	for (const FCase& Case : Cases)
	{
		Progression->bGameFinished = Case.bFinished;
		Settings->SetPistolSelectedSkin(Case.Selected);
		// Both the finished flag and the selection must be set before this call, which filters the
		// rows, dresses the rifle and hands the offered names to the settings.
		Rifle->CacheSkins();
		EXPECT_EQ(Rifle->WeaponMesh->GetSkeletalMeshAsset(), Meshes[Case.Worn]) << Case.Name;
		EXPECT_EQ(Settings->GetPistolSkinRowNames(), Case.Offered) << Case.Name;
	}
	Settings->SetPistolSelectedSkin(SelectedBefore);
	Settings->ClearPistolSkinRowNames();
	Progression->bGameFinished = false;
}

TEST_F(FPlayerRifleTest, AChipThatShrinksTheMagazineShrinksTheClipWithoutAReload)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	HoldRounds(30);
	Rifle->FPPWeaponConfig.AmmoPerClip = 20;
	Rifle->CurrentAmmoInClip = 20;
	FWeaponUpgradeData Data;
	Data.StatsData.Add(EWeaponUpgradeChipStatType::MagazineCapacity, -0.5f);
	Rifle->Upgrades->SetUpgradeData(Data);
	// A null chip is enough to make the rifle look at its clip again. The stat data set just
	// before gives the capacity: 20 less half is 10, so the clip drops from 20 to 10.
	Rifle->Upgrades->ApplyChip(nullptr, 0);
	EXPECT_EQ(Rifle->GetAmmoPerClip(), 10);
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 10);
	EXPECT_FALSE(Rifle->bIsReloading);

	// A clip that still fits is left alone.
	Data.StatsData.Add(EWeaponUpgradeChipStatType::MagazineCapacity, 0.5f);
	Rifle->Upgrades->SetUpgradeData(Data);
	Rifle->Upgrades->ApplyChip(nullptr, 1);
	EXPECT_EQ(Rifle->CurrentAmmoInClip, 10);
}

TEST_F(FPlayerRifleTest, ARifleThatCooledDownHolsteredTicksAgainOnceEquipped)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	UFPPWeaponComponent* Holder = Player->WeaponComponent;
	FFPPRifleParameters& Row = Rifle->FPPWeaponConfig;
	Row.bCanOverheat = true;
	// The cool-down of 0.2 s is well within the 0.5 s the world advances, so the overheating ends
	// while the weapon is out of hand.
	Row.TimeOfCooldownOverheated = 0.2f;
	Rifle->OverheatLevel = 0.5f;
	Rifle->bCriticalOverheated = true;
	Holder->SetWeaponEquipState(EWeaponEquipState::Unequipped);

	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(Rifle->bCriticalOverheated);
	EXPECT_FALSE(Rifle->IsActorTickEnabled()) << "cooled down out of hand, it rests";
	// While it rests, the rifle waits on the holder's equip-state event to start ticking again.
	// The binding must be gone after use, as the last check of the test confirms.
	EXPECT_TRUE(Holder->OnFPPWeaponEquipStateChanged.Contains(Rifle, TEXT("ResetOverheatTick")));

	// Equipping is only a step on the way and must not wake the rifle. Ticking comes back with
	// Equipped.
	Holder->SetWeaponEquipState(EWeaponEquipState::Equipping);
	EXPECT_FALSE(Rifle->IsActorTickEnabled());
	Holder->SetWeaponEquipState(EWeaponEquipState::Equipped);
	EXPECT_TRUE(Rifle->IsActorTickEnabled());
	EXPECT_FALSE(Holder->OnFPPWeaponEquipStateChanged.Contains(Rifle, TEXT("ResetOverheatTick")));
}

TEST_F(FPlayerRifleTest, TheAmmunitionCountersShowTheClipAndTheReserveAndWarnAtTheAlmostEmptyShare)
{
	APlayerRifleTestRifle* Rifle = GivePlayerRifle();
	ASSERT_NE(Rifle, nullptr);
	// The HUD is made from a native class with no designer layout behind it, so the counter
	// widgets are created by hand before the refresh writes to them.
	HUD->WB_StaticText_AmmoInClip = CreateWidget<UStaticText>(Controller, UStaticText::StaticClass());
	HUD->WB_StaticText_AmmoBackpack = CreateWidget<UStaticText>(Controller, UStaticText::StaticClass());
	HUD->WB_ImageShadowed_AmmoSeparator = CreateWidget<UImageShadowed>(Controller, UImageShadowed::StaticClass());
	HUD->CurrentPlayerWeapon = Rifle;
	ASSERT_TRUE(HUD->WB_StaticText_AmmoInClip && HUD->WB_StaticText_AmmoBackpack);
	HUD->AmmoInClipColor = FLinearColor::White;
	HUD->AmmoInClipColorAlmostEmpty = FLinearColor::Red;
	struct FCase
	{
		const TCHAR* Name;
		int32 ClipSize;
		int32 InClip;
		int32 Reserve;
		bool bInfinite;
		const TCHAR* ClipText;
		const TCHAR* ReserveText;
		bool bAlmostEmpty;
	};
	// The almost-empty limit includes 20 %: 6 of 30 warns, while 7 of 30, about 23 %, does not.
	// Texts carry a leading zero whatever their length, so 45 reads 045 and 100 reads 0100, but an
	// empty reserve is a single 0. A clip size of zero counts as empty instead of being divided
	// by.
	const FCase Cases[] = {
		{TEXT("20 % is almost empty"), 30, 6, 45, false, TEXT("06"), TEXT("045"), true},
		{TEXT("23 % is not"), 30, 7, 0, false, TEXT("07"), TEXT("0"), false},
		{TEXT("a clip of nine"), 30, 9, 100, false, TEXT("09"), TEXT("0100"), false},
		{TEXT("infinite ammunition"), 30, 30, 0, true, TEXT("030"), TEXT("INF"), false},
		{TEXT("a clip of no size counts as empty"), 0, 0, 5, false, TEXT("00"), TEXT("05"), true},
	};
	for (const FCase& Case : Cases)
	{
		Rifle->FPPWeaponConfig.AmmoPerClip = Case.ClipSize;
		Rifle->FPPWeaponConfig.bHasInfiniteAmmo = Case.bInfinite;
		// The backpack's total includes the rounds in the clip, and the reserve shown is the
		// difference. For the first case 51 rounds are held with 6 in the clip, which leaves 45.
		HoldRounds(Case.InClip + Case.Reserve);
		Rifle->CurrentAmmoInClip = Case.InClip;
		HUD->RefreshAmmoCounters();
		EXPECT_EQ(HUD->WB_StaticText_AmmoInClip->GetText().ToString(), Case.ClipText) << Case.Name;
		EXPECT_EQ(HUD->WB_StaticText_AmmoBackpack->GetText().ToString(), Case.ReserveText) << Case.Name;
		EXPECT_EQ(HUD->WB_StaticText_AmmoInClip->CurrentColor, Case.bAlmostEmpty ? FLinearColor::Red : FLinearColor::White) << Case.Name;
		EXPECT_EQ(HUD->bShouldReload, Case.bAlmostEmpty) << Case.Name;
		EXPECT_EQ(HUD->WB_ImageShadowed_AmmoSeparator->GetVisibility(), ESlateVisibility::SelfHitTestInvisible) << Case.Name;
	}

	// The auto feeder hides the clip; an overheating rifle leaves the counters as they were.
	Rifle->Upgrades->WeaponUpgrade(EWeaponUpgrade::AutoFeeder, true);
	HUD->RefreshAmmoCounters();
	EXPECT_EQ(HUD->WB_StaticText_AmmoInClip->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(HUD->WB_ImageShadowed_AmmoSeparator->GetVisibility(), ESlateVisibility::Collapsed);
	// A marker text no refresh would write, so finding it again proves that the counters were not
	// touched.
	HUD->WB_StaticText_AmmoInClip->SetText(FText::FromString(TEXT("untouched")));
	Rifle->FPPWeaponConfig.bCanOverheat = true;
	HUD->RefreshAmmoCounters();
	EXPECT_EQ(HUD->WB_StaticText_AmmoInClip->GetText().ToString(), TEXT("untouched"));
}

TEST_F(FPlayerRifleTest, AGatlingKeepsItsSpinBetweenPullsAndSpinsDownWhenIdle)
{
	AGatlingGun* Gun = GivePlayerRifle<AGatlingGun>();
	ASSERT_NE(Gun, nullptr);
	HoldRounds(50);
	// The world must not tick the gun, so that the spin moves by exactly the times passed to Tick
	// below.
	Gun->SetActorTickEnabled(false);
	Gun->GetWeaponConfig().WarmUpTime = 0.3f;
	Gun->CurrentAmmoInClip = 20;
	EXPECT_FLOAT_EQ(Gun->SpinTime, 0.f);
	EXPECT_FLOAT_EQ(Gun->GetMaxSpinTime(), 0.3f) << "without a mesh montage the warm-up bounds the spin";

	// Let go half-way through the spin-up: the spin stays.
	Gun->StartShooting();
	ASSERT_EQ(Gun->ShootingState, ERifleShootingState::WarmingUp);
	Gun->Tick(0.1f);
	Gun->Tick(0.05f);
	EXPECT_NEAR(Gun->SpinTime, 0.15f, 1e-5);
	Gun->StopShooting(false);
	EXPECT_EQ(Gun->ShootingState, ERifleShootingState::Idle);
	EXPECT_NEAR(Gun->SpinTime, 0.15f, 1e-5);

	// Pulled again at once: the warm-up resumes from there and needs only the rest.
	Gun->StartShooting();
	EXPECT_NEAR(Gun->ShootingCounterTicks, 0.15f, 1e-5);
	Gun->Tick(0.1f);
	EXPECT_EQ(Gun->ShootingState, ERifleShootingState::WarmingUp);
	// The resumed 0.15 s plus 0.1 s gives 0.25 s, still short of the 0.3 s warm-up. This tick
	// brings it to 0.31 s, which starts the shooting, and the spin is held at 0.3.
	Gun->Tick(0.06f);
	EXPECT_EQ(Gun->ShootingState, ERifleShootingState::Shooting);
	EXPECT_FLOAT_EQ(Gun->SpinTime, 0.3f) << "never beyond the full spin";

	// Idle, the barrels spin down, not below rest.
	Gun->StopShooting(true);
	EXPECT_EQ(Gun->ShootingState, ERifleShootingState::Idle);
	Gun->Tick(0.1f);
	EXPECT_NEAR(Gun->SpinTime, 0.2f, 1e-5);
	// A whole second is far more than the 0.2 s of spin left, so the result must stop at zero. The
	// next pull then starts its warm-up from nothing.
	Gun->Tick(1.f);
	EXPECT_FLOAT_EQ(Gun->SpinTime, 0.f);
	Gun->StartShooting();
	EXPECT_FLOAT_EQ(Gun->ShootingCounterTicks, 0.f);
}

TEST_F(FPlayerRifleTest, AGatlingsMeshMontageStartsAtItsSpinAndItsEndMirrorsIt)
{
	AGatlingGun* Gun = GivePlayerRifle<AGatlingGun>();
	ASSERT_NE(Gun, nullptr);
	HoldRounds(50);
	Gun->SetActorTickEnabled(false);
	Gun->CurrentAmmoInClip = 20;
	// A two-second barrel montage: a half-second spin-up, a loop, and its "end" from 1.2 s.
	UAnimMontage* Barrels = MakeTestMontage(2.f);
	// Clears the sections the montage came with, so that the first one is the half-second "start"
	// that bounds the spin.
	Barrels->CompositeSections.Reset();
	Barrels->AddAnimCompositeSection(TEXT("start"), 0.f);
	Barrels->AddAnimCompositeSection(TEXT("loop"), 0.5f);
	Barrels->AddAnimCompositeSection(TEXT("end"), 1.2f);
	Gun->WeaponShootAnim = Barrels;
	// The mesh asset and the animation class are both set before the instance is fetched, as the
	// montage calls below need a live one.
	Gun->WeaponMesh->SetSkeletalMeshAsset(MakeTestOneBoneMesh());
	Gun->WeaponMesh->SetAnimInstanceClass(UAnimInstance::StaticClass());
	UAnimInstance* Mesh = Gun->WeaponMesh->GetAnimInstance();
	ASSERT_NE(Mesh, nullptr);
	EXPECT_FLOAT_EQ(Gun->GetMaxSpinTime(), 0.5f) << "the first section bounds the spin";

	// A pull with spin left: the barrels' montage goes on from the spin.
	Mesh->Montage_Play(Barrels, 1.f);
	Gun->SpinTime = 0.2f;
	Gun->StartShooting();
	EXPECT_NEAR(Mesh->Montage_GetPosition(Barrels), 0.2f, 1e-4);

	// Into "end": the less it had spun, the further into the end it starts, and never closer to
	// the end than MinTimeFromEnd.
	struct FCase
	{
		float Spin;
		float MinTimeFromEnd;
		float Position;
	};
	// The end section runs from 1.2 s to 2 s, and the start is 1.2 plus the spin missing from 0.5.
	// A spin of 0.2 gives 1.5, and a full spin gives 1.2. No spin would give 1.7, but keeping 0.4
	// s from the end caps it at 1.6.
	for (const FCase& Case : {FCase{0.2f, 0.1f, 1.5f}, FCase{0.5f, 0.1f, 1.2f}, FCase{0.f, 0.4f, 1.6f}})
	{
		Mesh->Montage_Play(Barrels, 1.f);
		// Puts the montage inside the loop, between 0.5 s and 1.2 s, since each jump must begin
		// from the section it names.
		Mesh->Montage_SetPosition(Barrels, 0.6f);
		ASSERT_EQ(Mesh->Montage_GetCurrentSection(Barrels), FName(TEXT("loop")));
		Gun->SpinTime = Case.Spin;
		Gun->MinTimeFromEnd = Case.MinTimeFromEnd;
		EXPECT_FALSE(Gun->JumpShootMontageSection(TEXT("loop"), TEXT("end"))) << "neither montage was in its end";
		EXPECT_EQ(Mesh->Montage_GetCurrentSection(Barrels), FName(TEXT("end")));
		EXPECT_NEAR(Mesh->Montage_GetPosition(Barrels), Case.Position, 1e-4) << Case.Spin << " spun, " << Case.MinTimeFromEnd << " kept";
	}

	// Already in its end the mesh stays put and the jump counts as done; the barrels spin down.
	const float Before = Mesh->Montage_GetPosition(Barrels);
	EXPECT_TRUE(Gun->JumpShootMontageSection(TEXT("loop"), TEXT("end")));
	EXPECT_FLOAT_EQ(Mesh->Montage_GetPosition(Barrels), Before);
	// The state is forced to Shooting to show that the mesh being in its end is what spins the
	// barrels down: 0.3 less a tick of 0.1 is 0.2.
	Gun->ShootingState = ERifleShootingState::Shooting;
	Gun->SpinTime = 0.3f;
	Gun->Tick(0.1f);
	EXPECT_NEAR(Gun->SpinTime, 0.2f, 1e-5);

	// An unknown section leaves the mesh alone.
	Mesh->Montage_Play(Barrels, 1.f);
	Mesh->Montage_SetPosition(Barrels, 0.6f);
	Gun->JumpShootMontageSection(TEXT("loop"), TEXT("nowhere"));
	EXPECT_EQ(Mesh->Montage_GetCurrentSection(Barrels), FName(TEXT("loop")));
}
