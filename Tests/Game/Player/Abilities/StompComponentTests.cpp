// The enemies' stomp component in a world without a player: a stomper, characters that take
// damage and can be launched, real radial damage, launches and timers.

#include "StompTestTypes.h"
#include "TestWorld.h"

#include "Characters/Components/StompComponent.h"
#include "Components/BoxComponent.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/DamageType.h"

#include <gtest/gtest.h>

namespace StompComponentTest
{
// Puts a stomper on a floor and lets a listener count its announcements. The cases of one test
// share the stomper and its settings, so each case sets the switches it depends on and destroys
// its targets, which would otherwise be hit again.
class FStompComponentTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.FrameSeconds = 1.0 / 64.0;
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AStompTestBlock* Floor = World->Spawn<AStompTestBlock>(AStompTestBlock::StaticClass(), FTransform(FVector(0.0, 0.0, -50.0)));
		ASSERT_NE(Floor, nullptr);
		Floor->Box->SetBoxExtent(FVector(5000.0, 5000.0, 50.0));
		Stomper = Spawn<AStompTestStomper>(FVector::ZeroVector);
		ASSERT_NE(Stomper, nullptr);
		Stomp = Stomper->Stomp;
		Stomp->StompDamageType = UDamageType::StaticClass();
		// Dynamic delegates bind to a UFUNCTION on a UObject, so a listener object is needed
		// instead of a lambda.
		Stomp->OnStompStarted.AddDynamic(Listener(), &UStompTestListener::OnStarted);
		Stomp->OnUnlockStomping.AddDynamic(Listener(), &UStompTestListener::OnUnlocked);
	}

	void TearDown() override { World.Reset(); }

	// Standing on the floor at Location's X and Y, settled.
	template<typename T>
	T* Spawn(const FVector& Location)
	{
		FActorSpawnParameters Params;
		Params.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
		T* Actor = World->Spawn<T>(T::StaticClass(), FTransform(Location + FVector(0.0, 0.0, 100.0)), Params);
		// The whole world moves on by 30 frames, about 0.47 s, not just the new actor. Spawn
		// before PerformStomp, or the launch and part of the block time are gone.
		World->Step(30);
		return Actor;
	}

	// Created on first use, which is in SetUp, with the world as its outer. Its counters run on
	// between cases, so a test resets those it reads.
	UStompTestListener* Listener()
	{
		if (!Heard)
		{
			Heard = NewObject<UStompTestListener>(World->GetWorld());
		}
		return Heard;
	}

	// The movement component consumes the pending launch on its next tick, so read it after
	// PerformStomp and before the world steps.
	FVector Launch(const AStompTestTarget* Target) const { return Target->GetCharacterMovement()->PendingLaunchVelocity; }

	TUniquePtr<FTestWorld> World;
	AStompTestStomper* Stomper = nullptr;
	UStompComponent* Stomp = nullptr;
	UStompTestListener* Heard = nullptr;
};
}

using namespace StompComponentTest;

// Either gap alone must stop the damage, the push and the block timer, while the start is still
// announced once. The full case shows that the setup can do all three.
TEST_F(FStompComponentTest, WithoutATargetOrADamageTypeAStompOnlyAnnouncesItself)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bTarget;
		bool bDamageType;
		bool bActs;
	};
	const FCase Cases[] = {
		{TEXT("no target"), false, true, false},
		{TEXT("no damage type"), true, false, false},
		{TEXT("both"), true, true, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AStompTestTarget* Target = Spawn<AStompTestTarget>(FVector(200.0, 0.0, 0.0));
		AStompTestTarget* Bystander = Spawn<AStompTestTarget>(FVector(0.0, 200.0, 0.0));
		ASSERT_TRUE(Target && Bystander);
		Stomp->SetStompTarget(Case.bTarget ? Target : nullptr);
		Stomp->StompDamageType = Case.bDamageType ? UDamageType::StaticClass() : nullptr;
		Stomp->bShouldBlockNextStomp = true;
		Listener()->Started = 0;
		Stomp->PerformStomp();
		EXPECT_EQ(Listener()->Started, 1);
		// The bystander is not the target, so its hit shows that the damage is radial.
		EXPECT_EQ(Bystander->Hits, Case.bActs ? 1 : 0);
		EXPECT_EQ(Launch(Target).IsZero(), !Case.bActs);
		EXPECT_EQ(World->GetWorld()->GetTimerManager().IsTimerActive(Stomp->GetStompBlockTimer()), Case.bActs);
		Target->Destroy();
		Bystander->Destroy();
		Stomp->UnlockStomping();
	}
}

TEST_F(FStompComponentTest, TheFullDamageSwitchGivesTheEdgeOfTheRadiusTheWholeDamage)
{
	const bool Switches[] = {true, false};
	for (const bool bFull : Switches)
	{
		SCOPED_TRACE(bFull ? TEXT("full damage") : TEXT("falloff"));
		AStompTestTarget* Target = Spawn<AStompTestTarget>(FVector(400.0, 0.0, 0.0));
		ASSERT_NE(Target, nullptr);
		Stomp->SetStompTarget(Target);
		// Read the flag by its effect: true gives the whole 50 at any distance inside the radius,
		// false turns the falloff on. A linear falloff would leave 50 * (1 - 400 / 500) = 10 here.
		Stomp->bScaleDamageWithDistanceFromOrigin = bFull;
		Stomp->PerformStomp();
		ASSERT_EQ(Target->Hits, 1);
		EXPECT_EQ(Target->LastCauser, Stomper);
		if (bFull)
		{
			EXPECT_FLOAT_EQ(Target->DamageTaken, 50.f);
		}
		else
		{
			EXPECT_GT(Target->DamageTaken, 0.f);
			EXPECT_LT(Target->DamageTaken, 25.f) << "400 of 500 away";
		}
		Target->Destroy();
	}
}

// The scaled push is 500 * (1 - d² / 500²). At 250 that is 375, at 495 about 9.95 and at 100 from
// the set origin 480. Unscaled it stays at 500 up to the edge and is 0 beyond it.
TEST_F(FStompComponentTest, ThePushFadesTowardsTheEdgeAndStopsAtIt)
{
	struct FCase
	{
		const TCHAR* Name;
		FVector TargetAt;
		bool bScale;
		bool bOwnRoot;
		double Speed;
	};
	// The radius is 500, the force 500; the target's capsule centre is where it stands.
	const FCase Cases[] = {
		{TEXT("centre distance 250, scaled"), FVector(250.0, 0.0, 0.0), true, true, 375.0},
		{TEXT("just inside, scaled"), FVector(495.0, 0.0, 0.0), true, true, 500.0 * (1.0 - 495.0 * 495.0 / 250000.0)},
		{TEXT("just inside, unscaled"), FVector(495.0, 0.0, 0.0), false, true, 500.0},
		{TEXT("outside, unscaled"), FVector(0.0, 505.0, 0.0), false, true, 0.0},
		// Centred 400 ahead of the stomper: 100 from the target, but pushed away from the stomper.
		{TEXT("set origin"), FVector(500.0, 0.0, 0.0), true, false, 500.0 * (1.0 - 10000.0 / 250000.0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AStompTestTarget* Target = Spawn<AStompTestTarget>(Case.TargetAt);
		ASSERT_NE(Target, nullptr);
		Stomp->SetStompTarget(Target);
		Stomp->bScalePushForceWithDistanceFromOrigin = Case.bScale;
		Stomp->bOwnersRootAsOriginLocation = Case.bOwnRoot;
		// Set in each case, but it must only count when bOwnersRootAsOriginLocation is off.
		Stomp->SetStompOriginLocation(FVector(400.0, 0.0, Stomper->GetActorLocation().Z));
		Stomp->PerformStomp();
		const FVector Velocity = Launch(Target);
		EXPECT_NEAR(Velocity.Size(), Case.Speed, 0.01) << *Velocity.ToString();
		// A zero launch has no direction to compare.
		if (Case.Speed > 0.0)
		{
			EXPECT_TRUE(Velocity.GetSafeNormal().Equals((Target->GetActorLocation() - Stomper->GetActorLocation()).GetSafeNormal(), 1e-4));
		}
		Target->Destroy();
	}
}

// The checks at 1.9 s and 2.1 s enclose the block's 2 s. A stomp that does not lock must never
// announce an unlock, and in both cases no timer is left running.
TEST_F(FStompComponentTest, ALockingStompUnlocksAfterItsDuration)
{
	const bool Locks[] = {true, false};
	for (const bool bLock : Locks)
	{
		SCOPED_TRACE(bLock ? TEXT("locks") : TEXT("does not lock"));
		AStompTestTarget* Target = Spawn<AStompTestTarget>(FVector(200.0, 0.0, 0.0));
		ASSERT_NE(Target, nullptr);
		Stomp->SetStompTarget(Target);
		Stomp->bShouldBlockNextStomp = bLock;
		Stomp->StompBlockDuration = 2.f;
		Listener()->Unlocked = 0;
		Stomp->PerformStomp();
		World->AdvanceSeconds(1.9);
		EXPECT_EQ(Listener()->Unlocked, 0);
		World->AdvanceSeconds(0.2);
		EXPECT_EQ(Listener()->Unlocked, bLock ? 1 : 0);
		EXPECT_FALSE(World->GetWorld()->GetTimerManager().IsTimerActive(Stomp->GetStompBlockTimer()));
		Target->Destroy();
	}
}
