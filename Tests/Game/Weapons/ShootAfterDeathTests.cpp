// Shooting after death on real frames, timers and damage: nothing at a shooting time of 0 or less,
// a weapon equipped after the holder was handed over, another pawn's holder left alone, the fire
// restarted after each burst while the time runs, and the stop that puts the weapon to sleep.

#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/WeaponComponent.h"
#include "Engine/World.h"
#include "GameFramework/DamageType.h"
#include "Kismet/GameplayStatics.h"
#include "ShootAfterDeathTestTypes.h"
#include "Templates/UniquePtr.h"
#include "TestWorld.h"
#include "Weapons/WeaponShootAfterDeathComponent.h"

#include <gtest/gtest.h>

namespace ShootAfterDeathTestsPrivate
{
class FShootAfterDeathTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Pawn = World->Spawn<AShootAfterDeathPawn>(AShootAfterDeathPawn::StaticClass(), FTransform(FVector(0.0, 0.0, 100.0)));
		ASSERT_NE(Pawn, nullptr);
		Rifle = GiveRifle(Pawn);
		ASSERT_NE(Rifle, nullptr);
	}

	void TearDown() override { World.Reset(); }

	AShootAfterDeathRifle* GiveRifle(AShootAfterDeathPawn* Holder)
	{
		AShootAfterDeathRifle* NewRifle = World->Spawn<AShootAfterDeathRifle>(AShootAfterDeathRifle::StaticClass(), Holder->GetActorTransform());
		if (NewRifle)
		{
			NewRifle->AssignWeaponComponent(Holder->Weapons);
		}
		return NewRifle;
	}

	// The rifle in the pawn's hands, equipped.
	void Equip(AShootAfterDeathPawn* Holder, AShootAfterDeathRifle* Weapon)
	{
		Holder->Weapons->SwitchWeaponTo(Weapon);
		World->AdvanceSeconds(0.1);
		ASSERT_EQ(Holder->Weapons->GetCurrentWeapon(), Weapon);
	}

	void Kill(AShootAfterDeathPawn* Victim)
	{
		UGameplayStatics::ApplyDamage(Victim, 100000.f, nullptr, nullptr, UDamageType::StaticClass());
		ASSERT_FALSE(Victim->Health->IsAlive());
	}

	TUniquePtr<FTestWorld> World;
	AShootAfterDeathPawn* Pawn = nullptr;
	AShootAfterDeathRifle* Rifle = nullptr;
};

TEST_F(FShootAfterDeathTest, NoShootingTimeMeansNoFireAtDeath)
{
	for (const float ShootingTime : {0.f, -1.f})
	{
		SCOPED_TRACE(ShootingTime);
		// A fresh world per case.
		TearDown();
		SetUp();
		Equip(Pawn, Rifle);
		Pawn->ShootAfterDeath->ShootingTime = ShootingTime;
		Pawn->ShootAfterDeath->SetWeaponComponent(Pawn->Weapons);
		ASSERT_EQ(Pawn->ShootAfterDeath->GetWeapon(), Rifle);

		Kill(Pawn);
		World->AdvanceSeconds(0.5);
		EXPECT_FALSE(Pawn->ShootAfterDeath->IsShootingAfterDeath());
		EXPECT_EQ(Rifle->Starts, 0);
		EXPECT_EQ(Rifle->Shots, 0);
	}
}

TEST_F(FShootAfterDeathTest, WeaponEquippedAfterTheHandOverIsTheOneThatFires)
{
	// Handed over with empty hands: the component waits for the holder's next weapon.
	Pawn->ShootAfterDeath->SetWeaponComponent(Pawn->Weapons);
	EXPECT_EQ(Pawn->ShootAfterDeath->GetWeapon(), nullptr);
	EXPECT_TRUE(Rifle->bPauseTickWhenInactive);

	Equip(Pawn, Rifle);
	EXPECT_EQ(Pawn->ShootAfterDeath->GetWeapon(), Rifle);
	EXPECT_FALSE(Rifle->bPauseTickWhenInactive) << "the weapon must keep running on its dead owner";

	Kill(Pawn);
	EXPECT_TRUE(Pawn->ShootAfterDeath->IsShootingAfterDeath());
	World->AdvanceSeconds(0.5);
	EXPECT_GT(Rifle->Shots, 0);
}

TEST_F(FShootAfterDeathTest, AnotherPawnsHolderDoesNotFireAtTheOwnersDeath)
{
	AShootAfterDeathPawn* Other = World->Spawn<AShootAfterDeathPawn>(AShootAfterDeathPawn::StaticClass(), FTransform(FVector(500.0, 0.0, 100.0)));
	ASSERT_NE(Other, nullptr);
	AShootAfterDeathRifle* OtherRifle = GiveRifle(Other);
	ASSERT_NE(OtherRifle, nullptr);
	Equip(Other, OtherRifle);
	Pawn->ShootAfterDeath->SetWeaponComponent(Other->Weapons);
	ASSERT_EQ(Pawn->ShootAfterDeath->GetWeapon(), OtherRifle);

	// The owner's death reaches the component, but the holder it follows belongs to someone else;
	// that one's death never reaches it.
	Kill(Pawn);
	Kill(Other);
	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(Pawn->ShootAfterDeath->IsShootingAfterDeath());
	EXPECT_EQ(OtherRifle->Starts, 0);
	EXPECT_EQ(OtherRifle->Shots, 0);
}

TEST_F(FShootAfterDeathTest, FireIsRestartedAfterEachBurstUntilTheTimeIsUpThenTheWeaponSleeps)
{
	Equip(Pawn, Rifle);
	Pawn->ShootAfterDeath->ShootingTime = 1.f;
	Pawn->ShootAfterDeath->bResetIdleTicks = true;
	Pawn->ShootAfterDeath->SetWeaponComponent(Pawn->Weapons);
	Rifle->TimeSinceShootingEnded = 3.f;

	Kill(Pawn);
	EXPECT_EQ(Rifle->TimeSinceShootingEnded, -1.f);
	EXPECT_TRUE(Rifle->IsShooting());
	EXPECT_TRUE(Pawn->ShootAfterDeath->IsComponentTickEnabled());

	// A burst is three rounds; a second of fire is several bursts, each started again.
	World->AdvanceSeconds(0.95);
	EXPECT_TRUE(Pawn->ShootAfterDeath->IsShootingAfterDeath());
	EXPECT_GE(Rifle->Shots, 3 * AShootAfterDeathRifle::BurstLength);
	EXPECT_GE(Rifle->Starts, 3);

	World->AdvanceSeconds(0.1);
	EXPECT_FALSE(Pawn->ShootAfterDeath->IsShootingAfterDeath());
	EXPECT_FALSE(Pawn->ShootAfterDeath->IsComponentTickEnabled());
	EXPECT_FALSE(Rifle->IsShooting());
	EXPECT_TRUE(Rifle->bPauseTickWhenInactive) << "asleep again with its dead owner";

	const int32 ShotsAtStop = Rifle->Shots;
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Rifle->Shots, ShotsAtStop);
}
}
