// A rifle's resources on a real world: the clip size in whole shots, reloading from the backpack
// with the hand-over back to a held trigger and the reload asked for while shooting, the heat
// (its timing with the magazine upgrade, the critical overheat, the end of its timer with the
// trigger held or let go, the cooling and the trigger given back), and the laser shown for a time.

#include "AudioDevice.h"
#include "FirearmsTestFixture.h"
#include "NiagaraComponent.h"
#include "Sound/SoundWave.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

namespace RifleResourceTestsPrivate
{
// Gives each test an AI holder with a rifle and the world's backpack, tied together by one
// ammunition class. The rifle's tick stays on here; tests that need exact time steps turn it off
// and call Tick themselves.
class FRifleResourceTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		if (HasFatalFailure())
		{
			return;
		}
		Holder = SpawnHolder(FVector(0.0, 2000.0, 100.0));
		ASSERT_NE(Holder, nullptr);
		Rifle = GiveRifle(Holder->Weapons);
		ASSERT_NE(Rifle, nullptr);
		Backpack = UBackpack::GetFromWorldContext(GetWorld());
		ASSERT_NE(Backpack, nullptr);
		// The rifle has to look for the same class that HoldRounds puts into the backpack, or a
		// reload would find no rounds.
		Rifle->AmmoItem = AAmmoItem::StaticClass();
	}

	// Sets the amount outright: the slots are emptied first, so rounds left from an earlier case
	// do not count. The ASSERT at the end leaves this helper alone; the calling test runs on after
	// a failure.
	void HoldRounds(int32 Rounds)
	{
		Backpack->Slots.Reset();
		if (Rounds > 0)
		{
			Backpack->AddItemsOfClassToBackpack(AAmmoItem::StaticClass(), Rounds, false);
		}
		ASSERT_EQ(Backpack->GetItemAmount(AAmmoItem::StaticClass()), Rounds);
	}

	// The component is new at each call and carries the magazine stat alone, so a second call
	// replaces the first capacity.
	void GiveMagazineUpgrade(ARifle* Target, float Capacity)
	{
		UWeaponUpgradeComponent* Upgrades = NewObject<UWeaponUpgradeComponent>(Target);
		Upgrades->RegisterComponent();
		FWeaponUpgradeData Data;
		Data.StatsData.Add(EWeaponUpgradeChipStatType::MagazineCapacity, Capacity);
		Upgrades->SetUpgradeData(Data);
		Target->WeaponUpgradeComponent = Upgrades;
	}

	// Returns a reference, so writing through it changes the rifle's own settings. Rifle must be
	// set first.
	FAIRifleParameters& Config() { return Rifle->AIWeaponConfig; }

	AFirearmsTestHolder* Holder = nullptr;
	AFirearmsTestRifle* Rifle = nullptr;
	UBackpack* Backpack = nullptr;
};
} // namespace RifleResourceTestsPrivate

using namespace RifleResourceTestsPrivate;

TEST_F(FRifleResourceTest, TheClipHoldsWholeShotsOfTheUpgradedMagazine)
{
	struct FCase
	{
		int32 AmmoPerClip;
		int32 AmmoPerShot;
		float Capacity;
		int32 Expected;
	};
	// The upgraded clip is cut down to whole shots: 30 * 1.5 = 45 holds 11 shots of 4, so 44, and
	// a plain 30 holds 7, so 28. Zero rounds per shot must not be divided by and leaves the 30 as
	// it is. A negative capacity stands for no upgrade.
	const FCase Cases[] = {
		{30, 4, 0.5f, 44},
		{20, 1, 0.25f, 25},
		{30, 4, -1.f, 28},
		{30, 0, -1.f, 30},
	};
	for (const FCase& Case : Cases)
	{
		// A new rifle for each case, so that a case without an upgrade does not inherit the one
		// before.
		AFirearmsTestRifle* Target = World->Spawn<AFirearmsTestRifle>();
		Target->AIWeaponConfig.AmmoPerClip = Case.AmmoPerClip;
		Target->AIWeaponConfig.AmmoPerShot = Case.AmmoPerShot;
		if (Case.Capacity >= 0.f)
		{
			GiveMagazineUpgrade(Target, Case.Capacity);
		}
		EXPECT_EQ(Target->GetAmmoPerClip(), Case.Expected) << Case.AmmoPerClip << " in shots of " << Case.AmmoPerShot << ", capacity " << Case.Capacity;
		Target->Destroy();
	}
}

TEST_F(FRifleResourceTest, AReloadLoadsWhatTheBackpackHoldsAndOnlyWhenThereIsSomethingToLoad)
{
	Config().AmmoPerClip = 20;
	struct FCase
	{
		const TCHAR* Name;
		int32 Rounds;
		int32 InClip;
		bool bInfinite;
		bool bReloads;
		int32 After;
	};
	// Rounds in the clip still count as held by the backpack: with 5 held and 5 in the clip
	// nothing is left to load. So 50 held with 12 in the clip fills it to 20, and infinite
	// ammunition fills it with none held.
	const FCase Cases[] = {
		{TEXT("seven rounds into an empty clip"), 7, 0, false, true, 7},
		{TEXT("a full backpack tops the clip up"), 50, 12, false, true, 20},
		{TEXT("a full clip"), 50, 20, false, false, 20},
		{TEXT("nothing more in the backpack"), 5, 5, false, false, 5},
		{TEXT("infinite ammunition with a clip not full"), 0, 3, true, true, 20},
	};
	for (const FCase& Case : Cases)
	{
		HoldRounds(Case.Rounds);
		Config().bHasInfiniteAmmo = Case.bInfinite;
		Rifle->CurrentAmmoInClip = Case.InClip;
		Rifle->Reload(1.f);
		// Checked before any time passes: a refused reload never leaves Idle, while an accepted
		// one is under way at once.
		EXPECT_EQ(Rifle->ShootingState == ERifleShootingState::Reloading, Case.bReloads) << Case.Name;
		EXPECT_EQ(Rifle->bIsReloading, Case.bReloads) << Case.Name;
		// Slightly longer than the reload, so that its end has been handled before the clip is
		// read. A refused reload must leave the clip unchanged over the same time.
		World->AdvanceSeconds(FirearmsTest::ReloadLength + 0.1);
		EXPECT_EQ(Rifle->GetCurrentAmmoInClip(), Case.After) << Case.Name;
		EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << Case.Name;
		EXPECT_FALSE(Rifle->bReloadInProgress) << Case.Name;
	}
	// Only the holder's current weapon reloads.
	HoldRounds(10);
	Rifle->CurrentAmmoInClip = 0;
	// Another rifle becomes the holder's current weapon. With an empty clip and 10 rounds held,
	// nothing else would keep this one from reloading.
	Holder->Weapons->OverriddenWeapon = World->Spawn<AFirearmsTestRifle>();
	Rifle->Reload(1.f);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle);
}

TEST_F(FRifleResourceTest, AHeldTriggerShootsOnAfterTheReloadAndALetGoOneDoesNot)
{
	Config().AmmoPerClip = 20;
	// 600 shots a minute is one every 0.1 s.
	Config().RateOfFire = 600;
	for (const bool bHeld : {true, false})
	{
		HoldRounds(40);
		Rifle->CurrentAmmoInClip = 0;
		Rifle->Reload(1.f);
		ASSERT_EQ(Rifle->ShootingState, ERifleShootingState::Reloading);
		// The trigger pulled during a reload is remembered, not acted on. Whether it is still held
		// when the reload ends decides between Shooting and Idle.
		Rifle->StartShooting();
		EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Reloading) << "no shot during the reload";
		if (!bHeld)
		{
			Rifle->StopShooting(false);
		}
		// The extra 0.05 s is half the time between shots: enough for the held trigger to take
		// over, with the clip still reading 20.
		World->AdvanceSeconds(FirearmsTest::ReloadLength + 0.05);
		EXPECT_EQ(Rifle->GetCurrentAmmoInClip(), 20) << bHeld;
		EXPECT_EQ(Rifle->ShootingState, bHeld ? ERifleShootingState::Shooting : ERifleShootingState::Idle) << bHeld;
		// Ends the fire of the held case, so the next pass can start its reload from Idle.
		Rifle->StopShooting(true);
	}
}

TEST_F(FRifleResourceTest, AReloadAskedForWhileShootingWaitsForTheNextDueShot)
{
	Config().AmmoPerClip = 20;
	// 120 shots a minute leaves 0.5 s between shots, a gap wide enough to see the request waiting.
	Config().RateOfFire = 120;
	HoldRounds(40);
	Rifle->CurrentAmmoInClip = 10;
	Rifle->StartShooting();
	World->Step();
	ASSERT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	Rifle->Reload(1.f);
	// With a shot in progress Reload just leaves a request; the state changes when the next shot
	// falls due.
	EXPECT_TRUE(Rifle->bReloadRequested);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	World->AdvanceSeconds(0.55);
	EXPECT_FALSE(Rifle->bReloadRequested);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Reloading) << "started at the shot due after 0.5 s";
	// The reload began at about 0.5 s and the wait above ran to 0.55 s, so one more full length is
	// enough to finish it.
	World->AdvanceSeconds(FirearmsTest::ReloadLength);
	EXPECT_EQ(Rifle->GetCurrentAmmoInClip(), 20);
}

TEST_F(FRifleResourceTest, AReloadWithoutAMontageIsOverAtOnce)
{
	Config().AmmoPerClip = 20;
	HoldRounds(40);
	// An empty animation has no montage whose end could finish the reload, so Reload must do it
	// within the call. The checks below run without advancing the world.
	Rifle->ReloadAnim = FWeaponAnim();
	Rifle->CurrentAmmoInClip = 2;
	Rifle->Reload(1.f);
	EXPECT_EQ(Rifle->GetCurrentAmmoInClip(), 20);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Idle) << "nothing would ever end it";
	EXPECT_FALSE(Rifle->bReloadInProgress);
}

TEST_F(FRifleResourceTest, ARifleOverheatsAfterItsShotsWorthOfFireLongerWithTheMagazineUpgrade)
{
	Config().bCanOverheat = true;
	Config().bHasInfiniteAmmo = true;
	Config().RateOfFire = 600;
	Config().ShotsToOverheat = 10;
	Config().TimeToBeginCooldown = 1.f;
	Config().TimeOfCooldown = 1.f;
	Config().TimeOfCooldownOverheated = 1.f;
	// The test calls Tick itself in fixed steps, so the heat depends on those steps alone.
	Rifle->SetActorTickEnabled(false);
	struct FCase
	{
		float Capacity;
		float Seconds;
	};
	// Ten shots at ten a second take 1 s. A quarter more capacity makes that about 1.25 s, which
	// lies within the range accepted around 1.3. A capacity of -1 means no upgrade.
	for (const FCase& Case : {FCase{-1.f, 1.f}, FCase{0.25f, 1.3f}})
	{
		if (Case.Capacity >= 0.f)
		{
			GiveMagazineUpgrade(Rifle, Case.Capacity);
		}
		// The case before ended at full heat and critical, and a rifle in that state would not
		// start to fire.
		Rifle->OverheatLevel = 0.f;
		Rifle->bCriticalOverheated = false;
		Rifle->StartShooting();
		ASSERT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
		float Fired = 0.f;
		// The limit of 5 s makes a rifle that never overheats fail the check below instead of
		// looping for ever.
		while (!Rifle->bCriticalOverheated && Fired < 5.f)
		{
			Rifle->Tick(0.05f);
			Fired += 0.05f;
		}
		// The tolerance is one step of 0.05 s and a little for the float sum.
		EXPECT_NEAR(Fired, Case.Seconds, 0.051f) << "capacity " << Case.Capacity;
		EXPECT_FLOAT_EQ(Rifle->OverheatLevel, 1.f);
		Rifle->StopShooting(true);
		// Reaching the critical heat starts a timer on the rifle. Cleared here, it cannot end in
		// the middle of the next case.
		World->GetWorld()->GetTimerManager().ClearAllTimersForObject(Rifle);
	}
	// An instantly overheating rifle is critical on its first tick of fire.
	Config().bInstantlyOverheat = true;
	Rifle->OverheatLevel = 0.f;
	Rifle->bCriticalOverheated = false;
	Rifle->StartShooting();
	// At the normal rate 0.01 s of fire adds no more than a hundredth of the heat, so the critical
	// state can come from the instant setting alone.
	Rifle->Tick(0.01f);
	EXPECT_TRUE(Rifle->bCriticalOverheated);
}

TEST_F(FRifleResourceTest, TheCriticalOverheatStopsTheFireWaitsAndCoolsDownWithTheTriggerGivenBack)
{
	AFirearmsTestPlayerRifle* Mine = GiveRifle<AFirearmsTestPlayerRifle>(Player->WeaponComponent);
	ASSERT_NE(Mine, nullptr);
	FFPPRifleParameters& Hot = Mine->FPPWeaponConfig;
	Hot.bCanOverheat = true;
	Hot.bHasInfiniteAmmo = true;
	Hot.RateOfFire = 600;
	// Five shots at ten a second: critical after about 0.5 s of fire.
	Hot.ShotsToOverheat = 5;
	Hot.TimeToBeginCooldown = 0.5f;
	Hot.TimeOfCooldownOverheated = 1.f;
	Mine->CurrentAmmoInClip = Hot.AmmoPerClip;
	// The strong pointer keeps the sound from being garbage collected, so its address can be
	// compared with the played sounds later.
	TStrongObjectPtr<USoundWave> Hiss(NewObject<USoundWave>(GetTransientPackage()));
	Mine->OverheatSound = Hiss.Get();
	int32 Reached = 0;
	int32 Finished = 0;
	Mine->OnCriticalOverheatReached.AddLambda([&Reached](ARifle*) { ++Reached; });
	Mine->OnCriticalOverheatFinished.AddLambda([&Finished](ARifle*) { ++Finished; });
	FAudioDevice* Audio = FAudioDevice::GetForWorld(GetWorld());
	ASSERT_NE(Audio, nullptr);
	// Drops whatever was played during the set-up, so the count below covers this overheat.
	Audio->ClearPlayedSounds();

	// Half a second of fire: critical; the rifle stops at its next due shot.
	Mine->StartShooting();
	World->AdvanceSeconds(0.65);
	EXPECT_TRUE(Mine->bCriticalOverheated);
	EXPECT_FLOAT_EQ(Mine->OverheatLevel, 1.f);
	EXPECT_EQ(Reached, 1);
	EXPECT_EQ(Mine->ShootingState, ERifleShootingState::Idle);
	int32 Hisses = 0;
	for (const FAudioPlayedSound& Entry : Audio->GetPlayedSounds())
	{
		// Other sounds may have been played as well, so just this one is counted.
		Hisses += Entry.Sound == Hiss.Get() ? 1 : 0;
	}
	EXPECT_EQ(Hisses, 1);
	// No new fire while it is hot.
	Mine->StartShooting();
	EXPECT_EQ(Mine->ShootingState, ERifleShootingState::Idle);

	// Its timer ends: the heat starts to fall from 0.99; the trigger was let go, so no fire.
	World->AdvanceSeconds(0.4);
	// Critical at about 0.5 s, the timer ends at about 1.0 s and the clock now stands at 1.05 s.
	// Cooling over 1 s has taken about 0.05 off the 0.99, which leaves about 0.94.
	EXPECT_LT(Mine->OverheatLevel, 0.99f);
	EXPECT_GT(Mine->OverheatLevel, 0.9f);
	EXPECT_EQ(Mine->ShootingState, ERifleShootingState::Idle);
	// Emptied just before the heat runs out, so that the one call found afterwards comes from the
	// end of the cooling.
	Controller->TriggerCalls.Reset();
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(Mine->bCriticalOverheated);
	// From 0.99 the heat needs 0.99 s to fall, and 1.05 s have passed since the timer ended. After
	// a critical overheat it stops at exactly zero.
	EXPECT_FLOAT_EQ(Mine->OverheatLevel, 0.f);
	EXPECT_EQ(Finished, 1);
	ASSERT_EQ(Controller->TriggerCalls.Num(), 1) << "the trigger's resistance comes back";
	EXPECT_TRUE(Controller->TriggerCalls[0].bEnable);
	EXPECT_FLOAT_EQ(Controller->TriggerCalls[0].Start, 0.2f);
	EXPECT_FLOAT_EQ(Controller->TriggerCalls[0].End, 0.7f);
	EXPECT_EQ(Controller->TriggerCalls[0].Strength, 5);
	EXPECT_TRUE(Mine->IsActorTickEnabled()) << "still in hand, it goes on ticking";
}

TEST_F(FRifleResourceTest, ATriggerHeldThroughTheOverheatTimerFiresAgainWhenItEnds)
{
	Config().bCanOverheat = true;
	Config().bHasInfiniteAmmo = true;
	Config().RateOfFire = 600;
	Config().ShotsToOverheat = 5;
	Config().TimeToBeginCooldown = 0.5f;
	Config().TimeOfCooldownOverheated = 2.f;
	int32 Reached = 0;
	Rifle->OnCriticalOverheatReached.AddLambda([&Reached](ARifle*) { ++Reached; });
	Rifle->StartShooting();
	// Long enough to become critical, but short of the next due shot, at which the rifle would
	// stop.
	World->AdvanceSeconds(0.5);
	ASSERT_TRUE(Rifle->bCriticalOverheated);
	ASSERT_EQ(Reached, 1);
	ASSERT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting) << "the shot in progress completes";
	// Held again before the sequence ended: the sequence goes on, and the timer's end starts a
	// new one from 0.99, which is critical again at once and asks to stop.
	Rifle->StartShooting();
	EXPECT_FALSE(Rifle->bStopRequested);
	// Now at about 0.9 s, before the timer's end at about 1.0 s: the fire goes on, but no second
	// overheat is reported yet.
	World->AdvanceSeconds(0.4);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	EXPECT_EQ(Reached, 1);
	// This passes the timer's end. From 0.99 just 0.01 of heat is missing, which is 0.005 s of
	// fire at this rate, so the critical point is reported a second time.
	World->AdvanceSeconds(0.15);
	EXPECT_EQ(Reached, 2);
	EXPECT_EQ(Rifle->ShootingState, ERifleShootingState::Shooting);
	EXPECT_TRUE(Rifle->bStopRequested);
	EXPECT_FLOAT_EQ(Rifle->OverheatLevel, 1.f);
}

TEST_F(FRifleResourceTest, CoolingWithoutACriticalOverheatUsesItsOwnTimeAndMayEndBelowZero)
{
	Config().bCanOverheat = true;
	Config().TimeOfCooldown = 1.f;
	// Far from the 1 s above, so a mix-up would show: the first tick would then take off 0.0625
	// and not 0.25.
	Config().TimeOfCooldownOverheated = 4.f;
	Rifle->SetActorTickEnabled(false);
	Rifle->OverheatLevel = 0.5f;
	Rifle->Tick(0.25f);
	EXPECT_NEAR(Rifle->OverheatLevel, 0.25f, 1e-5);
	Rifle->Tick(0.3f);
	EXPECT_NEAR(Rifle->OverheatLevel, -0.05f, 1e-5) << "not clamped";
	Rifle->Tick(0.3f);
	EXPECT_NEAR(Rifle->OverheatLevel, -0.05f, 1e-5) << "cold: nothing more";

	// A rifle that cooled from a critical overheat out of hand stops ticking.
	Rifle->OverheatLevel = 0.1f;
	// The critical flag selects the 4 s cooldown: 0.5 s takes off 0.125, more than the 0.1 left.
	// Unlike the plain cooling above, this one ends at exactly zero.
	Rifle->bCriticalOverheated = true;
	// Turned on again so that the check at the end can see the rifle turn it off itself.
	Rifle->SetActorTickEnabled(true);
	// With another weapon current this rifle counts as out of hand, which is what lets its tick
	// stop once it is cold.
	Holder->Weapons->OverriddenWeapon = World->Spawn<AFirearmsTestRifle>();
	Rifle->Tick(0.5f);
	EXPECT_FLOAT_EQ(Rifle->OverheatLevel, 0.f);
	EXPECT_FALSE(Rifle->bCriticalOverheated);
	EXPECT_FALSE(Rifle->IsActorTickEnabled());
}

TEST_F(FRifleResourceTest, TheLaserShowsForItsTimeAndGoesBackToHowItStarted)
{
	UNiagaraComponent* Laser = NewObject<UNiagaraComponent>(Rifle, TEXT("Laser"));
	Laser->SetupAttachment(Rifle->WeaponMesh);
	Laser->RegisterComponent();
	Rifle->bCanUseLaser = true;
	Rifle->bStartWithLaser = false;
	// The laser component is attached before this call, after which the rifle must know it and
	// have hidden it, as bStartWithLaser is false.
	Rifle->OnEquipped();
	ASSERT_EQ(Rifle->GetLaserComponent(), Laser);
	EXPECT_FALSE(Laser->IsVisible());

	AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(800.0, 2000.0, 100.0)));
	Rifle->bHasPerfectAim = true;
	Rifle->ShowLaser(true, 0.5f, Target);
	EXPECT_TRUE(Rifle->bLaserRequested);
	EXPECT_TRUE(Laser->IsVisible());
	// The aim is written to the effect as the world runs, so it takes some steps before the
	// parameter can be read.
	World->Step(2);
	FVector Aimed;
	ASSERT_TRUE(Laser->GetVectorParameter(TEXT("LaserTarget"), Aimed));
	EXPECT_TRUE(Aimed.Equals(Target->GetTargetLocation(Holder))) << "with perfect aim it follows its target";
	// A second request while the timer runs does not lengthen it.
	World->AdvanceSeconds(0.3);
	Rifle->ShowLaser(true, 0.5f, Target);
	// More than 0.55 s after the first request, so its 0.5 s are over. Had the second request
	// started the time anew, the laser would still be on until about 0.8 s.
	World->AdvanceSeconds(0.25);
	EXPECT_FALSE(Rifle->bLaserRequested);
	EXPECT_FALSE(Laser->IsVisible());
	ASSERT_TRUE(Laser->GetVectorParameter(TEXT("LaserTarget"), Aimed));
	EXPECT_TRUE(Aimed.IsZero()) << "its target cleared";

	// A laser that starts on stays on once cleared.
	Rifle->bStartWithLaser = true;
	Rifle->ShowLaser(false, 0.f, nullptr);
	// Clearing goes back to bStartWithLaser, not simply to off, so it overrides the
	// ShowLaser(false) just before.
	Rifle->ClearLaser();
	EXPECT_TRUE(Laser->IsVisible());
}
