// Pooled projectiles on a real world: acquisition and return, the launch with its speed curve and
// inherited velocity, the life span from the range, one hit per launch and the hit's order, the
// player rules, fake shots, the delayed return, the expiry that explodes once, and leaving the world.

#include "CoreMinimal.h"
#include "CallLog.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Curves/CurveFloat.h"
#include "EngineUtils.h"
#include "FirearmsTestFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "GameFramework/WorldSettings.h"
#include "ProjectileTestTypes.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/ProjectilePool.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

#include <gtest/gtest.h>

namespace ProjectileTestsPrivate
{
// Checks pooled projectiles in a live world, with a recording rifle and a recording listener
// writing into one log, so the order between the two can be read off as well as the counts. Launch
// takes an actor from the shared pool and hooks the listener to it; a test then either steps the
// world or calls the projectile's collision handlers itself. A returned actor is handed out again
// with settings such as its speed curve still on it, so a test sets, or puts back, what a later
// launch depends on.
class FProjectileTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// A failed ASSERT in the base leaves only the base's own SetUp, so without this check the
		// rest would run on a half-built world.
		if (HasFatalFailure())
		{
			return;
		}
		Holder = SpawnHolder(FVector(0.0, 2000.0, 100.0));
		ASSERT_NE(Holder, nullptr);
		Rifle = GiveRifle<AProjectileTestRifle>(Holder->Weapons);
		ASSERT_NE(Rifle, nullptr);
		Rifle->SetActorTickEnabled(false);
		// The rifle writes through a raw pointer into the listener's own array. Tests therefore
		// empty that array with Reset and keep the listener itself for the whole test.
		Rifle->Log = &Listener->Log;
	}

	void TearDown() override
	{
		// Launched projectiles are rooted and the pool outlives a single test, so it is emptied
		// first, while their world is still there.
		FProjectilePool::Get().Clear();
		FFirearmsTest::TearDown();
	}

	template<class T = AProjectileTestBullet>
	T* Launch(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator, AActor* Owner = nullptr)
	{
		FActorSpawnParameters Parameters;
		// The owner is the rifle that gets the hit to process: the recording one unless a test
		// passes its own. The instigator stays the holder in both cases.
		Parameters.Owner = Owner ? Owner : Rifle;
		Parameters.Instigator = Holder;
		T* Projectile = Cast<T>(FProjectilePool::Get().SpawnProjectile(T::StaticClass(), Location, Rotation, Parameters, GetWorld(),
			GetWorld()->GetTimeSeconds()));
		if (Projectile)
		{
			Listener->Listen(Projectile);
		}
		return Projectile;
	}

	// Each pair is a time and the curve's value at that time.
	static UCurveFloat* MakeCurve(std::initializer_list<TPair<float, float>> Keys)
	{
		UCurveFloat* Curve = NewObject<UCurveFloat>();
		for (const TPair<float, float>& Key : Keys)
		{
			Curve->FloatCurve.AddKey(Key.Key, Key.Value);
		}
		return Curve;
	}

	// A blocking hit on the wall as the movement would report it.
	static FHitResult WallHit(AActor* Wall, const FVector& At)
	{
		FHitResult Hit(Wall, Cast<UPrimitiveComponent>(Wall->GetRootComponent()), At, FVector(-1.0, 0.0, 0.0));
		// The constructor fills in the actor, component, place and normal but leaves the blocking
		// flag off.
		Hit.bBlockingHit = true;
		// The trace runs 100 units along +X and ends at the hit, against a normal of -X: for a hit
		// at X 580 it goes from 480 to 580, like a bullet flying straight into the wall.
		Hit.TraceStart = At - FVector(100.0, 0.0, 0.0);
		Hit.TraceEnd = At;
		return Hit;
	}

	AFirearmsTestHolder* Holder = nullptr;
	AProjectileTestRifle* Rifle = nullptr;
	// Nothing else refers to the listener, so the strong pointer keeps it from garbage collection
	// while the world steps.
	TStrongObjectPtr<UProjectileTestListener> Listener{NewObject<UProjectileTestListener>()};
};
} // namespace ProjectileTestsPrivate

using namespace ProjectileTestsPrivate;

TEST_F(FProjectileTest, TheLaunchSetsVelocityScaleAndFlagsAndTheReturnPutsItOnTheFreeList)
{
	AProjectileTestBullet* Bullet = Launch(FVector(0.0, 0.0, 500.0), FRotator(0.0, 90.0, 0.0));
	ASSERT_NE(Bullet, nullptr);
	EXPECT_FLOAT_EQ(Bullet->UpdateComponent->GetUnscaledSphereRadius(), 0.5f);
	// A yaw of 90 turns the flight from +X to +Y, and with no speed curve set the launch uses the
	// full 3000.
	EXPECT_TRUE(Bullet->ProjectileMovementComponent->Velocity.Equals(FVector(0.0, 3000.0, 0.0), 1e-3));
	EXPECT_EQ(Bullet->CollideWithPlayerOverride, 2);
	EXPECT_FALSE(Bullet->ForwardedHitFlag);
	EXPECT_TRUE(Bullet->IsRooted());
	EXPECT_EQ(FProjectilePool::Get().NumFree(AProjectileTestBullet::StaticClass()), 0);

	Bullet->ReturnToPool();
	EXPECT_TRUE(Bullet->IsInPool());
	EXPECT_TRUE(Bullet->IsHidden());
	// Without an updated component the movement has nothing to move, so a pooled bullet stays put.
	EXPECT_EQ(Bullet->ProjectileMovementComponent->UpdatedComponent, nullptr);
	EXPECT_EQ(Listener->Log, TArray<FString>({TEXT("Unregistered")})) << "a return is no hit";
	EXPECT_EQ(FProjectilePool::Get().NumFree(AProjectileTestBullet::StaticClass()), 1);

	// Taken again: the same actor, flying, with the speed curve's first value of the max speed and
	// the holder's velocity carried on top.
	Bullet->ProjectileMovementComponent->SpeedCurve = MakeCurve({{0.f, 0.5f}, {1.f, 1.f}});
	// Set while the bullet lies in the pool: the next launch reads both this and the curve, which
	// shows that they survive on the actor.
	Bullet->OwnerVelocityScale = 0.5f;
	Holder->GetCharacterMovement()->Velocity = FVector(0.0, 0.0, 200.0);
	AProjectileTestBullet* Again = Launch(FVector(0.0, 0.0, 500.0));
	EXPECT_EQ(Again, Bullet);
	// The curve starts at 0.5, so 0.5 * 3000 = 1500 along +X. The holder's share, 200 * 0.5 = 100
	// upwards, is kept apart in OwnerVelocity, which is why Z is 0 here.
	EXPECT_TRUE(Again->ProjectileMovementComponent->Velocity.Equals(FVector(1500.0, 0.0, 0.0), 1e-3));
	EXPECT_TRUE(Again->OwnerVelocity.Equals(FVector(0.0, 0.0, 100.0), 1e-3));
	EXPECT_EQ(Again->ProjectileMovementComponent->UpdatedComponent, Again->UpdateComponent);
	const FVector Start = Again->GetActorLocation();
	World->Step(1);
	EXPECT_GT(Again->GetActorLocation().Z, Start.Z) << "the inherited velocity moves it too";
	EXPECT_LT(Again->OwnerVelocity.Z, 100.0) << "and fades";
}

TEST_F(FProjectileTest, TheLifeSpanComesFromTheRangeOverTheMaxSpeed)
{
	struct FCase
	{
		const TCHAR* Name;
		float Range;
		float MaxSpeed;
		bool bCurve;
		bool bFromRange;
		float Expected;
	};
	// With a range of 3000 and a speed of 6000 the flight takes 0.5 s. The curve's last key lies
	// at 2 s, which makes 2.5. A max speed of 0 gives no time to work out, so the 7 s of
	// InitialLifeSpan stand, as they do when the range is not to be used.
	const FCase Cases[] = {
		{TEXT("range over speed"), 3000.f, 6000.f, false, true, 0.5f},
		{TEXT("plus the curve's span"), 3000.f, 6000.f, true, true, 2.5f},
		{TEXT("no max speed keeps the class span"), 3000.f, 0.f, false, true, 7.f},
		{TEXT("not from range"), 3000.f, 6000.f, false, false, 7.f},
	};
	for (const FCase& Case : Cases)
	{
		AProjectileTestBullet* Bullet = Launch(FVector(0.0, 0.0, 3000.0), FRotator(90.0, 0.0, 0.0));
		ASSERT_NE(Bullet, nullptr);
		Bullet->InitialLifeSpan = 7.f;
		Bullet->Range = Case.Range;
		Bullet->ProjectileMovementComponent->MaxSpeed = Case.MaxSpeed;
		// This is the projectile's own curve, not the movement component's one that shapes the
		// launch speed.
		Bullet->SpeedCurve = Case.bCurve ? MakeCurve({{0.f, 1.f}, {2.f, 1.f}}) : nullptr;
		Bullet->bSetLifeSpanFromRange = Case.bFromRange;
		// The launch has already set a life span from the old values, so it has to be worked out
		// again after the changes.
		Bullet->ApplyLifeSpan();
		EXPECT_NEAR(Bullet->GetLifeSpan(), Case.Expected, 1e-3) << Case.Name;
		Bullet->ReturnToPool();
		EXPECT_EQ(Bullet->GetLifeSpan(), 0.f) << Case.Name << ": the pool stops the clock";
	}
}

TEST_F(FProjectileTest, AHitRunsListenersThenTheRifleThenTheDetonationThenTheReturnOncePerLaunch)
{
	AFirearmsTestWall* Wall = SpawnWall(FVector(600.0, 2000.0, 100.0));
	AProjectileTestBullet* Bullet = Launch(FVector(300.0, 2000.0, 100.0));
	ASSERT_NE(Bullet, nullptr);
	Bullet->bIsExplodingProjectile = true;
	Bullet->ForwardedHitFlag = true;
	// The wall is 300 units away, 0.1 s at 3000 units a second; the frame limit only keeps a
	// bullet that misses from looping for ever.
	for (int32 Frame = 0; Frame < 20 && !Bullet->IsInPool(); ++Frame)
	{
		World->Step(1);
	}
	// The whole log is compared, so an extra, missing or swapped event fails. With both flags set
	// above, all four figures are 1; the plain hit of the next test has 0 for the last two.
	EXPECT_EQ(Listener->Log, TArray<FString>({TEXT("Hit"), TEXT("ProcessHit(1,1,1,1)"), TEXT("Explode"), TEXT("Exploded"), TEXT("Unregistered")}));
	EXPECT_EQ(Listener->LastHitActor.Get(), Wall);
	ASSERT_EQ(Listener->ExplodeLocations.Num(), 1);
	EXPECT_TRUE(Listener->ExplodeLocations[0].Equals(Bullet->GetActorLocation(), 1.0)) << "the detonation is where the projectile is";

	// A second stop of the same launch is ignored.
	Listener->Log.Reset();
	AProjectileTestBullet* Next = Launch(FVector(300.0, 2000.0, 100.0));
	// The new launch accepts a hit again, so this one is logged and only the repeat after it is
	// dropped.
	Next->OnImpact(WallHit(Wall, FVector(580.0, 2000.0, 100.0)));
	Next->OnImpact(WallHit(Wall, FVector(580.0, 2000.0, 100.0)));
	EXPECT_EQ(CountCalls(Listener->Log, TEXT("Hit")), 1);
}

TEST_F(FProjectileTest, FakeShotsAndNoDamageHitsHandTheRifleNothingToDeal)
{
	AFirearmsTestWall* Wall = SpawnWall(FVector(600.0, 2000.0, 100.0));
	struct FCase
	{
		bool bFake;
		bool bDealDamage;
		const TCHAR* Expected;
	};
	// A fake shot clears the first two figures. Switching damage off clears only the first, so the
	// hit still counts as an aimed one.
	for (const FCase Case : {FCase{false, true, TEXT("ProcessHit(1,1,0,0)")}, FCase{true, true, TEXT("ProcessHit(0,0,0,0)")},
			 FCase{false, false, TEXT("ProcessHit(0,1,0,0)")}})
	{
		Listener->Log.Reset();
		AProjectileTestBullet* Bullet = Launch(FVector(300.0, 2000.0, 100.0));
		Bullet->bIsFakeShot = Case.bFake;
		Bullet->bDealDamageOnCollision = Case.bDealDamage;
		Bullet->OnImpact(WallHit(Wall, FVector(580.0, 2000.0, 100.0)));
		EXPECT_EQ(CountCalls(Listener->Log, Case.Expected), 1) << Case.Expected;
		// Put back because the next launch may hand out this same actor.
		Bullet->bDealDamageOnCollision = true;
	}
	EXPECT_EQ(Wall->Taken.Num(), 1) << "only the real, damaging hit hurts";
}

TEST_F(FProjectileTest, ThePlayerIsHitOnlyAsTheOverrideAllowsAndNeverByAZeroDistanceTouch)
{
	struct FCase
	{
		int32 Override;
		bool bCanCollide;
		float Distance;
		bool bHit;
	};
	// Override 0 refuses the player even when bCanCollideWithPlayer is set, 1 accepts even when it
	// is not, and 2 follows that flag. The last case would pass on its override, but a sweep
	// distance of 0 rules it out.
	const FCase Cases[] = {{0, true, 10.f, false}, {1, false, 10.f, true}, {2, true, 10.f, true}, {2, false, 10.f, false}, {1, true, 0.f, false}};
	for (const FCase& Case : Cases)
	{
		Listener->Log.Reset();
		AProjectileTestBullet* Bullet = Launch(FVector(0.0, 0.0, 3000.0));
		Bullet->CollideWithPlayerOverride = Case.Override;
		Bullet->bCanCollideWithPlayer = Case.bCanCollide;
		FHitResult Sweep(Player, Player->GetCapsuleComponent(), Player->GetActorLocation(), FVector(-1.0, 0.0, 0.0));
		Sweep.Distance = Case.Distance;
		Bullet->OnBoxBeginOverlap(Bullet->UpdateComponent, Player, Player->GetCapsuleComponent(), 0, true, Sweep);
		EXPECT_EQ(CountCalls(Listener->Log, TEXT("Hit")), Case.bHit ? 1 : 0) << Case.Override << " " << Case.bCanCollide << " " << Case.Distance;
		EXPECT_EQ(Bullet->IsInPool(), Case.bHit);
		// In the cases that hit, the bullet is already back, so this also runs on a pooled one and
		// has to be harmless there.
		Bullet->ReturnToPool();
	}

	// Leaving the player's capsule is a hit too, against the flight.
	Listener->Log.Reset();
	AProjectileTestBullet* Bullet = Launch(FVector(0.0, 0.0, 3000.0));
	// An end of overlap brings no hit result with it, so the projectile has to make up the hit it
	// reports.
	Bullet->OnBoxEndOverlap(Bullet->UpdateComponent, Player, Player->GetCapsuleComponent(), 0);
	EXPECT_EQ(CountCalls(Listener->Log, TEXT("Hit")), 1);
	EXPECT_EQ(Listener->LastHitActor.Get(), Player);
	// In the pool it no longer counts.
	Listener->Log.Reset();
	Bullet->OnBoxEndOverlap(Bullet->UpdateComponent, Player, Player->GetCapsuleComponent(), 0);
	EXPECT_TRUE(Listener->Log.IsEmpty());
}

TEST_F(FProjectileTest, TheReturnWaitsForTheDelayAndASecondUnregisterChangesNothing)
{
	AFirearmsTestWall* Wall = SpawnWall(FVector(600.0, 2000.0, 100.0));
	AProjectileTestBullet* Bullet = Launch(FVector(300.0, 2000.0, 100.0));
	Bullet->DelayBeforeUnregister = 0.5f;
	Bullet->OnImpact(WallHit(Wall, FVector(580.0, 2000.0, 100.0)));
	EXPECT_FALSE(Bullet->IsInPool());
	EXPECT_TRUE(Bullet->IsUnregisterPending());
	World->AdvanceSeconds(0.3);
	// At 0.3 s the return is still pending. The first timer is due at 0.5 s, before the check at
	// 0.6 s; a timer started over here would be due only at 0.8 s and the check would fail.
	Bullet->Unregister();
	World->AdvanceSeconds(0.3);
	EXPECT_TRUE(Bullet->IsInPool()) << "the first timer stands";
	EXPECT_EQ(CountCalls(Listener->Log, TEXT("Unregistered")), 1);

	// Without bDestroyOnCollision it only stops colliding and flies on.
	Listener->Log.Reset();
	AProjectileTestBullet* Through = Launch(FVector(300.0, 2000.0, 100.0));
	Through->bDestroyOnCollision = false;
	Through->OnImpact(WallHit(Wall, FVector(580.0, 2000.0, 100.0)));
	EXPECT_FALSE(Through->IsInPool());
	EXPECT_EQ(Through->UpdateComponent->GetCollisionEnabled(), ECollisionEnabled::NoCollision);
	Through->bDestroyOnCollision = true;
}

TEST_F(FProjectileTest, AnExplodingProjectileThatExpiresInTheAirExplodesOnceWhereItIs)
{
	// The target stands 200 units beside the flight line, level with its expected end at X 150:
	// out of the bullet's way but inside the blast radius of 300.
	AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(150.0, 2200.0, 3000.0)));
	ASSERT_NE(Target, nullptr);
	const float Before = Target->Health->Health;
	AProjectileTestBullet* Bullet = Launch(FVector(0.0, 2000.0, 3000.0), FRotator(0.0, 0.0, 0.0));
	Bullet->bIsExplodingProjectile = true;
	Bullet->Range = 150.f;
	// 150 units at 3000 a second give a span of 0.05 s, well within the 0.2 s that follow.
	Bullet->ApplyLifeSpan();
	World->AdvanceSeconds(0.2);
	EXPECT_TRUE(Bullet->IsInPool());
	// Nothing was struck, so there is no "Hit", yet the rifle is still asked to process the end of
	// the flight, with all figures 0.
	EXPECT_EQ(Listener->Log, TArray<FString>({TEXT("ProcessHit(0,0,0,0)"), TEXT("Explode"), TEXT("Exploded"), TEXT("Unregistered")}));
	ASSERT_EQ(Listener->ExplodeLocations.Num(), 1);
	// 150 units of range, to the frame that ends the span.
	EXPECT_NEAR(Listener->ExplodeLocations[0].X, 175.0, 50.0);
	EXPECT_LT(Target->Health->Health, Before) << "the blast reaches the target 200 units away";
}

TEST_F(FProjectileTest, FallingOutOfTheWorldReturnsItToThePoolInsteadOfDestroyingIt)
{
	GetWorld()->GetWorldSettings()->KillZ = 2000.f;
	// Straight down from 100 units above the kill height, the bullet crosses it after a thirtieth
	// of a second.
	AProjectileTestBullet* Bullet = Launch(FVector(0.0, 0.0, 2100.0), FRotator(-90.0, 0.0, 0.0));
	World->Step(5);
	// A destroyed actor would fail IsValid, so both checks together tell a return from a
	// destruction.
	EXPECT_TRUE(IsValid(Bullet));
	EXPECT_TRUE(Bullet->IsInPool());
	GetWorld()->GetWorldSettings()->KillZ = -1048575.f;
}

TEST_F(FProjectileTest, OnlyAPlayerRifleWithThePiercerPerkPiercesIntoTheNextTarget)
{
	AFirearmsTestWall* Front = SpawnWall(FVector(600.0, 2000.0, 100.0));
	AFirearmsTestWall* Behind = SpawnWall(FVector(900.0, 2000.0, 100.0));
	AFirearmsTestPlayerRifle* PlayerRifle = World->Spawn<AFirearmsTestPlayerRifle>(AFirearmsTestPlayerRifle::StaticClass(), FTransform(FVector(0.0, 2000.0, 100.0)));
	ASSERT_NE(PlayerRifle, nullptr);
	// The second wall stands 320 units behind the hit at X 580, within this distance, so only the
	// perk decides whether it is reached.
	PlayerRifle->FPPWeaponConfig.PierceDistance = 500.f;
	PlayerRifle->FPPWeaponConfig.HitDamage = 10;
	UWeaponUpgradeComponent* Upgrades = NewObject<UWeaponUpgradeComponent>(PlayerRifle);
	Upgrades->RegisterComponent();
	for (const bool bPerk : {false, true})
	{
		Upgrades->WeaponUpgrade(EWeaponUpgrade::Piercer, bPerk);
		const int32 Before = Behind->Taken.Num();
		// Passing the player rifle as owner sends the hit to it instead of the recording rifle.
		AProjectileTestBullet* Bullet = Launch(FVector(300.0, 2000.0, 100.0), FRotator::ZeroRotator, PlayerRifle);
		Bullet->OnImpact(WallHit(Front, FVector(580.0, 2000.0, 100.0)));
		// Taken keeps growing over both rounds, so only the hits of this round are counted.
		EXPECT_EQ(Behind->Taken.Num() - Before, bPerk ? 1 : 0) << bPerk;
	}
	EXPECT_EQ(Front->Taken.Num(), 2) << "the wall struck takes every hit";
}
