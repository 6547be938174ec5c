// Builds small navmeshes from boxes and quads and checks paths, areas and the other queries.

#include "Math/RandomStream.h"
#include "NavMesh/NavMesh.h"

#include <gtest/gtest.h>

namespace NavMeshTestsPrivate
{
// The floor runs from -1000 to 1000 on both axes. The fixed coordinates below, such as starts at X
// = -600 and the 2 by 2 tile grid, depend on this size.
constexpr double FloorHalf = 1000.0;
// Must differ from 0, which removes mesh, from 7 and from the default area, so that a cost set for
// it touches the strip alone.
constexpr uint8 StripArea = 5;

// One flat square at Z = 0 with no areas or obstacles; tests add theirs before they build.
FNavMeshBuildGeometry MakeFloor()
{
	FNavMeshBuildGeometry Geometry;
	Geometry.AddQuad(FVector2D(-FloorHalf, -FloorHalf), FVector2D(FloorHalf, FloorHalf), 0.0);
	return Geometry;
}

// Area 7 fills the +X half of the floor and carries flag 2, so a filter can drop it.
bool BuildFloorWithFlaggedHalf(FNavMesh& NavMesh)
{
	FNavMeshBuildGeometry Geometry = MakeFloor();
	// The box overshoots the floor by 10 cm at its outer edges, so no rim keeps the default area,
	// and it starts at X = 0: a point at X = 600 is in area 7, one at -600 is not.
	Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(FBox(FVector(0.0, -FloorHalf - 10.0, -50.0), FVector(FloorHalf + 10.0, FloorHalf + 10.0, 100.0)), 7));
	FNavMeshBuildSettings Settings;
	Settings.AreaFlags[7] = 2;
	return NavMesh.Build(Geometry, Settings);
}

// A 300 cm cube standing on the floor, centred on X = 0. At CenterY 0 it blocks the straight line
// between (-600, 0) and (600, 0).
FBox ObstacleAt(double CenterY)
{
	return FBox(FVector(-150.0, CenterY - 150.0, 0.0), FVector(150.0, CenterY + 150.0, 300.0));
}

// A wall across X = 0 leaving a gap at the +Y or -Y end.
FBox WallWithGap(bool bGapAtPositiveY)
{
	// With the gap at +Y the wall covers Y from -1000 to 500, so a path across has to climb above
	// 500; the other case mirrors this below -500.
	return bGapAtPositiveY ? FBox(FVector(-50.0, -FloorHalf, 0.0), FVector(50.0, 500.0, 300.0)) : FBox(FVector(-50.0, -500.0, 0.0), FVector(50.0, FloorHalf, 300.0));
}

// Height is ignored. The segment is sampled at 101 points, both ends included, so one of 1200 cm
// is tested every 12 cm. The comparisons are strict: running along a face does not count as
// crossing.
bool SegmentCrossesBoxXY(const FVector& A, const FVector& B, const FBox& Box)
{
	for (int32 Step = 0; Step <= 100; ++Step)
	{
		const FVector P = A + (B - A) * (Step / 100.0);
		if (P.X > Box.Min.X && P.X < Box.Max.X && P.Y > Box.Min.Y && P.Y < Box.Max.Y)
		{
			return true;
		}
	}
	return false;
}

// A path of fewer than two points has no segment and gives false, so callers assert that the path
// is valid first.
bool PathCrossesBox(const FNavMeshPath& Path, const FBox& Box)
{
	for (int32 I = 1; I < Path.Points.Num(); ++I)
	{
		if (SegmentCrossesBoxXY(Path.Points[I - 1], Path.Points[I], Box))
		{
			return true;
		}
	}
	return false;
}

double MaxY(const FNavMeshPath& Path)
{
	// An empty path returns this start value, which makes a check such as MaxY > 500 fail instead
	// of pass by accident.
	double Result = -1e30;
	for (const FVector& P : Path.Points)
	{
		Result = FMath::Max(Result, P.Y);
	}
	return Result;
}

double MinY(const FNavMeshPath& Path)
{
	double Result = 1e30;
	for (const FVector& P : Path.Points)
	{
		Result = FMath::Min(Result, P.Y);
	}
	return Result;
}
}

using namespace NavMeshTestsPrivate;

// A tile is 64 * 19 = 1216 cm wide, so 2000 cm need two per axis. The refused builds run on the
// same navmesh as the good one, so that the last tile count can show what they left behind.
TEST(NavMeshBuild, FloorBuildsTiledMeshAndBadInputKeepsIt)
{
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(MakeFloor(), FNavMeshBuildSettings()));
	// 2000 cm at 64 cells of 19 cm per tile.
	EXPECT_EQ(NavMesh.GetTileGridSize(), FIntPoint(2, 2));
	EXPECT_EQ(NavMesh.GetNumTilesWithData(), 4);
	EXPECT_GT(NavMesh.GetNumPolys(), 0);

	FNavMeshBuildGeometry Bad = MakeFloor();
	// Three indices make a whole triangle, so the count stays a multiple of three and the index
	// 99, far past the quad's corners, is what Build must refuse.
	Bad.Indices.Add(99);
	Bad.Indices.Add(0);
	Bad.Indices.Add(1);
	EXPECT_FALSE(NavMesh.Build(Bad, FNavMeshBuildSettings()));
	FNavMeshBuildSettings BadSettings;
	BadSettings.CellSize = 0.0;
	EXPECT_FALSE(NavMesh.Build(MakeFloor(), BadSettings));
	// Still the four tiles of the first build: a refused Build does not clear the mesh that was
	// there.
	EXPECT_EQ(NavMesh.GetNumTilesWithData(), 4);
	// Without geometry Build reports failure, not success with an empty mesh.
	EXPECT_FALSE(FNavMesh().Build(FNavMeshBuildGeometry(), FNavMeshBuildSettings()));
}

TEST(NavMeshPath, GoesAroundObstacle)
{
	FNavMeshBuildGeometry Geometry = MakeFloor();
	const FBox Obstacle = ObstacleAt(0.0);
	Geometry.AddBox(Obstacle, false);
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));

	const FNavMeshPath Path = NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FNavMeshQueryFilter());
	ASSERT_TRUE(Path.IsValid());
	EXPECT_FALSE(Path.bPartial);
	// Start and goal alone would be the straight line through the block, so there must be at least
	// one corner between them.
	EXPECT_GT(Path.Points.Num(), 2);
	EXPECT_FALSE(PathCrossesBox(Path, Obstacle));
	EXPECT_GT(Path.Length, 1200.0);
	// The filter sets no area costs, so each centimetre costs 1 and cost equals length.
	EXPECT_NEAR(Path.Cost, Path.Length, 1.0);
	EXPECT_NEAR(Path.Points[0].X, -600.0, 1.0);
	EXPECT_NEAR(Path.Points.Last().X, 600.0, 1.0);
	EXPECT_NEAR(Path.Points.Last().Z, 0.0, 15.0);

	// A finite cost limit takes the engine's own search; it must find the same way round.
	FNavMeshPathQueryParams Limited;
	// Far above the cost of any route on this floor, so the limit selects the other search without
	// cutting its path.
	Limited.CostLimit = 1e9;
	const FNavMeshPath Own = NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FNavMeshQueryFilter(), Limited);
	ASSERT_TRUE(Own.IsValid());
	EXPECT_FALSE(PathCrossesBox(Own, Obstacle));
	// Two searches may round the corners slightly differently, hence 2 percent of slack and no
	// point by point comparison.
	EXPECT_NEAR(Own.Length, Path.Length, Path.Length * 0.02);

	// A clear line is one straight segment.
	const FNavMeshPath Clear = NavMesh.FindPath(FVector(-600.0, -700.0, 0.0), FVector(600.0, -700.0, 0.0), FNavMeshQueryFilter());
	ASSERT_TRUE(Clear.IsValid());
	EXPECT_EQ(Clear.Points.Num(), 2);
	EXPECT_NEAR(Clear.Length, 1200.0, 2.0);
	EXPECT_EQ(NavMesh.TestPath(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), FNavMeshQueryFilter()), ENavMeshQueryResult::Success);
}

// Both cases want to cross a strip at X -100 to 100 along Y = -800. In the first the strip ends at
// Y = 400 and can be walked round; in the second it spans the floor and must be crossed. Each runs
// once with a cost per centimetre and once with an entering cost.
TEST(NavMeshPath, HighCostStripAvoidedOnlyWhenDetourExists)
{
	struct FCase
	{
		const char* Name;
		bool bStripHasGap;
		bool bExpectAvoided;
	};
	const FCase Cases[] = { { "gap", true, true }, { "corridor", false, false } };
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FNavMeshBuildGeometry Geometry = MakeFloor();
		// The corridor strip ends 10 cm beyond the floor, so no free edge is left to slip past.
		const double StripMaxY = Case.bStripHasGap ? 400.0 : FloorHalf + 10.0;
		Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(FBox(FVector(-100.0, -FloorHalf - 10.0, -50.0), FVector(100.0, StripMaxY, 100.0)), StripArea));
		FNavMesh NavMesh;
		ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));

		FNavMeshQueryFilter Filter;
		// Crossing costs about 1000 + 200 * 50 = 11000. Going round the end at Y = 400 takes about
		// 1300 + 200 + 1300 = 2800, so the detour wins wherever there is one.
		Filter.SetAreaCost(StripArea, 50.0f);
		const FNavMeshPath Path = NavMesh.FindPath(FVector(-600.0, -800.0, 0.0), FVector(600.0, -800.0, 0.0), Filter);
		ASSERT_TRUE(Path.IsValid());
		EXPECT_FALSE(Path.bPartial);
		if (Case.bExpectAvoided)
		{
			EXPECT_GT(MaxY(Path), StripMaxY);
			// Cost equal to length shows that no part of the path lies in the strip.
			EXPECT_NEAR(Path.Cost, Path.Length, 1.0);
		}
		else
		{
			// With no way round, climbing in Y would gain nothing, so the path stays near its line
			// at Y = -800.
			EXPECT_LT(MaxY(Path), -700.0);
			// About 200 cm of the strip at 50 per cm on top of the rest.
			EXPECT_GT(Path.Cost, Path.Length + 150.0 * 49.0);
		}

		// The same strip with only a huge entering cost behaves the same way.
		FNavMeshQueryFilter EnteringFilter;
		// The detour is only about 1600 cm longer than the straight 1200, so a fee of 20000 also
		// makes it worthwhile.
		EnteringFilter.SetAreaEnteringCost(StripArea, 20000.0f);
		const FNavMeshPath Entering = NavMesh.FindPath(FVector(-600.0, -800.0, 0.0), FVector(600.0, -800.0, 0.0), EnteringFilter);
		ASSERT_TRUE(Entering.IsValid());
		if (Case.bExpectAvoided)
		{
			EXPECT_GT(MaxY(Entering), StripMaxY);
			EXPECT_NEAR(Entering.Cost, Entering.Length, 1.0);
		}
		else
		{
			EXPECT_LT(MaxY(Entering), -700.0);
			// The fee is paid once, on the way in; leaving the strip for the default area adds
			// nothing.
			EXPECT_NEAR(Entering.Cost, Entering.Length + 20000.0, 1.0);
		}
	}
}

TEST(NavMeshArea, NullAreaVolumeRemovesMeshAndVolumesSetPolyAreas)
{
	FNavMeshBuildGeometry Geometry = MakeFloor();
	// Area 0 cuts a 400 cm square hole in the middle. The probe at the origin reaches 50 cm each
	// way, so it stays inside the hole and finds nothing.
	Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(FBox(FVector(-200.0, -200.0, -50.0), FVector(200.0, 200.0, 100.0)), 0));
	Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(FBox(FVector(500.0, 500.0, -50.0), FVector(800.0, 800.0, 100.0)), 7));
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));

	const FNavMeshQueryFilter Filter;
	FNavLocation Location;
	EXPECT_FALSE(NavMesh.ProjectPoint(FVector(0.0, 0.0, 0.0), FVector(50.0, 50.0, 100.0), Filter, Location));
	ASSERT_TRUE(NavMesh.ProjectPoint(FVector(650.0, 650.0, 0.0), FVector(50.0, 50.0, 100.0), Filter, Location));
	EXPECT_EQ(NavMesh.GetPolyArea(Location.NodeRef), 7);
	ASSERT_TRUE(NavMesh.ProjectPoint(FVector(-650.0, 650.0, 0.0), FVector(50.0, 50.0, 100.0), Filter, Location));
	EXPECT_EQ(NavMesh.GetPolyArea(Location.NodeRef), FNavMeshBuildSettings().DefaultAreaId);

	// Area flags reach the polygons, so a filter can exclude the area.
	FNavMeshBuildSettings Settings;
	Settings.AreaFlags[7] = 2;
	// Flags are given to polygons at build time, so the same geometry has to be built again before
	// the excluding filter can work.
	ASSERT_TRUE(NavMesh.Build(Geometry, Settings));
	FNavMeshQueryFilter Excluding;
	Excluding.ExcludeFlags = 2;
	// The control for the next line: the flag alone hides nothing from a filter that does not
	// exclude it.
	EXPECT_TRUE(NavMesh.ProjectPoint(FVector(650.0, 650.0, 0.0), FVector(50.0, 50.0, 100.0), Filter, Location));
	EXPECT_FALSE(NavMesh.ProjectPoint(FVector(650.0, 650.0, 0.0), FVector(50.0, 50.0, 100.0), Excluding, Location));
}

// Queries keep the Detour form of the last filter; one filter changed in place between queries
// must still be seen by the next query, both its flags and its entering costs.
TEST(NavMeshAreas, FilterChangedInPlaceIsSeenByTheNextQuery)
{
	FNavMesh NavMesh;
	ASSERT_TRUE(BuildFloorWithFlaggedHalf(NavMesh));
	// 600 cm inside the flagged half. An extent of 50 cannot reach the default half, so excluding
	// flag 2 leaves nothing to find.
	const FVector OnArea(600.0, 0.0, 0.0);
	const FVector Extent(50.0, 50.0, 100.0);

	FNavMeshQueryFilter Filter;
	FNavLocation Location;
	EXPECT_TRUE(NavMesh.ProjectPoint(OnArea, Extent, Filter, Location));
	Filter.ExcludeFlags = 2;
	EXPECT_FALSE(NavMesh.ProjectPoint(OnArea, Extent, Filter, Location));
	// Going back matters as much as the change itself: a kept form with the exclusion still in it
	// would fail the next check.
	Filter.ExcludeFlags = 0;
	EXPECT_TRUE(NavMesh.ProjectPoint(OnArea, Extent, Filter, Location));

	const FNavMeshPath Plain = NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), OnArea, Filter);
	ASSERT_TRUE(Plain.IsValid());
	Filter.SetAreaEnteringCost(7, 500.0f);
	const FNavMeshPath Entering = NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), OnArea, Filter);
	ASSERT_TRUE(Entering.IsValid());
	// The way from X = -600 to 600 enters area 7 once, at X = 0, so the cost rises by exactly one
	// fee.
	EXPECT_NEAR(Entering.Cost, Plain.Cost + 500.0, 1.0);
	Filter.SetAreaEnteringCost(7, 0.0f);
	const FNavMeshPath Again = NavMesh.FindPath(FVector(-600.0, 0.0, 0.0), OnArea, Filter);
	ASSERT_TRUE(Again.IsValid());
	EXPECT_NEAR(Again.Cost, Plain.Cost, 1.0e-3);
}

// A filter with a version is known by it alone: its setters and TakeNewVersion make every change
// seen, a copy is a filter of its own without one, and more such filters asked in turn than the
// navmesh keeps the Detour forms of still get their own costs.
TEST(NavMeshAreas, FiltersWithAVersionAreToldApartByIt)
{
	FNavMesh NavMesh;
	ASSERT_TRUE(BuildFloorWithFlaggedHalf(NavMesh));
	const FVector From(-600.0, 0.0, 0.0);
	const FVector OnArea(600.0, 0.0, 0.0);
	const FVector Extent(50.0, 50.0, 100.0);
	const FNavMeshPath Plain = NavMesh.FindPath(From, OnArea, FNavMeshQueryFilter());
	ASSERT_TRUE(Plain.IsValid());

	FNavMeshQueryFilter Filter;
	// Zero stands for no version; a new filter starts there and is compared by value.
	EXPECT_EQ(Filter.GetVersion(), 0u);
	Filter.TakeNewVersion();
	const uint32 FirstVersion = Filter.GetVersion();
	EXPECT_NE(FirstVersion, 0u);
	EXPECT_NEAR(NavMesh.FindPath(From, OnArea, Filter).Cost, Plain.Cost, 1.0e-3);
	Filter.SetAreaEnteringCost(7, 500.0f);
	// The setter renewed the version by itself. A plain write to a field, as with ExcludeFlags
	// below, cannot do that.
	EXPECT_NE(Filter.GetVersion(), FirstVersion);
	EXPECT_NEAR(NavMesh.FindPath(From, OnArea, Filter).Cost, Plain.Cost + 500.0, 1.0);
	// A field changed by hand is seen once the filter takes a new version.
	Filter.ExcludeFlags = 2;
	Filter.TakeNewVersion();
	FNavLocation Location;
	EXPECT_FALSE(NavMesh.ProjectPoint(OnArea, Extent, Filter, Location));

	// A copy has no version, so it is compared by value and a change by hand is seen at once.
	FNavMeshQueryFilter Copy = Filter;
	EXPECT_EQ(Copy.GetVersion(), 0u);
	Copy.ExcludeFlags = 0;
	EXPECT_TRUE(NavMesh.ProjectPoint(OnArea, Extent, Copy, Location));
	// The original is asked right after its copy, to show that the copy's answer has not taken the
	// place of its own.
	EXPECT_FALSE(NavMesh.ProjectPoint(OnArea, Extent, Filter, Location));

	constexpr int32 NumKinds = 6;
	FNavMeshQueryFilter Kinds[NumKinds];
	for (int32 Index = 0; Index < NumKinds; ++Index)
	{
		// The fees are 0, 100, up to 500, so a form mixed up with another filter's shows as a cost
		// at least 100 off, against a tolerance of 1.
		Kinds[Index].SetAreaEnteringCost(7, 100.0f * float(Index));
		Kinds[Index].TakeNewVersion();
	}
	// The second round returns to filters whose forms have been pushed out by later ones, so they
	// must be made again with the right costs.
	for (int32 Round = 0; Round < 2; ++Round)
	{
		for (int32 Index = 0; Index < NumKinds; ++Index)
		{
			const FNavMeshPath Path = NavMesh.FindPath(From, OnArea, Kinds[Index]);
			ASSERT_TRUE(Path.IsValid());
			EXPECT_NEAR(Path.Cost, Plain.Cost + 100.0 * Index, 1.0) << "filter " << Index << ", round " << Round;
		}
	}
}

TEST(NavMeshPolys, BoxFindsThePolygonsUnderItThroughTheFilter)
{
	FNavMesh NavMesh;
	ASSERT_TRUE(BuildFloorWithFlaggedHalf(NavMesh));
	FNavMeshQueryFilter Excluding;
	Excluding.ExcludeFlags = 2;

	struct FCase
	{
		const char* Name;
		FBox Box;
		bool bExcludeArea;
		bool bExpectPolys;
	};
	const FCase Cases[] = {
		{ "box on the default half", FBox(FVector(-600.0, -100.0, -50.0), FVector(-400.0, 100.0, 50.0)), false, true },
		{ "box on the area half", FBox(FVector(400.0, -100.0, -50.0), FVector(600.0, 100.0, 50.0)), false, true },
		{ "area half, area excluded", FBox(FVector(400.0, -100.0, -50.0), FVector(600.0, 100.0, 50.0)), true, false },
		{ "box above the floor", FBox(FVector(-600.0, -100.0, 500.0), FVector(-400.0, 100.0, 600.0)), false, false },
		{ "box beside the floor", FBox(FVector(3000.0, -100.0, -50.0), FVector(3200.0, 100.0, 50.0)), false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TArray<FNavPoly> Polys;
		// The call succeeds even where the box covers no polygon; the empty array says so. False
		// is left for an unbuilt mesh or an invalid box, checked at the end.
		ASSERT_TRUE(NavMesh.GetPolysInBox(Case.Box, Case.bExcludeArea ? Excluding : FNavMeshQueryFilter(), Polys));
		ASSERT_EQ(Polys.Num() > 0, Case.bExpectPolys);
		// The area changes at X = 0, so the side the box lies on decides it. The box at X = 3000
		// gets 7 as well, but has no polygons to compare.
		const uint8 ExpectedArea = Case.Box.Min.X > 0.0 ? 7 : FNavMeshBuildSettings().DefaultAreaId;
		for (const FNavPoly& Poly : Polys)
		{
			// Each centre lies on its own polygon, on the floor, on the box's side of the floor.
			EXPECT_EQ(NavMesh.GetPolyArea(Poly.Ref), ExpectedArea);
			EXPECT_NEAR(Poly.Center.Z, 0.0, 15.0);
			// Polygons are not clipped to the box, so a centre may lie outside it. It still cannot
			// cross X = 0, where the area border separates polygons.
			EXPECT_EQ(Poly.Center.X > 0.0, Case.Box.Min.X > 0.0);
			FNavLocation Projected;
			// An extent of 1 cm sideways leaves hardly any room to land on a neighbour, so the
			// reference has to be the same.
			ASSERT_TRUE(NavMesh.ProjectPoint(Poly.Center, FVector(1.0, 1.0, 20.0), FNavMeshQueryFilter(), Projected));
			EXPECT_EQ(Projected.NodeRef, Poly.Ref);
		}
	}

	TArray<FNavPoly> Polys;
	EXPECT_FALSE(FNavMesh().GetPolysInBox(FBox(FVector(-100.0), FVector(100.0)), FNavMeshQueryFilter(), Polys));
	EXPECT_FALSE(NavMesh.GetPolysInBox(FBox(ForceInit), FNavMeshQueryFilter(), Polys));
}

TEST(NavMeshProject, FindsNearestPointOrFailsOutsideExtent)
{
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(MakeFloor(), FNavMeshBuildSettings()));
	const FNavMeshQueryFilter Filter;
	struct FCase
	{
		FVector Point;
		FVector Extent;
		bool bFound;
	};
	// In turn: 100 cm above the floor within a reach of 250; 600 cm above, out of reach; 200 cm
	// beside it with a reach of 50; and the same point with a reach of 400, which gets back to X =
	// 800.
	const FCase Cases[] = {
		{ FVector(100.0, 200.0, 100.0), FVector(50.0, 50.0, 250.0), true },
		{ FVector(100.0, 200.0, 600.0), FVector(50.0, 50.0, 250.0), false },
		{ FVector(1200.0, 0.0, 0.0), FVector(50.0, 50.0, 250.0), false },
		{ FVector(1200.0, 0.0, 0.0), FVector(400.0, 400.0, 250.0), true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(testing::Message() << Case.Point.X << "," << Case.Point.Z);
		FNavLocation Location;
		ASSERT_EQ(NavMesh.ProjectPoint(Case.Point, Case.Extent, Filter, Location), Case.bFound);
		if (Case.bFound)
		{
			EXPECT_TRUE(Location.HasNodeRef());
			EXPECT_NEAR(Location.Location.Z, 0.0, 15.0);
			// Over the floor the nearest point is straight below, so X and Y are kept. Beside it
			// the point moves to the mesh edge.
			if (Case.Point.X < FloorHalf)
			{
				EXPECT_NEAR(Location.Location.X, Case.Point.X, 1.0);
				EXPECT_NEAR(Location.Location.Y, Case.Point.Y, 1.0);
			}
			else
			{
				// The mesh edge is eroded by the agent radius.
				EXPECT_NEAR(Location.Location.X, FloorHalf - 34.0, 25.0);
			}
		}
	}
}

// Two floors, X -1000 to -200 and 200 to 1000, with nothing in the 400 cm between them, so no path
// links the two sides.
class NavMeshIslands : public testing::Test
{
protected:
	void SetUp() override
	{
		FNavMeshBuildGeometry Geometry;
		Geometry.AddQuad(FVector2D(-FloorHalf, -FloorHalf), FVector2D(-200.0, FloorHalf), 0.0);
		Geometry.AddQuad(FVector2D(200.0, -FloorHalf), FVector2D(FloorHalf, FloorHalf), 0.0);
		// A fatal failure here makes gtest skip the test body, so the tests can rely on a built
		// mesh.
		ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));
	}

	FNavMesh NavMesh;
	FNavMeshQueryFilter Filter;
};

TEST_F(NavMeshIslands, RandomReachablePointsStayOnConnectedIsland)
{
	// A fixed seed draws the same points in every run. The stream is const, yet each draw still
	// moves it on.
	const FRandomStream Stream(1234);
	const FVector Origin(-600.0, 0.0, 0.0);
	for (int32 I = 0; I < 100; ++I)
	{
		FNavLocation Location;
		// From X = -600 a radius of 1500 reaches X = 900, well into the other island, so only the
		// missing link can keep the points on this side.
		ASSERT_TRUE(NavMesh.GetRandomReachablePointInRadius(Origin, 1500.0, Filter, Location, &Stream));
		EXPECT_LT(Location.Location.X, -200.0);
		EXPECT_LE(FVector::Dist2D(Location.Location, Origin), 1500.0);
	}
	int32 NumOnOtherIsland = 0;
	for (int32 I = 0; I < 100; ++I)
	{
		FNavLocation Location;
		ASSERT_TRUE(NavMesh.GetRandomPointInNavigableRadius(Origin, 1500.0, Filter, Location, &Stream));
		EXPECT_LE(FVector::Dist2D(Location.Location, Origin), 1500.0);
		NumOnOtherIsland += Location.Location.X > 200.0 ? 1 : 0;
	}
	// The same origin and radius without the demand for a path: some points must now fall on the
	// far island.
	EXPECT_GT(NumOnOtherIsland, 0);
	int32 NumRandomOnOther = 0;
	for (int32 I = 0; I < 100; ++I)
	{
		FNavLocation Location;
		ASSERT_TRUE(NavMesh.GetRandomPoint(Filter, Location, &Stream));
		EXPECT_TRUE(FMath::Abs(Location.Location.X) > 200.0);
		NumRandomOnOther += Location.Location.X > 200.0 ? 1 : 0;
	}
	// The islands are equal in size, so about 50 of 100 points are expected on each; the wide
	// bounds catch a choice that favours one side.
	EXPECT_GT(NumRandomOnOther, 20);
	EXPECT_LT(NumRandomOnOther, 80);
	FNavLocation Location;
	// The origin lies in the gap, 200 cm from either floor, so there is no polygon to start from
	// within 100 cm.
	EXPECT_FALSE(NavMesh.GetRandomReachablePointInRadius(FVector(0.0, 0.0, 0.0), 100.0, Filter, Location, &Stream));
}

TEST_F(NavMeshIslands, UnreachableGoalGivesPartialPathOrFails)
{
	const FVector Start(-600.0, 0.0, 0.0);
	const FVector Goal(600.0, 0.0, 0.0);
	FNavMeshPathQueryParams Params;
	const FNavMeshPath Partial = NavMesh.FindPath(Start, Goal, Filter, Params);
	ASSERT_TRUE(Partial.IsValid());
	EXPECT_TRUE(Partial.bPartial);
	// The partial path ends at the island's edge nearest the goal, which the agent radius moves
	// from -200 to about -234.
	EXPECT_LT(Partial.Points.Last().X, -200.0);
	EXPECT_GT(Partial.Points.Last().X, -300.0);

	Params.bAllowPartialPaths = false;
	const FNavMeshPath Refused = NavMesh.FindPath(Start, Goal, Filter, Params);
	EXPECT_EQ(Refused.Result, ENavMeshQueryResult::Fail);
	// A refused path comes back empty, without the partial points found on the way.
	EXPECT_EQ(Refused.Points.Num(), 0);
	EXPECT_EQ(NavMesh.TestPath(Start, Goal, Filter, Params), ENavMeshQueryResult::Fail);
	// Off the mesh entirely.
	EXPECT_EQ(NavMesh.FindPath(Start, FVector(0.0, 0.0, 0.0), Filter).Result, ENavMeshQueryResult::Fail);
	// A navmesh that was never built answers Error, which callers can tell from the Fail of a goal
	// that can't be reached.
	EXPECT_EQ(FNavMesh().FindPath(Start, Goal, Filter).Result, ENavMeshQueryResult::Error);
}

TEST(NavMeshPath, CostLimitCutsOrRefusesPath)
{
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(MakeFloor(), FNavMeshBuildSettings()));
	const FVector Start(-600.0, 0.0, 0.0);
	const FVector Goal(600.0, 0.0, 0.0);
	FNavMeshPathQueryParams Params;
	// At 1 per centimetre, 700 takes the path from X = -600 to about X = 100, short of the goal at
	// 600.
	Params.CostLimit = 700.0;
	const FNavMeshPath Cut = NavMesh.FindPath(Start, Goal, FNavMeshQueryFilter(), Params);
	ASSERT_TRUE(Cut.IsValid());
	EXPECT_TRUE(Cut.bPartial);
	EXPECT_LE(Cut.Cost, 700.0 + 1e-6);
	EXPECT_LT(Cut.Points.Last().X, 200.0);
	Params.bAllowPartialPaths = false;
	EXPECT_EQ(NavMesh.FindPath(Start, Goal, FNavMeshQueryFilter(), Params).Result, ENavMeshQueryResult::Fail);
	// Now the limit is above the full cost of 1200. The path succeeds with partial paths still
	// refused, so the failure before came from the limit.
	Params.CostLimit = 5000.0;
	const FNavMeshPath Full = NavMesh.FindPath(Start, Goal, FNavMeshQueryFilter(), Params);
	ASSERT_TRUE(Full.IsValid());
	EXPECT_FALSE(Full.bPartial);
	EXPECT_NEAR(Full.Length, 1200.0, 2.0);
}

TEST(NavMeshRaycast, StopsAtObstacleEdgeAndPassesBeside)
{
	FNavMeshBuildGeometry Geometry = MakeFloor();
	Geometry.AddBox(ObstacleAt(0.0), false);
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));
	const FNavMeshQueryFilter Filter;
	FVector Hit;
	// True means the ray was stopped, and Hit is where.
	EXPECT_TRUE(NavMesh.Raycast(FVector(-600.0, 0.0, 0.0), FVector(600.0, 0.0, 0.0), Filter, Hit));
	// The obstacle starts at -150, grown by the agent radius.
	EXPECT_NEAR(Hit.X, -150.0 - 34.0, 25.0);
	EXPECT_NEAR(Hit.Y, 0.0, 1.0);
	EXPECT_FALSE(NavMesh.Raycast(FVector(-600.0, -600.0, 0.0), FVector(600.0, -600.0, 0.0), Filter, Hit));
	// A clear ray reports its own end as the hit point, so callers can use Hit in both cases.
	EXPECT_NEAR(Hit.X, 600.0, 1e-6);
}

// A path across a mesh of one area takes that area's cost all along; once a rebuilt tile brings
// a second area, the same path pays each area for its part and the entering cost between them.
TEST(NavMeshAreas, CostsFollowTheAreasAsTilesBringNewOnes)
{
	constexpr uint8 FloorArea = 7;
	FNavMeshBuildGeometry Geometry = MakeFloor();
	// It covers the floor past all four edges; a rim of default area would make a second area and
	// break the single area checks.
	Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(FBox(FVector(-FloorHalf - 10.0, -FloorHalf - 10.0, -50.0), FVector(FloorHalf + 10.0, FloorHalf + 10.0, 100.0)), FloorArea));
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));
	FNavMeshQueryFilter Filter;
	Filter.SetAreaCost(FloorArea, 3.0f);
	Filter.SetAreaCost(StripArea, 50.0f);
	Filter.SetAreaEnteringCost(StripArea, 1000.0f);
	const FVector From(-600.0, 0.0, 0.0);
	const FVector To(600.0, 0.0, 0.0);

	const FNavMeshPath OneArea = NavMesh.FindPath(From, To, Filter);
	ASSERT_TRUE(OneArea.IsValid());
	EXPECT_TRUE(OneArea.bSingleArea);
	EXPECT_EQ(OneArea.SingleArea, FloorArea);
	EXPECT_NEAR(OneArea.Cost, 3.0 * OneArea.Length, 1.0);

	// A strip of another area across the whole floor, built into its tiles only.
	const FBox Strip(FVector(-100.0, -FloorHalf - 10.0, -50.0), FVector(100.0, FloorHalf + 10.0, 100.0));
	// Both volumes cover this ground. The strip comes after the floor's volume in the list, and
	// its area is the one expected to win there.
	Geometry.AreaVolumes.Add(FNavAreaVolume::FromBox(Strip, StripArea));
	NavMesh.SetGeometry(Geometry);
	ASSERT_GT(NavMesh.RebuildTilesInBox(Strip), 0);
	const FNavMeshPath TwoAreas = NavMesh.FindPath(From, To, Filter);
	ASSERT_TRUE(TwoAreas.IsValid());
	EXPECT_FALSE(TwoAreas.bSingleArea);
	// About 200 cm of strip at 50 and the rest at 3, plus entering the strip once.
	EXPECT_GT(TwoAreas.Cost, 3.0 * TwoAreas.Length + 150.0 * 47.0 + 1000.0);

	// A full build starts over: a plain floor is one default area again.
	ASSERT_TRUE(NavMesh.Build(MakeFloor(), FNavMeshBuildSettings()));
	const FNavMeshPath Plain = NavMesh.FindPath(From, To, Filter);
	ASSERT_TRUE(Plain.IsValid());
	EXPECT_TRUE(Plain.bSingleArea);
	EXPECT_EQ(Plain.SingleArea, FNavMeshBuildSettings().DefaultAreaId);
	// The filter still holds its costs for areas 5 and 7, but neither is on the mesh now, so the
	// path pays 1 per centimetre.
	EXPECT_NEAR(Plain.Cost, Plain.Length, 1.0);
}

TEST(NavMeshTiles, RebuildingTilesAfterObstacleMovesChangesPath)
{
	FNavMeshBuildGeometry Geometry = MakeFloor();
	Geometry.AddBox(WallWithGap(true), false);
	FNavMesh NavMesh;
	ASSERT_TRUE(NavMesh.Build(Geometry, FNavMeshBuildSettings()));
	const FVector Start(-600.0, 0.0, 0.0);
	const FVector Goal(600.0, 0.0, 0.0);
	const FNavMeshPath Before = NavMesh.FindPath(Start, Goal, FNavMeshQueryFilter());
	ASSERT_TRUE(Before.IsValid());
	EXPECT_GT(MaxY(Before), 500.0);

	FNavMeshBuildGeometry Moved = MakeFloor();
	Moved.AddBox(WallWithGap(false), false);
	NavMesh.SetGeometry(Moved);
	// Nothing changes until the tiles are rebuilt.
	EXPECT_GT(MaxY(NavMesh.FindPath(Start, Goal, FNavMeshQueryFilter())), 500.0);

	FBox Dirty = WallWithGap(true);
	// The box has to hold both the old wall, whose ground must open, and the new one, whose ground
	// must close. Together they span the floor in Y, so both tiles of the column are rebuilt.
	Dirty += WallWithGap(false);
	// The wall lies in the first tile column (tiles are 1216 cm wide from X = -1000).
	EXPECT_EQ(NavMesh.RebuildTilesInBox(Dirty), 2);
	const FNavMeshPath After = NavMesh.FindPath(Start, Goal, FNavMeshQueryFilter());
	ASSERT_TRUE(After.IsValid());
	EXPECT_FALSE(After.bPartial);
	EXPECT_LT(MinY(After), -500.0);
	EXPECT_FALSE(PathCrossesBox(After, WallWithGap(false)));

	// A box in one corner touches only that tile.
	EXPECT_EQ(NavMesh.RebuildTilesInBox(FBox(FVector(-900.0, -900.0, 0.0), FVector(-800.0, -800.0, 10.0))), 1);
	EXPECT_EQ(NavMesh.RebuildTilesInBox(FBox(FVector(5000.0, 5000.0, 0.0), FVector(5100.0, 5100.0, 10.0))), 0);
	// The grid is 2 by 2 with indices 0 and 1, so column 2 does not exist.
	EXPECT_FALSE(NavMesh.RebuildTile(2, 0));

	// Ground taken away leaves the second tile column empty, yet rebuilt.
	FNavMeshBuildGeometry HalfFloor;
	HalfFloor.AddQuad(FVector2D(-FloorHalf, -FloorHalf), FVector2D(0.0, FloorHalf), 0.0);
	NavMesh.SetGeometry(HalfFloor);
	// Tiles that come out empty count as rebuilt too: all four are, but the floor now ends at X =
	// 0, inside the first column, and only two keep data.
	EXPECT_EQ(NavMesh.RebuildTilesInBox(NavMesh.GetBounds()), 4);
	EXPECT_EQ(NavMesh.GetNumTilesWithData(), 2);
	FNavLocation Location;
	// Were the old tile left in place, this point would still find its polygons.
	EXPECT_FALSE(NavMesh.ProjectPoint(FVector(600.0, 0.0, 0.0), FVector(50.0, 50.0, 250.0), FNavMeshQueryFilter(), Location));
}
