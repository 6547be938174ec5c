// The twin-weapon component on a four-armed character in a running world: the sets by start weapon
// class, selection and its switch with sound and timer, fire together and in turns at the rifles'
// rate, the set's reload on its timer, the automatic reload, the first rifle's overheat passed on,
// aiming together, and the queries.

#include "AIController.h"
#include "AudioDevice.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "Sound/SoundWave.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "TimerManager.h"
#include "UObject/Package.h"
#include "UObject/StrongObjectPtr.h"
#include "WeaponSyncTestTypes.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/FPPWeaponsSyncComponent.h"

#include <gtest/gtest.h>

namespace WeaponSyncTestsPrivate
{
constexpr double Frame = 1.0 / 60.0;
constexpr float SwitchSeconds = 0.5f;
constexpr float ReloadSeconds = 1.0f;

// Run with the plain holders and with the player's holders, which the robot carries.
class FWeaponSyncTest : public ::testing::TestWithParam<UClass*>
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Robot = World->Spawn<ASyncTestRobot>(GetParam(), FTransform(FVector(0.0, 0.0, 100.0)));
		ASSERT_NE(Robot, nullptr);
		const bool bPlayerHolders = GetParam() == ASyncTestPlayerRobot::StaticClass();
		ASSERT_EQ(Robot->Holders[0]->IsA<UFPPWeaponComponent>(), bPlayerHolders);
		Sync = Robot->Sync;
		Counter.Reset(NewObject<USyncEventCounter>());
		Counter->Listen(Sync);
		SwitchSound.Reset(NewObject<USoundWave>(GetTransientPackage()));
		ReloadSound.Reset(NewObject<USoundWave>(GetTransientPackage()));
		AimOn.Reset(NewObject<USoundWave>(GetTransientPackage()));
		AimOff.Reset(NewObject<USoundWave>(GetTransientPackage()));
		Sync->AimOnSound = AimOn.Get();
		Sync->AimOffSound = AimOff.Get();
		// The holders finish equipping their start weapons.
		World->Step(2);
	}

	void TearDown() override
	{
		Counter.Reset();
		World.Reset();
	}

	// Both sets with parameters: machine guns switch in SwitchSeconds and reload in ReloadSeconds.
	void GiveParams(float Switch = SwitchSeconds, float Reload = ReloadSeconds)
	{
		FWeaponSyncParams Guns;
		Guns.SwitchingWeaponDuration = Switch;
		Guns.SwitchingSound = SwitchSound.Get();
		Guns.RealoadDuration = Reload;
		Guns.ReloadSound = ReloadSound.Get();
		Sync->WeaponSyncParams.Add(ASyncTestMachineGun::StaticClass(), Guns);
		FWeaponSyncParams Launchers = Guns;
		Sync->WeaponSyncParams.Add(ASyncTestRocketLauncher::StaticClass(), Launchers);
	}

	// A controller takes the robot: set 0 becomes current (at once, without parameters).
	void Possess()
	{
		Controller = World->Spawn<AAIController>();
		ASSERT_NE(Controller, nullptr);
		Controller->Possess(Robot);
	}

	ASyncTestRifle* RifleOf(int32 Holder) const { return Cast<ASyncTestRifle>(Robot->Holders[Holder]->GetCurrentWeapon()); }

	int32 Plays(const USoundBase* Sound) const
	{
		int32 Count = 0;
		for (const FAudioPlayedSound& Played : FAudioDevice::GetForWorld(World->GetWorld())->GetPlayedSounds())
		{
			Count += Played.Sound == Sound ? 1 : 0;
		}
		return Count;
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }
	const FSyncEventCounts& Events() const { return Counter->Events; }

	TUniquePtr<FTestWorld> World;
	ASyncTestRobot* Robot = nullptr;
	UFPPWeaponsSyncComponent* Sync = nullptr;
	AAIController* Controller = nullptr;
	TStrongObjectPtr<USyncEventCounter> Counter;
	TStrongObjectPtr<USoundWave> SwitchSound;
	TStrongObjectPtr<USoundWave> ReloadSound;
	TStrongObjectPtr<USoundWave> AimOn;
	TStrongObjectPtr<USoundWave> AimOff;
};

TEST_P(FWeaponSyncTest, HoldersFormOneSetPerStartWeaponClassAndTheFirstPossessionShowsSetZero)
{
	const TArray<FWeaponContainer>& Sets = Sync->GetWeaponSets();
	ASSERT_EQ(Sets.Num(), 2);
	EXPECT_EQ(Sets[0].WeaponClass, ASyncTestMachineGun::StaticClass());
	EXPECT_EQ(Sets[1].WeaponClass, ASyncTestRocketLauncher::StaticClass());
	ASSERT_EQ(Sets[0].WeaponComponents.Num(), 2);
	EXPECT_EQ(Sets[0].WeaponComponents[0], Robot->Holders[0]);
	EXPECT_EQ(Sets[0].WeaponComponents[1], Robot->Holders[2]);
	EXPECT_EQ(Sets[1].WeaponComponents[0], Robot->Holders[1]);
	EXPECT_EQ(Sets[1].WeaponComponents[1], Robot->Holders[3]);
	EXPECT_EQ(Sets[0].LastFiredIndex, -1);
	for (int32 Holder = 0; Holder < 4; ++Holder)
	{
		EXPECT_TRUE(RifleOf(Holder)->IsHidden()) << "holder " << Holder;
	}

	// No current set yet: every query answers nothing.
	EXPECT_EQ(Sync->GetCurrentWeaponSetIndex(), -1);
	EXPECT_EQ(Sync->GetCurrentWeapons().WeaponComponents.Num(), 0);
	EXPECT_EQ(Sync->GetFirstCurrentWeapon(), nullptr);
	EXPECT_EQ(Sync->GetCurrentAimFoV(), 0.f);
	EXPECT_EQ(Sync->GetTotalCurrentAmmo(), 0);
	EXPECT_EQ(Sync->GetCurrentOverheatMean(), 0.f);
	EXPECT_EQ(Sync->GetWeaponAnimSet(), nullptr);
	EXPECT_FALSE(Sync->AreCurrentWeaponsAbleToOverheat());
	EXPECT_FALSE(Sync->IsReloadingOrOverheating());
	Sync->ShootInputPressed();
	EXPECT_FALSE(Sync->IsShooting());
	Sync->StopShooting();

	Possess();
	EXPECT_EQ(Sync->GetCurrentWeaponSetIndex(), 0);
	EXPECT_EQ(Events().Changed, 1);
	EXPECT_EQ(Counter->LastClass, ASyncTestMachineGun::StaticClass());
	EXPECT_EQ(Events().SwitchCompleted, 1) << "without parameters the switch completes at once";
	EXPECT_EQ(Sync->GetShootingState(), 0);
	EXPECT_FALSE(RifleOf(0)->IsHidden());
	EXPECT_FALSE(RifleOf(2)->IsHidden());
	EXPECT_TRUE(RifleOf(1)->IsHidden());
	EXPECT_TRUE(RifleOf(3)->IsHidden());
	EXPECT_EQ(Sync->GetFirstCurrentWeapon(), RifleOf(0));
	EXPECT_EQ(Sync->GetCurrentAimFoV(), 55.f);
	EXPECT_EQ(Sync->GetTotalCurrentAmmo(), 20);
	EXPECT_EQ(Sync->GetWeaponAnimSet(), &RifleOf(0)->BaseAnimSet);

	// A later possession keeps the chosen set.
	Sync->SelectWeaponSet(1);
	Controller->UnPossess();
	Controller->Possess(Robot);
	EXPECT_EQ(Sync->GetCurrentWeaponSetIndex(), 1);
	EXPECT_EQ(Events().Changed, 2);
}

TEST_P(FWeaponSyncTest, SelectionWrapsIgnoresTheCurrentSetAndWaitsForTheSwitch)
{
	struct FCase
	{
		const char* Name;
		int32 From;
		TFunction<void(UFPPWeaponsSyncComponent&)> Select;
		int32 Expected;
		bool bSwitches;
	};
	const FCase Cases[] = {
		{"the current index does nothing", 0, [](UFPPWeaponsSyncComponent& S) { S.SelectWeaponSet(0); }, 0, false},
		{"5 of two sets is set 1", 0, [](UFPPWeaponsSyncComponent& S) { S.SelectWeaponSet(5); }, 1, true},
		{"next from 0", 0, [](UFPPWeaponsSyncComponent& S) { S.SelectNextWeaponSet(); }, 1, true},
		{"next from 1 wraps", 1, [](UFPPWeaponsSyncComponent& S) { S.SelectNextWeaponSet(); }, 0, true},
		{"previous from 0 wraps", 0, [](UFPPWeaponsSyncComponent& S) { S.SelectPreviousWeaponSet(); }, 1, true},
		{"previous from 1", 1, [](UFPPWeaponsSyncComponent& S) { S.SelectPreviousWeaponSet(); }, 0, true},
		// Names no set: refused rather than read before the first set.
		{"a negative index", 0, [](UFPPWeaponsSyncComponent& S) { S.SelectWeaponSet(-1); }, 0, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Possess();
		Sync->SelectWeaponSet(Case.From);
		GiveParams();
		const int32 ChangedBefore = Events().Changed;
		const int32 SoundsBefore = Plays(SwitchSound.Get());
		Case.Select(*Sync);
		EXPECT_EQ(Sync->GetCurrentWeaponSetIndex(), Case.Expected);
		EXPECT_EQ(Events().Changed - ChangedBefore, Case.bSwitches ? 1 : 0);
		EXPECT_EQ(Plays(SwitchSound.Get()) - SoundsBefore, Case.bSwitches ? 1 : 0);
		if (!Case.bSwitches)
		{
			continue;
		}
		// While the switch runs, nothing else is selected and nothing shoots.
		EXPECT_EQ(Sync->GetShootingState(), 2);
		Sync->SelectNextWeaponSet();
		Sync->StartShooting();
		EXPECT_EQ(Sync->GetCurrentWeaponSetIndex(), Case.Expected);
		EXPECT_EQ(Sync->GetShootingState(), 2);
		EXPECT_FALSE(RifleOf(Case.Expected)->IsHidden());
		EXPECT_TRUE(RifleOf(1 - Case.Expected)->IsHidden());
	}
}

TEST_P(FWeaponSyncTest, TheSwitchCompletesAfterItsDurationAndAHeldTriggerFiresTheNewSet)
{
	Possess();
	GiveParams();
	// The machine guns fire and aim when the switch is asked for.
	Sync->SetIsAiming(true);
	Sync->ShootInputPressed();
	ASSERT_EQ(RifleOf(0)->ShotTimes.Num(), 1);
	ASSERT_TRUE(Robot->Holders[0]->bWantsToAim);

	Sync->SelectWeaponSet(1);
	EXPECT_FALSE(RifleOf(0)->IsShooting());
	EXPECT_FALSE(Robot->Holders[0]->bWantsToShoot);
	EXPECT_FALSE(Robot->Holders[0]->bWantsToAim);
	EXPECT_TRUE(Robot->Holders[1]->bWantsToAim) << "the new set takes the aim over";
	EXPECT_TRUE(Robot->Holders[3]->bWantsToAim);
	const double Start = Now();
	while (Events().SwitchCompleted < 2 && Now() - Start < 2.0)
	{
		World->Step();
	}
	EXPECT_NEAR(Now() - Start, SwitchSeconds, 2 * Frame);
	EXPECT_EQ(Sync->GetShootingState(), 1) << "the trigger was held through the switch";
	EXPECT_EQ(RifleOf(1)->ShotTimes.Num(), 1);

	// Let go during the next switch: the set is idle, and the late timer completes nothing.
	Sync->SelectWeaponSet(0);
	Sync->StopShooting();
	World->AdvanceSeconds(SwitchSeconds + 0.1);
	EXPECT_EQ(Sync->GetShootingState(), 0);
	EXPECT_EQ(Events().SwitchCompleted, 2);
}

// A duration of 0 (the default of a new entry) would start no timer at all.
TEST_P(FWeaponSyncTest, ASwitchOfNoDurationCompletesAtOnceAndKeepsTheHeldTriggerFiringInTurns)
{
	Possess();
	GiveParams(0.f);
	Sync->ShootInputPressed();
	Sync->SelectWeaponSet(1);
	EXPECT_EQ(Sync->GetShootingState(), 1);
	EXPECT_EQ(Events().SwitchCompleted, 2);
	EXPECT_EQ(Plays(SwitchSound.Get()), 1);
	// Rocket launchers: 120 a minute each, so one of the two fires every 0.25 s; the press's
	// cooldown still runs, so the first of them waits for its turn.
	World->AdvanceSeconds(1.0 - Frame / 2);
	EXPECT_EQ(RifleOf(1)->ShotTimes.Num() + RifleOf(3)->ShotTimes.Num(), 3);
	EXPECT_EQ(RifleOf(1)->ShotTimes.Num(), 2);
}

TEST_P(FWeaponSyncTest, AlternateFireTakesTurnsAtTheCombinedRateAndAQuickRepressFiresNoExtraShot)
{
	Possess();
	ASyncTestRifle* Right = RifleOf(0);
	ASyncTestRifle* Left = RifleOf(2);
	Right->Config.AmmoPerClip = Left->Config.AmmoPerClip = 100;
	Right->CurrentAmmoInClip = Left->CurrentAmmoInClip = 100;
	const double Start = Now();
	Sync->ShootInputPressed();
	EXPECT_TRUE(Sync->IsShooting());
	World->AdvanceSeconds(0.5 - Frame / 2);
	// Two rifles of 600 a minute: a shot every 0.05 s (timers fire on frame ends), the right arm
	// first, then in turns.
	ASSERT_EQ(Right->ShotTimes.Num(), 5);
	ASSERT_EQ(Left->ShotTimes.Num(), 5);
	EXPECT_EQ(Right->ShotTimes[0], Start);
	TArray<double> Turns;
	for (int32 Shot = 0; Shot < 5; ++Shot)
	{
		Turns.Add(Right->ShotTimes[Shot]);
		Turns.Add(Left->ShotTimes[Shot]);
	}
	for (int32 Turn = 1; Turn < Turns.Num(); ++Turn)
	{
		EXPECT_NEAR(Turns[Turn] - Turns[Turn - 1], 0.05, Frame + 1e-3) << "turn " << Turn;
	}
	EXPECT_EQ(Events().Shots, 10);

	// A press fires at once, but a release and a new press within the interval of that press do
	// not: the next shot waits for its turn.
	Sync->StopShooting();
	World->AdvanceSeconds(0.2);
	const int32 Before = Right->ShotTimes.Num() + Left->ShotTimes.Num();
	Sync->ShootInputPressed();
	EXPECT_EQ(Right->ShotTimes.Num(), 6) << "the right arm's turn";
	World->Step();
	Sync->StopShooting();
	World->Step();
	const double Repress = Now();
	Sync->ShootInputPressed();
	EXPECT_EQ(Right->ShotTimes.Num() + Left->ShotTimes.Num(), Before + 1);
	World->AdvanceSeconds(0.05 + Frame);
	EXPECT_EQ(Right->ShotTimes.Num() + Left->ShotTimes.Num(), Before + 2);
	EXPECT_NEAR(Left->ShotTimes.Last() - Repress, 0.05, Frame + 1e-3);
}

TEST_P(FWeaponSyncTest, SimultaneousFireStartsEveryHolderWithoutAPendingMelee)
{
	Possess();
	Sync->WeaponSyncMode = EWeaponSyncMode::Simultaneously;
	Robot->Holders[2]->bMeleePending = true;
	Sync->ShootInputPressed();
	EXPECT_EQ(RifleOf(0)->ShotTimes.Num(), 1);
	EXPECT_EQ(RifleOf(2)->ShotTimes.Num(), 0);
	Sync->StopShooting();
	Robot->Holders[2]->bMeleePending = false;
	Sync->StartShooting();
	EXPECT_EQ(RifleOf(0)->ShotTimes.Num(), 2);
	EXPECT_EQ(RifleOf(2)->ShotTimes.Num(), 1);
	EXPECT_EQ(Events().Shots, 3);

	// Switched off (shooting blocked), presses do nothing.
	Sync->StopShooting();
	Sync->SetActive(false, false);
	Sync->ShootInputPressed();
	EXPECT_FALSE(Sync->IsShooting());
	EXPECT_EQ(RifleOf(0)->ShotTimes.Num(), 2);
}

TEST_P(FWeaponSyncTest, OverheatStopsTheTurnsAndTheFirstRiflesCriticalOverheatIsTheSetsReload)
{
	Possess();
	Sync->SelectWeaponSet(1);
	ASyncTestRifle* First = RifleOf(1);
	ASyncTestRifle* Second = RifleOf(3);
	EXPECT_TRUE(Sync->AreCurrentWeaponsAbleToOverheat());

	First->OnCriticalOverheatReached.Broadcast(First);
	EXPECT_EQ(Events().ReloadStarted, 1);
	Second->OnCriticalOverheatReached.Broadcast(Second);
	EXPECT_EQ(Events().ReloadStarted, 1) << "only the first rifle speaks for the set";
	First->OnCriticalOverheatFinished.Broadcast(First);
	EXPECT_EQ(Events().ReloadFinished, 1);

	struct FCase
	{
		const char* Name;
		float Heat;
		bool bCritical;
		bool bOverheated;
	};
	for (const FCase& Case : {FCase{"cool", 0.5f, false, false}, FCase{"full heat", 1.f, false, true}, FCase{"critical", 0.7f, true, true}})
	{
		SCOPED_TRACE(Case.Name);
		Sync->StopShooting();
		World->AdvanceSeconds(0.6);
		Second->OverheatLevel = Case.Heat;
		Second->bCriticalOverheated = Case.bCritical;
		EXPECT_EQ(Sync->IsAnyWeaponOverheated(), Case.bOverheated);
		EXPECT_EQ(Sync->IsReloadingOrOverheating(), Case.bOverheated);
		const int32 Before = First->ShotTimes.Num() + Second->ShotTimes.Num();
		Sync->ShootInputPressed();
		World->AdvanceSeconds(0.5);
		EXPECT_EQ(First->ShotTimes.Num() + Second->ShotTimes.Num() > Before, !Case.bOverheated);
	}

	// Back on the machine guns the launcher's events are no longer heard.
	Sync->StopShooting();
	Sync->SelectWeaponSet(0);
	First->OnCriticalOverheatReached.Broadcast(First);
	EXPECT_EQ(Events().ReloadStarted, 1);
}

TEST_P(FWeaponSyncTest, ReloadRunsOnTheSetsTimerWithItsSoundAndRefillsEveryClip)
{
	Possess();
	GiveParams();
	RifleOf(0)->CurrentAmmoInClip = 3;
	RifleOf(2)->CurrentAmmoInClip = 0;
	Sync->ReloadCurrentWeapons();
	EXPECT_TRUE(RifleOf(0)->bIsReloading);
	EXPECT_TRUE(RifleOf(2)->bIsReloading);
	EXPECT_EQ(Events().ReloadStarted, 1);
	EXPECT_EQ(Plays(ReloadSound.Get()), 1);
	EXPECT_TRUE(Sync->IsReloadingOrOverheating());
	Sync->ReloadCurrentWeapons();
	EXPECT_EQ(Events().ReloadStarted, 1) << "one reload at a time";

	const double Start = Now();
	while (Events().ReloadFinished == 0 && Now() - Start < 3.0)
	{
		World->Step();
	}
	EXPECT_NEAR(Now() - Start, ReloadSeconds, 2 * Frame);
	EXPECT_EQ(RifleOf(0)->CurrentAmmoInClip, 10);
	EXPECT_EQ(RifleOf(2)->CurrentAmmoInClip, 10);
	EXPECT_FALSE(RifleOf(0)->bIsReloading);
	EXPECT_FALSE(RifleOf(2)->bIsReloading);
	EXPECT_FALSE(Sync->IsReloadingOrOverheating());

	// A set left during its reload still refills, without telling the new set's listeners.
	RifleOf(0)->CurrentAmmoInClip = 1;
	Sync->ReloadCurrentWeapons();
	Sync->SelectWeaponSet(1);
	World->AdvanceSeconds(ReloadSeconds + 0.1);
	EXPECT_EQ(RifleOf(0)->CurrentAmmoInClip, 10);
	EXPECT_FALSE(RifleOf(0)->bIsReloading);
	EXPECT_EQ(Events().ReloadStarted, 2);
	EXPECT_EQ(Events().ReloadFinished, 1);
}

TEST_P(FWeaponSyncTest, ReloadIsRefusedForFullClipsOverheatingSetsAndClassesWithoutParameters)
{
	struct FCase
	{
		const char* Name;
		int32 Set;
		int32 Clip;
		bool bParams;
		bool bReloads;
	};
	const FCase Cases[] = {
		{"clip short, with parameters", 0, 9, true, true},
		{"clip full", 0, 10, true, false},
		{"no parameters", 0, 5, false, false},
		{"a set that overheats", 1, 0, true, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Possess();
		if (Case.bParams)
		{
			GiveParams();
		}
		Sync->SelectWeaponSet(Case.Set);
		World->AdvanceSeconds(SwitchSeconds + 0.1);
		RifleOf(Case.Set)->CurrentAmmoInClip = Case.Clip;
		Sync->ReloadCurrentWeapons();
		EXPECT_EQ(Events().ReloadStarted, Case.bReloads ? 1 : 0);
		EXPECT_EQ(RifleOf(Case.Set)->bIsReloading, Case.bReloads);
	}
}

// A duration of 0 would start no timer: the rifles would stay reloading for good.
TEST_P(FWeaponSyncTest, AReloadOfNoDurationEndsAtOnce)
{
	Possess();
	GiveParams(SwitchSeconds, 0.f);
	RifleOf(0)->CurrentAmmoInClip = 2;
	Sync->ReloadCurrentWeapons();
	EXPECT_EQ(Events().ReloadStarted, 1);
	EXPECT_EQ(Events().ReloadFinished, 1);
	EXPECT_EQ(RifleOf(0)->CurrentAmmoInClip, 10);
	EXPECT_FALSE(RifleOf(0)->bIsReloading);
}

TEST_P(FWeaponSyncTest, AutomaticReloadStartsOnlyWhenNoClipHoldsMoreThanOneShot)
{
	struct FCase
	{
		const char* Name;
		// Clips after the shot that the right arm fires.
		int32 Right;
		int32 Left;
		bool bReloads;
	};
	const FCase Cases[] = {
		{"two shots left in one clip", 1, 2, false},
		{"one shot in each", 1, 1, true},
		{"one empty, one with a shot", 0, 1, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		Possess();
		GiveParams();
		RifleOf(0)->CurrentAmmoInClip = Case.Right + 1;
		RifleOf(2)->CurrentAmmoInClip = Case.Left;
		Sync->ShootInputPressed();
		Sync->StopShooting();
		ASSERT_EQ(RifleOf(0)->CurrentAmmoInClip, Case.Right);
		EXPECT_EQ(Events().ReloadStarted, Case.bReloads ? 1 : 0);
	}
}

TEST_P(FWeaponSyncTest, AimingTogetherWithItsSounds)
{
	Possess();
	Sync->SetIsAiming(true);
	EXPECT_TRUE(Robot->Holders[0]->bWantsToAim);
	EXPECT_TRUE(Robot->Holders[2]->bWantsToAim);
	EXPECT_TRUE(RifleOf(0)->bIsAiming);
	EXPECT_TRUE(RifleOf(2)->bIsAiming);
	EXPECT_FALSE(Robot->Holders[1]->bWantsToAim);
	EXPECT_EQ(Plays(AimOn.Get()), 1);
	Sync->SetIsAiming(false);
	EXPECT_FALSE(Robot->Holders[0]->bWantsToAim);
	EXPECT_FALSE(RifleOf(2)->bIsAiming);
	EXPECT_EQ(Plays(AimOff.Get()), 1);
}

TEST_P(FWeaponSyncTest, OverheatMeanCountsHoldersWithoutARifle)
{
	Possess();
	Sync->SelectWeaponSet(1);
	RifleOf(1)->OverheatLevel = 0.8f;
	AWeapon* Plain = World->Spawn<AWeapon>();
	Robot->Holders[3]->CurrentWeapon = Plain;
	EXPECT_NEAR(Sync->GetCurrentOverheatMean(), 0.4f, 1e-6);
	EXPECT_EQ(Sync->GetTotalCurrentAmmo(), 4);
	EXPECT_EQ(Sync->GetCurrentAimFoV(), 40.f);

	// A first holder with nothing in hand: the next one answers.
	Robot->Holders[1]->CurrentWeapon = nullptr;
	EXPECT_EQ(Sync->GetFirstCurrentWeapon(), Plain);
	EXPECT_FALSE(Sync->AreCurrentWeaponsAbleToOverheat());
	EXPECT_EQ(Sync->GetCurrentOverheatMean(), 0.f);
}
}

namespace WeaponSyncTestsPrivate
{
// Turns are timed by the rate of fire; a rifle without one would make an endless interval.
TEST_P(FWeaponSyncTest, RiflesWithoutARateOfFireTakeNoTurns)
{
	Possess();
	RifleOf(0)->Config.RateOfFire = 0;
	Sync->ShootInputPressed();
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(RifleOf(0)->ShotTimes.Num() + RifleOf(2)->ShotTimes.Num(), 0);

	// With a rate again, the next press fires at once.
	Sync->StopShooting();
	RifleOf(0)->Config.RateOfFire = 600;
	Sync->ShootInputPressed();
	EXPECT_EQ(RifleOf(0)->ShotTimes.Num(), 1);
}
}

namespace WeaponSyncTestsPrivate
{
INSTANTIATE_TEST_SUITE_P(Holders, FWeaponSyncTest, ::testing::Values(ASyncTestRobot::StaticClass(), ASyncTestPlayerRobot::StaticClass()),
	[](const ::testing::TestParamInfo<UClass*>& Info) { return std::string(Info.index == 0 ? "Plain" : "Player"); });
}
