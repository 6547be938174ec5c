// Fake guns on a real world: the target list and its death and deactivation bindings, firing only
// once turned to the aim point, the aim point chosen once per shot with lead and heat source, the
// shot budget, and the homing fake gun's take-over of the first box-homing projectile.

#include "CoreMinimal.h"
#include "CallLog.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "FirearmsTestFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/Effects/HeatSourceComponent.h"
#include "LevelFlow/GameplayComponent.h"
#include "ProjectileTestTypes.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/ProjectilePool.h"

#include <gtest/gtest.h>

namespace FakeGunTestsPrivate
{
// Tests spawn guns and targets through these helpers and never step the world afterwards, so
// velocity set on a target leaves it where it stands and time passes only through Tick.
class FFakeGunTest : public FFirearmsTest
{
protected:
	void TearDown() override
	{
		// The pool is reached through a static accessor and outlives one test, so it is emptied
		// while the world still exists. Otherwise the next test could be handed a projectile of a
		// destroyed world.
		FProjectilePool::Get().Clear();
		FFirearmsTest::TearDown();
	}

	// Set-up runs before the gun's components are initialised (where it takes its rifle).
	template<class T = AProjectileTestFakeGun>
	T* SpawnGun(TFunction<void(T&)> Setup = nullptr, const FVector& Location = FVector(0.0, 2000.0, 100.0))
	{
		const FTransform Transform(Location);
		T* Gun = GetWorld()->SpawnActorDeferred<T>(T::StaticClass(), Transform);
		if (!Gun)
		{
			return nullptr;
		}
		if (Setup)
		{
			Setup(*Gun);
		}
		// This must be the transform given to the deferred spawn. The engine moves the root again
		// only when the two differ, so a rotation made by Setup survives.
		Gun->FinishSpawning(Transform);
		if (Gun->Weapon)
		{
			// The test is the rifle's clock.
			Gun->Weapon->SetActorTickEnabled(false);
		}
		return Gun;
	}

	AFirearmsTestTarget* SpawnTarget(const FVector& Location)
	{
		return World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(Location));
	}

	// One frame of the fake gun and its rifle.
	static void Tick(AFakeGun* Gun, float DeltaTime = 0.05f)
	{
		// The gun goes first, so the rifle sees this frame's aim and facing. Gun and its Weapon
		// must both exist, as neither is checked here.
		Gun->Tick(DeltaTime);
		Gun->Weapon->Tick(DeltaTime);
	}
};
} // namespace FakeGunTestsPrivate

using namespace FakeGunTestsPrivate;

TEST_F(FFakeGunTest, TheRifleHangsWithItsMuzzleAtTheOriginAndTargetsLeaveByDeathOrDeactivation)
{
	AProjectileTestFakeGun* Gun = SpawnGun();
	ASSERT_NE(Gun, nullptr);
	ASSERT_NE(Gun->Weapon, nullptr);
	EXPECT_EQ(Gun->Weapon->GetOwner(), Gun);
	EXPECT_TRUE(Gun->Weapon->GetMuzzleLocation().Equals(Gun->GetActorLocation(), 0.01));
	EXPECT_EQ(Gun->Weapon->ShotSound, nullptr) << "a test rifle keeps no sound it was not given";
	EXPECT_EQ(Gun->Weapon->MuzzleFX, nullptr);

	AFirearmsTestTarget* First = SpawnTarget(FVector(1000.0, 2000.0, 100.0));
	AFirearmsTestTarget* Second = SpawnTarget(FVector(1000.0, 2500.0, 100.0));
	EXPECT_TRUE(Gun->AddTargetToList(First));
	// A target already listed and a null one are both refused, so four calls leave two targets.
	EXPECT_FALSE(Gun->AddTargetToList(First));
	EXPECT_FALSE(Gun->AddTargetToList(nullptr));
	EXPECT_TRUE(Gun->AddTargetToList(Second));
	EXPECT_EQ(Gun->GetTargets().Num(), 2);
	EXPECT_TRUE(First->Health->OnDeath.IsAlreadyBound(Gun, &AFakeGun::OnRemoveTarget));

	// The death is broadcast by hand without any damage, so only the binding is exercised. The
	// handler must drop the target and also unbind itself.
	First->Health->OnDeath.Broadcast(First);
	EXPECT_EQ(Gun->GetTargets().Num(), 1);
	EXPECT_FALSE(First->Health->OnDeath.IsAlreadyBound(Gun, &AFakeGun::OnRemoveTarget));
	UGameplayComponent* Gameplay = Second->FindComponentByClass<UGameplayComponent>();
	ASSERT_NE(Gameplay, nullptr);
	EXPECT_TRUE(Gameplay->OnDeactivate.IsAlreadyBound(Gun, &AFakeGun::OnPawnDeactivated));
	// Second's health never reports a death here, so the empty list can only come from the
	// deactivation binding.
	Gameplay->BroadcastOnDeactivate(Second, EDeactivationReason::CharacterDeath);
	EXPECT_TRUE(Gun->GetTargets().IsEmpty());
	EXPECT_FALSE(Gameplay->OnDeactivate.IsAlreadyBound(Gun, &AFakeGun::OnPawnDeactivated));
}

TEST_F(FFakeGunTest, ItTurnsToTheLeadAimPointOnceAShotAndFiresOnlyWhenFacingIt)
{
	// Facing away at first: the first tick only turns it.
	AProjectileTestFakeGun* Gun = SpawnGun(TFunction<void(AProjectileTestFakeGun&)>([](AProjectileTestFakeGun& Made) {
		// Yaw 90 looks along +Y while the target lies along +X, a quarter turn away.
		Made.SetActorRotation(FRotator(0.0, 90.0, 0.0));
	}));
	ASSERT_TRUE(Gun && Gun->Weapon);
	ARifle* Rifle = Gun->Weapon;
	// Config is a reference into the live rifle, so these writes take effect at once. CastChecked
	// halts the program if the rifle is not an AI rifle.
	FAIRifleParameters& Config = CastChecked<AAIRifle>(Rifle)->AIWeaponConfig;
	Config.RateOfFire = 600;
	Config.ShootingTypeEnum = EShootingType::VE_Automatic;
	Config.ProjectileActorClass = AProjectileTestBullet::StaticClass();
	Config.ShootingMethodEnum = EShootingMethod::VE_Projectile;
	AFirearmsTestTarget* Target = SpawnTarget(FVector(3000.0, 2000.0, 100.0));
	Target->GetCharacterMovement()->Velocity = FVector(0.0, 300.0, 0.0);
	Gun->AddTargetToList(Target);
	Gun->StartShooting();
	EXPECT_TRUE(Gun->IsShooting());

	// 3000 units at 3000 per second: one second of the target's walk ahead.
	Tick(Gun);
	// The lead is 300 units per second for 1 s, so Y goes from 2000 to 2300. Flight time is
	// measured to where the target stands now. Solving for the true meeting point would give about
	// 2301.5 and miss the tolerance of 1.
	EXPECT_TRUE(Gun->GetAimPoint().Equals(FVector(3000.0, 2300.0, 100.0), 1.0)) << *Gun->GetAimPoint().ToString();
	EXPECT_TRUE(Gun->GetActorRotation().Equals(Gun->GetTargetRotation(), 1e-4));
	EXPECT_EQ(Rifle->ShotsFired, 0) << "turned this tick, fires from the next";
	Tick(Gun);
	EXPECT_GE(Rifle->ShotsFired, 1);

	// The target turns back: a later shot leads it the other way.
	Target->GetCharacterMovement()->Velocity = FVector(0.0, -300.0, 0.0);
	// The aim point is kept until the next shot, so several frames are run to be sure a new one
	// has been chosen. The lead is now 300 the other way, to Y 1700.
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		Tick(Gun);
	}
	EXPECT_TRUE(Gun->GetAimPoint().Equals(FVector(3000.0, 1700.0, 100.0), 1.0)) << *Gun->GetAimPoint().ToString();
	EXPECT_GE(Rifle->ShotsFired, 3);

	// A heat source is the point aimed at.
	UHeatSourceComponent* Heat = NewObject<UHeatSourceComponent>(Target);
	// The attachment has to be set up before registration, which carries it out. The later offset
	// of 50 is then relative to the target's root.
	Heat->SetupAttachment(Target->GetRootComponent());
	Heat->RegisterComponent();
	Heat->SetRelativeLocation(FVector(0.0, 0.0, 50.0));
	// With the lead off, the target's remaining velocity of -300 must not shift the aim away from
	// the heat source itself.
	Gun->bCalculateTargetPosition = false;
	for (int32 Frame = 0; Frame < 4; ++Frame)
	{
		Tick(Gun);
	}
	EXPECT_TRUE(Gun->GetAimPoint().Equals(Heat->GetComponentLocation(), 1e-3));
}

TEST_F(FFakeGunTest, WithoutFocusItFiresStraightAheadAndTheBudgetEndsTheShooting)
{
	AProjectileTestFakeGun* Gun = SpawnGun(TFunction<void(AProjectileTestFakeGun&)>([](AProjectileTestFakeGun& Made) {
		Made.bFocusOnTarget = false;
		Made.ShotsNum = 2;
	}));
	ASSERT_TRUE(Gun && Gun->Weapon);
	ARifle* Rifle = Gun->Weapon;
	FAIRifleParameters& Config = CastChecked<AAIRifle>(Rifle)->AIWeaponConfig;
	Config.RateOfFire = 600;
	Config.ShootingTypeEnum = EShootingType::VE_Automatic;
	// The target is along +Y and the gun looks along +X, so any turning towards it would show in
	// the rotation check.
	Gun->AddTargetToList(SpawnTarget(FVector(0.0, 4000.0, 100.0)));
	const FRotator Facing = Gun->GetActorRotation();
	EXPECT_EQ(Gun->GetRemainingShots(), 2);
	Gun->StartShooting();
	// The limit of 20 frames ends the loop even if the budget never stops the shooting, and the
	// checks below then fail instead of the test hanging.
	for (int32 Frame = 0; Frame < 20 && Gun->IsShooting(); ++Frame)
	{
		Tick(Gun);
	}
	EXPECT_TRUE(Gun->GetActorRotation().Equals(Facing, 1e-4)) << "it never turned";
	EXPECT_FALSE(Gun->IsShooting());
	// These are bounds and not exact counts, so a tick that overshoots the budget of 2 is still
	// accepted.
	EXPECT_GE(Rifle->ShotsFired, 2);
	EXPECT_LT(Gun->GetRemainingShots(), 1);
	Gun->StartShooting();
	EXPECT_FALSE(Gun->IsShooting()) << "the budget is spent";
}

TEST_F(FFakeGunTest, TheHomingGunTakesOverOnlyTheFirstBoxHomingProjectileAndFollowsItsTarget)
{
	AProjectileTestFakeGunHoming* Gun = SpawnGun<AProjectileTestFakeGunHoming>();
	ASSERT_NE(Gun, nullptr);
	EXPECT_FALSE(Gun->bFocusOnTarget);
	EXPECT_FALSE(Gun->bCalculateTargetPosition);
	// Both overrides are in place before any projectile is announced, because the rocket is
	// expected to carry them as soon as its broadcast returns.
	Gun->OverrideHomingDelay = 0.f;
	Gun->OverrideHomingAccelerationMagnitude = 5000.f;
	AFirearmsTestTarget* Target = SpawnTarget(FVector(3000.0, 2000.0, 100.0));
	Gun->AddTargetToList(Target);
	ASSERT_TRUE(Gun->IsListeningForProjectiles());

	FActorSpawnParameters Parameters;
	Parameters.Owner = Gun->Weapon;
	AProjectile* Plain = FProjectilePool::Get().SpawnProjectile(AProjectileTestBullet::StaticClass(), FVector(0.0, 0.0, 3000.0), FRotator::ZeroRotator,
		Parameters, GetWorld(), 0.0);
	// The projectile comes straight from the pool and is announced by hand, so the take-over is
	// tested without the rifle firing.
	Gun->Weapon->OnProjectileSpawned.Broadcast(Plain);
	EXPECT_TRUE(Gun->IsListeningForProjectiles()) << "a plain projectile is not what it waits for";
	EXPECT_EQ(Gun->GetHomingShots().Num(), 0);

	AProjectileTestRocket* Rocket = Cast<AProjectileTestRocket>(FProjectilePool::Get().SpawnProjectile(AProjectileTestRocket::StaticClass(),
		FVector(0.0, 2000.0, 3000.0), FRotator::ZeroRotator, Parameters, GetWorld(), 0.0));
	Gun->Weapon->OnProjectileSpawned.Broadcast(Rocket);
	EXPECT_FALSE(Gun->IsListeningForProjectiles());
	EXPECT_EQ(Gun->GetHomingShots().Num(), 1);
	EXPECT_TRUE(Rocket->IsHoming()) << "its delay overridden to none";
	EXPECT_FLOAT_EQ(Rocket->HomingAccelerationMagnitude, 5000.f);
	AProjectileTestRocket* Later = Cast<AProjectileTestRocket>(FProjectilePool::Get().SpawnProjectile(AProjectileTestRocket::StaticClass(),
		FVector(0.0, 2000.0, 3000.0), FRotator::ZeroRotator, Parameters, GetWorld(), 0.0));
	// Later is of the same class as the first rocket, so only the ended listening can keep the
	// count at one.
	Gun->Weapon->OnProjectileSpawned.Broadcast(Later);
	EXPECT_EQ(Gun->GetHomingShots().Num(), 1);

	// Only the gun is ticked, not the rifle, so no shot of its own can add a projectile.
	Gun->Tick(0.05f);
	EXPECT_TRUE(Rocket->TargetLocation.Equals(Target->GetActorLocation(), 1e-3));
	// Going back to the pool must also take the rocket off the gun's list, or the gun would go on
	// steering a projectile that may be reused.
	Rocket->ReturnToPool();
	EXPECT_EQ(Gun->GetHomingShots().Num(), 0);
}
