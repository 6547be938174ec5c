// Circle and cone generators on a map with a navigation mesh: how many points they make, at which
// angles, how the circle's traces and the projection treat walls and the floor's edge, and the
// values bound to named parameters or to the querier.

#include "EnvQueryTestMap.h"

#include "DataProviders/AIDataProvider_QueryParams.h"
#include "EnvironmentQuery/Contexts/EnvQueryContext_Querier.h"
#include "EnvironmentQuery/EQSTestingPawn.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_Cone.h"
#include "EnvironmentQuery/Generators/EnvQueryGenerator_OnCircle.h"

#include <gtest/gtest.h>

using namespace EnvQueryTestMap;

// One fresh generator per row runs on a shared map. The point count is checked first, then the
// query's status, then each point's distance, yaw and height.
TEST(EnvQueryGenerators, CirclePointCountsAndAnglesFollowTheSpacingAndArc)
{
	struct FCase
	{
		const char* Name;
		EPointOnCircleSpacingMethod Method;
		float Radius;
		float SpaceBetween;
		// A row fills in the value its spacing method reads, SpaceBetween or NumberOfPoints, and
		// leaves the other at 0. The last two rows put 0 in the value that is read and expect no
		// points.
		int32 NumberOfPoints;
		bool bDefineArc;
		float ArcAngle;
		bool bArcFromRotation;
		int32 ExpectedPoints;
		// World yaw in degrees of the first point. Point i is expected at ExpectedStartYaw +
		// ExpectedStep * i, so the arc by spacing runs from -45 to -45 + 4 * 22.5 = 45.
		double ExpectedStartYaw;
		// By count, an arc is divided by the number of points, so its far end gets none: 180 / 4 =
		// 45 puts the four points at -90, -45, 0 and 45. By spacing, both ends get a point.
		double ExpectedStep;
	};
	const FCase Cases[] = {
		// ceil(2 pi 500 / 250) = 13 steps; a whole circle does not repeat its first point.
		{"whole circle by spacing", EPointOnCircleSpacingMethod::BySpaceBetween, 500.f, 250.f, 0, false, 0.f, false, 13, 0.0, 360.0 / 13.0},
		{"whole circle by count", EPointOnCircleSpacingMethod::ByNumberOfPoints, 500.f, 0.f, 8, false, 0.f, false, 8, 0.0, 45.0},
		// ceil(pi/2 * 500 / 250) = 4 steps, both ends of the arc: 5 points centred on world X.
		{"arc by spacing", EPointOnCircleSpacingMethod::BySpaceBetween, 500.f, 250.f, 0, true, 90.f, false, 5, -45.0, 22.5},
		{"arc by count", EPointOnCircleSpacingMethod::ByNumberOfPoints, 400.f, 0.f, 4, true, 180.f, false, 4, -90.0, 45.0},
		{"arc centred on the querier's facing", EPointOnCircleSpacingMethod::ByNumberOfPoints, 400.f, 0.f, 3, true, 90.f, true, 3, 45.0, 30.0},
		{"an arc wider than the circle is the circle", EPointOnCircleSpacingMethod::ByNumberOfPoints, 400.f, 0.f, 6, true, 500.f, false, 6, -180.0, 60.0},
		{"no radius", EPointOnCircleSpacingMethod::ByNumberOfPoints, 0.f, 0.f, 8, false, 0.f, false, 0, 0.0, 0.0},
		{"no spacing", EPointOnCircleSpacingMethod::BySpaceBetween, 500.f, 0.f, 0, false, 0.f, false, 0, 0.0, 0.0},
		{"no points", EPointOnCircleSpacingMethod::ByNumberOfPoints, 500.f, 0.f, 0, false, 0.f, false, 0, 0.0, 0.0},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	// Facing yaw 90 separates the two arc directions. The arc that follows the rotation is centred
	// on 90 and starts at 90 - 45 = 45, while the other arcs stay centred on world X although the
	// querier looks elsewhere.
	Map.Querier->SetActorRotation(FRotator(0.0, 90.0, 0.0));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UEnvQueryGenerator_OnCircle* Circle = Map.NewNode<UEnvQueryGenerator_OnCircle>();
		Circle->PointOnCircleSpacingMethod = Case.Method;
		Circle->CircleRadius.DefaultValue = Case.Radius;
		Circle->SpaceBetween.DefaultValue = Case.SpaceBetween;
		Circle->NumberOfPoints.DefaultValue = Case.NumberOfPoints;
		Circle->bDefineArc = Case.bDefineArc;
		Circle->ArcAngle.DefaultValue = Case.ArcAngle;
		// The other rows keep the generator's default direction. As the node is new for each row,
		// this setting does not carry over to the next one.
		if (Case.bArcFromRotation)
		{
			Circle->ArcDirection.DirMode = EEnvDirection::Rotation;
		}
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Circle));
		ASSERT_TRUE(Result);
		const TArray<FVector> Points = LocationsOf(*Result);
		ASSERT_EQ(Points.Num(), Case.ExpectedPoints);
		// A query that ends without items counts as failed, so the three empty rows still return a
		// result, with Failed as its status.
		EXPECT_EQ(Result->GetStatus(), Case.ExpectedPoints > 0 ? EEnvQueryStatus::Success : EEnvQueryStatus::Failed);
		for (int32 Index = 0; Index < Points.Num(); ++Index)
		{
			// No scoring test: the items keep the order they were made in.
			EXPECT_NEAR(FVector::Dist2D(Points[Index], QuerierLocation), Case.Radius, 1.0) << "point " << Index;
			// The expected yaw is not wrapped: the last of eight points is expected at 45 * 7 =
			// 315 degrees. The two angles therefore go through YawDistance instead of a plain
			// subtraction.
			EXPECT_LT(YawDistance(YawAround(QuerierLocation, Points[Index]), Case.ExpectedStartYaw + Case.ExpectedStep * Index), 0.5) << "point " << Index;
			// Projected onto the floor's navigation mesh.
			EXPECT_LT(std::fabs(Points[Index].Z), 30.0) << "point " << Index;
		}
	}
}

// Two centres, one facing the wall and one near the floor's edge, are each run with and without
// the navigation trace, so the trace mode alone explains the difference within a pair.
TEST(EnvQueryGenerators, CircleTracesPullPointsInAndProjectionDropsThoseOffTheMesh)
{
	struct FCase
	{
		const char* Name;
		FVector Center;
		EEnvQueryTrace::Type TraceMode;
		int32 ExpectedPoints;
		// Of the point made towards +X (yaw 0), when it survives.
		double MinDistanceAtYaw0;
		// Both bounds are distances from Center. In the first row 200 to 290 means x between 500
		// and 590, around the wall's near side. A negative minimum says that the yaw 0 point is
		// gone and turns the check off.
		double MaxDistanceAtYaw0;
	};
	const FCase Cases[] = {
		// The wall at x = 580 cuts the mesh; the navigation trace stops the point at its edge.
		{"navigation trace stops at the wall", FVector(300.0, 0.0, 50.0), EEnvQueryTrace::Navigation, 8, 200.0, 290.0},
		{"untraced, the point behind the wall stays", FVector(300.0, 0.0, 50.0), EEnvQueryTrace::None, 8, 499.0, 501.0},
		// From x = 1200 the points at yaw 0, 45 and -45 lie past the floor's edge (x = 1500).
		{"untraced, points past the floor are dropped", FVector(1200.0, 0.0, 50.0), EEnvQueryTrace::None, 5, -1.0, -1.0},
		{"navigation trace keeps them on the floor's edge", FVector(1200.0, 0.0, 50.0), EEnvQueryTrace::Navigation, 8, 200.0, 300.0},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The circle is centred on the querier, so moving it moves the whole ring. With radius
		// 500, a centre at x = 1200 puts the yaw 0 point at x = 1700 and those at 45 and -45 near
		// x = 1554.
		Map.Querier->SetActorLocation(Case.Center);
		UEnvQueryGenerator_OnCircle* Circle = Map.NewNode<UEnvQueryGenerator_OnCircle>();
		Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
		Circle->NumberOfPoints.DefaultValue = 8;
		Circle->CircleRadius.DefaultValue = 500.f;
		Circle->TraceData.TraceMode = Case.TraceMode;
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Circle));
		ASSERT_TRUE(Result);
		const TArray<FVector> Points = LocationsOf(*Result);
		ASSERT_EQ(Points.Num(), Case.ExpectedPoints);
		for (const FVector& Point : Points)
		{
			EXPECT_LT(Point.X, 1500.0);
			// A point may lie behind the wall or beside its ends, but not within it. The untraced
			// point at x = 800 passes because it is beyond 630.
			const bool bInsideWall = Point.X > 570.0 && Point.X < 630.0 && std::fabs(Point.Y) < 310.0;
			EXPECT_FALSE(bInsideWall) << TCHAR_TO_UTF8(*Point.ToString());
		}
		if (Case.MinDistanceAtYaw0 >= 0.0)
		{
			// Index 0 is the yaw 0 point only while that point survives, since items keep the
			// order they were made in. If it were dropped, the next yaw would move up into its
			// place.
			const double Distance = FVector::Dist2D(Points[0], Case.Center);
			EXPECT_GE(Distance, Case.MinDistanceAtYaw0);
			EXPECT_LE(Distance, Case.MaxDistanceAtYaw0);
			EXPECT_LT(YawDistance(YawAround(Case.Center, Points[0]), 0.0), 0.5);
		}
	}
}

// Each ray holds Range / Spacing points, the nearest one a full spacing out. A range of 1000 with
// spacing 250 gives 4, at 250, 500, 750 and 1000.
TEST(EnvQueryGenerators, ConeRaysFanOutFromTheActorsFacing)
{
	struct FCase
	{
		const char* Name;
		double FacingYaw;
		float ConeDegrees;
		float AngleStep;
		float Range;
		float Spacing;
		bool bIncludeContextLocation;
		// The upper edge of the cone gets no ray, so the count is the cone divided by the step: 90
		// / 30 = 3 rays, at -45, -15 and 15.
		int32 ExpectedRays;
		int32 ExpectedPointsPerRay;
	};
	const FCase Cases[] = {
		// Rays from -45 while below 45: -45, -35, ..., 35.
		{"90 degrees in steps of 10", 0.0, 90.f, 10.f, 1000.f, 250.f, false, 9, 4},
		{"turned with the actor", 90.0, 90.f, 10.f, 1000.f, 250.f, false, 9, 4},
		{"with the actor's own place", 0.0, 90.f, 30.f, 500.f, 250.f, true, 3, 2},
		{"a negative cone opens the same way", 0.0, -60.f, 20.f, 300.f, 100.f, false, 3, 3},
		{"a step below one degree counts as one", 0.0, 4.f, 0.1f, 200.f, 100.f, false, 4, 2},
		{"no cone", 0.0, 0.f, 10.f, 1000.f, 250.f, false, 0, 0},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	// Standing back at x = -600 leaves room ahead: a range of 1000 along +X ends at x = 400,
	// before the wall cuts the mesh.
	const FVector Origin(-600.0, 0.0, 50.0);
	Map.Querier->SetActorLocation(Origin);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		Map.Querier->SetActorRotation(FRotator(0.0, Case.FacingYaw, 0.0));
		UEnvQueryGenerator_Cone* Cone = Map.NewNode<UEnvQueryGenerator_Cone>();
		Cone->ConeDegrees.DefaultValue = Case.ConeDegrees;
		Cone->AngleStep.DefaultValue = Case.AngleStep;
		Cone->Range.DefaultValue = Case.Range;
		Cone->AlignedPointsDistance.DefaultValue = Case.Spacing;
		Cone->bIncludeContextLocation = Case.bIncludeContextLocation;
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Cone));
		ASSERT_TRUE(Result);
		const TArray<FVector> Points = LocationsOf(*Result);
		// The actor's own place is one extra item for the whole cone, not one per ray: 3 * 2 + 1 =
		// 7.
		const int32 Expected = Case.ExpectedRays * Case.ExpectedPointsPerRay + (Case.bIncludeContextLocation ? 1 : 0);
		ASSERT_EQ(Points.Num(), Expected);
		// A negative cone is taken by its size, so -60 gives rays from -30 upwards, just as 60
		// would.
		const double HalfCone = std::fabs(Case.ConeDegrees) * 0.5;
		// Same lower limit as the generator applies: a step of 0.1 becomes 1, so a cone of 4
		// degrees has rays at -2, -1, 0 and 1.
		const double Step = FMath::Max(1.0, double(Case.AngleStep));
		for (int32 Ray = 0; Ray < Case.ExpectedRays; ++Ray)
		{
			for (int32 Along = 0; Along < Case.ExpectedPointsPerRay; ++Along)
			{
				// Items come ray by ray, from near to far within a ray. With 4 points per ray, the
				// second point of the third ray is item 2 * 4 + 1 = 9.
				const FVector& Point = Points[Ray * Case.ExpectedPointsPerRay + Along];
				EXPECT_NEAR(FVector::Dist2D(Point, Origin), Case.Spacing * (Along + 1), 1.0);
				EXPECT_LT(YawDistance(YawAround(Origin, Point), Case.FacingYaw - HalfCone + Step * Ray), 0.5);
			}
		}
		if (Case.bIncludeContextLocation)
		{
			// The actor's own place is added after the rays, which is why the index arithmetic
			// above needs no offset.
			EXPECT_NEAR(FVector::Dist2D(Points.Last(), Origin), 0.0, 1.0);
		}
	}
}

TEST(EnvQueryGenerators, ValuesBindToNamedParametersOrTheQuerier)
{
	struct FCase
	{
		const char* Name;
		// "param", "querier" or nothing bound.
		const char* Binding;
		bool bSetParam;
		float ExpectedRadius;
	};
	const FCase Cases[] = {
		{"default", "", false, 500.f},
		{"named parameter set", "param", true, 300.f},
		{"named parameter missing keeps the default", "param", false, 500.f},
		{"read from the querier", "querier", false, 250.f},
	};

	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	// The three possible sources hold different radii, 500 by default, 300 from the parameter and
	// 250 here, so the measured distance tells which one was used.
	Map.Querier->SearchRadius = 250.f;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UEnvQueryGenerator_OnCircle* Circle = Map.NewNode<UEnvQueryGenerator_OnCircle>();
		Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
		Circle->CircleRadius.DefaultValue = 500.f;
		// Converted to FString so that the comparisons below look at the text; == on two const
		// char* would compare pointers.
		const FString Binding = UTF8_TO_TCHAR(Case.Binding);
		if (Binding == TEXT("param"))
		{
			UAIDataProvider_QueryParams* Provider = NewObject<UAIDataProvider_QueryParams>(Circle);
			// Has to be the same name as the key added to Params below. When the request lacks it,
			// the query falls back to the DefaultValue of 500 set above.
			Provider->ParamName = TEXT("Radius");
			Circle->CircleRadius.DataBinding = Provider;
		}
		else if (Binding == TEXT("querier"))
		{
			Circle->CircleRadius.DataBinding = NewObject<UEQSTestDataProvider_QuerierRadius>(Circle);
		}
		TMap<FName, float> Params;
		if (Case.bSetParam)
		{
			Params.Add(TEXT("Radius"), 300.f);
		}
		const TSharedPtr<FEnvQueryInstance> Result = Map.RunInstant(Map.MakeQuery(Circle), EEnvQueryRunMode::AllMatching, nullptr, Params);
		ASSERT_TRUE(Result);
		const TArray<FVector> Points = LocationsOf(*Result);
		// NumberOfPoints is left alone here, so this count relies on the generator's own default
		// of 8.
		ASSERT_EQ(Points.Num(), 8);
		for (const FVector& Point : Points)
		{
			EXPECT_NEAR(FVector::Dist2D(Point, QuerierLocation), Case.ExpectedRadius, 1.0);
		}
	}
}

TEST(EnvQueryGenerators, TestingPawnRunsItsQueryFromWhereItStands)
{
	FQueryMap Map;
	ASSERT_TRUE(Map.World.IsValid());
	UEnvQueryGenerator_OnCircle* Circle = Map.NewNode<UEnvQueryGenerator_OnCircle>();
	Circle->PointOnCircleSpacingMethod = EPointOnCircleSpacingMethod::ByNumberOfPoints;
	Circle->NumberOfPoints.DefaultValue = 4;
	Circle->CircleRadius.DefaultValue = 200.f;
	AEQSTestingPawn* Pawn = Map.World.Spawn<AEQSTestingPawn>(AEQSTestingPawn::StaticClass(), FTransform(FVector(-800.0, 400.0, 100.0)));
	ASSERT_NE(Pawn, nullptr);
	// Without a query template there is nothing to run, and the pawn reports that by returning
	// false.
	EXPECT_FALSE(Pawn->RunEQSQuery());
	Pawn->QueryTemplate = Map.MakeQuery(Circle);
	ASSERT_TRUE(Pawn->RunEQSQuery());
	ASSERT_TRUE(Pawn->GetQueryResult());
	const TArray<FVector> First = LocationsOf(*Pawn->GetQueryResult());
	ASSERT_EQ(First.Num(), 4);
	for (const FVector& Point : First)
	{
		EXPECT_NEAR(FVector::Dist2D(Point, Pawn->GetActorLocation()), 200.0, 1.0);
	}

	// Ticking during play, the answer follows the pawn.
	Pawn->bTickDuringGame = true;
	// No explicit run follows the move; the pawn's tick has to repeat the query. The new place is
	// 800 away from the old one, so a stale ring of radius 200 would fail the distance check.
	Pawn->SetActorLocation(FVector(-800.0, -400.0, 100.0));
	Map.World.Step(1);
	const TArray<FVector> Moved = LocationsOf(*Pawn->GetQueryResult());
	ASSERT_EQ(Moved.Num(), 4);
	for (const FVector& Point : Moved)
	{
		EXPECT_NEAR(FVector::Dist2D(Point, Pawn->GetActorLocation()), 200.0, 1.0);
	}
}
