/*
 * Checks how FPhysScene moves bodies over time and how it answers impulses, forces, constraints
 * and unusable input. No scene is shared between tests: bodies are added from the helper
 * descriptions, time advances through Step, and results are read back through the returned
 * handles. Expected values are worked out by hand in centimetres, kilograms and seconds with
 * gravity of 980 cm/s^2, and the tolerances leave room for stepped integration. Velocities and
 * flags can be read straight after a call, while motion needs a Step in between.
 */
#include "PhysScene.h"
#include "PhysSceneTestHelpers.h"

#include <gtest/gtest.h>

namespace PhysSceneSimulationTestsPrivate
{
	using PhysSceneTestHelpers::MakeBallDesc;
	using PhysSceneTestHelpers::MakeBoxDesc;

	constexpr double FrameSeconds = 1.0 / 60.0;

	// A large floor whose top face is at Z = 0.
	FPhysBodyHandle AddFloor(FPhysScene& Scene, double Restitution)
	{
		// The centre at -10 plus the half height of 10 puts the top face at 0, so a ball of radius
		// 10 rests with its centre at Z = 10.
		FPhysBodyDesc Floor = MakeBoxDesc(FVector(0, 0, -10), FVector(1000, 1000, 10), 100);
		Floor.Material.Restitution = Restitution;
		return Scene.AddBody(Floor);
	}

	// Drops a ball from 200 cm and returns the highest point it reaches after its first bounce.
	double ReboundHeight(double Restitution)
	{
		FPhysScene Scene;
		AddFloor(Scene, Restitution);
		FPhysBodyDesc Ball = MakeBallDesc(FVector(0, 0, 200), 10, 1);
		// Ball and floor get the same value, so averaging the two, or taking the smaller or larger
		// one, gives that value again.
		Ball.Material.Restitution = Restitution;
		// Damping would take speed out of the fall and the rise, and the height would no longer
		// follow from restitution alone.
		Ball.LinearDamping = 0.0;
		const FPhysBodyHandle Body = Scene.AddBody(Ball);
		bool bBounced = false;
		double Highest = 0.0;
		// The 4 second limit is ample: falling 190 cm takes about 0.62 s and the rise after it is
		// shorter. A ball that never moves upwards gives 0.
		for (int32 Frame = 0; Frame < 240; ++Frame)
		{
			Scene.Step(FrameSeconds);
			const double Z = Scene.GetBodyTransform(Body).GetLocation().Z;
			const double Vz = Scene.GetLinearVelocity(Body).Z;
			// The ball starts at rest and falls with negative Vz, so the first positive value
			// marks the bounce.
			if (!bBounced && Vz > 0.0)
			{
				bBounced = true;
			}
			if (bBounced)
			{
				// Downward speed after the bounce means the top has been passed; stopping here
				// keeps later, lower bounces out of the result.
				if (Vz < 0.0)
				{
					break;
				}
				Highest = FMath::Max(Highest, Z);
			}
		}
		return Highest;
	}
}

TEST(PhysSceneSimulation, BodyFallsBouncesAndComesToRest)
{
	using namespace PhysSceneSimulationTestsPrivate;
	FPhysScene Scene;
	AddFloor(Scene, 0.5);
	FPhysBodyDesc Ball = MakeBallDesc(FVector(0, 0, 200), 10, 1);
	Ball.Material.Restitution = 0.5;
	Ball.LinearDamping = 0.0;
	const FPhysBodyHandle Body = Scene.AddBody(Ball);
	EXPECT_TRUE(Scene.IsSimulatingPhysics(Body));

	// Free fall for half a second: 0.5 * 980 * 0.25 = 122.5 cm.
	for (int32 Frame = 0; Frame < 30; ++Frame)
	{
		Scene.Step(FrameSeconds);
	}
	// The ball is still well above the floor. Integration that updates velocity before position at
	// 1/120 s falls about 980 * 0.5 / 240 = 2 cm further than the formula, which the 3 cm
	// tolerance allows.
	EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().Z, 200.0 - 122.5, 3.0);
	EXPECT_NEAR(Scene.GetLinearVelocity(Body).Z, -490.0, 1.0);

	bool bBounced = false;
	int32 Frame = 0;
	// Runs until the ball falls asleep, for at most 20 simulated seconds. Frame is declared
	// outside the loop so that the failure message can report it.
	for (; Frame < 60 * 20 && Scene.IsBodyAwake(Body); ++Frame)
	{
		Scene.Step(FrameSeconds);
		// Impact at about 610 cm/s with restitution 0.5 sends the ball up at about 305 cm/s, so 50
		// separates a real bounce from contact jitter.
		bBounced |= Scene.GetLinearVelocity(Body).Z > 50.0;
	}
	EXPECT_TRUE(bBounced);
	EXPECT_FALSE(Scene.IsBodyAwake(Body)) << "still awake after " << Frame << " frames";
	// At rest the centre lies one radius above the floor.
	EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().Z, 10.0, 0.5);
	EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().X, 0.0, 0.5);
}

TEST(PhysSceneSimulation, RestitutionSetsTheReboundHeight)
{
	using namespace PhysSceneSimulationTestsPrivate;
	// Dropped 190 cm onto the floor: rebound is about e^2 * 190.
	const double Dead = ReboundHeight(0.0);
	const double Lively = ReboundHeight(0.9);
	// Without restitution the ball stays near its resting height of 10.
	EXPECT_LT(Dead, 15.0);
	// For 0.9 the rise is 0.81 * 190 = 153.9 cm, so with the radius the centre peaks near 164,
	// between the bounds of 143 and 181.
	EXPECT_GT(Lively, 10.0 + 0.7 * 190.0);
	EXPECT_LT(Lively, 10.0 + 0.9 * 190.0);
}

TEST(PhysSceneSimulation, ImpulsesForcesAndVelocities)
{
	using namespace PhysSceneSimulationTestsPrivate;
	FPhysScene Scene;
	FPhysBodyDesc Desc = MakeBallDesc(FVector(0, 0, 0), 10, 1, 2.0);
	Desc.bEnableGravity = false;
	Desc.LinearDamping = 0.0;
	const FPhysBodyHandle Body = Scene.AddBody(Desc);

	// An impulse is divided by the mass: 100 on 2 kg adds 50 cm/s at once, without a Step.
	ASSERT_TRUE(Scene.AddImpulse(Body, FVector(100, 0, 0)));
	EXPECT_NEAR(Scene.GetLinearVelocity(Body).X, 50.0, 1.e-6);
	// The last argument makes this a velocity change, so mass plays no part: 30 stays 30 instead
	// of becoming 15.
	ASSERT_TRUE(Scene.AddImpulse(Body, FVector(0, 30, 0), true));
	EXPECT_NEAR(Scene.GetLinearVelocity(Body).Y, 30.0, 1.e-6);

	// Clears the speed left by the impulses, so that the force starts from rest.
	ASSERT_TRUE(Scene.SetLinearVelocity(Body, FVector::ZeroVector));
	// 200 kg*cm/s^2 on 2 kg for one second: 100 cm/s.
	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		// The force is added anew before each Step. The expected 100 cm/s relies on a force acting
		// for one Step; if forces persisted they would pile up.
		Scene.AddForce(Body, FVector(0, 0, 200));
		Scene.Step(FrameSeconds);
	}
	EXPECT_NEAR(Scene.GetLinearVelocity(Body).Z, 100.0, 1.0);
	// Constant acceleration of 100 cm/s^2 for one second covers 0.5 * 100 = 50 cm.
	EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().Z, 50.0, 2.0);

	// An off-centre impulse also spins the body.
	Scene.SetLinearVelocity(Body, FVector::ZeroVector);
	// The point is 10 cm off the centre in X and the push is along Y, which turns the ball about
	// +Z. For a solid 2 kg sphere of radius 10 that is 100 / (0.4 * 2 * 100) = 1.25 rad/s.
	ASSERT_TRUE(Scene.AddImpulseAtLocation(Body, FVector(0, 10, 0), FVector(10, 0, 0)));
	EXPECT_GT(Scene.GetAngularVelocityInRadians(Body).Z, 0.1);
	ASSERT_TRUE(Scene.SetAngularVelocityInRadians(Body, FVector(1, 2, 3)));
	EXPECT_TRUE(Scene.GetAngularVelocityInRadians(Body).Equals(FVector(1, 2, 3)));

	// Static bodies take no impulses.
	const FPhysBodyHandle Wall = Scene.AddBody(MakeBoxDesc(FVector(500, 0, 0), FVector(10, 10, 10), 2));
	EXPECT_FALSE(Scene.AddImpulse(Wall, FVector(100, 0, 0)));
	EXPECT_FALSE(Scene.IsSimulatingPhysics(Wall));
}

TEST(PhysSceneSimulation, RadialImpulsePushesBodiesAwayWithFalloff)
{
	using namespace PhysSceneSimulationTestsPrivate;
	// Near and Far are the speeds expected of the balls at 100 and 200 cm. Linear falloff leaves 1
	// - 100/300 = 2/3 of the strength at the nearer one, which on 2 kg gives 333.3 cm/s, or 666.7
	// as a velocity change.
	struct FCase
	{
		const char* Name;
		EPhysRadialFalloff Falloff;
		bool bVelChange;
		double Near;
		double Far;
	};
	// Strength 1000 within 300 cm; bodies at 100 and 200 cm, of 2 kg; one at 400 is out of reach.
	const FCase Cases[] = {
		{ "linear", EPhysRadialFalloff::Linear, false, 1000.0 * (2.0 / 3.0) / 2.0, 1000.0 * (1.0 / 3.0) / 2.0 },
		{ "constant", EPhysRadialFalloff::Constant, false, 500.0, 500.0 },
		{ "linear velocity change", EPhysRadialFalloff::Linear, true, 1000.0 * (2.0 / 3.0), 1000.0 * (1.0 / 3.0) },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysScene Scene;
		auto AddBall = [&Scene](const FVector& Location, uint32 Id)
		{
			FPhysBodyDesc Desc = MakeBallDesc(Location, 10, Id, 2.0);
			// With gravity off, the radial push is the one source of speed.
			Desc.bEnableGravity = false;
			return Scene.AddBody(Desc);
		};
		const FPhysBodyHandle Near = AddBall(FVector(100, 0, 0), 1);
		const FPhysBodyHandle Far = AddBall(FVector(0, -200, 0), 2);
		const FPhysBodyHandle Outside = AddBall(FVector(0, 0, 400), 3);
		// Immune is as far from the origin as Near, so the flag alone can explain why it stays
		// still.
		const FPhysBodyHandle Immune = AddBall(FVector(-100, 0, 0), 4);
		Scene.SetIgnoreRadialImpulse(Immune, true);

		// The return value counts the bodies pushed: Near and Far, but neither Outside nor Immune.
		EXPECT_EQ(Scene.AddRadialImpulseToAll(FVector::ZeroVector, 300.0, 1000.0, Case.Falloff, Case.bVelChange), 2);
		const FVector NearVelocity = Scene.GetLinearVelocity(Near);
		const FVector FarVelocity = Scene.GetLinearVelocity(Far);
		EXPECT_NEAR(NearVelocity.X, Case.Near, 1.e-3);
		EXPECT_NEAR(NearVelocity.Y, 0.0, 1.e-6);
		// Far lies on the negative Y axis, so being pushed away from the origin means negative Y.
		EXPECT_NEAR(FarVelocity.Y, -Case.Far, 1.e-3);
		EXPECT_TRUE(Scene.GetLinearVelocity(Outside).IsNearlyZero());
		EXPECT_TRUE(Scene.GetLinearVelocity(Immune).IsNearlyZero());

		Scene.Step(0.5);
		// Undamped travel in half a second is 0.5 times the speed; the factor 0.4 leaves room for
		// damping, which these balls keep at its default.
		EXPECT_GT(Scene.GetBodyTransform(Near).GetLocation().X, 100.0 + 0.4 * Case.Near);
		EXPECT_LT(Scene.GetBodyTransform(Far).GetLocation().Y, -200.0 - 0.4 * Case.Far);
	}
}

TEST(PhysSceneSimulation, SleepWakeAndSimulateToggle)
{
	using namespace PhysSceneSimulationTestsPrivate;
	FPhysScene Scene;
	const FPhysBodyHandle Body = Scene.AddBody(MakeBallDesc(FVector(0, 0, 500), 10, 1));
	ASSERT_TRUE(Scene.PutBodyToSleep(Body));
	EXPECT_FALSE(Scene.IsBodyAwake(Body));
	Scene.Step(0.5);
	// An awake body would have fallen about 122.5 cm in this time.
	EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().Z, 500.0, 1.e-6);
	ASSERT_TRUE(Scene.WakeBody(Body));
	Scene.Step(0.5);
	EXPECT_LT(Scene.GetBodyTransform(Body).GetLocation().Z, 450.0);

	// Turning simulation off freezes it where it is; turning it back on lets it fall again.
	ASSERT_TRUE(Scene.SetSimulatePhysics(Body, false));
	const double FrozenZ = Scene.GetBodyTransform(Body).GetLocation().Z;
	Scene.Step(0.5);
	// Compared exactly, because a body that is not simulated must not be moved at all.
	EXPECT_EQ(Scene.GetBodyTransform(Body).GetLocation().Z, FrozenZ);
	ASSERT_TRUE(Scene.SetSimulatePhysics(Body, true));
	Scene.Step(0.5);
	EXPECT_LT(Scene.GetBodyTransform(Body).GetLocation().Z, FrozenZ - 50.0);

	// Without gravity a body keeps its height.
	ASSERT_TRUE(Scene.SetEnableGravity(Body, false));
	// Turning gravity off does not stop motion already gained, so the falling speed has to be
	// cleared as well.
	Scene.SetLinearVelocity(Body, FVector::ZeroVector);
	const double FloatZ = Scene.GetBodyTransform(Body).GetLocation().Z;
	Scene.Step(0.5);
	EXPECT_NEAR(Scene.GetBodyTransform(Body).GetLocation().Z, FloatZ, 1.e-3);

	// A teleport moves a simulated body at once.
	ASSERT_TRUE(Scene.SetBodyTransform(Body, FTransform(FVector(100, 200, 300))));
	// Read back without a Step in between.
	EXPECT_TRUE(Scene.GetBodyTransform(Body).GetLocation().Equals(FVector(100, 200, 300)));
}

TEST(PhysSceneSimulation, ConstraintsHoldAndBreak)
{
	using namespace PhysSceneSimulationTestsPrivate;
	FPhysScene Scene;
	// A 10 kg ball hangs 50 cm below a world pivot.
	const FPhysBodyHandle Hanging = Scene.AddBody(MakeBallDesc(FVector(0, 0, 450), 10, 1, 10.0));
	// An invalid second handle ties the body to the world instead of to another body.
	const FPhysConstraintHandle Rope = Scene.AddConstraint(Hanging, FPhysBodyHandle(), EPhysConstraintType::BallSocket, FVector(0, 0, 500));
	ASSERT_TRUE(Rope.IsValid());
	// Two balls welded side by side, falling together.
	const FPhysBodyHandle Left = Scene.AddBody(MakeBallDesc(FVector(1000, 0, 500), 10, 2));
	const FPhysBodyHandle Right = Scene.AddBody(MakeBallDesc(FVector(1030, 0, 500), 10, 3));
	// The weld sits midway between centres 30 cm apart; with radii of 10 the balls do not touch,
	// so the joint alone holds them together.
	const FPhysConstraintHandle Weld = Scene.AddConstraint(Left, Right, EPhysConstraintType::Fixed, FVector(1015, 0, 500));
	// A ball on a joint far too weak for its weight (10 kg * 980 cm/s^2).
	const FPhysBodyHandle Heavy = Scene.AddBody(MakeBallDesc(FVector(-1000, 0, 450), 10, 4, 10.0));
	// The last argument is the load at which the joint breaks: 1000 against a weight of 9800. The
	// other two joints leave it out and must hold.
	const FPhysConstraintHandle Weak = Scene.AddConstraint(Heavy, FPhysBodyHandle(), EPhysConstraintType::BallSocket, FVector(-1000, 0, 500), 1000.0);
	Scene.SetAngularVelocityInRadians(Right, FVector(0, 0, 0));
	// Pushing one ball sideways makes the weld carry a load; without this both would fall alike
	// and keep their distance even unjoined.
	Scene.SetLinearVelocity(Right, FVector(0, 100, 0));

	for (int32 Frame = 0; Frame < 60; ++Frame)
	{
		Scene.Step(FrameSeconds);
	}
	EXPECT_NEAR((Scene.GetBodyTransform(Hanging).GetLocation() - FVector(0, 0, 500)).Size(), 50.0, 1.0);
	EXPECT_NEAR(Scene.GetBodyTransform(Hanging).GetLocation().Z, 450.0, 1.0);
	EXPECT_NEAR((Scene.GetBodyTransform(Left).GetLocation() - Scene.GetBodyTransform(Right).GetLocation()).Size(), 30.0, 1.0);
	// One second of free fall is about 490 cm, so the pair ends far below 400 while the hanging
	// ball stays at 450.
	EXPECT_LT(Scene.GetBodyTransform(Left).GetLocation().Z, 400.0);
	EXPECT_TRUE(Scene.IsConstraintBroken(Weak));
	EXPECT_LT(Scene.GetBodyTransform(Heavy).GetLocation().Z, 400.0);
	EXPECT_FALSE(Scene.IsConstraintBroken(Rope));
	EXPECT_FALSE(Scene.IsConstraintBroken(Weld));

	// Breaking by hand lets the hanging ball fall.
	ASSERT_TRUE(Scene.BreakConstraint(Rope));
	EXPECT_TRUE(Scene.IsConstraintBroken(Rope));
	// A constraint can be broken once; a second attempt reports false.
	EXPECT_FALSE(Scene.BreakConstraint(Rope));
	Scene.Step(0.5);
	EXPECT_LT(Scene.GetBodyTransform(Hanging).GetLocation().Z, 400.0);

	// Removing a body takes its constraints with it.
	Scene.RemoveBody(Left);
	// Weld goes with Left although Right still exists. Rope stays valid although broken, until it
	// is removed explicitly.
	EXPECT_FALSE(Scene.IsValidConstraint(Weld));
	EXPECT_TRUE(Scene.IsValidConstraint(Rope));
	Scene.RemoveConstraint(Rope);
	EXPECT_FALSE(Scene.IsValidConstraint(Rope));
	// Stepping once more runs the solver after a body and its joints are gone.
	Scene.Step(FrameSeconds);
}

TEST(PhysSceneSimulation, BadInputIsRefused)
{
	using namespace PhysSceneSimulationTestsPrivate;
	FPhysScene Scene;
	FPhysBodyDesc Desc;
	// One description is reused for the refused shapes: a negative radius, a triangle index of 5
	// with three vertices, and a hull of two points that encloses no volume.
	Desc.Shape = FPhysShape::MakeSphere(-1.0);
	EXPECT_FALSE(Scene.AddBody(Desc).IsValid());
	Desc.Shape = FPhysShape::MakeTriangleMesh({ FVector(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0) }, { 0, 1, 5 });
	EXPECT_FALSE(Scene.AddBody(Desc).IsValid());
	Desc.Shape = FPhysShape::MakeConvex({ FVector(0, 0, 0), FVector(1, 0, 0) });
	EXPECT_FALSE(Scene.AddBody(Desc).IsValid());
	EXPECT_EQ(Scene.GetNumBodies(), 0);

	// Four points that do not share a plane form a tetrahedron, the smallest valid hull.
	Desc.Shape = FPhysShape::MakeConvex({ FVector(-10, -10, -10), FVector(10, -10, -10), FVector(0, 10, -10), FVector(0, 0, 10) });
	Desc.bSimulatePhysics = true;
	const FPhysBodyHandle Hull = Scene.AddBody(Desc);
	ASSERT_TRUE(Hull.IsValid());
	EXPECT_TRUE(Scene.IsSimulatingPhysics(Hull));
	// A bad shape update keeps the old shape.
	EXPECT_FALSE(Scene.SetBodyShape(Hull, FPhysShape::MakeBox(FVector(0, 1, 1))));
	EXPECT_FALSE(Scene.SetMass(Hull, 0.0));
	EXPECT_EQ(Scene.GetNumBodies(), 1);
	// A substep of zero is refused and the earlier 1/120 s stays in force.
	Scene.SetSubStep(0.0, 4);
	EXPECT_DOUBLE_EQ(Scene.GetSubStepSeconds(), 1.0 / 120.0);
}

TEST(PhysSceneSimulation, ABodyTurnedByTheSolverTakesTheRotationItIsPlacedAtAfterwards)
{
	// A bar placed twice at the same rotation, then simulated and spun about Z, then placed by
	// hand again at that first rotation: it lies as placed, for its transform and for queries.
	using namespace PhysSceneSimulationTestsPrivate;
	FPhysScene Scene;
	FPhysBodyDesc Desc = MakeBoxDesc(FVector(0, 0, 500), FVector(100, 5, 5), 7, PhysChannel::PhysicsBody);
	const FPhysBodyHandle Bar = Scene.AddBody(Desc);
	const FQuat Placed = FQuat(FVector(0, 0, 1), 0.3);
	ASSERT_TRUE(Scene.SetBodyTransform(Bar, FTransform(Placed, FVector(0, 0, 500))));
	// The second placement changes the height alone, so the rotation handed over equals the one
	// already set.
	ASSERT_TRUE(Scene.SetBodyTransform(Bar, FTransform(Placed, FVector(0, 0, 400))));
	EXPECT_LT(Scene.GetBodyTransform(Bar).GetRotation().AngularDistance(Placed), 1.e-6);

	ASSERT_TRUE(Scene.SetSimulatePhysics(Bar, true));
	ASSERT_TRUE(Scene.SetEnableGravity(Bar, false));
	ASSERT_TRUE(Scene.SetAngularVelocityInRadians(Bar, FVector(0, 0, 2)));
	Scene.Step(0.5);
	// Half a second at 2 rad/s turns the bar by about 1 rad.
	EXPECT_GT(Scene.GetBodyTransform(Bar).GetRotation().AngularDistance(Placed), 0.5);
	ASSERT_TRUE(Scene.SetSimulatePhysics(Bar, false));

	ASSERT_TRUE(Scene.SetBodyTransform(Bar, FTransform(Placed, FVector(0, 0, 300))));
	EXPECT_LT(Scene.GetBodyTransform(Bar).GetRotation().AngularDistance(Placed), 1.e-6);
	// The bar's far end lies along its placed rotation.
	const FVector FarEnd = FVector(0, 0, 300) + Placed.RotateVector(FVector(90, 0, 0));
	// The trace passes vertically through a point 90 cm along the 100 cm half length. Had queries
	// kept the spun rotation, the bar would be about 76 cm to the side there, far more than its
	// half width of 5.
	EXPECT_TRUE(Scene.LineTraceTestByChannel(FarEnd + FVector(0, 0, 50), FarEnd - FVector(0, 0, 50), PhysChannel::Visibility));
}
