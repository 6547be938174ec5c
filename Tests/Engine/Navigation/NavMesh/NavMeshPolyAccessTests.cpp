// Polygon access on real navmeshes: corners, nearest polygons and heights, points inside a
// polygon by the fan-triangle weights, islands across rebuilds, and the search with a cost hook.

#include "Math/RandomStream.h"
#include "NavMesh/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace NavMeshPolyAccessTestsPrivate
{
constexpr double AccessFloorHalf = 1000.0;

// Detour's coordinates of an engine point (Y up).
FVector ToDetour(const FVector& V)
{
	return FVector(V.X, V.Z, V.Y);
}

// Corners in Detour's coordinates of a convex quad whose fan triangles have areas 1 : 3.
TArray<FVector> MakeQuarterQuad()
{
	return { FVector(0.0, 0.0, 0.0), FVector(0.0, 0.0, 100.0), FVector(100.0, 0.0, 100.0), FVector(300.0, 0.0, 0.0) };
}

// Records every step the search asks about; steps running where X is below CostlyBelowX cost
// twenty times their length.
class FRecordingCost : public INavMeshSegmentCost
{
public:
	double CostlyBelowX = -std::numeric_limits<double>::infinity();
	// When set, every step costs FixedCost.
	bool bFixed = false;
	float FixedCost = 0.0f;
	mutable TArray<FNavMeshSegment> Steps;

	float GetSegmentCost(const FNavMeshSegment& Segment) const override
	{
		Steps.Add(Segment);
		if (bFixed)
		{
			return FixedCost;
		}
		const float Length = float(FVector::Dist(Segment.Start, Segment.End));
		return FMath::Min(Segment.Start.X, Segment.End.X) < CostlyBelowX ? Length * 20.0f : Length;
	}
};

double MinX(const FNavMeshPath& Path)
{
	double Result = 1e30;
	for (const FVector& P : Path.Points)
	{
		Result = FMath::Min(Result, P.X);
	}
	return Result;
}

double MaxX(const FNavMeshPath& Path)
{
	double Result = -1e30;
	for (const FVector& P : Path.Points)
	{
		Result = FMath::Max(Result, P.X);
	}
	return Result;
}

// Two halves of a floor split by a wall from end to end.
bool BuildSplitFloor(FNavMesh& NavMesh, bool bWithWall)
{
	FNavMeshBuildGeometry Geometry;
	Geometry.AddQuad(FVector2D(-AccessFloorHalf, -AccessFloorHalf), FVector2D(AccessFloorHalf, AccessFloorHalf), 0.0);
	if (bWithWall)
	{
		Geometry.AddBox(FBox(FVector(-50.0, -AccessFloorHalf - 10.0, 0.0), FVector(50.0, AccessFloorHalf + 10.0, 300.0)), false);
	}
	return NavMesh.Build(Geometry, FNavMeshBuildSettings());
}

NavNodeRef PolyAt(const FNavMesh& NavMesh, const FVector& EnginePoint)
{
	return NavMesh.FindNearestPoly(ToDetour(EnginePoint), FVector(50.0, 250.0, 50.0), FNavMeshQueryFilter());
}
}

// A floor with a block in the middle whose left side is nearer the straight line from Start to
// Goal, so the plain path goes left.
class NavMeshDetour : public testing::Test
{
protected:
	void SetUp() override
	{
		FNavMeshBuildGeometry Geometry;
		Geometry.AddQuad(FVector2D(-NavMeshPolyAccessTestsPrivate::AccessFloorHalf, -NavMeshPolyAccessTestsPrivate::AccessFloorHalf), FVector2D(NavMeshPolyAccessTestsPrivate::AccessFloorHalf, NavMeshPolyAccessTestsPrivate::AccessFloorHalf), 0.0);
		Geometry.AddBox(FBox(FVector(-200.0, -150.0, 0.0), FVector(600.0, 150.0, 300.0)), false);
		ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));
	}

	const FVector Start = FVector(100.0, -600.0, 0.0);
	const FVector Goal = FVector(100.0, 600.0, 0.0);
	FNavMesh NavMesh;
	FNavMeshQueryFilter Filter;
};


TEST(NavMeshRandomPoint, FractionsPickTheFanTriangleByAreaAndThePointInIt)
{
	using namespace NavMeshPolyAccessTestsPrivate;
	const TArray<FVector> Quad = MakeQuarterQuad();
	struct FCase
	{
		float S;
		float T;
		FVector Expected;
	};
	const FCase Cases[] = {
		{ 0.0f, 0.0f, FVector(0.0, 0.0, 0.0) },              // t = 0 is corner 0 whatever the triangle
		{ 0.125f, 1.0f, FVector(50.0, 0.0, 100.0) },         // middle of the first triangle's far edge
		{ 0.625f, 1.0f, FVector(200.0, 0.0, 50.0) },         // middle of the second one's
		{ 0.5f, 0.25f, FVector(250.0 / 3.0, 0.0, 100.0 / 3.0) }, // a third into the second, halfway out
		{ 1.0f, 1.0f, FVector(300.0, 0.0, 0.0) },            // past the last triangle: its last corner
	};
	for (const FCase& Case : Cases)
	{
		const FVector Point = FNavMesh::RandomPointInConvexPoly(Quad, Case.S, Case.T);
		EXPECT_NEAR(Point.X, Case.Expected.X, 0.01) << "s " << Case.S << " t " << Case.T;
		EXPECT_NEAR(Point.Y, Case.Expected.Y, 0.01) << "s " << Case.S << " t " << Case.T;
		EXPECT_NEAR(Point.Z, Case.Expected.Z, 0.01) << "s " << Case.S << " t " << Case.T;
	}

	// Uniform fractions land in each triangle by its share of the area (1 : 3), inside the quad.
	FRandomStream Stream(77);
	constexpr int32 NumDraws = 8000;
	int32 InFirst = 0;
	for (int32 I = 0; I < NumDraws; ++I)
	{
		const FVector Point = FNavMesh::RandomPointInConvexPoly(Quad, Stream.GetFraction(), Stream.GetFraction());
		ASSERT_GE(Point.Z, -0.001);
		ASSERT_LE(Point.Z, 100.001);
		ASSERT_GE(Point.X, -0.001);
		ASSERT_LE(Point.X + 2.0 * Point.Z, 300.001);
		InFirst += Point.Z > Point.X ? 1 : 0;
	}
	EXPECT_NEAR(double(InFirst) / NumDraws, 0.25, 0.02);

	// A triangle without area still counts a little, so a sliver polygon gives points.
	const TArray<FVector> Sliver = { FVector(0.0, 5.0, 0.0), FVector(10.0, 5.0, 0.0), FVector(20.0, 5.0, 0.0) };
	const FVector OnSliver = FNavMesh::RandomPointInConvexPoly(Sliver, 0.5f, 1.0f);
	EXPECT_NEAR(OnSliver.X, 15.0, 0.01);
	EXPECT_NEAR(OnSliver.Y, 5.0, 0.01);
}

TEST(NavMeshPolyAccess, PolygonsHaveCornersAreasTilesAndHeightsUntilRebuilt)
{
	using namespace NavMeshPolyAccessTestsPrivate;
	FNavMesh NavMesh;
	FNavMeshBuildGeometry Geometry;
	Geometry.AddQuad(FVector2D(-AccessFloorHalf, -AccessFloorHalf), FVector2D(AccessFloorHalf, AccessFloorHalf), 40.0);
	Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(FBox(FVector(0.0, -AccessFloorHalf - 10.0, -50.0), FVector(AccessFloorHalf + 10.0, AccessFloorHalf + 10.0, 100.0)), 7));
	FNavMeshBuildSettings Settings;
	Settings.AreaFlags[7] = 2;
	ASSERT_TRUE(NavMesh.Build(Geometry, Settings));

	struct FCase
	{
		FVector Point;
		uint8 Area;
	};
	for (const FCase& Case : { FCase{ FVector(-500.0, -500.0, 40.0), 63 }, FCase{ FVector(500.0, 500.0, 40.0), 7 } })
	{
		FVector Nearest;
		const NavNodeRef Ref = NavMesh.FindNearestPoly(ToDetour(Case.Point), FVector(50.0, 100.0, 50.0), FNavMeshQueryFilter(), &Nearest);
		ASSERT_NE(Ref, INVALID_NAVNODEREF);
		EXPECT_NEAR(Nearest.X, Case.Point.X, 1.0);
		EXPECT_NEAR(Nearest.Z, Case.Point.Y, 1.0);
		EXPECT_EQ(NavMesh.GetPolyArea(Ref), Case.Area);
		EXPECT_EQ(NavMesh.GetPolyTileIndex(Ref) >= 0, true);

		TArray<FVector> Verts;
		ASSERT_TRUE(NavMesh.GetPolyVerts(Ref, Verts));
		ASSERT_GE(Verts.Num(), 3);
		FVector Centre = FVector::ZeroVector;
		for (const FVector& V : Verts)
		{
			EXPECT_NEAR(V.Y, 40.0, 15.0) << "corners are Detour's, height in Y";
			Centre += V / double(Verts.Num());
		}
		float Height = 0.0f;
		ASSERT_TRUE(NavMesh.GetPolyHeight(Ref, Centre, Height));
		EXPECT_NEAR(Height, 40.0, 15.0);
		EXPECT_FALSE(NavMesh.GetPolyHeight(Ref, Centre + FVector(5000.0, 0.0, 0.0), Height));
	}

	// A filter without flag 2 finds only the left half: far from it, nothing.
	FNavMeshQueryFilter LeftOnly;
	LeftOnly.ExcludeFlags = 2;
	EXPECT_EQ(NavMesh.FindNearestPoly(ToDetour(FVector(500.0, 500.0, 40.0)), FVector(50.0, 100.0, 50.0), LeftOnly), INVALID_NAVNODEREF);
	const NavNodeRef Left = NavMesh.FindNearestPoly(ToDetour(FVector(100.0, 500.0, 40.0)), FVector(300.0, 100.0, 50.0), LeftOnly);
	ASSERT_NE(Left, INVALID_NAVNODEREF);
	EXPECT_EQ(NavMesh.GetPolyArea(Left), 63);

	// Rebuilt tiles leave the old references of their polygons stale.
	ASSERT_GT(NavMesh.RebuildTilesInBox(FBox(FVector(-AccessFloorHalf, -AccessFloorHalf, -100.0), FVector(AccessFloorHalf, AccessFloorHalf, 100.0))), 0);
	TArray<FVector> Verts;
	EXPECT_FALSE(NavMesh.GetPolyVerts(Left, Verts));
	EXPECT_EQ(Verts.Num(), 0);
	EXPECT_EQ(NavMesh.GetPolyTileIndex(Left), -1);
	EXPECT_EQ(NavMesh.GetPolyIsland(Left), -1);
	EXPECT_FALSE(NavMesh.TestClusterPath(Left, Left));
}

TEST(NavMeshIslandIds, ClusterTestFollowsLinksAndTileRebuilds)
{
	using namespace NavMeshPolyAccessTestsPrivate;
	FNavMesh NavMesh;
	ASSERT_TRUE(BuildSplitFloor(NavMesh, true));
	struct FCase
	{
		FVector From;
		FVector To;
		bool bLinked;
	};
	const FCase SplitCases[] = {
		{ FVector(-800.0, -800.0, 0.0), FVector(-800.0, 800.0, 0.0), true },  // one side, across tiles
		{ FVector(800.0, -800.0, 0.0), FVector(300.0, 800.0, 0.0), true },
		{ FVector(-800.0, 0.0, 0.0), FVector(800.0, 0.0, 0.0), false },       // through the wall
		{ FVector(-300.0, 800.0, 0.0), FVector(300.0, -800.0, 0.0), false },
	};
	for (const FCase& Case : SplitCases)
	{
		const NavNodeRef From = PolyAt(NavMesh, Case.From);
		const NavNodeRef To = PolyAt(NavMesh, Case.To);
		ASSERT_NE(From, INVALID_NAVNODEREF);
		ASSERT_NE(To, INVALID_NAVNODEREF);
		EXPECT_EQ(NavMesh.TestClusterPath(From, To), Case.bLinked) << *Case.From.ToString() << " to " << *Case.To.ToString();
		EXPECT_EQ(NavMesh.TestClusterPath(To, From), Case.bLinked);
		EXPECT_EQ(NavMesh.GetPolyIsland(From) == NavMesh.GetPolyIsland(To), Case.bLinked);
	}

	// The wall goes and only the tiles under it are rebuilt: both sides join.
	FNavMesh Open;
	ASSERT_TRUE(BuildSplitFloor(Open, false));
	NavMesh.SetGeometry(Open.GetGeometry());
	ASSERT_GT(NavMesh.RebuildTilesInBox(FBox(FVector(-50.0, -AccessFloorHalf, 0.0), FVector(50.0, AccessFloorHalf, 300.0))), 0);
	for (const FCase& Case : SplitCases)
	{
		EXPECT_TRUE(NavMesh.TestClusterPath(PolyAt(NavMesh, Case.From), PolyAt(NavMesh, Case.To))) << *Case.From.ToString();
	}
	EXPECT_FALSE(NavMesh.TestClusterPath(INVALID_NAVNODEREF, PolyAt(NavMesh, FVector(0.0, 0.0, 0.0))));
}

TEST_F(NavMeshDetour, CostHookMakesThePathTakeTheCheapDetour)
{
	using namespace NavMeshPolyAccessTestsPrivate;
	const FNavMeshPath Plain = NavMesh.FindPath(Start, Goal, Filter);
	ASSERT_TRUE(Plain.IsValid());
	ASSERT_FALSE(Plain.bPartial);
	EXPECT_LT(MinX(Plain), -200.0) << "the short way is left of the block";

	FRecordingCost Cost;
	Cost.CostlyBelowX = -100.0;
	FNavMeshPathQueryParams Params;
	Params.SegmentCost = &Cost;
	const FNavMeshPath Detour = NavMesh.FindPath(Start, Goal, Filter, Params);
	ASSERT_TRUE(Detour.IsValid());
	EXPECT_FALSE(Detour.bPartial);
	EXPECT_GT(MaxX(Detour), 600.0) << "the dear left side makes the right one cheaper";
	EXPECT_GT(MinX(Detour), -100.0);
	EXPECT_GT(Detour.Length, Plain.Length);
	EXPECT_EQ(NavMesh.TestPath(Start, Goal, Filter, Params), ENavMeshQueryResult::Success);

	// The hook hears each step with the polygon before it, its own and the next one.
	const NavNodeRef StartRef = PolyAt(NavMesh, Start);
	const NavNodeRef GoalRef = PolyAt(NavMesh, Goal);
	ASSERT_GT(Cost.Steps.Num(), 2);
	bool bStartAsked = false;
	bool bLastStepAsked = false;
	for (int32 I = 0; I < Cost.Steps.Num(); ++I)
	{
		const FNavMeshSegment& Step = Cost.Steps[I];
		ASSERT_NE(Step.CurrentRef, INVALID_NAVNODEREF);
		EXPECT_NE(Step.NextRef, Step.CurrentRef);
		EXPECT_NE(Step.PreviousRef, Step.CurrentRef);
		EXPECT_NEAR(Step.Start.Y, 0.0, 20.0) << "steps are in Detour's coordinates";
		EXPECT_NEAR(Step.End.Y, 0.0, 20.0);
		EXPECT_EQ(Step.CurrentArea, NavMesh.GetPolyArea(Step.CurrentRef));
		bStartAsked |= Step.PreviousRef == INVALID_NAVNODEREF && Step.CurrentRef == StartRef;
		bLastStepAsked |= Step.NextRef == INVALID_NAVNODEREF && Step.CurrentRef == GoalRef;
		if (Step.PreviousRef == INVALID_NAVNODEREF)
		{
			EXPECT_EQ(Step.CurrentRef, StartRef) << "only the start has no polygon before it";
			continue;
		}
		// The step into this polygon was asked first, from the polygon before it.
		bool bEnteredBefore = false;
		for (int32 J = 0; J < I && !bEnteredBefore; ++J)
		{
			bEnteredBefore = Cost.Steps[J].CurrentRef == Step.PreviousRef && Cost.Steps[J].NextRef == Step.CurrentRef;
		}
		EXPECT_TRUE(bEnteredBefore) << "step " << I;
	}
	EXPECT_TRUE(bStartAsked);
	EXPECT_TRUE(bLastStepAsked);
}

TEST_F(NavMeshDetour, CostsThatAreNotPositiveNumbersCountAsAreaCosts)
{
	using namespace NavMeshPolyAccessTestsPrivate;
	const FNavMeshPath Plain = NavMesh.FindPath(Start, Goal, Filter);
	ASSERT_TRUE(Plain.IsValid());
	for (const float Bad : { 0.0f, -5.0f, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity() })
	{
		FRecordingCost Cost;
		Cost.bFixed = true;
		Cost.FixedCost = Bad;
		FNavMeshPathQueryParams Params;
		Params.SegmentCost = &Cost;
		const FNavMeshPath Path = NavMesh.FindPath(Start, Goal, Filter, Params);
		ASSERT_TRUE(Path.IsValid()) << Bad;
		EXPECT_GT(Cost.Steps.Num(), 0);
		ASSERT_EQ(Path.Points.Num(), Plain.Points.Num()) << Bad;
		for (int32 I = 0; I < Path.Points.Num(); ++I)
		{
			EXPECT_NEAR(FVector::Dist(Path.Points[I], Plain.Points[I]), 0.0, 1.0) << Bad;
		}
	}
}

TEST(NavMeshIslandIds, CostHookSearchBetweenIslandsFailsWithoutAsking)
{
	using namespace NavMeshPolyAccessTestsPrivate;
	FNavMesh NavMesh;
	ASSERT_TRUE(BuildSplitFloor(NavMesh, true));
	FRecordingCost Cost;
	FNavMeshPathQueryParams Params;
	Params.SegmentCost = &Cost;
	ASSERT_TRUE(Params.bAllowPartialPaths);
	const FNavMeshPath Path = NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FNavMeshQueryFilter(), Params);
	EXPECT_EQ(Path.Result, ENavMeshQueryResult::Fail);
	EXPECT_EQ(NavMesh.TestPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FNavMeshQueryFilter(), Params), ENavMeshQueryResult::Fail);
	EXPECT_EQ(Cost.Steps.Num(), 0);
	// Without the hook the same query still walks as near as it can.
	EXPECT_TRUE(NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FNavMeshQueryFilter()).bPartial);
}
