// Simulated bodies in a running world: they fall, bounce by their material and come to rest,
// follow impulses, forces and velocities with their mass, radial impulses push them away, and a
// body put to sleep hangs where it is until woken.

#include "RigidBodyTestTypes.h"
#include "TestWorld.h"

#include "PhysicalMaterials/PhysicalMaterial.h"

#include <gtest/gtest.h>

// Each test gets its own fixture object and so its own world and floor; bodies left over from one
// test cannot touch those of another.
class RigidBodyTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// No player: nothing but what the test places.
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		// The floor's top is at Z = 0.
		Floor = World->Spawn<ARigidBodyTestFloor>(ARigidBodyTestFloor::StaticClass(), FTransform(FVector(0, 0, -10)));
		ASSERT_NE(Floor, nullptr);
	}

	void TearDown() override
	{
		World.Reset();
	}

	// Simulation is switched on before the ball is returned, so a test can push it at once. Mass,
	// gravity and damping are still at their defaults here and are set by the test that needs
	// them.
	ARigidBodyTestBall* SpawnBall(const FVector& Location, bool bSimulate = true)
	{
		ARigidBodyTestBall* Ball = World->Spawn<ARigidBodyTestBall>(ARigidBodyTestBall::StaticClass(), FTransform(Location));
		Ball->Ball->SetSimulatePhysics(bSimulate);
		return Ball;
	}

	TUniquePtr<FTestWorld> World;
	ARigidBodyTestFloor* Floor = nullptr;
};

// Runs the same drop with two materials in one world: fall, landing, rest, sleep and waking are
// checked in that order, each stage relying on the state the one before left.
TEST_F(RigidBodyTest, BallsFallBounceByTheirMaterialAndComeToRest)
{
	struct FCase
	{
		const char* Name;
		float Restitution;
		bool bExpectBounce;
	};
	const FCase Cases[] = {
		{"dead", 0.0f, false},
		{"bouncy", 0.9f, true},
	};
	for (const FCase& Case : Cases)
	{
		UPhysicalMaterial* Material = NewObject<UPhysicalMaterial>();
		Material->Restitution = Case.Restitution;
		Material->Friction = 1.0f;
		ARigidBodyTestBall* Ball = World->Spawn<ARigidBodyTestBall>(ARigidBodyTestBall::StaticClass(), FTransform(FVector(0, 0, 200)));
		// Contacts average both sides' values: the floor gets the same material.
		Ball->Ball->SetPhysMaterialOverride(Material);
		Floor->Box->SetPhysMaterialOverride(Material);
		// Simulated contacts raise OnComponentHit only with this flag on; without it the counter
		// would stay at zero.
		Ball->Ball->SetNotifyRigidBodyCollision(true);
		Ball->Ball->SetSimulatePhysics(true);
		URigidBodyTestHitCounter* Counter = NewObject<URigidBodyTestHitCounter>(Ball);
		Ball->Ball->OnComponentHit.AddDynamic(Counter, &URigidBodyTestHitCounter::OnHit);
		ASSERT_TRUE(Ball->Ball->IsSimulatingPhysics()) << Case.Name;

		// Ten frames of 1/60 s under the default gravity of 980 drop the ball about 14 units, from
		// 200 to roughly 186, at about 160 units per second. Both limits below leave ample room.
		World->Step(10);
		EXPECT_LT(Ball->GetActorLocation().Z, 195.0) << Case.Name << ": falls";
		EXPECT_LT(Ball->GetVelocity().Z, -50.0) << Case.Name << ": the actor moves with its body";

		bool bBounced = false;
		bool bLanded = false;
		for (int32 Frame = 0; Frame < 600; ++Frame)
		{
			World->Step();
			const double VelocityZ = Ball->Ball->GetPhysicsLinearVelocity().Z;
			// The ball's centre rests at Z = 10, its radius, so below 15 means it is at the floor.
			// Both flags latch, because the bounce is over long before the 600 frames end.
			bLanded = bLanded || Ball->GetActorLocation().Z < 15.0;
			// Upward speed counts only after landing. Falling 190 units gives about 610 units per
			// second; a restitution of 0.9 returns some 550 of it, far above 100, while 0 returns
			// next to nothing.
			bBounced = bBounced || (bLanded && VelocityZ > 100.0);
		}
		EXPECT_TRUE(bLanded) << Case.Name;
		EXPECT_EQ(bBounced, Case.bExpectBounce) << Case.Name;
		// One hit per landing, not one per frame of resting contact.
		EXPECT_EQ(Counter->Hits > 1, Case.bExpectBounce) << Case.Name << ": " << Counter->Hits << " hits";
		ASSERT_GE(Counter->Hits, 1) << Case.Name;
		EXPECT_EQ(Counter->LastHit.GetActor(), Floor) << Case.Name;
		EXPECT_GT(Counter->LastHit.ImpactNormal.Z, 0.9) << Case.Name << ": the floor's up face";
		EXPECT_NEAR(Ball->GetActorLocation().Z, 10.0, 1.0) << Case.Name << ": rests on the floor";
		EXPECT_LT(Ball->Ball->GetPhysicsLinearVelocity().Size(), 5.0) << Case.Name;

		// At rest it falls asleep; a push wakes it.
		for (int32 Frame = 0; Frame < 300 && Ball->Ball->RigidBodyIsAwake(); ++Frame)
		{
			World->Step();
		}
		EXPECT_FALSE(Ball->Ball->RigidBodyIsAwake()) << Case.Name;
		// The last argument makes this a velocity change of 10 units per second, whatever the
		// ball's mass.
		Ball->Ball->AddImpulse(FVector(0, 0, 10.0), NAME_None, true);
		EXPECT_TRUE(Ball->Ball->RigidBodyIsAwake()) << Case.Name;
		// The next case drops its ball at the same X and Y, where this one would otherwise lie in
		// its way.
		Ball->Destroy();
	}
}

TEST_F(RigidBodyTest, ImpulsesForcesAndVelocitiesFollowTheMass)
{
	ARigidBodyTestBall* Ball = SpawnBall(FVector(0, 0, 500));
	UPrimitiveComponent* Body = Ball->Ball;
	// With gravity and damping off, a push is the only thing that changes the velocity, so the
	// expected values can be exact.
	Body->SetEnableGravity(false);
	Body->SetMassOverrideInKg(NAME_None, 10.0f);
	EXPECT_FLOAT_EQ(Body->GetMass(), 10.0f);
	Body->SetLinearDamping(0.0f);

	struct FCase
	{
		const char* Name;
		TFunction<void()> Push;
		FVector ExpectedVelocity;
	};
	const FCase Cases[] = {
		{"impulse over mass", [Body] { Body->AddImpulse(FVector(1000, 0, 0)); }, FVector(100, 0, 0)},
		{"velocity change ignores mass", [Body] { Body->AddImpulse(FVector(0, 50, 0), NAME_None, true); }, FVector(0, 50, 0)},
		{"set velocity", [Body] { Body->SetPhysicsLinearVelocity(FVector(0, 0, 30)); }, FVector(0, 0, 30)},
		{"added velocity", [Body] { Body->SetPhysicsLinearVelocity(FVector(0, 0, 30), true); }, FVector(0, 0, 30)},
	};
	for (const FCase& Case : Cases)
	{
		// Clears what the previous case left, so that each push is measured alone; the added
		// velocity equals 30 only when it starts from zero. No frame is stepped in this loop, so a
		// push must show in the velocity immediately: 1000 over 10 kg gives 100.
		Body->SetPhysicsLinearVelocity(FVector::ZeroVector);
		Case.Push();
		EXPECT_TRUE(Body->GetPhysicsLinearVelocity().Equals(Case.ExpectedVelocity, 0.01)) << Case.Name << ": " << TCHAR_TO_UTF8(*Body->GetPhysicsLinearVelocity().ToString());
	}

	// A force acts over the frame: 600 N on 10 kg for 1/60 s is 1 m/s, 100 cm/s.
	Body->SetPhysicsLinearVelocity(FVector::ZeroVector);
	Body->AddForce(FVector(0, 0, 60000.0));
	World->Step();
	EXPECT_NEAR(Body->GetPhysicsLinearVelocity().Z, 100.0, 1.0);
	World->Step();
	EXPECT_NEAR(Body->GetPhysicsLinearVelocity().Z, 100.0, 1.0) << "used up by the step";

	// Without gravity it keeps its height; with it, it falls; stopping the simulation keeps it where it is.
	Body->SetPhysicsLinearVelocity(FVector::ZeroVector);
	const double HoverZ = Ball->GetActorLocation().Z;
	World->Step(30);
	EXPECT_NEAR(Ball->GetActorLocation().Z, HoverZ, 0.5);
	Body->SetEnableGravity(true);
	// Half a second of falling from rest covers about 122 units, well past the 50 asked for.
	World->Step(30);
	EXPECT_LT(Ball->GetActorLocation().Z, HoverZ - 50.0);
	Body->SetSimulatePhysics(false);
	const FVector Stopped = Ball->GetActorLocation();
	World->Step(30);
	EXPECT_TRUE(Ball->GetActorLocation().Equals(Stopped));

	// Moving a simulated component by hand teleports its body.
	Body->SetSimulatePhysics(true);
	// The reset drops old motion along with the old place. One frame of gravity from rest then
	// moves the ball by less than one unit, so Z stays above 490.
	Ball->SetActorLocation(FVector(300, 0, 500), false, nullptr, ETeleportType::ResetPhysics);
	World->Step();
	EXPECT_NEAR(Ball->GetActorLocation().X, 300.0, 0.5);
	EXPECT_GT(Ball->GetActorLocation().Z, 490.0);
}

// Strength is given as a velocity change, so speeds follow from distance alone. With radius 500
// and strength 1000, the ball at 100 gets 800, the one at 300 gets 400, the diagonal one at about
// 212 gets about 576, and the one at 600 gets nothing.
TEST_F(RigidBodyTest, RadialImpulsesPushBodiesAwayWithFalloff)
{
	const FVector Origin(0, 0, 100);
	struct FCase
	{
		const char* Name;
		FVector Offset;
		bool bPushed;
	};
	const FCase Cases[] = {
		{"near, east", FVector(100, 0, 0), true},
		{"far, north", FVector(0, 300, 0), true},
		{"diagonal", FVector(-150, -150, 0), true},
		{"outside the radius", FVector(0, -600, 0), false},
	};
	TArray<ARigidBodyTestBall*> Balls;
	for (const FCase& Case : Cases)
	{
		ARigidBodyTestBall* Ball = SpawnBall(Origin + Case.Offset);
		Ball->Ball->SetEnableGravity(false);
		Balls.Add(Ball);
	}
	// Velocities are read before any step, while the balls are still at the offsets the expected
	// speeds are worked out from.
	for (ARigidBodyTestBall* Ball : Balls)
	{
		Ball->Ball->AddRadialImpulse(Origin, 500.0f, 1000.0f, RIF_Linear, true);
	}
	double NearSpeed = 0.0;
	double FarSpeed = 0.0;
	for (int32 Index = 0; Index < Balls.Num(); ++Index)
	{
		// Balls were added in the order of the cases, so one index serves both arrays.
		const FCase& Case = Cases[Index];
		const FVector Velocity = Balls[Index]->Ball->GetPhysicsLinearVelocity();
		if (!Case.bPushed)
		{
			EXPECT_TRUE(Velocity.IsNearlyZero()) << Case.Name;
			continue;
		}
		// The dot product of two unit vectors; 0.999 allows an angle of about 2.5 degrees.
		EXPECT_GT(Velocity.GetSafeNormal() | Case.Offset.GetSafeNormal(), 0.999) << Case.Name << ": straight away from the origin";
		// Linear falloff: 1000 * (1 - distance / 500).
		EXPECT_NEAR(Velocity.Size(), 1000.0 * (1.0 - Case.Offset.Size() / 500.0), 1.0) << Case.Name;
		NearSpeed = Index == 0 ? Velocity.Size() : NearSpeed;
		FarSpeed = Index == 1 ? Velocity.Size() : FarSpeed;
	}
	EXPECT_GT(NearSpeed, FarSpeed);

	// They move off; a ball that ignores radial impulses stays.
	const FVector Before = Balls[0]->GetActorLocation();
	// At 800 units per second, ten frames carry the near ball about 133 units.
	World->Step(10);
	EXPECT_GT(Balls[0]->GetActorLocation().X, Before.X + 50.0);
	ARigidBodyTestBall* Stubborn = SpawnBall(Origin + FVector(50, 0, 0));
	Stubborn->Ball->SetEnableGravity(false);
	Stubborn->Ball->bIgnoreRadialImpulse = true;
	// Constant falloff would give the full 1000 at this distance of 50, so a zero velocity can
	// only come from the ignore flag.
	Stubborn->Ball->AddRadialImpulse(Origin, 500.0f, 1000.0f, RIF_Constant, true);
	EXPECT_TRUE(Stubborn->Ball->GetPhysicsLinearVelocity().IsNearlyZero());
}

TEST_F(RigidBodyTest, PuttingABodyToSleepStopsItInTheAirUntilWoken)
{
	ARigidBodyTestBall* Ball = SpawnBall(FVector(0, 0, 500));
	ASSERT_NE(Ball, nullptr);
	// Lets the ball pick up speed first, so that sleep has a real motion to stop.
	World->Step(10);
	ASSERT_TRUE(Ball->Ball->RigidBodyIsAwake());

	Ball->Ball->PutAllRigidBodiesToSleep();
	const FVector Asleep = Ball->GetActorLocation();
	World->Step(30);
	EXPECT_FALSE(Ball->Ball->RigidBodyIsAwake());
	EXPECT_TRUE(Ball->Ball->IsSimulatingPhysics()) << "asleep, not kinematic";
	EXPECT_TRUE(Ball->GetActorLocation().Equals(Asleep, 1.0e-3)) << "gravity does not move a sleeping body";
	EXPECT_TRUE(Ball->Ball->GetPhysicsLinearVelocity().IsNearlyZero());

	Ball->Ball->WakeAllRigidBodies();
	World->Step(10);
	// Ten frames from rest would fall about 14 units; one is enough to show that gravity acts
	// again.
	EXPECT_LT(Ball->GetActorLocation().Z, Asleep.Z - 1.0);
}
