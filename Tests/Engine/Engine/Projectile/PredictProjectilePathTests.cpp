// Projectile-path prediction against a running world: the predicted points lie on the closed-form
// parabola at the step times, a traced path ends at the first blocking hit (by channel or object
// type, line or sphere, with ignored actors), and a frequency or time of 0 or less gives the start
// point only.

#include "ProjectileTestFixture.h"

#include "Engine/World.h"
#include "Kismet/GameplayStatics.h"

TEST_F(ProjectileTest, PredictedArcMatchesTheClosedFormParabola)
{
	struct FCase
	{
		const char* Name;
		FVector Velocity;
		float SimFrequency;
		float MaxSimTime;
		// 0 stands for no override: the expected arc then uses the world's gravity, as the choice
		// of GravityZ below mirrors.
		float OverrideGravityZ;
		// The start point plus one point a step, a shortened last step included. 20 steps a second
		// for 2 s give 40 + 1 = 41; 10 a second for 1.05 s give ten full steps and one of 0.05 s,
		// so 11 + 1 = 12; 60 a second for 0.5 s give 30 + 1 = 31.
		int32 ExpectedPoints;
	};
	const FCase Cases[] = {
		{"the world's gravity", FVector(600, 0, 500), 20.f, 2.f, 0.f, 41},
		{"overridden gravity, a short last step", FVector(0, 300, 900), 10.f, 1.05f, -400.f, 12},
		{"a fine step", FVector(-250, 250, 0), 60.f, 0.5f, 0.f, 31},
	};
	const FVector Start(100, -50, 200);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPredictProjectilePathParams Params;
		Params.StartLocation = Start;
		Params.LaunchVelocity = Case.Velocity;
		Params.SimFrequency = Case.SimFrequency;
		Params.MaxSimTime = Case.MaxSimTime;
		Params.OverrideGravityZ = Case.OverrideGravityZ;
		FPredictProjectilePathResult Result;
		// No trace channel or object type is set in these params, so the call only samples the arc
		// and has no hit to report.
		EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(GetWorld(), Params, Result));
		EXPECT_FALSE(Result.HitResult.bBlockingHit);
		const double GravityZ = Case.OverrideGravityZ != 0.f ? double(Case.OverrideGravityZ) : double(GetWorld()->GetGravityZ());
		ASSERT_EQ(Result.PathData.Num(), Case.ExpectedPoints);
		for (int32 Index = 0; Index < Result.PathData.Num(); ++Index)
		{
			const FPredictProjectilePathPointData& Point = Result.PathData[Index];
			// The last point is held at the time limit: in the second case index 11 would fall at
			// 1.1 s, but the path ends at 1.05 s.
			const double Time = FMath::Min(double(Index) / double(Case.SimFrequency), double(Case.MaxSimTime));
			EXPECT_NEAR(Point.Time, Time, 1e-5) << "point " << Index;
			EXPECT_TRUE(Point.Location.Equals(ArcLocation(Start, Case.Velocity, GravityZ, Time), 1e-3)) << "point " << Index << " " << TCHAR_TO_UTF8(*Point.Location.ToString());
			EXPECT_TRUE(Point.Velocity.Equals(Case.Velocity + FVector(0, 0, GravityZ * Time), 1e-3)) << "point " << Index;
		}
		// Without a hit the path runs its full time, so the end of the last step and the last
		// point are the same.
		EXPECT_EQ(Result.LastTraceDestination.Location, Result.PathData.Last().Location);
		EXPECT_FLOAT_EQ(Result.LastTraceDestination.Time, Case.MaxSimTime);
	}
}

TEST_F(ProjectileTest, TracedPathEndsAtTheFirstBlockingHit)
{
	// Two walls across the flight: the near face at X = 590, the far one at X = 990.
	AProjectileTestBox* NearWall = SpawnBox(FVector(600, 0, 0), FVector(10, 500, 1000));
	AProjectileTestBox* FarWall = SpawnBox(FVector(1000, 0, 0), FVector(10, 500, 1000));
	// The flight covers 1000 cm/s along X, so it reaches the near face after 0.59 s and the far
	// one after 0.99 s, both well inside the 2 s simulated.
	const FVector Start(0, 0, 100);
	const FVector Velocity(1000, 0, 300);
	const double GravityZ = GetWorld()->GetGravityZ();
	// An object-type list picks the constructor that matches what a body is, where a plain channel
	// asks how a body responds to it. The walls are found as WorldStatic objects and passed over
	// when only pawns are asked for.
	const TArray<TEnumAsByte<EObjectTypeQuery>> WorldStatic = {UEngineTypes::ConvertToObjectType(ECC_WorldStatic)};
	const TArray<TEnumAsByte<EObjectTypeQuery>> PawnsOnly = {UEngineTypes::ConvertToObjectType(ECC_Pawn)};

	struct FCase
	{
		const char* Name;
		FPredictProjectilePathParams Params;
		// Null means that the path must run to its end without a hit.
		AActor* ExpectedHit;
		// Repeats the radius given to the params. A sphere's hit location is its centre, which
		// stops one radius short of the face: 590 - 20 = 570 for the second case.
		double Radius;
	};
	const FCase Cases[] = {
		{"a line on a channel", FPredictProjectilePathParams(0.f, Start, Velocity, 2.f, ECC_WorldStatic), NearWall, 0.0},
		{"a sphere on a channel", FPredictProjectilePathParams(20.f, Start, Velocity, 2.f, ECC_WorldStatic), NearWall, 20.0},
		{"a sphere against object types", FPredictProjectilePathParams(15.f, Start, Velocity, 2.f, WorldStatic), NearWall, 15.0},
		{"the near wall ignored", FPredictProjectilePathParams(0.f, Start, Velocity, 2.f, ECC_WorldStatic, NearWall), FarWall, 0.0},
		{"object types that are not there", FPredictProjectilePathParams(0.f, Start, Velocity, 2.f, PawnsOnly), nullptr, 0.0},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPredictProjectilePathResult Result;
		const bool bHit = UGameplayStatics::PredictProjectilePath(GetWorld(), Case.Params, Result);
		EXPECT_EQ(bHit, Case.ExpectedHit != nullptr);
		EXPECT_EQ(Result.HitResult.bBlockingHit, bHit);
		// At least the start and one more point, so the last point read below is never the start
		// itself.
		ASSERT_GE(Result.PathData.Num(), 2);
		if (!bHit)
		{
			// The whole flight, through where the walls would be for pawns.
			EXPECT_EQ(Result.PathData.Num(), 41);
			// There is no hit to compare, so the checks below do not apply. The 41 points are the
			// start and 40 steps over 2 s, at the params' default of 20 a second.
			continue;
		}
		EXPECT_EQ(Result.HitResult.GetActor(), Case.ExpectedHit);
		const FPredictProjectilePathPointData& Last = Result.PathData.Last();
		EXPECT_EQ(Last.Location, Result.HitResult.Location);
		const double FaceX = Case.ExpectedHit == NearWall ? 590.0 : 990.0;
		EXPECT_NEAR(Last.Location.X, FaceX - Case.Radius, 0.5);
		// The hit lies on the arc, at the time the arc reaches that X.
		const double HitTime = (FaceX - Case.Radius - Start.X) / Velocity.X;
		// X grows evenly with time, so the hit time follows from the distance alone: 570 cm at
		// 1000 cm/s is 0.57 s.
		EXPECT_NEAR(Last.Time, HitTime, 1e-3);
		// The path is traced in straight pieces between points on the arc, so a hit inside a step
		// lies slightly below the true curve. With steps of 0.05 s and gravity of 980 cm/s² the
		// gap is at most about 0.3 cm, which the tolerance of 1 cm covers.
		EXPECT_NEAR(Last.Location.Z, ArcLocation(Start, Velocity, GravityZ, HitTime).Z, 1.0);
		EXPECT_TRUE(Last.Velocity.Equals(Velocity + FVector(0, 0, GravityZ * HitTime), 1.0));
		// Every point before the hit is short of the wall; the last step traced ran past it.
		for (int32 Index = 0; Index + 1 < Result.PathData.Num(); ++Index)
		{
			EXPECT_LT(Result.PathData[Index].Location.X, Last.Location.X);
		}
		// This holds the end of the step that was being traced, not the hit: a hit at 0.59 s falls
		// in the step from 0.55 to 0.6 s, whose end is at X = 600.
		EXPECT_GT(Result.LastTraceDestination.Location.X, Last.Location.X);
		EXPECT_GT(Result.LastTraceDestination.Time, Last.Time);
	}
}

TEST_F(ProjectileTest, PredictionWithoutFrequencyOrTimeGivesTheStartOnly)
{
	struct FCase
	{
		float SimFrequency;
		float MaxSimTime;
	};
	// Zero and negative values are tried for the frequency and for the time in turn, each with a
	// valid partner, so either one alone must be enough to end the prediction at the start.
	const FCase Cases[] = {{0.f, 2.f}, {-20.f, 2.f}, {20.f, 0.f}, {20.f, -1.f}};
	const FVector Start(10, 20, 30);
	const FVector Velocity(100, 0, 100);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << "frequency " << Case.SimFrequency << " time " << Case.MaxSimTime);
		FPredictProjectilePathParams Params(0.f, Start, Velocity, Case.MaxSimTime, ECC_WorldStatic);
		Params.SimFrequency = Case.SimFrequency;
		FPredictProjectilePathResult Result;
		// A stale point is put into the result first. Finding exactly one point afterwards, the
		// start at time 0, shows that the call clears old data even when it has nothing to
		// simulate.
		Result.AddPoint(FVector(1, 2, 3), FVector::ZeroVector, 5.f);
		EXPECT_FALSE(UGameplayStatics::PredictProjectilePath(GetWorld(), Params, Result));
		ASSERT_EQ(Result.PathData.Num(), 1);
		EXPECT_EQ(Result.PathData[0].Location, Start);
		EXPECT_EQ(Result.PathData[0].Velocity, Velocity);
		EXPECT_EQ(Result.PathData[0].Time, 0.f);
		EXPECT_EQ(Result.LastTraceDestination.Location, Start);
		EXPECT_FALSE(Result.HitResult.bBlockingHit);
	}
}
