// Projectile movement in a running world: the launch velocity, flight under scaled gravity,
// bounces off a floor, the stop below the bounce threshold, a stop at a wall with its hit and
// the overlaps on the way, homing onto a moving target and a target that is destroyed, and the
// sweep and simulation switches.

#include "ProjectileTestFixture.h"

#include "Engine/World.h"
#include "GameFramework/WorldSettings.h"

TEST_F(ProjectileTest, LaunchVelocityComesFromInitialSpeedAndTheForwardVector)
{
	struct FCase
	{
		const char* Name;
		// Unreal's yaw turns +X towards +Y, so at 90 degrees forward is +Y and at 180 degrees it
		// is -X.
		double Yaw;
		FVector GivenVelocity;
		bool bLocalSpace;
		float InitialSpeed;
		FVector Expected;
	};
	// In the third case (3, 0, 4) has length 5, so a speed of 50 scales it by ten to (30, 0, 40),
	// with the yaw ignored. In the second, (1, 0, 1) is turned to (0, 1, 1) and given length 500,
	// about (0, 353.6, 353.6).
	const FCase Cases[] = {
		{"no velocity: along the forward vector", 90.0, FVector::ZeroVector, true, 1000.f, FVector(0, 1000, 0)},
		{"a local velocity is scaled and turned", 90.0, FVector(1, 0, 1), true, 500.f, FVector(0, 1, 1).GetSafeNormal() * 500.0},
		{"a world velocity is only scaled", 90.0, FVector(3, 0, 4), false, 50.f, FVector(30, 0, 40)},
		{"no initial speed keeps the given speed", 180.0, FVector(200, 0, 0), true, 0.f, FVector(-200, 0, 0)},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FTransform Transform(FRotator(0.0, Case.Yaw, 0.0), FVector(0, 0, 5000));
		AProjectileTestBullet* Bullet = SpawnBullet(Transform, [&Case](UProjectileMovementComponent& Movement) {
			Movement.Velocity = Case.GivenVelocity;
			Movement.bInitialVelocityInLocalSpace = Case.bLocalSpace;
			Movement.InitialSpeed = Case.InitialSpeed;
			Movement.ProjectileGravityScale = 0.f;
		});
		ASSERT_NE(Bullet, nullptr);
		// No frame has run yet: the launch velocity must be worked out by the time the bullet is
		// spawned, not on its first move.
		EXPECT_TRUE(Bullet->Movement->Velocity.Equals(Case.Expected, 1e-3)) << TCHAR_TO_UTF8(*Bullet->Movement->Velocity.ToString());
		Bullet->Destroy();
	}
}

TEST_F(ProjectileTest, FallsUnderScaledGravityAlongTheClosedFormArc)
{
	struct FCase
	{
		const char* Name;
		float GravityScale;
		FVector Launch;
		bool bRotationFollowsVelocity;
	};
	// The dropped case launches with zero velocity and still has to move, because gravity acts on
	// it. The cases whose rotation follows the velocity have a nonzero launch, so there is a
	// direction to compare.
	const FCase Cases[] = {
		{"full gravity, thrown up and forward", 1.f, FVector(300, 0, 200), true},
		{"half gravity, thrown sideways", 0.5f, FVector(0, -150, 400), false},
		{"twice the gravity, dropped", 2.f, FVector::ZeroVector, false},
		{"no gravity flies straight", 0.f, FVector(500, 100, 0), true},
	};
	// High enough to stay in free flight: at twice a gravity of 980 cm/s² the drop over 0.75 s is
	// about 551 cm.
	const FVector Start(0, 0, 10000);
	// 0.75 s at 60 frames a second.
	const int32 Frames = 45;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		AProjectileTestBullet* Bullet = SpawnBullet(FTransform(Start), [&Case](UProjectileMovementComponent& Movement) {
			Movement.Velocity = Case.Launch;
			Movement.bInitialVelocityInLocalSpace = false;
			Movement.ProjectileGravityScale = Case.GravityScale;
			Movement.bRotationFollowsVelocity = Case.bRotationFollowsVelocity;
		});
		ASSERT_NE(Bullet, nullptr);
		const double GravityZ = double(GetWorld()->GetGravityZ()) * Case.GravityScale;
		EXPECT_DOUBLE_EQ(Bullet->Movement->GetGravityZ(), GravityZ);
		World->Step(Frames);
		const double Time = double(Frames) * double(FrameSeconds());
		const FVector Expected = ArcLocation(Start, Case.Launch, GravityZ, Time);
		// The tolerance is tight enough to tell apart ways of integrating. Moving each frame by
		// the new velocity alone, without the half acceleration term, would be off by about 6 cm
		// after 45 frames at full gravity.
		EXPECT_TRUE(Bullet->GetActorLocation().Equals(Expected, 0.05)) << TCHAR_TO_UTF8(*Bullet->GetActorLocation().ToString()) << " vs " << TCHAR_TO_UTF8(*Expected.ToString());
		const FVector ExpectedVelocity = Case.Launch + FVector(0, 0, GravityZ * Time);
		EXPECT_TRUE(Bullet->Movement->Velocity.Equals(ExpectedVelocity, 0.05)) << TCHAR_TO_UTF8(*Bullet->Movement->Velocity.ToString());
		EXPECT_TRUE(Bullet->Sphere->ComponentVelocity.Equals(Bullet->Movement->Velocity, 1e-6));
		if (Case.bRotationFollowsVelocity)
		{
			// The rotation follows the velocity the last move started with.
			const FVector LastMoveVelocity = Case.Launch + FVector(0, 0, GravityZ * (Time - FrameSeconds()));
			// The velocity is taken one frame earlier because the rotation is set for the move
			// before gravity has changed the velocity at its end. A dot product of 0.9999 allows
			// about 0.8 degrees.
			EXPECT_GT(FVector::DotProduct(Bullet->GetActorForwardVector(), LastMoveVelocity.GetSafeNormal()), 0.9999);
		}
		EXPECT_TRUE(Listener->Stops.IsEmpty());
		Bullet->Destroy();
	}
}

TEST_F(ProjectileTest, TheWorldsGravityChangedBetweenFramesActsFromTheNextFrame)
{
	// A frame reads the world's gravity once for all its steps; the next frame reads it again.
	AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 10000)), [](UProjectileMovementComponent& Movement) {
		Movement.Velocity = FVector(100, 0, 0);
		Movement.bInitialVelocityInLocalSpace = false;
		Movement.ProjectileGravityScale = 0.5f;
	});
	ASSERT_NE(Bullet, nullptr);
	AWorldSettings* Settings = GetWorld()->GetWorldSettings();
	ASSERT_NE(Settings, nullptr);
	const double FirstGravityZ = double(GetWorld()->GetGravityZ());
	World->Step(10);
	// The flag makes the world use GlobalGravityZ in place of its default; the value alone would
	// not count.
	Settings->bGlobalGravitySet = true;
	Settings->GlobalGravityZ = -300.f;
	// The getter reads the world's gravity at the time of the call, so the new value shows before
	// a frame has run: -300 * 0.5 = -150.
	EXPECT_DOUBLE_EQ(Bullet->Movement->GetGravityZ(), -150.0);
	World->Step(20);
	const double Seconds = double(FrameSeconds());
	// Ten frames under the old gravity and twenty under the new, both halved by the gravity scale.
	// With a first gravity of -980 that is 0.5 * (-9800 - 6000) / 60, about -131.7 cm/s.
	const double ExpectedZ = 0.5 * (FirstGravityZ * 10.0 - 300.0 * 20.0) * Seconds;
	EXPECT_NEAR(Bullet->Movement->Velocity.Z, ExpectedZ, 1e-3);
	EXPECT_NEAR(Bullet->Movement->Velocity.X, 100.0, 1e-9);
	Settings->bGlobalGravitySet = false;
}

TEST_F(ProjectileTest, BouncesOffTheFloorWithItsBouncinessAndFriction)
{
	// The floor's top is at Z = 0; the ball comes down at an angle.
	AProjectileTestBox* Floor = SpawnBox(FVector(0, 0, -50), FVector(5000, 5000, 50));
	struct FCase
	{
		float Bounciness;
		float Friction;
	};
	// The last pair takes away all speed in both directions, so it is the case where the bounce
	// itself ends the simulation.
	const FCase Cases[] = {{0.6f, 0.2f}, {1.f, 0.f}, {0.3f, 0.5f}, {0.f, 1.f}};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "bounciness " << Case.Bounciness << " friction " << Case.Friction);
		// The listener is shared by the cases, and without this the loop below would end at once
		// on the previous case's bounce.
		Listener->Bounces.Reset();
		Listener->Stops.Reset();
		AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 200)), [&Case](UProjectileMovementComponent& Movement) {
			Movement.Velocity = FVector(300, 0, -600);
			Movement.bInitialVelocityInLocalSpace = false;
			Movement.bShouldBounce = true;
			Movement.Bounciness = Case.Bounciness;
			Movement.Friction = Case.Friction;
		});
		ASSERT_NE(Bullet, nullptr);
		// Stops at the first bounce, or after one second. The ball has 195 cm to fall at 600 cm/s
		// or more, so it lands in about a third of that time.
		for (int32 Frame = 0; Frame < 60 && Listener->Bounces.IsEmpty(); ++Frame)
		{
			World->Step();
		}
		ASSERT_FALSE(Listener->Bounces.IsEmpty());
		// This refers into the listener's array, which may move when another bounce is added, so
		// every read of it comes before the next step.
		const UProjectileTestListener::FBounce& Bounce = Listener->Bounces[0];
		EXPECT_EQ(Bounce.Hit.GetActor(), Floor);
		EXPECT_TRUE(Bounce.Hit.Normal.Equals(FVector::UpVector, 1e-3));
		// The hit location is the ball's centre, one radius of 5 cm above the floor.
		EXPECT_NEAR(Bounce.Hit.Location.Z, 5.0, 0.2);
		// The ball arrives faster than it was thrown (gravity) and leaves with the rules applied.
		EXPECT_LT(Bounce.ImpactVelocity.Z, -600.0);
		EXPECT_NEAR(Bounce.ImpactVelocity.X, 300.0, 1e-3);
		// Friction takes its share of the speed along the floor, while the speed into the floor is
		// reversed and scaled by the bounciness. With 0.6 and 0.2, an arrival at (300, 0, -700)
		// would leave at (240, 0, 420).
		const FVector Expected(300.0 * (1.0 - Case.Friction), 0.0, -Bounce.ImpactVelocity.Z * Case.Bounciness);
		EXPECT_TRUE(Bounce.VelocityAfter.Equals(Expected, 1e-3)) << TCHAR_TO_UTF8(*Bounce.VelocityAfter.ToString());
		const bool bShouldStop = Expected.Size() < Bullet->Movement->BounceVelocityStopSimulatingThreshold;
		EXPECT_EQ(Bullet->Movement->HasStoppedSimulation(), bShouldStop);
		if (!bShouldStop && Case.Bounciness > 0.f)
		{
			// It leaves the floor again.
			World->Step(3);
			// Resting height is 5, so 5.5 means that the ball has really risen.
			EXPECT_GT(Bullet->GetActorLocation().Z, 5.5);
		}
		Bullet->Destroy();
	}
}

TEST_F(ProjectileTest, StopsOnceABounceLeavesLessSpeedThanTheThreshold)
{
	AProjectileTestBox* Floor = SpawnBox(FVector(0, 0, -50), FVector(5000, 5000, 50));
	struct FCase
	{
		const char* Name;
		float Threshold;
		bool bOneBounce;
	};
	// The ball falls 95 cm and lands at roughly 430 cm/s, and a bounciness of 0.5 leaves about
	// half of that. This is far above 5 and far below 5000, so the threshold alone decides between
	// many bounces and one.
	const FCase Cases[] = {
		{"the bounces die down", 5.f, false},
		{"the first bounce is already too slow", 5000.f, true},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Listener->Bounces.Reset();
		Listener->Stops.Reset();
		AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 100)), [&Case](UProjectileMovementComponent& Movement) {
			Movement.Velocity = FVector(50, 0, 0);
			Movement.bInitialVelocityInLocalSpace = false;
			Movement.bShouldBounce = true;
			Movement.Bounciness = 0.5f;
			Movement.BounceVelocityStopSimulatingThreshold = Case.Threshold;
		});
		ASSERT_NE(Bullet, nullptr);
		StepUntilStopped(*Bullet->Movement, 600);
		ASSERT_TRUE(Bullet->Movement->HasStoppedSimulation());
		// Exactly one stop is expected however many bounces came before it, and the check guards
		// the read of the first entry.
		ASSERT_EQ(Listener->Stops.Num(), 1);
		EXPECT_EQ(Listener->Stops[0].GetActor(), Floor);
		EXPECT_TRUE(Bullet->Movement->Velocity.IsZero());
		// A stopped projectile lets go of the component it was moving. Code that reads
		// UpdatedComponent after a stop must expect null.
		EXPECT_EQ(Bullet->Movement->UpdatedComponent, nullptr);
		if (Case.bOneBounce)
		{
			EXPECT_EQ(Listener->Bounces.Num(), 1);
		}
		else
		{
			// More than two bounces, so that the comparison of neighbours below has pairs to work
			// on and the last entry exists.
			ASSERT_GT(Listener->Bounces.Num(), 2);
			for (int32 Index = 1; Index < Listener->Bounces.Num(); ++Index)
			{
				EXPECT_LE(Listener->Bounces[Index].VelocityAfter.Size(), Listener->Bounces[Index - 1].VelocityAfter.Size()) << "bounce " << Index;
			}
			// The bounce that ends the movement is still reported, with the low speed that caused
			// the stop.
			EXPECT_LT(Listener->Bounces.Last().VelocityAfter.Size(), Case.Threshold);
		}
		// It rests on the floor and stays there.
		const FVector Rest = Bullet->GetActorLocation();
		EXPECT_NEAR(Rest.Z, 5.0, 0.5);
		World->Step(10);
		// Compared exactly, since a stopped bullet must not be moved at all, not even by a
		// rounding error.
		EXPECT_EQ(Bullet->GetActorLocation(), Rest);
		EXPECT_EQ(Listener->Stops.Num(), 1);
		Bullet->Destroy();
	}
}

TEST_F(ProjectileTest, StopsAtAWallWithItsHitAfterPassingATrigger)
{
	// The wall's face is at X = 490; a trigger volume lies across the flight before it.
	AProjectileTestBox* Wall = SpawnBox(FVector(500, 0, 100), FVector(10, 200, 200));
	// This profile overlaps instead of blocking, so the bullet is reported to the trigger but not
	// held up by it.
	AProjectileTestBox* Trigger = SpawnBox(FVector(250, 0, 100), FVector(20, 200, 200), TEXT("OverlapAllDynamic"));
	// Bound before the bullet is spawned, so that the pass through the trigger cannot be missed.
	Listener->BindOverlapsOf(Trigger);
	AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 100)), [](UProjectileMovementComponent& Movement) {
		Movement.Velocity = FVector(2000, 0, 0);
		Movement.bInitialVelocityInLocalSpace = false;
		Movement.ProjectileGravityScale = 0.f;
	});
	ASSERT_NE(Bullet, nullptr);
	StepUntilStopped(*Bullet->Movement, 60);
	ASSERT_TRUE(Bullet->Movement->HasStoppedSimulation());
	ASSERT_EQ(Listener->Stops.Num(), 1);
	const FHitResult& Hit = Listener->Stops[0];
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_EQ(Hit.GetActor(), Wall);
	// The impact point lies on the wall's face, while the bullet's own location stays one radius
	// short of it: 490 - 5 = 485.
	EXPECT_NEAR(Hit.ImpactPoint.X, 490.0, 0.1);
	EXPECT_TRUE(Hit.ImpactNormal.Equals(FVector(-1, 0, 0), 1e-3));
	EXPECT_NEAR(Bullet->GetActorLocation().X, 485.0, 0.5);
	EXPECT_TRUE(Bullet->Movement->Velocity.IsZero());
	// Bouncing was not switched on, so the first blocking hit leads straight to the stop.
	EXPECT_TRUE(Listener->Bounces.IsEmpty());
	// The move raised the component's hit event, and the trigger saw the bullet pass.
	EXPECT_EQ(Listener->ComponentHits.Num(), 1);
	// The count above is only an expectation and lets the test go on, so an empty list must not be
	// indexed here.
	EXPECT_EQ(Listener->ComponentHits.IsEmpty() ? nullptr : Listener->ComponentHits[0], Wall);
	EXPECT_EQ(Listener->TriggerOverlaps.Num(), 1);
	// Stopped means stopped: later frames do not move it or stop it again.
	World->Step(5);
	EXPECT_NEAR(Bullet->GetActorLocation().X, 485.0, 0.5);
	EXPECT_EQ(Listener->Stops.Num(), 1);
}

TEST_F(ProjectileTest, WithoutVelocityOrGravityItStopsAtOnce)
{
	// Zero gravity matters here: the dropped bullet of the falling test also starts without
	// velocity, but gravity keeps it going.
	AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 100)), [](UProjectileMovementComponent& Movement) {
		Movement.ProjectileGravityScale = 0.f;
	});
	ASSERT_NE(Bullet, nullptr);
	World->Step();
	EXPECT_TRUE(Bullet->Movement->HasStoppedSimulation());
	ASSERT_EQ(Listener->Stops.Num(), 1);
	// The stop is reported even though nothing was hit, so a listener cannot take a stop as proof
	// of a blocking hit.
	EXPECT_FALSE(Listener->Stops[0].bBlockingHit);
	EXPECT_EQ(Bullet->GetActorLocation(), FVector(0, 0, 100));
}

TEST_F(ProjectileTest, HomesOntoAMovingTargetWithinItsMaxSpeed)
{
	// The target crosses the bullet's path sideways; the bullet starts off flying away from it.
	AProjectileTestBox* Target = SpawnBox(FVector(1500, -400, 0), FVector(25, 25, 25));
	const float MaxSpeed = 1500.f;
	const float Magnitude = 6000.f;
	AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector::ZeroVector), [&](UProjectileMovementComponent& Movement) {
		Movement.Velocity = FVector(0, 0, 1000);
		Movement.bInitialVelocityInLocalSpace = false;
		Movement.ProjectileGravityScale = 0.f;
		Movement.MaxSpeed = MaxSpeed;
		Movement.bIsHomingProjectile = true;
		Movement.HomingAccelerationMagnitude = Magnitude;
		Movement.HomingTargetComponent = Target->Box;
		Movement.bRotationFollowsVelocity = true;
	});
	ASSERT_NE(Bullet, nullptr);
	UProjectileMovementComponent* Movement = Bullet->Movement;

	// The homing pull is the unit vector to the target times the magnitude.
	const FVector ToTarget = (Target->GetActorLocation() - Bullet->GetActorLocation()).GetSafeNormal();
	// Checked before the first frame, while both are still where they were spawned. The way to the
	// target is (1500, -400, 0), about 1552 cm long, so the pull is about (5797, -1546, 0). The
	// bullet's own velocity along Z plays no part in it.
	EXPECT_TRUE(Movement->ComputeHomingAcceleration(Movement->Velocity, FrameSeconds()).Equals(ToTarget * Magnitude, 1e-3));
	// Homing changes the acceleration along the way, so it asks for sub-steps even with gravity
	// switched off.
	EXPECT_TRUE(Movement->ShouldUseSubStepping());

	const FVector TargetVelocity(0, 300, 0);
	int32 Frame = 0;
	// Ends when the bullet stops or after 300 frames, which is 5 s; the assertion on the stops
	// tells the two apart.
	for (; Frame < 300 && !Movement->HasStoppedSimulation(); ++Frame)
	{
		// Moved before the step, so that each frame homes onto the target's new position. At 300
		// cm/s this is 5 cm a frame.
		Target->SetActorLocation(Target->GetActorLocation() + TargetVelocity * double(FrameSeconds()));
		World->Step();
		// The small factor leaves room for rounding when the velocity is cut to the limit.
		EXPECT_LE(Movement->Velocity.Size(), MaxSpeed * 1.0001) << "frame " << Frame;
	}
	ASSERT_EQ(Listener->Stops.Num(), 1) << "the bullet never reached the target";
	EXPECT_EQ(Listener->Stops[0].GetActor(), Target);
	// The target had moved well away from where it started.
	EXPECT_GT(Target->GetActorLocation().Y, -400.0 + 100.0);
}

TEST_F(ProjectileTest, ADestroyedHomingTargetEndsTheHoming)
{
	// Far enough away that the bullet cannot reach it in the few frames before it is destroyed; a
	// hit would stop the movement and hide what is tested here.
	AProjectileTestBox* Target = SpawnBox(FVector(0, 3000, 0), FVector(25, 25, 25));
	AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector::ZeroVector), [&](UProjectileMovementComponent& Movement) {
		Movement.Velocity = FVector(800, 0, 0);
		Movement.bInitialVelocityInLocalSpace = false;
		Movement.ProjectileGravityScale = 0.f;
		Movement.bIsHomingProjectile = true;
		Movement.HomingAccelerationMagnitude = 2000.f;
		Movement.HomingTargetComponent = Target->Box;
	});
	ASSERT_NE(Bullet, nullptr);
	UProjectileMovementComponent* Movement = Bullet->Movement;
	// Ten frames at 2000 cm/s² add about 333 cm/s, nearly all of it along Y, so the check for 100
	// has a wide margin.
	World->Step(10);
	// Pulled toward the target.
	EXPECT_GT(Movement->Velocity.Y, 100.0);

	Target->Destroy();
	// One frame passes before the velocity is recorded, so that the comparison covers only frames
	// that ran wholly without the target.
	World->Step();
	const FVector VelocityAfter = Movement->Velocity;
	const FVector LocationAfter = Bullet->GetActorLocation();
	World->Step(10);
	EXPECT_FALSE(Movement->HasStoppedSimulation());
	// With the target gone and the gravity scale at 0 no acceleration is left, so one straight
	// move a frame is enough.
	EXPECT_FALSE(Movement->ShouldUseSubStepping());
	EXPECT_TRUE(Movement->ComputeAcceleration(Movement->Velocity, FrameSeconds()).IsZero());
	// Straight on at the speed it had.
	EXPECT_TRUE(Movement->Velocity.Equals(VelocityAfter, 1e-6));
	// Without acceleration the flight is linear, so ten frames are simply the recorded velocity
	// times 10 / 60 s.
	const FVector Expected = LocationAfter + VelocityAfter * (10.0 * double(FrameSeconds()));
	EXPECT_TRUE(Bullet->GetActorLocation().Equals(Expected, 0.01)) << TCHAR_TO_UTF8(*Bullet->GetActorLocation().ToString());
	EXPECT_TRUE(Listener->Stops.IsEmpty());
}

TEST_F(ProjectileTest, SubStepsStayWithinTheStepLimits)
{
	AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 5000)), [](UProjectileMovementComponent& Movement) {
		Movement.Velocity = FVector(100, 0, 0);
		Movement.MaxSimulationTimeStep = 0.05f;
		// Iterations count from 1, so number 3 in the table is the last one allowed.
		Movement.MaxSimulationIterations = 3;
	});
	ASSERT_NE(Bullet, nullptr);
	const UProjectileMovementComponent& Movement = *Bullet->Movement;
	struct FCase
	{
		float Remaining;
		int32 Iteration;
		float Expected;
	};
	const FCase Cases[] = {
		{0.03f, 1, 0.03f},  // short enough: one step
		{0.2f, 1, 0.05f},   // capped at the longest step
		{0.08f, 2, 0.04f},  // halved, so the last step is not a sliver
		{0.2f, 3, 0.2f},    // the last iteration takes whatever is left
	};
	for (const FCase& Case : Cases)
	{
		// A step is the smaller of the limit and half the remaining time, unless the rest fits in
		// one step or the last iteration is reached. For 0.2 s that is min(0.05, 0.1) = 0.05, and
		// for 0.08 s min(0.05, 0.04) = 0.04. On the last iteration the limit of 0.05 gives way, so
		// that no time of the frame is lost.
		EXPECT_FLOAT_EQ(Movement.GetSimulationTimeStep(Case.Remaining, Case.Iteration), Case.Expected) << Case.Remaining << " at " << Case.Iteration;
	}
}

TEST_F(ProjectileTest, WithoutSweepsItPassesWallsAndWithoutSimulationItStays)
{
	// The near face is at X = 290, so a bullet of radius 5 stops with its centre at 285.
	AProjectileTestBox* Wall = SpawnBox(FVector(300, 0, 100), FVector(10, 200, 200));
	struct FCase
	{
		const char* Name;
		bool bSweepCollision;
		bool bSimulationEnabled;
		double ExpectedX;
	};
	// Two seconds at 1000 cm/s from X = 0.
	const FCase Cases[] = {
		{"sweeping stops at the wall", true, true, 285.0},
		{"not sweeping flies through it", false, true, 2000.0},
		{"not simulating stays where it is", true, false, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The number of stops is compared for each case, so those of the previous case must not be
		// counted.
		Listener->Stops.Reset();
		AProjectileTestBullet* Bullet = SpawnBullet(FTransform(FVector(0, 0, 100)), [&Case](UProjectileMovementComponent& Movement) {
			Movement.Velocity = FVector(1000, 0, 0);
			Movement.bInitialVelocityInLocalSpace = false;
			Movement.ProjectileGravityScale = 0.f;
			// Without a sweep a move only sets the new location and finds no blocking hit, so the
			// wall cannot stop the bullet.
			Movement.bSweepCollision = Case.bSweepCollision;
			Movement.bSimulationEnabled = Case.bSimulationEnabled;
		});
		ASSERT_NE(Bullet, nullptr);
		World->Step(120);
		EXPECT_NEAR(Bullet->GetActorLocation().X, Case.ExpectedX, 0.5);
		// Only the sweeping case reports a stop. A bullet that is not simulating stands still
		// without having stopped, so nothing is raised for it.
		EXPECT_EQ(Listener->Stops.Num(), Case.ExpectedX == 285.0 ? 1 : 0);
		if (Listener->Stops.Num() == 1)
		{
			EXPECT_EQ(Listener->Stops[0].GetActor(), Wall);
		}
		Bullet->Destroy();
	}
}
