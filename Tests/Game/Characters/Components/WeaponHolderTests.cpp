// The weapon holder on real montages, timers and frames: a switch step by step with its events,
// requests during a transition (the last one wins), the null switch to the placeholder, an unequip
// turned round, the sprint shooting delay, obstruction, grenade cooking, no-weapon mode, owner
// activation, destruction and the fatal error for an owner that is not a pawn.

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "TimerManager.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "Player/FPPMovementComponent.h"
#include "TestWorld.h"
#include "Templates/UniquePtr.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/FPPWeaponComponent.h"
#include "WeaponHolderTestTypes.h"

#include <gtest/gtest.h>

namespace WeaponHolderTestsPrivate
{
using namespace WeaponHolderTest;

// Each test starts from the same stage: a world without a player, a pawn whose holder has no
// weapon in hand, and four weapons that the holder knows of. Tests with a table of cases call
// TearDown and SetUp themselves, so that every case gets a new world and new weapons; pointers
// taken before that belong to the old world and must be fetched again.
class FWeaponHolderTest : public ::testing::Test
{
protected:
	// PawnClass is read here, so a derived fixture has to set it before it calls this. The log
	// listens before any weapon is handed out, so no event of a later switch can be missed.
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Pawn = World->Spawn<AHolderTestPawn>(PawnClass, FTransform(FVector(0.0, 0.0, 100.0)));
		ASSERT_NE(Pawn, nullptr);
		Holder = Pawn->Weapons;
		ASSERT_NE(Holder, nullptr);
		ASSERT_NE(Pawn->GetMesh()->GetAnimInstance(), nullptr);
		Log.Reset(NewObject<UHolderEventLog>());
		Log->Listen(Holder);
		Rifle = GiveWeapon<AHolderTestRifle>();
		Pistol = GiveWeapon<AHolderTestPistol>();
		Knife = GiveWeapon<AHolderTestKnife>();
		Placeholder = GiveWeapon<AHolderTestPlaceholder>();
		// This pawn's holder starts without weapons, so the placeholder is set by hand. It is what
		// a switch to null resolves to and what is in hand during a throw.
		Holder->WeaponNoWeapon = Placeholder;
	}

	void TearDown() override
	{
		// The log goes first because it refers to the world weakly and has no use without it. Both
		// resets work on empty pointers too, so the fixture's own TearDown may follow one called
		// by hand.
		Log.Reset();
		World.Reset();
	}

	template<class T>
	T* GiveWeapon()
	{
		T* Weapon = World->Spawn<T>(T::StaticClass(), Pawn->GetActorTransform());
		if (Weapon)
		{
			// This makes the holder known to the weapon but does not put the weapon in hand; a
			// test has to ask for that with SwitchWeaponTo.
			Weapon->AssignWeaponComponent(Holder);
		}
		return Weapon;
	}

	// The rifle in hand and equipped, the log emptied.
	void EquipRifle()
	{
		Holder->SwitchWeaponTo(Rifle);
		// The extra 0.05 s is three frames of slack, so the equip is over even if it ends a frame
		// or two after its 0.5 s.
		World->AdvanceSeconds(RifleEquip + 0.05);
		ASSERT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);
		ASSERT_EQ(Holder->CurrentWeapon, Rifle);
		// Emptied so that the sequences the tests expect begin after this first "equipped Rifle".
		Log->Entries.Reset();
	}

	double Now() const { return World->GetWorld()->GetTimeSeconds(); }

	// Frames until the holder reaches State (at most Seconds); the time it took.
	double SecondsUntil(EWeaponEquipState State, double Seconds)
	{
		const double Start = Now();
		// The time limit ends the loop when the state never comes; the result is then about
		// Seconds, and the caller's comparison fails instead of the test hanging. The time grows
		// in whole frames, which is why callers allow two frames of difference.
		while (Holder->GetWeaponEquipState() != State && Now() - Start < Seconds)
		{
			World->Step();
		}
		return Now() - Start;
	}

	// A fixture for another kind of pawn changes this class and keeps the rest of the setup.
	UClass* PawnClass = AHolderTestPawn::StaticClass();
	TUniquePtr<FTestWorld> World;
	AHolderTestPawn* Pawn = nullptr;
	UWeaponComponent* Holder = nullptr;
	TStrongObjectPtr<UHolderEventLog> Log;
	AHolderTestRifle* Rifle = nullptr;
	AHolderTestPistol* Pistol = nullptr;
	AHolderTestKnife* Knife = nullptr;
	AHolderTestPlaceholder* Placeholder = nullptr;
};

// One frame of the test world.
constexpr double Frame = 1.0 / 60.0;

TEST_F(FWeaponHolderTest, SwitchRunsTheUnequipThenTheEquipMontageWithTheirEvents)
{
	// From empty hands the first weapon is equipped at once, through its equip montage.
	Holder->SwitchWeaponTo(Rifle);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipping);
	// Read before any frame has run, so the timer still holds the full 0.5 s.
	EXPECT_NEAR(Holder->EquipTimer, RifleEquip, 1e-4) << "the equip time is the montage's length";
	EXPECT_FALSE(Rifle->IsHidden());
	EXPECT_NEAR(SecondsUntil(EWeaponEquipState::Equipped, 2.0), RifleEquip, 2 * Frame);
	EXPECT_EQ(Log->Joined(), TEXT("equipped Rifle"));
	EXPECT_TRUE(Holder->HasWeaponEquipped());
	EXPECT_TRUE(Rifle->bCanAutoReload) << "the equipped rifle was told so";
	Log->Entries.Reset();

	Holder->SwitchWeaponTo(Pistol);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Unequipping);
	// The target is kept here for the whole transition and cleared once the pistol is equipped, as
	// checked at the end.
	EXPECT_EQ(Holder->WeaponToSwitchTo, Pistol);
	EXPECT_FALSE(Rifle->bCanAutoReload);
	UAnimInstance* Body = Pawn->GetMesh()->GetAnimInstance();
	EXPECT_TRUE(Body->Montage_IsPlaying(Rifle->UnequipAnim.Pawn3P));
	EXPECT_NEAR(SecondsUntil(EWeaponEquipState::Equipping, 2.0), RifleUnequip, 2 * Frame);
	// The unequipped event comes when the put-away montage is over, not when the switch is asked
	// for. The pistol's equip has begun by the time the loop sees the new state.
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle"));
	EXPECT_TRUE(Rifle->IsHidden());
	EXPECT_EQ(Holder->CurrentWeapon, Pistol);
	EXPECT_TRUE(Holder->IsSwitchingWeapon()) << "the next weapon of a switch is on its way";
	EXPECT_TRUE(Body->Montage_IsPlaying(Pistol->EquipAnim.Pawn3P));
	EXPECT_NEAR(SecondsUntil(EWeaponEquipState::Equipped, 2.0), PistolEquip, 2 * Frame);
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle, equipped Pistol"));
	EXPECT_FALSE(Holder->IsSwitchingWeapon());
	EXPECT_FALSE(Pistol->IsHidden());
	EXPECT_FALSE(Holder->WeaponToSwitchTo.IsValid());
	// The second weapon's equip starts where the first one's unequip ends, so the two events lie
	// one pistol equip apart, 0.4 s.
	EXPECT_NEAR(Log->Entries[1].Time - Log->Entries[0].Time, PistolEquip, 2 * Frame);
}

TEST_F(FWeaponHolderTest, RequestsDuringATransitionAreQueuedAndTheLastOneWins)
{
	struct FCase
	{
		const TCHAR* Name;
		// Requests made while the first switch (to the pistol) still unequips the rifle, or once
		// the pistol equips.
		bool bDuringEquip;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{TEXT("two requests during the unequip: only the second is equipped"), false, TEXT("unequipped Rifle, equipped Knife")},
		{TEXT("the weapon being put away asked for last: it stays"), false, TEXT("equipped Rifle")},
		{TEXT("requests while equipping: the last runs once the equip is done"), true,
			TEXT("unequipped Rifle, equipped Pistol, unequipped Pistol, equipped Knife")},
	};
	// Picks the row of Requests, Queued and Held that belongs to the current case; the three lists
	// must keep the order of Cases.
	int32 Index = 0;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// A world already exists, from the fixture for the first case and from the previous round
		// for the others, so it is taken down before the next is built.
		TearDown();
		SetUp();
		// The weapons are new for every case: requests, then what is queued after them and held at the end.
		const TArray<TArray<AWeapon*>> Requests = {{Placeholder, Knife}, {Knife, Rifle}, {Placeholder, Knife}};
		// The second case ends with an empty queue: the knife is queued first, then the request
		// for the rifle, which is still being put away, turns the unequip round and drops the
		// knife.
		const TArray<AWeapon*> Queued = {Knife, nullptr, Knife};
		const TArray<AWeapon*> Held = {Knife, Rifle, Knife};
		EquipRifle();
		Holder->SwitchWeaponTo(Pistol);
		// One frame here and one after each request make three, about 0.05 s, so all requests of
		// the first two cases fall within the rifle's 0.3 s unequip.
		World->Step();
		if (Case.bDuringEquip)
		{
			SecondsUntil(EWeaponEquipState::Equipping, 1.0);
		}
		for (AWeapon* Request : Requests[Index])
		{
			Holder->SwitchWeaponTo(Request);
			World->Step();
		}
		// One slot, not a list: the knife has replaced the placeholder that was asked for before
		// it.
		EXPECT_EQ(Holder->QueuedWeapon.Get(), Queued[Index]);
		// Long enough for the longest chain, the third case: the rest of the pistol's 0.4 s equip,
		// its 0.2 s unequip and the knife's 0.4 s equip come to about 1 s.
		World->AdvanceSeconds(3.0);
		EXPECT_EQ(Log->Joined(), Case.Expected);
		EXPECT_EQ(Holder->CurrentWeapon.Get(), Held[Index]);
		EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);
		EXPECT_FALSE(Holder->QueuedWeapon.IsValid());
		++Index;
	}
}

TEST_F(FWeaponHolderTest, NullSwitchEquipsThePlaceholderWhichCountsAsNoWeapon)
{
	EquipRifle();
	Holder->SwitchWeaponTo(nullptr);
	// The null is replaced by the placeholder at the time of the request, so the rest of the
	// switch runs as for a real weapon.
	EXPECT_EQ(Holder->WeaponToSwitchTo, Placeholder);
	// The placeholder has no montages, so the rifle's 0.3 s is the whole switch and 0.1 s is
	// slack.
	World->AdvanceSeconds(RifleUnequip + 0.1);
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle, equipped Placeholder"));
	EXPECT_EQ(Holder->CurrentWeapon, Placeholder);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);
	// The argument says whether the placeholder may be returned: with false the caller gets null
	// for it, with true the actor itself.
	EXPECT_EQ(Holder->GetCurrentWeapon(false), nullptr);
	EXPECT_EQ(Holder->GetCurrentWeapon(true), Placeholder);
	EXPECT_FALSE(Holder->HasWeaponEquipped());
	EXPECT_FALSE(Holder->IsShooting());

	// An overriding weapon answers whatever is in hand.
	Holder->OverriddenWeapon = Pistol;
	EXPECT_EQ(Holder->GetCurrentWeapon(false), Pistol);
	EXPECT_EQ(Holder->GetCurrentWeapon(true), Pistol);
}

TEST_F(FWeaponHolderTest, SwitchingBackDuringTheUnequipTurnsItRound)
{
	EquipRifle();
	Holder->SwitchWeaponTo(Pistol);
	// Half of 0.3 s is nine frames, well inside the unequip, so the request below meets a montage
	// that is still playing.
	World->AdvanceSeconds(RifleUnequip / 2);
	ASSERT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Unequipping);
	UAnimInstance* Body = Pawn->GetMesh()->GetAnimInstance();
	ASSERT_TRUE(Body->Montage_IsPlaying(Rifle->UnequipAnim.Pawn3P));

	Holder->SwitchWeaponTo(Rifle);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipping);
	EXPECT_FALSE(Body->Montage_IsPlaying(Rifle->UnequipAnim.Pawn3P)) << "the put-away stops";
	EXPECT_FALSE(Rifle->IsHidden());
	World->Step();
	// The rifle is still in the hand, so its 0.5 s equip montage is not waited for.
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped) << "the turned-round equip completes on the next frame";
	// A pistol left over as target or in the queue would have shown up in the log within this
	// second.
	World->AdvanceSeconds(1.0);
	// No "unequipped Rifle" appears because that event belongs to the end of an unequip, which was
	// never reached.
	EXPECT_EQ(Log->Joined(), TEXT("equipped Rifle")) << "the rifle never left the hand and the pistol never came";
	EXPECT_EQ(Holder->CurrentWeapon, Rifle);
}

TEST_F(FWeaponHolderTest, DisarmedWeaponIsNeverTakenUpAfterAnUnequip)
{
	EquipRifle();
	Pistol->bIsDisarmed = true;
	Holder->SwitchWeaponTo(Pistol);
	// Longer than the rifle's unequip and the pistol's equip together, 0.7 s, so a pistol taken up
	// after all would be in the log.
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle")) << "the disarmed pistol is skipped; nothing else is asked for";
	// The placeholder does not step in for a skipped weapon; the holder stays with nothing
	// equipped.
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Unequipped);
}

TEST_F(FWeaponHolderTest, DeadOwnerKeepsItsWeaponInHandAndThrowsWithoutTheMontage)
{
	EquipRifle();
	UHealthComponent* Health = NewObject<UHealthComponent>(Pawn, TEXT("Health"));
	Health->RegisterComponent();
	// Set directly, without dealing damage, so that nothing but the owner's death differs from the
	// other tests.
	Health->Health = 0.f;
	ASSERT_FALSE(Health->IsAlive());

	// The request is dropped at once: no unequip starts, so neither the state nor the log changes.
	Holder->SwitchWeaponTo(Pistol);
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);
	EXPECT_EQ(Holder->CurrentWeapon, Rifle);
	EXPECT_EQ(Log->Joined(), TEXT(""));

	// GrenadeToSpawn takes an object as its template, not a class, so the class default object is
	// passed.
	Holder->GrenadeToSpawn = GetMutableDefault<AHolderTestGrenade>();
	Holder->GrenadeThrowAnim = Montage(TEXT("GrenadeThrow"), GrenadeThrow);
	Holder->ThrowAGrenade();
	World->AdvanceSeconds(GrenadeThrow + 0.5);
	EXPECT_FALSE(Pawn->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Holder->GrenadeThrowAnim));
	// With a living thrower the holder leaves this state once the throw montage is over; here no
	// montage was started, so the state is the same after 1.5 s.
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Action) << "nothing ends the action of a dead thrower";
}

TEST_F(FWeaponHolderTest, ShootingOutOfASprintWaitsAndATapStillFiresOnce)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bSprinting;
		// When the trigger is let go of, seconds after the press; negative: held.
		double ReleaseAfter;
		EShootingType Type;
		double FirstShotAfter;
		// Shots within half a second of the press.
		int32 MinShots;
		int32 MaxShots;
	};
	// The shot counts follow from one round per 0.1 s. Held without a sprint, rounds fall at about
	// 0, 0.1, 0.2, 0.3 and 0.4 s, and a sixth may just fit in before 0.5 s. After the 0.2 s delay
	// there is room for 0.2, 0.3 and 0.4 s and perhaps one more. A release at 0.05 s comes before
	// the second round, or before the delay is over, and leaves one shot either way.
	const FCase Cases[] = {
		{TEXT("not sprinting: at once"), false, -1.0, EShootingType::VE_Automatic, 0.0, 5, 6},
		{TEXT("sprinting and held: after the delay, then on"), true, -1.0, EShootingType::VE_Automatic, 0.2, 3, 4},
		{TEXT("sprinting and tapped: one shot after the delay"), true, 0.05, EShootingType::VE_Automatic, 0.2, 1, 1},
		{TEXT("a manual rifle tapped: one shot"), true, 0.05, EShootingType::VE_Manual, 0.2, 1, 1},
		{TEXT("not sprinting and tapped: the release ends the fire"), false, 0.05, EShootingType::VE_Automatic, 0.0, 1, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		EquipRifle();
		Rifle->Config.ShootingTypeEnum = Case.Type;
		UFPPMovementComponent* Movement = Cast<UFPPMovementComponent>(Pawn->GetCharacterMovement());
		ASSERT_NE(Movement, nullptr);
		if (Case.bSprinting)
		{
			Movement->StartSprint();
			// Without a running sprint there would be no delay, and the case would test the same
			// as the first one.
			ASSERT_TRUE(Movement->IsSprinting());
		}
		const double Pressed = Now();
		Holder->StartShooting();
		EXPECT_FALSE(Movement->IsSprinting()) << "shooting ends the sprint";
		double FirstShot = -1.0;
		bool bReleased = false;
		// The small margin keeps a rounding error in the summed frame times from adding a frame
		// after the half second.
		while (Now() - Pressed < 0.5 - 1e-6)
		{
			// The release comes on the first frame at or after its time and just once. For the
			// sprinting cases that is still inside the 0.2 s delay.
			if (!bReleased && Case.ReleaseAfter >= 0.0 && Now() - Pressed >= Case.ReleaseAfter)
			{
				Holder->StopShooting(true);
				bReleased = true;
			}
			// Checked before the step, so a round is noticed one pass after it was fired. If none
			// is fired the value stays at -1 and the comparison below fails.
			if (FirstShot < 0.0 && Rifle->Shots > 0)
			{
				FirstShot = Now() - Pressed;
			}
			World->Step();
		}
		// The timer's frame, then the rifle's next tick.
		EXPECT_NEAR(FirstShot, Case.FirstShotAfter, 3 * Frame);
		EXPECT_GE(Rifle->Shots, Case.MinShots);
		EXPECT_LE(Rifle->Shots, Case.MaxShots);
	}
}

TEST_F(FWeaponHolderTest, ObstructionHoldsTheFireWhileTheRequestStands)
{
	EquipRifle();
	Holder->SetShootingObstructed(true);
	Holder->StartShooting();
	// Three shot intervals, enough for an unobstructed rifle to have fired.
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(Holder->bWantsToShoot);
	EXPECT_EQ(Rifle->Shots, 0) << "a friendly in the line of fire";
	EXPECT_EQ(Log->Joined(), TEXT(""));

	Holder->SetShootingObstructed(false);
	EXPECT_TRUE(Rifle->IsShooting()) << "the standing request fires once the line is clear";
	World->AdvanceSeconds(0.25);
	// The first round leaves on the next tick, the others 0.1 s apart: about 0.02, 0.12 and 0.22
	// s. A fourth would need more than 0.3 s.
	EXPECT_EQ(Rifle->Shots, 3);

	// Obstructed again while firing: the rifle stops, the request stays and brings it back.
	Holder->SetShootingObstructed(true);
	EXPECT_FALSE(Rifle->IsShooting());
	EXPECT_TRUE(Holder->bWantsToShoot);
	Holder->SetShootingObstructed(false);
	EXPECT_TRUE(Rifle->IsShooting());

	// A holder that may hurt allies fires through the obstruction.
	Holder->StopShooting(false);
	Holder->AllowDamageAllies(true);
	Holder->SetShootingObstructed(true);
	// The bursts above have left their own events; emptied, the log shows the new start alone.
	Log->Entries.Reset();
	Holder->StartShooting();
	EXPECT_TRUE(Rifle->IsShooting());
	EXPECT_EQ(Log->Joined(), TEXT("start using"));
}

TEST_F(FWeaponHolderTest, CookedGrenadeTakesTheRestOfItsFuseOrGoesOffInTheHand)
{
	struct FCase
	{
		const TCHAR* Name;
		// How long the throw input is held after the cook starts; past the fuse it goes off in hand.
		double HeldFor;
	};
	const FCase Cases[] = {
		{TEXT("released after half a second"), 0.5},
		{TEXT("held past the fuse"), GrenadeFuse + 0.3},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TearDown();
		SetUp();
		EquipRifle();
		// The counter is static and outlives the worlds, so it has to be reset for every case.
		AHolderTestGrenade::Explosions = 0;
		Holder->GrenadeToSpawn = GetMutableDefault<AHolderTestGrenade>();
		Holder->GrenadeThrowAnim = Montage(TEXT("GrenadeThrow"), GrenadeThrow);
		UAnimInstance* Body = Pawn->GetMesh()->GetAnimInstance();

		Holder->ThrowAGrenade();
		EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Action) << "the base holder throws without putting the weapon away";
		EXPECT_TRUE(Holder->IsThrowingGrenade());
		// The rifle was swapped for the placeholder within the call, with no unequip; that is why
		// the log below names no weapon.
		EXPECT_EQ(Holder->CurrentWeapon, Placeholder);
		EXPECT_EQ(Holder->LastActiveWeapon, Rifle);
		EXPECT_TRUE(Body->Montage_IsPlaying(Holder->GrenadeThrowAnim));
		EXPECT_FLOAT_EQ(Holder->GrenadeFuseTime, GrenadeFuse);
		// The throw happens inside the call, so its event comes before "start using". The player's
		// holder logs them the other way round, because its throw has to wait for the unequip.
		EXPECT_EQ(Log->Joined(), TEXT("grenade thrown, start using"));

		// The throw montage's cook moment.
		World->AdvanceSeconds(0.2);
		// The test calls the cook itself, 0.2 s into the 1 s throw.
		Holder->GrenadeCook();
		EXPECT_FALSE(Body->Montage_IsPlaying(Holder->GrenadeThrowAnim)) << "the throw waits while the grenade cooks";
		const double CookStarted = Now();
		const double Fuse = GrenadeFuse;
		// Weak, because a grenade may be destroyed by its explosion while the test still holds
		// this.
		TWeakObjectPtr<AHolderTestGrenade> Grenade;
		while (Now() - CookStarted < Case.HeldFor - 1e-6)
		{
			World->Step();
		}
		if (Case.HeldFor < Fuse)
		{
			Holder->StopGrenadeCook();
			World->Step();
			// Held for 0.5 s of a 2 s fuse, the grenade keeps about 1.5 s.
			EXPECT_NEAR(Holder->GrenadeFuseTime, Fuse - Case.HeldFor, 2 * Frame) << "the rest of the fuse";
			EXPECT_TRUE(Body->Montage_IsPlaying(Holder->GrenadeThrowAnim)) << "the throw goes on";
			// The montage's release moment.
			Grenade = Cast<AHolderTestGrenade>(Holder->SpawnGrenade());
			ASSERT_TRUE(Grenade.IsValid());
			EXPECT_TRUE(Grenade->IsFuseRunning());
			const double Released = Now();
			// Stops 0.1 s short of the remaining fuse, at 1.4 s; the 0.2 s that follow carry the
			// time past 1.5 s, so the explosion must fall between the two checks.
			World->AdvanceSeconds(Fuse - Case.HeldFor - 0.1);
			EXPECT_EQ(AHolderTestGrenade::Explosions, 0);
			World->AdvanceSeconds(0.2);
			EXPECT_EQ(AHolderTestGrenade::Explosions, 1);
			EXPECT_NEAR(AHolderTestGrenade::ExplodedAt - Released, Fuse - Case.HeldFor, 3 * Frame);
			EXPECT_GT(FVector::Dist(AHolderTestGrenade::ExplodedWhere, Pawn->GetActorLocation()), 100.0) << "it flew";
		}
		else
		{
			// In this case the holder spawned the grenade itself, so no pointer was returned to
			// the test and the grenade, if it still exists, is looked up in the world.
			for (TActorIterator<AHolderTestGrenade> It(World->GetWorld()); It; ++It)
			{
				Grenade = *It;
			}
			EXPECT_EQ(AHolderTestGrenade::Explosions, 1) << "held too long, the grenade is spawned in the hand and goes off";
			// Counted from the start of the cook and not from a release: in the hand the whole
			// fuse has burned down.
			EXPECT_NEAR(AHolderTestGrenade::ExplodedAt - CookStarted, Fuse, 2 * Frame);
			EXPECT_LT(FVector::Dist(AHolderTestGrenade::ExplodedWhere, Pawn->GetActorLocation()), 50.0) << "in the owner's hand";
			EXPECT_FALSE(Body->Montage_IsPlaying(Holder->GrenadeThrowAnim));
			if (Grenade.IsValid())
			{
				EXPECT_FALSE(Grenade->IsFuseRunning()) << "one explosion only";
			}
		}
		// The action ends and the rifle comes back.
		World->AdvanceSeconds(1.5);
		EXPECT_FALSE(Holder->IsNoWeaponModeEnabled());
		EXPECT_FALSE(Holder->bGrenadeThrowPending);
		EXPECT_EQ(Holder->CurrentWeapon, Rifle);
		EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);
		EXPECT_EQ(AHolderTestGrenade::Explosions, 1);
	}
}

TEST_F(FWeaponHolderTest, NoWeaponModeLowersTheWeaponKeepsItDownAndBringsItBack)
{
	EquipRifle();
	Holder->EnableNoWeaponMode(true, false, false, false);
	EXPECT_TRUE(Holder->IsNoWeaponModeEnabled());
	// Noted as soon as the mode starts, since this is the weapon that comes back when it ends.
	EXPECT_EQ(Holder->LastActiveWeapon, Rifle);
	World->AdvanceSeconds(RifleUnequip + 0.1);
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle, equipped Placeholder"));
	EXPECT_FALSE(Holder->HasWeaponEquipped());
	EXPECT_TRUE(Rifle->IsHidden());
	Rifle->SetActorHiddenInGame(false);
	EXPECT_TRUE(Rifle->IsHidden()) << "a lowered weapon refuses to show while the mode lasts";

	// Switch requests for real weapons do not go through meanwhile.
	Holder->SwitchWeaponTo(Pistol);
	// More than the pistol's 0.4 s equip, so a request that did go through would have changed the
	// weapon in hand.
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Holder->CurrentWeapon, Placeholder);

	Log->Entries.Reset();
	Holder->EnableNoWeaponMode(false, false, false, false);
	// The remembered weapon is given up as soon as the mode ends; from here on the rifle is an
	// ordinary switch target.
	EXPECT_FALSE(Holder->LastActiveWeapon.IsValid());
	World->AdvanceSeconds(RifleEquip + 0.1);
	// The rifle returns, not the pistol asked for during the mode: that request was not kept for
	// later.
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Placeholder, equipped Rifle"));
	EXPECT_TRUE(Holder->HasWeaponEquipped());
	EXPECT_FALSE(Rifle->IsHidden());
}

TEST_F(FWeaponHolderTest, OwnerDeactivationPausesTheWeaponAndActivationResumesIt)
{
	EquipRifle();
	Holder->StartShooting();
	ASSERT_TRUE(Rifle->IsShooting());
	ASSERT_TRUE(Rifle->IsActorTickEnabled());

	Pawn->Activation->DeactivateOwner(true);
	EXPECT_FALSE(Rifle->IsShooting());
	EXPECT_FALSE(Rifle->IsActorTickEnabled());
	const int32 Shots = Rifle->Shots;
	// A rifle still ticking would fire about three more rounds in this time.
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(Rifle->Shots, Shots);

	Pawn->Activation->ActivateOwner(true);
	EXPECT_TRUE(Rifle->IsActorTickEnabled());

	// The holder's own tick switch takes the held weapon's with it.
	Holder->SetComponentTickEnabled(false);
	EXPECT_FALSE(Rifle->IsActorTickEnabled());
	Holder->SetComponentTickEnabled(true);
	EXPECT_TRUE(Rifle->IsActorTickEnabled());
}

// The player's holder: the throw waits for the weapon to go down, and a pending switch can be done
// at once, without its animations.
class FPlayerWeaponHolderTest : public FWeaponHolderTest
{
protected:
	void SetUp() override
	{
		// Has to come before the base SetUp, which spawns the pawn from this class.
		PawnClass = AHolderTestPlayerPawn::StaticClass();
		FWeaponHolderTest::SetUp();
	}
};

TEST_F(FPlayerWeaponHolderTest, ThrowWaitsForTheUnequipAndComesBackWhenTheActionEnds)
{
	ASSERT_TRUE(Cast<UFPPWeaponComponent>(Holder));
	// This flag is what makes the throw wait for the unequip instead of starting inside the call.
	EXPECT_FALSE(Holder->bInstantThrowGrenade);
	EquipRifle();
	Holder->GrenadeToSpawn = GetMutableDefault<AHolderTestGrenade>();
	Holder->GrenadeThrowAnim = Montage(TEXT("GrenadeThrow"), GrenadeThrow);
	Holder->ThrowAGrenade();
	Holder->StopGrenadeCook();
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Unequipping);
	// The use starts with the input, but the thrown event is held back until the rifle is down.
	EXPECT_EQ(Log->Joined(), TEXT("start using"));
	EXPECT_NEAR(SecondsUntil(EWeaponEquipState::Action, 1.0), RifleUnequip, 2 * Frame);
	EXPECT_EQ(Log->Joined(), TEXT("start using, unequipped Rifle, grenade thrown"));
	EXPECT_TRUE(Holder->IsThrowingGrenade());
	// 1 s of throw and 0.5 s of equip; putting the placeholder away adds no time. A third frame is
	// allowed because several steps follow one another.
	EXPECT_NEAR(SecondsUntil(EWeaponEquipState::Equipped, 3.0), GrenadeThrow + RifleEquip, 3 * Frame)
		<< "the throw montage, then the rifle's equip";
	EXPECT_EQ(Holder->CurrentWeapon, Rifle);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);
	EXPECT_FALSE(Holder->IsNoWeaponModeEnabled());
	EXPECT_EQ(Log->Joined(), TEXT("start using, unequipped Rifle, grenade thrown, unequipped Placeholder, equipped Rifle"));
}

TEST_F(FPlayerWeaponHolderTest, InstantReequipCarriesThePendingSwitchOutInOneCall)
{
	UFPPWeaponComponent* Player = Cast<UFPPWeaponComponent>(Holder);
	ASSERT_TRUE(Player);
	EquipRifle();
	// Nothing pending: nothing happens.
	Player->InstantReequipWeapon();
	EXPECT_EQ(Log->Joined(), TEXT(""));

	Holder->SwitchWeaponTo(Pistol);
	ASSERT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Unequipping);
	Player->InstantReequipWeapon();
	// No frame has run since the switch was asked for, so both events come from this one call, in
	// the order of a normal switch.
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle, equipped Pistol"));
	EXPECT_EQ(Holder->CurrentWeapon, Pistol);
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);

	// From Equipped, with only a queued request left.
	Holder->QueuedWeapon = Rifle;
	// With the target cleared, the queued rifle is the one thing left to switch to, which shows
	// that the call also looks at the queue.
	Holder->WeaponToSwitchTo = nullptr;
	Player->InstantReequipWeapon();
	EXPECT_EQ(Log->Joined(), TEXT("unequipped Rifle, equipped Pistol, unequipped Pistol, equipped Rifle"));
	EXPECT_EQ(Holder->CurrentWeapon, Rifle);
}

TEST(WeaponHolder, StartsWithItsInitialWeaponInHandAndDestroysBothItSpawned)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AHolderStartsArmedPawn* Pawn = World.Spawn<AHolderStartsArmedPawn>(AHolderStartsArmedPawn::StaticClass());
	ASSERT_NE(Pawn, nullptr);
	UWeaponComponent* Holder = Pawn->Weapons;
	AHolderTestRifle* Rifle = Cast<AHolderTestRifle>(Holder->InitialWeapon);
	ASSERT_NE(Rifle, nullptr);
	AWeapon* Placeholder = Holder->WeaponNoWeapon;
	ASSERT_NE(Placeholder, nullptr);
	EXPECT_NE(Placeholder, Rifle);
	EXPECT_EQ(Holder->CurrentWeapon, Rifle) << "the placeholder is not switched to while a weapon is in hand";
	EXPECT_EQ(Rifle->GetOwner(), Pawn);
	EXPECT_EQ(Rifle->GetOwnerCharacter(), Pawn);
	EXPECT_EQ(Rifle->WeaponMesh->GetAttachParent(), Pawn->GetMesh());
	EXPECT_TRUE(Placeholder->IsHidden());
	EXPECT_TRUE(Rifle->OptimizationConfig.bSpawnTrail) << "the holder's optimisation settings";
	// Much less than the rifle's 0.5 s equip: a start weapon is ready without waiting for its
	// montage.
	World.Step(2);
	EXPECT_TRUE(Holder->HasWeaponEquipped());
	EXPECT_FALSE(Rifle->IsHidden());

	Pawn->Destroy();
	EXPECT_FALSE(IsValid(Rifle));
	EXPECT_FALSE(IsValid(Placeholder));
}

TEST(WeaponHolder, SharedPlaceholderIsOneActorDestroyedOnceWithItsHolder)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	// Static and shared by the whole program, so destructions from earlier tests must not count
	// here.
	AHolderTestPlaceholder::DestroyedCount = 0;
	AHolderSharedPlaceholderPawn* Pawn = World.Spawn<AHolderSharedPlaceholderPawn>(AHolderSharedPlaceholderPawn::StaticClass());
	ASSERT_NE(Pawn, nullptr);
	UWeaponComponent* Holder = Pawn->Weapons;
	ASSERT_NE(Holder->InitialWeapon, nullptr);
	EXPECT_EQ(Holder->WeaponNoWeapon, Holder->InitialWeapon);
	EXPECT_EQ(Holder->CurrentWeapon, Holder->InitialWeapon);
	// Kept in a local because the holder goes away with the pawn below.
	AWeapon* Shared = Holder->InitialWeapon;
	EXPECT_EQ(Shared->GetOwner(), Pawn);
	EXPECT_EQ(Shared->GetOwnerWeaponComponent(), Holder);
	World.Step();
	EXPECT_EQ(Holder->GetWeaponEquipState(), EWeaponEquipState::Equipped);

	Pawn->Destroy();
	// The holder reaches this actor through two fields; a second destruction for the second role
	// would make this 2.
	EXPECT_EQ(AHolderTestPlaceholder::DestroyedCount, 1);
	EXPECT_FALSE(IsValid(Shared));
}

TEST_F(FWeaponHolderTest, DestructionTakesTheHeldWeaponAndClearsTheTimers)
{
	EquipRifle();
	UFPPMovementComponent* Movement = Cast<UFPPMovementComponent>(Pawn->GetCharacterMovement());
	Movement->StartSprint();
	Holder->StartShooting();
	// The trigger is released, but the delayed shot out of the sprint stays due, so its timer is
	// still active when the pawn is destroyed.
	Holder->StopShooting(false);
	ASSERT_TRUE(World->GetWorld()->GetTimerManager().IsTimerActive(Holder->ShootingDelayTimer));
	// Copied, since the holder's own handle cannot be read once the pawn is gone.
	const FTimerHandle Delay = Holder->ShootingDelayTimer;
	Pawn->Destroy();
	EXPECT_FALSE(World->GetWorld()->GetTimerManager().TimerExists(Delay)) << "no delayed shot outlives the holder";
	EXPECT_FALSE(IsValid(Rifle)) << "the weapon in hand goes with the holder";
	EXPECT_TRUE(IsValid(Pistol)) << "weapons it only knows of stay";
	// Runs past the 0.2 s delay, so a shot still scheduled would fire on destroyed objects here.
	World->AdvanceSeconds(0.5);
}

TEST(WeaponHolderDeathTest, AnOwnerThatIsNotAPawnIsFatal)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AActor* NotAPawn = World.Spawn<AActor>(AActor::StaticClass());
	ASSERT_NE(NotAPawn, nullptr);
	// The statement runs in a child process that is expected to die, so this test itself carries
	// on. "Holder" in the message is the name given to the component here.
	EXPECT_DEATH(NewObject<UWeaponComponent>(NotAPawn, TEXT("Holder")), "Component Holder requires actor of type APawn");
}
}
