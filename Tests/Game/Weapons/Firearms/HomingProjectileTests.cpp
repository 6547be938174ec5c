// Homing projectiles on a real world: the homing delay, the distance samples with their proximity
// detonation and miss detection, the spiral that keeps the speed, lead aiming, the heat seeker's
// choice of target and the explosive rocket's impact.

#include "CoreMinimal.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EngineUtils.h"
#include "FirearmsTestFixture.h"
#include "GameFramework/CharacterMovementComponent.h"
#include "Interaction/Effects/FireField.h"
#include "Interaction/Effects/HeatSourceComponent.h"
#include "ProjectileTestTypes.h"
#include "UObject/StrongObjectPtr.h"
#include "Weapons/Damage/ExplosionComponent.h"
#include "Weapons/Projectiles/MyProjectileMovementComponent.h"
#include "Weapons/Projectiles/ProjectilePool.h"

#include <gtest/gtest.h>

namespace HomingProjectileTestsPrivate
{
// Shared ground for the homing tests: one holder that owns and instigates what is launched, and
// projectiles that come from the process-wide pool instead of a plain spawn. Tests place a marker
// or a pawn, launch a rocket, then either step the world or call the rocket's update methods by
// hand.
class FHomingProjectileTest : public FFirearmsTest
{
protected:
	void SetUp() override
	{
		FFirearmsTest::SetUp();
		// A failed ASSERT in the base SetUp only returns from that function, so without this check
		// the holder would be spawned on a half-built fixture.
		if (HasFatalFailure())
		{
			return;
		}
		Holder = SpawnHolder(FVector(0.0, 2000.0, 100.0));
		ASSERT_NE(Holder, nullptr);
		// The fixed seed makes random draws the same on each run of a test.
		FMath::RandInit(58);
	}

	void TearDown() override
	{
		// The pool is reached through a static getter and outlives the test, so it is emptied
		// before the base fixture ends; otherwise pooled projectiles of this test could reach the
		// next one.
		FProjectilePool::Get().Clear();
		FFirearmsTest::TearDown();
	}

	// Needs Holder to be set. The cast yields null when the pool gives nothing or an actor of
	// another class, which some callers assert on.
	template<class T>
	T* Launch(const FVector& Location, const FRotator& Rotation = FRotator::ZeroRotator)
	{
		FActorSpawnParameters Parameters;
		Parameters.Owner = Holder;
		Parameters.Instigator = Holder;
		return Cast<T>(FProjectilePool::Get().SpawnProjectile(T::StaticClass(), Location, Rotation, Parameters, GetWorld(), GetWorld()->GetTimeSeconds()));
	}

	// A marker component far from everything, moved by the test.
	USceneComponent* Marker(const FVector& Location)
	{
		AFirearmsTestWall* Holding = SpawnWall(Location);
		// Without collision the box serves purely as a position, so a rocket launched at or flown
		// through the same spot cannot hit it.
		Holding->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		return Holding->Box;
	}

	AFirearmsTestHolder* Holder = nullptr;
};
} // namespace HomingProjectileTestsPrivate

using namespace HomingProjectileTestsPrivate;

TEST_F(FHomingProjectileTest, HomingStartsAtOnceAfterItsDelayOrNever)
{
	struct FCase
	{
		float Delay;
		bool bAtLaunch;
		bool bLater;
	};
	// A zero delay homes at once, 0.2 s is still pending at launch but has passed after the 0.3 s
	// advance, and a negative delay means homing never begins.
	for (const FCase Case : {FCase{0.f, true, true}, FCase{0.2f, false, true}, FCase{-1.f, false, false}})
	{
		AProjectileTestRocket* Rocket = Launch<AProjectileTestRocket>(FVector(0.0, 0.0, 3000.0));
		ASSERT_NE(Rocket, nullptr);
		// The launch starts the delay the projectile holds.
		Rocket->HomingDelay = Case.Delay;
		Rocket->InitState();
		EXPECT_EQ(Rocket->IsHoming(), Case.bAtLaunch) << Case.Delay;
		World->AdvanceSeconds(0.3);
		EXPECT_EQ(Rocket->IsHoming(), Case.bLater) << Case.Delay;
		// The next case may be handed this same rocket again, which is why each case sets its own
		// delay and runs InitState anew.
		Rocket->ReturnToPool();
	}
}

TEST_F(FHomingProjectileTest, TheThirteenthSampleReplacesTheOldestAndAGrowingAverageDetonatesNearTheTarget)
{
	AProjectileTestRocket* Rocket = Launch<AProjectileTestRocket>(FVector(0.0, 0.0, 3000.0));
	// With the actor tick off and the world not stepped, the samples come from the explicit
	// UpdateTargetInfo calls alone and the rocket stays at X = 0, so the marker's X is the
	// distance.
	Rocket->SetActorTickEnabled(false);
	Rocket->SetStartHoming();
	USceneComponent* Target = Marker(FVector(0.0, 0.0, 3000.0));
	for (int32 Index = 0; Index < 13; ++Index)
	{
		// Distances run 2000, 1990, ... down to 1880 at index 12. Twelve slots hold indices 0 to
		// 11, so 1880 lands in slot 0 and slot 1 still holds 1990. Samples are stored squared.
		Target->SetWorldLocation(FVector(2000.0 - 10.0 * Index, 0.0, 3000.0));
		Rocket->UpdateTargetInfo(Target);
	}
	ASSERT_EQ(Rocket->GetDistanceSamples().Num(), 12);
	EXPECT_FLOAT_EQ(Rocket->GetDistanceSamples()[0], FMath::Square(1880.f)) << "the 13th took the oldest's place";
	EXPECT_FLOAT_EQ(Rocket->GetDistanceSamples()[1], FMath::Square(1990.f));
	EXPECT_FALSE(Rocket->IsInPool());

	// Within 0.75 of the outer radius (inner 0, so 300) while the average grows: it blows up.
	Rocket->bIsExplodingProjectile = true;
	Rocket->ResetAverageDistance();
	for (const double X : {320.0, 200.0})
	{
		Target->SetWorldLocation(FVector(X, 0.0, 3000.0));
		Rocket->UpdateTargetInfo(Target);
	}
	EXPECT_FALSE(Rocket->IsInPool()) << "outside the radius, then closing in";
	// Counting these three samples, the mean distance goes 320, 260, 270. At 200 the rocket was
	// already inside 300 but the mean was falling, so it held; at 290 it is inside and the mean
	// has risen, so both conditions are met.
	Target->SetWorldLocation(FVector(290.0, 0.0, 3000.0));
	Rocket->UpdateTargetInfo(Target);
	EXPECT_TRUE(Rocket->IsInPool());
	EXPECT_TRUE(Rocket->HasExploded());
}

TEST_F(FHomingProjectileTest, AMissStopsHomingOnceTheAverageIsTwiceTheClosestDistance)
{
	AProjectileTestRocket* Rocket = Launch<AProjectileTestRocket>(FVector(0.0, 0.0, 3000.0));
	Rocket->SetActorTickEnabled(false);
	Rocket->SetStartHoming();
	USceneComponent* Target = Marker(FVector(0.0, 0.0, 3000.0));
	// The closest distance becomes 600. The mean after the third sample is about 767, well below
	// twice that, so homing goes on.
	for (const double X : {1000.0, 600.0, 700.0})
	{
		Target->SetWorldLocation(FVector(X, 0.0, 3000.0));
		Rocket->UpdateTargetInfo(Target);
	}
	EXPECT_TRUE(Rocket->IsHoming()) << "growing, but not yet twice the closest";
	// The mean of 1000, 600, 700 and 3000 is 1325, above 2 * 600 = 1200, so the target counts as
	// missed. One far sample is enough because only four are being averaged.
	Target->SetWorldLocation(FVector(3000.0, 0.0, 3000.0));
	Rocket->UpdateTargetInfo(Target);
	EXPECT_FALSE(Rocket->IsHoming());
	EXPECT_TRUE(Rocket->IsHomingActive()) << "it keeps its last velocity";
	EXPECT_EQ(Rocket->GetHomingTarget(), nullptr);
	EXPECT_TRUE(Rocket->GetDistanceSamples().IsEmpty());
}

TEST_F(FHomingProjectileTest, TheSpiralTurnsTheVelocityButKeepsItsSpeed)
{
	AProjectileTestRocket* Rocket = Launch<AProjectileTestRocket>(FVector(0.0, 0.0, 3000.0));
	// Set before homing starts, so the variation applies from the first homing step.
	Rocket->bUseSpiralVelocityVariation = true;
	Rocket->StartHomingAfterDelay(0.f);
	ASSERT_TRUE(Rocket->IsHoming());
	World->Step(3);
	const FVector Velocity = Rocket->ProjectileMovementComponent->Velocity;
	EXPECT_NEAR(Velocity.Size(), 2000.0, 1.0);
	// The launch points along +X and the test hands over no target, so sideways speed shows the
	// spiral at work. Absolute values are summed because the turn may go to either side.
	EXPECT_GT(FMath::Abs(Velocity.Y) + FMath::Abs(Velocity.Z), 1.0) << "turned off the straight line";
}

TEST_F(FHomingProjectileTest, LeadAimingPredictsTheTargetWithItsVelocityWeightsAndOffsets)
{
	AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(2000.0, 2000.0, 100.0)));
	ASSERT_NE(Target, nullptr);
	Target->GetCharacterMovement()->Velocity = FVector(0.0, 300.0, 0.0);
	AProjectileTestRocket* Rocket = Launch<AProjectileTestRocket>(FVector(0.0, 2000.0, 100.0));
	// Keeps the rocket from predicting by itself, so TargetLocation comes from the direct calls
	// below.
	Rocket->SetActorTickEnabled(false);
	Rocket->PredictionTargetActor = Target;
	struct FCase
	{
		float ForwardMul;
		float StrafeMul;
		FVector Offset;
		FVector InstigatorOffset;
		FVector Expected;
	};
	// 2000 units at 2000 per second: one second ahead. The target faces +X, so Y is its strafe.
	const FCase Cases[] = {
		{1.f, 1.f, FVector::ZeroVector, FVector::ZeroVector, FVector(2000.0, 2300.0, 100.0)},
		{1.f, 2.f, FVector::ZeroVector, FVector::ZeroVector, FVector(2000.0, 2600.0, 100.0)},
		{2.f, 1.f, FVector::ZeroVector, FVector::ZeroVector, FVector(2000.0, 2300.0, 100.0)},
		{1.f, 1.f, FVector(50.0, 20.0, 999.0), FVector(100.0, 30.0, 999.0), FVector(1950.0, 2290.0, 100.0)},
	};
	for (const FCase& Case : Cases)
	{
		Rocket->TargetVelocityForwardMul = Case.ForwardMul;
		Rocket->TargetVelocityStrafeMul = Case.StrafeMul;
		Rocket->TargetOffset = Case.Offset;
		Rocket->TargetOffsetRelativeToInstigator = Case.InstigatorOffset;
		Rocket->PredictTargetLocation();
		EXPECT_TRUE(Rocket->TargetLocation.Equals(Case.Expected, 1.0)) << *Rocket->TargetLocation.ToString();
	}

	// A rocket that is not moving aims at the target itself.
	Rocket->TargetOffset = FVector::ZeroVector;
	Rocket->TargetOffsetRelativeToInstigator = FVector::ZeroVector;
	// Without speed there is no travel time to lead by, so the target's own 300 per second must
	// not shift the result. The offsets were cleared first because the last case left them set.
	Rocket->ProjectileMovementComponent->Velocity = FVector::ZeroVector;
	Rocket->PredictTargetLocation();
	EXPECT_TRUE(Rocket->TargetLocation.Equals(Target->GetActorLocation(), 1e-3));
}

TEST_F(FHomingProjectileTest, TheHeatSeekerHomesOnTheNearestActiveSourceOfALivingAIPawn)
{
	auto SpawnHeat = [this](double X, double Y) {
		return World->Spawn<AProjectileTestHeatTarget>(AProjectileTestHeatTarget::StaticClass(), FTransform(FVector(X, Y, 3000.0)));
	};
	AProjectileTestHeatTarget* Far = SpawnHeat(1200.0, 100.0);
	AProjectileTestHeatTarget* Near = SpawnHeat(900.0, -100.0);
	AProjectileTestHeatTarget* Cold = SpawnHeat(500.0, 0.0);
	AProjectileTestHeatTarget* Dead = SpawnHeat(600.0, 50.0);
	ASSERT_TRUE(Far && Near && Cold && Dead);
	// The two decoys are nearer than Near, at roughly 501 and 603 units against 906, and each
	// fails one condition: Cold lives but its source is off, Dead has an active source but no
	// health. Picking by distance alone would therefore fail the test.
	Cold->Heat->bActive = false;
	Dead->Health->Health = 0.f;
	World->Step(1);
	ASSERT_NE(Near->GetController(), nullptr);

	AProjectileTestHeatSeeker* Seeker = Launch<AProjectileTestHeatSeeker>(FVector(0.0, 0.0, 3040.0));
	ASSERT_NE(Seeker, nullptr);
	// Two steps are needed: one for the seeker to choose its source, another for the movement
	// component to receive it.
	World->Step(2);
	EXPECT_EQ(Seeker->GetHomingTarget(), Near->Heat);
	EXPECT_EQ(Seeker->ProjectileMovementComponent->HomingTargetComponent.Get(), Near->Heat) << "handed to the movement on the next tick";
	EXPECT_FALSE(Seeker->GetDistanceSamples().IsEmpty());
}

TEST_F(FHomingProjectileTest, TheExplosiveRocketsImpactLeavesAFireFieldDealsItsBaseDamageAndExplodes)
{
	AFirearmsTestTarget* Target = World->Spawn<AFirearmsTestTarget>(AFirearmsTestTarget::StaticClass(), FTransform(FVector(450.0, 2000.0, 100.0)));
	ASSERT_NE(Target, nullptr);
	AProjectileTestExplosiveRocket* Rocket = Launch<AProjectileTestExplosiveRocket>(FVector(300.0, 2000.0, 100.0));
	ASSERT_NE(Rocket, nullptr);
	Rocket->SetActorTickEnabled(false);
	Rocket->bSpawnFireField = true;
	Rocket->FireFieldClass = AFireField::StaticClass();
	Rocket->bShouldDamageInstigator = false;
	// A dynamic delegate holds its object weakly, so the strong pointer is what keeps the listener
	// from being garbage collected during the test.
	TStrongObjectPtr<UProjectileTestListener> Listener(NewObject<UProjectileTestListener>());
	Rocket->ExplosionComponent->OnRadialDamageApplied.AddDynamic(Listener.Get(), &UProjectileTestListener::OnRadialDamage);
	int32 Hidden = 0;
	const float Before = Target->Health->Health;
	UPrimitiveComponent* Body = Target->GetCapsuleComponent();
	FHitResult Hit(Target, Body, FVector(410.0, 2000.0, 100.0), FVector(-1.0, 0.0, 0.0));
	Hit.ImpactPoint = Hit.Location;
	Hit.bBlockingHit = true;
	// The impact handler is called directly with a hand-made hit 40 units in front of the target's
	// centre, so the outcome does not depend on flight or collision.
	Rocket->OnProjectileHit(Rocket->UpdateComponent, Target, Body, FVector::ZeroVector, Hit);
	Hidden = Rocket->ProjectileMesh->bHiddenInGame ? 1 : 0;

	// Read after the rocket has gone back to the pool, so returning must not forget the last
	// field.
	const AFireField* Field = Rocket->GetLastFireField();
	ASSERT_NE(Field, nullptr);
	EXPECT_FLOAT_EQ(Field->GetPutOutDelay(), 25.f);
	EXPECT_TRUE(Field->IgnoredActors.Contains(Holder)) << "it spares the one who fired it";
	EXPECT_TRUE(Rocket->HasExploded()) << "through its default explosion";
	EXPECT_TRUE(Listener->Damaged.Contains(Target));
	// An upper bound, not an equality, because the explosion's radial damage may come on top of
	// the 50.
	EXPECT_LE(Target->Health->Health, Before - 50.f) << "the direct hit's base damage at least";
	EXPECT_EQ(Hidden, 1);
	EXPECT_TRUE(Rocket->IsInPool());
}
