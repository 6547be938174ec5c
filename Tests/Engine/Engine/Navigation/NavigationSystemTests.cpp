// The navigation system on small levels made of boxes: building, paths, areas, modifiers,
// projection, random points, partial paths and rebuilding.

#include "NavigationTestTypes.h"
#include "TestWorld.h"

#include "AI/Navigation/NavQueryFilter.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/PackageName.h"
#include "Components/CapsuleComponent.h"
#include "Components/SphereComponent.h"
#include "NavAreas/NavArea_Null.h"
#include "NavMesh/NavMeshBoundsVolume.h"
#include "NavMesh/RecastNavMesh.h"
#include "NavMesh/RecastQueryFilter.h"
#include "NavModifierVolume.h"
#include "NavigationPath.h"
#include "NavigationSystem.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "ScopedLayeredIni.h"
#include "ScopedMountPoint.h"
#include "Templates/UnrealTemplate.h"

#include <gtest/gtest.h>

namespace
{
// An empty game world and helpers to lay out boxes in it.
struct FNavTestLevel
{
	// Each FNavTestLevel owns its own world, so a test that makes a new level per loop case starts
	// with no blocks, meshes or paths of the case before.
	FTestWorld World;

	FNavTestLevel()
		: World(FTestWorldOptions::WithoutPlayer())
	{
	}

	// Looked up afresh on each call instead of being kept. The other helpers use the result
	// without a null check, so they need a world that has a navigation system.
	UNavigationSystemV1* NavSys() const { return UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld()); }
	// Cast gives null when the default navigation data is not a Recast mesh. The tests call this
	// after Build(), when the default data is there to be returned.
	ARecastNavMesh* NavMesh() const { return Cast<ARecastNavMesh>(NavSys()->GetDefaultNavDataInstance()); }

	// Extent is a half size, measured from Center both ways: FVector(50, 600, 100) makes a block
	// of 100 x 1200 x 200 cm. The box gets its size after the spawn, so a mesh built earlier does
	// not hold the block; call Build() once the layout is done.
	ANavTestBlock* AddBlock(const FVector& Center, const FVector& Extent)
	{
		ANavTestBlock* Block = World.Spawn<ANavTestBlock>(ANavTestBlock::StaticClass(), FTransform(Center));
		Block->Box->SetBoxExtent(Extent);
		return Block;
	}

	// A 2000 x 2000 floor whose top is at Z = 0, centred on X.
	ANavTestBlock* AddFloor(double CenterX = 0.0, double HalfSizeX = 1000.0)
	{
		// Centre Z -10 with half height 10 spans Z -20 to 0. Only the X range varies:
		// AddFloor(-700, 500) covers X -1200 to -200, while Y stays -1000 to 1000.
		return AddBlock(FVector(CenterX, 0.0, -10.0), FVector(HalfSizeX, 1000.0, 10.0));
	}

	// A blocking shape component of its own actor, placed at Center.
	template<class ShapeType>
	ShapeType* AddShape(const FVector& Center)
	{
		// A plain AActor has no root component to hold the spawn transform, so the place given
		// here is not enough by itself. The shape becomes the root below and is then moved to
		// Center explicitly.
		AActor* Actor = World.Spawn<AActor>(AActor::StaticClass(), FTransform(Center));
		ShapeType* Shape = NewObject<ShapeType>(Actor, TEXT("Shape"));
		Actor->SetRootComponent(Shape);
		// Collision is set before the component is registered, so it enters the world as a
		// blocking shape. The shape still has its default size when returned; the caller sets the
		// radius or capsule size before Build().
		Shape->SetCollisionEnabled(ECollisionEnabled::QueryAndPhysics);
		Shape->SetCollisionResponseToAllChannels(ECR_Block);
		Shape->RegisterComponent();
		Shape->SetWorldLocation(Center);
		return Shape;
	}

	// The volume has no brush geometry of its own, so its size is given straight to the brush
	// component as half extents. Like AddBlock, this only lays out the level: the area reaches the
	// mesh with the Build() that follows.
	ANavModifierVolume* AddModifierVolume(const FVector& Center, const FVector& Extent, UClass* AreaClass)
	{
		ANavModifierVolume* Volume = World.Spawn<ANavModifierVolume>(ANavModifierVolume::StaticClass(), FTransform(Center));
		Volume->GetBrushComponent()->SetBoxExtent(Extent);
		Volume->SetAreaClass(AreaClass);
		return Volume;
	}

	// Partial paths are allowed by default, so a successful result alone does not prove that the
	// goal was reached. Tests that need that either check IsPartial() or pass false, which turns a
	// blocked way into a failure. The parameters hide the file's Start and End constants.
	FPathFindingResult FindPath(const FVector& Start, const FVector& End, bool bAllowPartial = true, double CostLimit = TNumericLimits<double>::Max(), FSharedConstNavQueryFilter Filter = nullptr)
	{
		FPathFindingQuery Query(nullptr, *NavSys()->GetDefaultNavDataInstance(), Start, End, Filter, nullptr, CostLimit);
		Query.SetAllowPartialPaths(bAllowPartial);
		return NavSys()->FindPathSync(Query);
	}
};

// Start and End lie 1200 cm apart on the floor's middle line. That is the length expected, within
// 20 cm, wherever a test says the straight way is free.
const FVector Start(-600.0, 0.0, 0.0);
const FVector End(600.0, 0.0, 0.0);

// The largest |Y| any corner of the path reaches.
double MaxAbsY(const FNavigationPath& Path)
{
	// The sign of Y is dropped, so this tells how far a path strays from the middle line but not
	// to which side; MinY below settles the side where it matters. A path without points gives 0.
	double Result = 0.0;
	for (const FNavPathPoint& Point : Path.GetPathPoints())
	{
		Result = FMath::Max(Result, FMath::Abs(Point.Location.Y));
	}
	return Result;
}
}

// Loads a saved map instead of laying out boxes, so the mesh must come from the map load: nothing
// here calls Build().
TEST(NavigationSystem, MapLoadBuildsTheMeshInsideItsBoundsVolume)
{
	// The mount point makes the fixture folder readable as /NavTest/ while the world's constructor
	// loads the map. It is dropped right after the load, so nothing later in the test can read
	// from that path.
	TUniquePtr<FScopedMountPoint> NavTest = MakeUnique<FScopedMountPoint>(TEXT("/NavTest/"), FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Navigation/"));
	FTestWorld World(FTestWorldOptions::WithoutPlayer(TEXT("/NavTest/MAP_NavBounds")));
	NavTest.Reset();
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World.GetWorld());
	ASSERT_NE(NavSys, nullptr);
	// Built by the load itself, before any query or frame.
	EXPECT_TRUE(NavSys->IsNavigationBuilt());
	ASSERT_EQ(NavSys->GetNavigationBounds().Num(), 1);

	// Both points are 50 cm up and use the default search extent, so the results differ because of
	// their X alone: -500 lies within the bounds, 700 outside them.
	FNavLocation Location;
	EXPECT_TRUE(NavSys->ProjectPointToNavigation(FVector(-500.0, 0.0, 50.0), Location));
	// The floor goes on past the bounds volume; the navigation does not.
	EXPECT_FALSE(NavSys->ProjectPointToNavigation(FVector(700.0, 0.0, 50.0), Location));
}

// The wall covers X -50 to 50 and Y -800 to 400, so the line between Start and End at Y = 0 runs
// into it. The same wall is used first as an obstacle for paths and rays and then, once switched
// off for navigation, as one the build leaves out.
TEST(NavigationSystem, PathGoesAroundAnObstacle)
{
	FNavTestLevel Level;
	Level.AddFloor();
	// A wall across the straight line with a way round at its +Y end.
	ANavTestBlock* Wall = Level.AddBlock(FVector(0.0, -200.0, 100.0), FVector(50.0, 600.0, 100.0));
	Level.NavSys()->Build();
	ASSERT_TRUE(Level.NavSys()->IsNavigationBuilt());

	const FPathFindingResult Result = Level.FindPath(Start, End);
	ASSERT_TRUE(Result.IsSuccessful());
	ASSERT_TRUE(Result.Path->IsValid());
	EXPECT_FALSE(Result.Path->IsPartial());
	// The shortest way round touches the wall's corners at Y = 400: two legs of sqrt(550² + 400²),
	// about 680 cm each, plus 100 cm along the end, or about 1460 cm even for an agent without
	// width. Thus 1300 separates a detour from the straight 1200.
	EXPECT_GT(MaxAbsY(*Result.Path), 400.0);
	EXPECT_GT(Result.Path->GetLength(), 1300.0);
	EXPECT_NEAR(Result.Path->GetEndLocation().X, End.X, 5.0);
	// No corner lies inside the wall (grown by the agent radius).
	for (const FNavPathPoint& Point : Result.Path->GetPathPoints())
	{
		EXPECT_FALSE(FMath::Abs(Point.Location.X) < 50.0 && Point.Location.Y < 400.0) << *Point.Location.ToString();
	}

	// The length query runs a search of its own, so its answer must match the path found above to
	// within 1 cm.
	FVector::FReal Length = 0.0;
	EXPECT_EQ(Level.NavSys()->GetPathLength(Start, End, Length), ENavigationQueryResult::Success);
	EXPECT_NEAR(Length, Result.Path->GetLength(), 1.0);
	EXPECT_TRUE(Level.NavSys()->TestPathSync(FPathFindingQuery(nullptr, *Level.NavMesh(), Start, End)));

	UNavigationPath* PathObject = UNavigationSystemV1::FindPathToLocationSynchronously(Level.World.GetWorld(), Start, End);
	ASSERT_NE(PathObject, nullptr);
	EXPECT_TRUE(PathObject->IsValid());
	EXPECT_EQ(PathObject->PathPoints.Num(), Result.Path->GetPathPoints().Num());

	// The surface ray stops at the wall's edge; beside the wall it runs free.
	FVector Hit;
	// NavigationRaycast returns true when the ray is blocked and writes the place where it
	// stopped. The wall's face is at X = -50 and the mesh ends some way before it, so the hit lies
	// between -200 and -50. The second ray, at Y = 700, passes 300 cm beyond the wall's end and
	// returns false.
	EXPECT_TRUE(UNavigationSystemV1::NavigationRaycast(Level.World.GetWorld(), Start, End, Hit));
	EXPECT_LT(Hit.X, -50.0);
	EXPECT_GT(Hit.X, -200.0);
	EXPECT_FALSE(UNavigationSystemV1::NavigationRaycast(Level.World.GetWorld(), FVector(-600.0, 700.0, 0.0), FVector(600.0, 700.0, 0.0), Hit));

	// A wall that may not affect navigation is not built in.
	Wall->Box->SetCanEverAffectNavigation(false);
	// Switching the flag is followed by a full build, because the mesh made earlier still has the
	// wall cut out. The path then runs straight through the wall's place.
	Level.NavSys()->Build();
	EXPECT_NEAR(Level.FindPath(Start, End).Path->GetLength(), 1200.0, 20.0);
}

// Each case puts one zone between Start and End. With half length 650 the zone is centred at Y =
// -350 and covers Y -1000 to 300, leaving 700 cm of floor at +Y. With 1100 it covers -1100 to
// 1100, past both sides of the floor, so a path must cross it or fail.
TEST(NavigationSystem, AreaCostsDecideBetweenCrossingAndGoingRound)
{
	struct FCase
	{
		const TCHAR* Name;
		UClass* AreaClass;
		// Half the zone's length along Y: 1000 leaves no way round.
		double ZoneHalfY;
		UClass* FilterClass;
		bool bExpectDetour;
		bool bExpectFound;
	};
	const FCase Cases[] = {
		{ TEXT("dear zone with a way round"), UNavTestArea_Mud::StaticClass(), 650.0, nullptr, true, true },
		{ TEXT("dear zone across the whole floor"), UNavTestArea_Mud::StaticClass(), 1100.0, nullptr, false, true },
		{ TEXT("toll zone with a way round"), UNavTestArea_Toll::StaticClass(), 650.0, nullptr, true, true },
		{ TEXT("excluded zone across the whole floor"), UNavTestArea_Mud::StaticClass(), 1100.0, UNavTestFilter_NoMud::StaticClass(), false, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FNavTestLevel Level;
		Level.AddFloor();
		// The zone is centred at Y = -350 so a way round is left at +Y when it is short.
		const double CenterY = Case.ZoneHalfY < 1000.0 ? -350.0 : 0.0;
		Level.AddModifierVolume(FVector(0.0, CenterY, 50.0), FVector(150.0, Case.ZoneHalfY, 100.0), Case.AreaClass);
		Level.NavSys()->Build();
		// The filter is made for a given mesh, since area classes become area IDs in that mesh. It
		// therefore has to come after Build().
		FSharedConstNavQueryFilter Filter = UNavigationQueryFilter::GetQueryFilter(*Level.NavMesh(), nullptr, Case.FilterClass);

		// Partial paths are refused here. Otherwise the excluded zone would give a successful path
		// that stops at its edge, and the last case could not be told from a found one.
		const FPathFindingResult Result = Level.FindPath(Start, End, false, TNumericLimits<double>::Max(), Filter);
		ASSERT_EQ(Result.IsSuccessful(), Case.bExpectFound);
		if (!Case.bExpectFound)
		{
			continue;
		}
		// A crossing stays near Y = 0, while a detour has to pass the zone's end at Y = 300, so
		// 250 parts the two. With mud at ten times the cost, crossing costs 900 + 3000 = 3900
		// against about 1380 for going round.
		const bool bDetoured = MaxAbsY(*Result.Path) > 250.0;
		EXPECT_EQ(bDetoured, Case.bExpectDetour);
		// The 300 cm of mud cost 3000, which is 2700 more than their length. Asking for 2000 more
		// leaves room for small differences in the path.
		if (!Case.bExpectDetour)
		{
			// Crossing 300 cm of mud at ten times the cost.
			EXPECT_GT(Result.Path->GetCost(), Result.Path->GetLength() + 2000.0);
		}
	}
}

// Every form of the length and cost queries answers as the path itself does, blueprint forms
// with -1 when there is no answer.
TEST(NavigationSystem, PathLengthAndCostQueriesAgreeWithThePath)
{
	FNavTestLevel Level;
	Level.AddFloor();
	// Mud across the whole floor: the path crosses it at ten times the cost.
	Level.AddModifierVolume(FVector(0.0, 0.0, 50.0), FVector(150.0, 1100.0, 100.0), UNavTestArea_Mud::StaticClass());
	Level.NavSys()->Build();
	const FPathFindingResult Result = Level.FindPath(Start, End, false);
	ASSERT_TRUE(Result.IsSuccessful());
	const double PathLength = Result.Path->GetLength();
	const double PathCost = Result.Path->GetCost();
	// Length is about 1200 and cost about 3900. The test needs them far apart: were they equal, a
	// query that returned one in place of the other would still pass the comparisons below.
	ASSERT_GT(PathCost, PathLength + 2000.0);

	UNavigationSystemV1* NavSys = Level.NavSys();
	UWorld* World = Level.World.GetWorld();
	FVector::FReal Length = 0.0;
	FVector::FReal Cost = 0.0;
	EXPECT_EQ(NavSys->GetPathLengthAndCost(Start, End, Length, Cost), ENavigationQueryResult::Success);
	EXPECT_NEAR(Length, PathLength, 1.0);
	EXPECT_NEAR(Cost, PathCost, 1.0);
	EXPECT_EQ(NavSys->GetPathLength(Start, End, Length), ENavigationQueryResult::Success);
	EXPECT_NEAR(Length, PathLength, 1.0);
	EXPECT_EQ(NavSys->GetPathCost(Start, End, Cost), ENavigationQueryResult::Success);
	EXPECT_NEAR(Cost, PathCost, 1.0);

	// The blueprint forms are static and find the navigation system through the world they are
	// given, so they must agree with the member functions called above.
	double K2Length = 0.0;
	double K2Cost = 0.0;
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathLength(World, Start, End, K2Length), ENavigationQueryResult::Success);
	EXPECT_NEAR(K2Length, PathLength, 1.0);
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathCost(World, Start, End, K2Cost), ENavigationQueryResult::Success);
	EXPECT_NEAR(K2Cost, PathCost, 1.0);

	// A filter class without mud stops the path at the mud: it fails but says how far it got.
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathLength(World, Start, End, K2Length, nullptr, UNavTestFilter_NoMud::StaticClass()), ENavigationQueryResult::Fail);
	// The mud begins at X = -150 and Start is at X = -600, so the way to it is about 450 cm: more
	// than nothing and well short of the whole path.
	EXPECT_GT(K2Length, 0.0);
	EXPECT_LT(K2Length, PathLength);
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathCost(World, Start, End, K2Cost, nullptr, UNavTestFilter_NoMud::StaticClass()), ENavigationQueryResult::Fail);
	// The part walked before the mud is all plain ground, where a centimetre costs 1, so cost and
	// length come out the same.
	EXPECT_NEAR(K2Cost, K2Length, 1.0);

	// No path at all, or no navigation at all, leaves -1.
	const FVector OffTheMesh(5000.0, 0.0, 0.0);
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathLength(World, Start, OffTheMesh, K2Length), ENavigationQueryResult::Fail);
	EXPECT_EQ(K2Length, -1.0);
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathCost(World, Start, OffTheMesh, K2Cost), ENavigationQueryResult::Fail);
	EXPECT_EQ(K2Cost, -1.0);
	// K2Cost already holds -1 from the call before. Setting it to 0 makes the last check show that
	// the call with a null world writes -1 itself.
	K2Cost = 0.0;
	EXPECT_EQ(UNavigationSystemV1::K2_GetPathCost(nullptr, Start, End, K2Cost), ENavigationQueryResult::Error);
	EXPECT_EQ(K2Cost, -1.0);
}

// The polygons under a box are those of the areas there, on the floor.
TEST(NavigationSystem, PolysInBoxAreThoseOfTheAreaUnderIt)
{
	FNavTestLevel Level;
	Level.AddFloor();
	Level.AddModifierVolume(FVector(500.0, 0.0, 50.0), FVector(300.0, 300.0, 100.0), UNavTestArea_Mud::StaticClass());
	Level.NavSys()->Build();
	ARecastNavMesh* NavMesh = Level.NavMesh();
	// The mud covers X 200 to 800 and Y -300 to 300. This box keeps 200 cm from its edges, and
	// OffMud lies 600 cm away from it, so neither box touches polygons of the other area and one
	// expected area per box is enough.
	const FBox OnMud(FVector(400.0, -100.0, -50.0), FVector(600.0, 100.0, 50.0));
	const FBox OffMud(FVector(-600.0, -100.0, -50.0), FVector(-400.0, 100.0, 50.0));
	struct FCase
	{
		const char* Name;
		FBox Box;
		int32 ExpectedArea;
	};
	const FCase Cases[] = {
		{ "on the mud", OnMud, NavMesh->GetAreaID(UNavTestArea_Mud::StaticClass()) },
		{ "beside the mud", OffMud, RECAST_DEFAULT_AREA },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		TArray<FNavPoly> Polys;
		ASSERT_TRUE(NavMesh->GetPolysInBox(Case.Box, Polys));
		for (const FNavPoly& Poly : Polys)
		{
			EXPECT_EQ(int32(NavMesh->GetPolyAreaID(Poly.Ref)), Case.ExpectedArea);
			EXPECT_NEAR(Poly.Center.Z, 0.0, 15.0);
		}
	}
	// The same box raised by 1000 cm covers Z 950 to 1050, where there is no floor. Finding
	// nothing is reported as false with an empty array.
	TArray<FNavPoly> Polys;
	EXPECT_FALSE(NavMesh->GetPolysInBox(OffMud.ShiftBy(FVector(0.0, 0.0, 1000.0)), Polys));
	EXPECT_EQ(Polys.Num(), 0);
}

// A modifier volume and a modifier component on an actor are two ways to give the same box a null
// area, and both must leave the same hole: X -150 to 150 and Y -800 to 400.
TEST(NavigationSystem, NullAreaModifiersCutTheMesh)
{
	enum class EModifier
	{
		Volume,
		Component,
	};
	for (const EModifier Kind : { EModifier::Volume, EModifier::Component })
	{
		SCOPED_TRACE(Kind == EModifier::Volume ? "modifier volume" : "modifier component");
		FNavTestLevel Level;
		Level.AddFloor();
		const FVector HoleCenter(0.0, -200.0, 50.0);
		const FVector HoleExtent(150.0, 600.0, 100.0);
		if (Kind == EModifier::Volume)
		{
			Level.AddModifierVolume(HoleCenter, HoleExtent, UNavArea_Null::StaticClass());
		}
		else
		{
			ANavTestModifierActor* Actor = Level.World.Spawn<ANavTestModifierActor>(ANavTestModifierActor::StaticClass(), FTransform(HoleCenter));
			Actor->Box->SetBoxExtent(HoleExtent);
		}
		Level.NavSys()->Build();

		FNavLocation Location;
		// The search box spans X -50 to 50 and Y -250 to -150, wholly inside the hole, so there is
		// no mesh for it to find. The same box moved to X = -400 lies 200 cm outside the hole and
		// finds the floor, which shows that the hole is local.
		EXPECT_FALSE(Level.NavSys()->ProjectPointToNavigation(FVector(0.0, -200.0, 10.0), Location, FVector(50.0, 50.0, 100.0)));
		EXPECT_TRUE(Level.NavSys()->ProjectPointToNavigation(FVector(-400.0, -200.0, 10.0), Location, FVector(50.0, 50.0, 100.0)));
		const FPathFindingResult Result = Level.FindPath(Start, End);
		ASSERT_TRUE(Result.IsSuccessful());
		// A path has to pass the hole's end at Y = 400. The check allows 10 cm less, because the
		// mesh edge need not lie exactly on the box's side.
		EXPECT_GT(MaxAbsY(*Result.Path), 390.0);
	}
}

TEST(NavigationSystem, ProjectionFindsTheNearestPointInsideTheExtentOnly)
{
	FNavTestLevel Level;
	Level.AddFloor();
	Level.NavSys()->Build();
	struct FCase
	{
		FVector Point;
		FVector Extent;
		bool bExpectFound;
	};
	// INVALID_NAVEXTENT asks for the default extent. A point at Z = 400 with extent 100 reaches
	// down to 300 and misses the floor. From X = 1200 an extent of 100 reaches 1100, past the
	// floor's edge at 1000, while from X = 1100 an extent of 300 reaches back to 800 and finds it.
	const FCase Cases[] = {
		{ FVector(100.0, 100.0, 80.0), INVALID_NAVEXTENT, true },
		{ FVector(100.0, 100.0, 80.0), FVector(50.0, 50.0, 100.0), true },
		{ FVector(100.0, 100.0, 400.0), FVector(50.0, 50.0, 100.0), false },
		{ FVector(1200.0, 0.0, 0.0), FVector(100.0, 100.0, 100.0), false },
		{ FVector(1100.0, 0.0, 0.0), FVector(300.0, 100.0, 100.0), true },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(*Case.Point.ToString());
		FNavLocation Location;
		ASSERT_EQ(Level.NavSys()->ProjectPointToNavigation(Case.Point, Location, Case.Extent), Case.bExpectFound);
		if (Case.bExpectFound)
		{
			// A found point must carry the polygon it lies on as well as a position. The distance
			// limit of 300 is the largest horizontal extent given in the cases, with 1 cm for
			// rounding.
			EXPECT_TRUE(Location.HasNodeRef());
			EXPECT_NEAR(Location.Location.Z, 0.0, 15.0);
			EXPECT_LE(FVector::Dist2D(Location.Location, Case.Point), 300.0 + 1.0);
		}
	}
	FVector Projected;
	EXPECT_TRUE(UNavigationSystemV1::K2_ProjectPointToNavigation(Level.World.GetWorld(), FVector(0.0, 0.0, 60.0), Projected, nullptr, nullptr));
	EXPECT_NEAR(Projected.Z, 0.0, 15.0);
}

// The islands cover X -1200 to -200 and X 200 to 1200. From X = -600 a radius of 1500 reaches X =
// 900, so both islands are in range and the radius alone cannot keep a point on the first one.
TEST(NavigationSystem, RandomReachablePointsStayOnTheConnectedPart)
{
	FNavTestLevel Level;
	// Two islands with a gap no agent can cross.
	Level.AddFloor(-700.0, 500.0);
	Level.AddFloor(700.0, 500.0);
	Level.NavSys()->Build();

	const FVector Origin(-600.0, 0.0, 0.0);
	bool bSawOtherIsland = false;
	for (int32 Attempt = 0; Attempt < 60; ++Attempt)
	{
		FNavLocation Reachable;
		ASSERT_TRUE(Level.NavSys()->GetRandomReachablePointInRadius(Origin, 1500.f, Reachable));
		EXPECT_LT(Reachable.Location.X, -150.0);
		EXPECT_LE(FVector::Dist2D(Reachable.Location, Origin), 1500.0 + 1.0);
		// Checks the claim of reachability with a search of its own, from the origin to the point
		// just drawn.
		EXPECT_TRUE(Level.NavSys()->TestPathSync(FPathFindingQuery(nullptr, *Level.NavMesh(), Origin, Reachable.Location)));

		FNavLocation Navigable;
		ASSERT_TRUE(Level.NavSys()->GetRandomPointInNavigableRadius(Origin, 1500.f, Navigable));
		EXPECT_LE(FVector::Dist2D(Navigable.Location, Origin), 1500.0 + 1.0);
		// A point that is merely navigable may fall on either island, so a single draw proves
		// nothing. The flag gathers the draws, and after 60 of them at least one must have landed
		// on the other side.
		bSawOtherIsland |= Navigable.Location.X > 150.0;
	}
	EXPECT_TRUE(bSawOtherIsland);
}

// The cases combine three reasons for not reaching a goal (a gap, a cost limit, an end off the
// mesh) with partial paths allowed or refused. Where a path is still returned, it must say that it
// is partial and stay within its cost limit.
TEST(NavigationSystem, PartialPathsAndCostLimits)
{
	FNavTestLevel Level;
	Level.AddFloor(-700.0, 500.0);
	Level.AddFloor(700.0, 500.0);
	Level.NavSys()->Build();
	const FVector OtherIsland(700.0, 0.0, 0.0);
	// FarEnd is on the same island, sqrt(300² + 800²), or about 854 cm, from Start. A cost limit
	// of 2000 lets the search finish and one of 400 stops it on the way.
	const FVector FarEnd(-300.0, 800.0, 0.0);

	struct FCase
	{
		const TCHAR* Name;
		FVector Goal;
		bool bAllowPartial;
		double CostLimit;
		bool bExpectFound;
		bool bExpectPartial;
		// The default lets most cases leave this out. Only the last one gives false, to let the
		// goal at Y = 1300, off the floor's side at 1000, be replaced by the nearest point that
		// can be reached.
		bool bRequireNavigableEnd = true;
	};
	const double NoLimit = TNumericLimits<double>::Max();
	const FVector OffTheMesh(-700.0, 1300.0, 0.0);
	const FCase Cases[] = {
		{ TEXT("unreachable, partial allowed"), OtherIsland, true, NoLimit, true, true },
		{ TEXT("unreachable, partial refused"), OtherIsland, false, NoLimit, false, false },
		{ TEXT("within the cost limit"), FarEnd, true, 2000.0, true, false },
		{ TEXT("over the cost limit, partial allowed"), FarEnd, true, 400.0, true, true },
		{ TEXT("over the cost limit, partial refused"), FarEnd, false, 400.0, false, false },
		{ TEXT("end off the mesh"), OffTheMesh, true, NoLimit, false, false },
		{ TEXT("end off the mesh, nearest point will do"), OffTheMesh, true, NoLimit, true, true, false },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPathFindingQuery Query(nullptr, *Level.NavMesh(), Start, Case.Goal, nullptr, nullptr, Case.CostLimit, Case.bRequireNavigableEnd);
		Query.SetAllowPartialPaths(Case.bAllowPartial);
		const FPathFindingResult Result = Level.NavSys()->FindPathSync(Query);
		ASSERT_EQ(Result.IsSuccessful(), Case.bExpectFound);
		if (!Case.bExpectFound)
		{
			continue;
		}
		EXPECT_EQ(Result.Path->IsPartial(), Case.bExpectPartial);
		// The extra 1.0 is for rounding. With NoLimit, the largest double, adding 1 changes
		// nothing, so the check holds there for any finite cost.
		EXPECT_LE(Result.Path->GetCost(), Case.CostLimit + 1.0);
		if (Case.bExpectPartial)
		{
			// Stopped on the start's island, short of the goal.
			EXPECT_LT(Result.Path->GetEndLocation().X, -150.0);
		}
	}

	// The length query reports Fail both when the goal is on the other island and when the start
	// is off the mesh. TestPathSync with partial paths refused must also say no to the first of
	// these.
	FVector::FReal Length = -1.0;
	EXPECT_EQ(Level.NavSys()->GetPathLength(Start, OtherIsland, Length), ENavigationQueryResult::Fail);
	EXPECT_EQ(Level.NavSys()->GetPathLength(FVector(5000.0, 0.0, 0.0), Start, Length), ENavigationQueryResult::Fail);
	FPathFindingQuery Refused(nullptr, *Level.NavMesh(), Start, OtherIsland);
	Refused.SetAllowPartialPaths(false);
	EXPECT_FALSE(Level.NavSys()->TestPathSync(Refused));
}

// Runs the same move under two generation modes. The wall is part of the level geometry, so the
// dynamic mode rebuilds the mesh by itself, while the mode for modifiers only keeps the old mesh
// until Build() is called.
TEST(NavigationSystem, MovedObstacleRebuildsItsTilesAndUpdatesObservedPaths)
{
	for (const ERuntimeGenerationType Generation : { ERuntimeGenerationType::Dynamic, ERuntimeGenerationType::DynamicModifiersOnly })
	{
		const bool bDynamic = Generation == ERuntimeGenerationType::Dynamic;
		SCOPED_TRACE(bDynamic ? "dynamic" : "modifiers only");
		FNavTestLevel Level;
		Level.AddFloor();
		ANavTestBlock* Wall = Level.AddBlock(FVector(0.0, -200.0, 100.0), FVector(50.0, 600.0, 100.0));
		Level.NavSys()->Build();
		// Set after Build(), because the choice is a setting of the mesh that the build made.
		Level.NavMesh()->SetRuntimeGenerationType(Generation);

		const FPathFindingResult Before = Level.FindPath(Start, End);
		ASSERT_TRUE(Before.IsSuccessful());
		ASSERT_GT(Before.Path->GetLength(), 1300.0);
		// The observer sits on the path found before the move. It counts one kind of event, so
		// other events on the path do not disturb the number expected below.
		int32 NavigationChanged = 0;
		Before.Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateLambda(
			[&NavigationChanged](FNavigationPath*, ENavPathEvent::Type Event) { NavigationChanged += Event == ENavPathEvent::UpdatedDueToNavigationChanged ? 1 : 0; }));

		// Off the floor's side: the straight line is free.
		Wall->SetActorLocation(FVector(0.0, 1500.0, 100.0));
		// One frame is enough for the navigation system to notice the move, rebuild the tiles and
		// update observed paths. The wall now covers Y 900 to 2100, far from the line at Y = 0.
		Level.World.Step(1);

		const FPathFindingResult After = Level.FindPath(Start, End);
		ASSERT_TRUE(After.IsSuccessful());
		if (bDynamic)
		{
			EXPECT_GT(Level.NavMesh()->GetNumTilesRebuilt(), 0);
			EXPECT_NEAR(After.Path->GetLength(), 1200.0, 20.0);
			// The observer hears of the change once, and the path held from before is updated in
			// place: the same object goes from more than 1300 cm to about 1200 without a new query
			// by its holder.
			EXPECT_EQ(NavigationChanged, 1);
			EXPECT_NEAR(Before.Path->GetLength(), 1200.0, 20.0);
		}
		else
		{
			// Geometry waits for a full build under this generation.
			EXPECT_GT(After.Path->GetLength(), 1300.0);
			Level.NavSys()->Build();
			EXPECT_NEAR(Level.FindPath(Start, End).Path->GetLength(), 1200.0, 20.0);
		}
	}
}

// Paths nobody holds any more leave nothing behind: pointers to them see them gone, and later
// paths start with no observers, goal or settings of theirs, and hear only their own changes.
TEST(NavigationSystem, PathsLetGoOfLeaveNothingToLaterPaths)
{
	FNavTestLevel Level;
	Level.AddFloor();
	ANavTestBlock* Wall = Level.AddBlock(FVector(0.0, -200.0, 100.0), FVector(50.0, 600.0, 100.0));
	ANavTestBlock* Goal = Level.AddBlock(FVector(800.0, 800.0, 50.0), FVector(20.0));
	Level.NavSys()->Build();
	Level.NavMesh()->SetRuntimeGenerationType(ERuntimeGenerationType::Dynamic);

	int32 OldObserverCalls = 0;
	// Weak pointers do not keep a path alive. Result holds the strong reference and ends with each
	// pass of the loop, so all three must read as invalid afterwards.
	FNavPathWeakPtr OldPaths[3];
	for (FNavPathWeakPtr& Old : OldPaths)
	{
		const FPathFindingResult Result = Level.FindPath(Start, End);
		ASSERT_TRUE(Result.IsSuccessful());
		Result.Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateLambda(
			[&OldObserverCalls](FNavigationPath*, ENavPathEvent::Type) { ++OldObserverCalls; }));
		// Each setting is moved away from what a new path has, and a goal actor is added. If any
		// of it were carried over to a later path, the matching check in the second loop would
		// show it.
		Result.Path->EnableRecalculationOnInvalidation(false);
		Result.Path->SetIgnoreInvalidation(true);
		Result.Path->SetManualRepathWaiting(true);
		Result.Path->SetGoalActorObservation(*Goal, 10.f);
		Old = Result.Path;
	}
	for (const FNavPathWeakPtr& Old : OldPaths)
	{
		EXPECT_FALSE(Old.IsValid());
	}

	// This start is 500 cm from the first one in Y, so points left over from an earlier path would
	// fail the check on the start location.
	const FVector OtherStart(-600.0, 500.0, 0.0);
	// The three results are held together, so the paths are alive at the same time and must be
	// three different objects.
	FPathFindingResult Held[3];
	int32 NavigationChanged = 0;
	for (FPathFindingResult& Result : Held)
	{
		Result = Level.FindPath(OtherStart, End);
		ASSERT_TRUE(Result.IsSuccessful());
		const FNavigationPath& Path = *Result.Path;
		EXPECT_TRUE(Path.IsValid());
		EXPECT_FALSE(Path.IsWaitingForRepath());
		EXPECT_TRUE(Path.WillRecalculateOnInvalidation());
		EXPECT_FALSE(Path.GetIgnoreInvalidation());
		EXPECT_EQ(Path.GetGoalActor(), nullptr);
		EXPECT_NEAR(Path.GetStartLocation().Y, OtherStart.Y, 5.0);
		EXPECT_EQ(Path.GetFilter(), Level.NavMesh()->GetDefaultQueryFilter());
		Result.Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateLambda(
			[&NavigationChanged](FNavigationPath*, ENavPathEvent::Type Event) { NavigationChanged += Event == ENavPathEvent::UpdatedDueToNavigationChanged ? 1 : 0; }));
	}
	EXPECT_NE(Held[0].Path, Held[1].Path);
	EXPECT_NE(Held[1].Path, Held[2].Path);

	// A change under the held paths reaches them, and only them; found again in place, each is
	// still listed once, so the next change reaches each once more.
	Wall->SetActorLocation(FVector(0.0, 300.0, 100.0));
	// With the wall at Y = 300 it covers Y -300 to 900 and blocks the way the held paths took
	// round its end at 400. Three paths with one event each make 3; moving the wall back changes
	// the mesh again and makes 6.
	Level.World.Step(1);
	EXPECT_EQ(NavigationChanged, 3);
	Wall->SetActorLocation(FVector(0.0, -200.0, 100.0));
	Level.World.Step(1);
	EXPECT_EQ(NavigationChanged, 6);
	// This counter goes up on any event, not just navigation changes, so 0 means that the
	// observers of the released paths were never called.
	EXPECT_EQ(OldObserverCalls, 0);
}

// A path found by the system joins its data's list of active paths only once something watches
// it (queries alone list nothing), and whichever way it is watched, a change of the navigation
// under it still finds it again in place.
TEST(NavigationSystem, FoundPathsAreListedOnceWatchedAndRebuildsStillReachThem)
{
	enum class EWatch
	{
		Nothing,
		Observer,
		Recalculation,
		GoalActor,
		BlueprintPath,
		ObserverBeforeTheQuery,
	};
	struct FCase
	{
		const TCHAR* Name;
		EWatch Watch;
	};
	const FCase Cases[] = {
		{ TEXT("nothing"), EWatch::Nothing },
		{ TEXT("an observer"), EWatch::Observer },
		{ TEXT("recalculation asked for"), EWatch::Recalculation },
		{ TEXT("a goal actor"), EWatch::GoalActor },
		{ TEXT("a blueprint path object"), EWatch::BlueprintPath },
		{ TEXT("an observer added before the query filled the path"), EWatch::ObserverBeforeTheQuery },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FNavTestLevel Level;
		Level.AddFloor();
		ANavTestBlock* Wall = Level.AddBlock(FVector(0.0, -200.0, 100.0), FVector(50.0, 600.0, 100.0));
		Level.NavSys()->Build();
		Level.NavMesh()->SetRuntimeGenerationType(ERuntimeGenerationType::Dynamic);
		// The goal stands right on End. Its collision is turned off so that it does not become an
		// obstacle at the place where the paths have to finish.
		ANavTestBlock* Goal = Level.AddBlock(End, FVector(10.0));
		Goal->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);
		// Each result is a temporary that nobody watches. After twenty such queries the list of
		// active paths must still be empty.
		for (int32 Query = 0; Query < 20; ++Query)
		{
			ASSERT_TRUE(Level.FindPath(Start, End).IsSuccessful());
		}
		EXPECT_EQ(Level.NavMesh()->GetActivePathsCount(), 0);

		FNavPathSharedPtr Path;
		int32 NavigationChanged = 0;
		const auto CountChanges = [&NavigationChanged](FNavigationPath*, ENavPathEvent::Type Event) { NavigationChanged += Event == ENavPathEvent::UpdatedDueToNavigationChanged ? 1 : 0; };
		UNavigationPath* BlueprintPath = nullptr;
		if (Case.Watch == EWatch::ObserverBeforeTheQuery)
		{
			// Here the caller makes the path and observes it while it is still empty. Passing it
			// to the query makes the search fill this object instead of a new one, so it has to be
			// listed although the observer came first.
			Path = MakeShared<FNavigationPath, ESPMode::ThreadSafe>();
			Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateLambda(CountChanges));
			const FPathFindingQuery Query(nullptr, *Level.NavMesh(), Start, End, nullptr, Path);
			ASSERT_TRUE(Level.NavSys()->FindPathSync(Query).IsSuccessful());
		}
		else
		{
			Path = Level.FindPath(Start, End).Path;
			ASSERT_TRUE(Path.IsValid());
		}
		switch (Case.Watch)
		{
		case EWatch::Observer:
			Path->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateLambda(CountChanges));
			break;
		case EWatch::Recalculation:
			Path->EnableRecalculationOnInvalidation(true);
			break;
		case EWatch::GoalActor:
			// A tether the goal never leaves: only the navigation change finds the path again.
			Path->SetGoalActorObservation(*Goal, 10000.f);
			break;
		case EWatch::BlueprintPath:
			// The blueprint object is given an existing path instead of making a query. That alone
			// must count as watching the path.
			BlueprintPath = NewObject<UNavigationPath>(Level.NavSys());
			BlueprintPath->SetPath(Path);
			break;
		default:
			break;
		}
		// Being listed has to follow from being watched: one path watched gives a count of 1, and
		// without a watch the count stays 0 although Path still holds the path.
		const bool bWatched = Case.Watch != EWatch::Nothing;
		EXPECT_EQ(Path->IsWatched(), bWatched);
		EXPECT_EQ(Level.NavMesh()->GetActivePathsCount(), bWatched ? 1 : 0);
		ASSERT_GT(Path->GetLength(), 1300.0);
		if (!bWatched)
		{
			continue;
		}

		// Off the floor's side: the straight line is free.
		Wall->SetActorLocation(FVector(0.0, 1500.0, 100.0));
		Level.World.Step(1);
		ASSERT_TRUE(Path->IsValid());
		EXPECT_NEAR(Path->GetLength(), 1200.0, 20.0);
		EXPECT_EQ(Level.NavMesh()->GetActivePathsCount(), 1);
		// CountChanges is attached in these two cases only. In the others the counter stays 0 by
		// construction, and the shorter length above is the proof of the update.
		if (Case.Watch == EWatch::Observer || Case.Watch == EWatch::ObserverBeforeTheQuery)
		{
			EXPECT_EQ(NavigationChanged, 1);
		}
		if (BlueprintPath != nullptr)
		{
			// The blueprint object keeps a point list of its own, which must have been refreshed
			// when the path underneath was found again.
			EXPECT_EQ(BlueprintPath->PathPoints.Num(), Path->GetPathPoints().Num());
			EXPECT_NEAR(BlueprintPath->GetPathLength(), 1200.0, 20.0);
		}
	}
}

// A query filter changed through its setters between queries is seen by the next query, a copy
// of it keeps costs of its own, and filters of several kinds asked in turn each keep theirs.
TEST(NavigationSystem, QueryFiltersChangedBetweenQueriesAreSeen)
{
	FNavTestLevel Level;
	Level.AddFloor();
	// Mud centred at Y = -350 leaves a way round at +Y.
	Level.AddModifierVolume(FVector(0.0, -350.0, 50.0), FVector(150.0, 650.0, 100.0), UNavTestArea_Mud::StaticClass());
	Level.NavSys()->Build();
	ARecastNavMesh* NavMesh = Level.NavMesh();
	const int32 MudId = NavMesh->GetAreaID(UNavTestArea_Mud::StaticClass());
	// The ID is narrowed to uint8 below, where a failed lookup of -1 would turn into 255 and
	// quietly name another area.
	ASSERT_GE(MudId, 0);
	// Returns false both for a straight crossing and for a failed search. A true result needs a
	// complete path, since partial ones are refused.
	const auto GoesRound = [&Level](const FSharedConstNavQueryFilter& Filter)
	{
		const FPathFindingResult Result = Level.FindPath(Start, End, false, TNumericLimits<double>::Max(), Filter);
		return Result.IsSuccessful() && MaxAbsY(*Result.Path) > 250.0;
	};

	// The mesh's default filter is shared and const, so the test changes a copy. The steps build
	// on one another: mud costs 10 at first and sends the path round, then at cost 1 the straight
	// 1200 cm beat the detour of about 1380.
	const FSharedNavQueryFilter Filter = NavMesh->GetDefaultQueryFilter()->GetCopy();
	EXPECT_TRUE(GoesRound(Filter));
	Filter->SetAreaCost(uint8(MudId), 1.f);
	EXPECT_FALSE(GoesRound(Filter));
	// The copy is taken while mud costs 1 and is then set back to 10. Asking both filters shows
	// that the change stays in the copy.
	const FSharedNavQueryFilter Copy = Filter->GetCopy();
	Copy->SetAreaCost(uint8(MudId), 10.f);
	EXPECT_TRUE(GoesRound(Copy));
	EXPECT_FALSE(GoesRound(Filter));
	// Mud still costs 1 in this filter, so cost gives no reason to avoid it. Going round can only
	// come from the exclusion.
	Filter->SetExcludedArea(uint8(MudId));
	EXPECT_TRUE(GoesRound(Filter));

	constexpr int32 NumKinds = 6;
	TArray<FSharedNavQueryFilter> Kinds;
	for (int32 Index = 0; Index < NumKinds; ++Index)
	{
		Kinds.Add(NavMesh->GetDefaultQueryFilter()->GetCopy());
		Kinds.Last()->SetAreaCost(uint8(MudId), Index % 2 == 0 ? 1.f : 10.f);
	}
	// Even filters have mud at 1 and go straight; odd ones have it at 10 and go round. Neighbours
	// differ, so settings kept from the query before would give the wrong answer, and the second
	// round asks each filter again after the five others have been used.
	for (int32 Round = 0; Round < 2; ++Round)
	{
		for (int32 Index = 0; Index < NumKinds; ++Index)
		{
			EXPECT_EQ(GoesRound(Kinds[Index]), Index % 2 == 1) << "filter " << Index << ", round " << Round;
		}
	}
}

// A path made in the memory of one let go of starts without a filter, whatever the one before
// had, and takes its own query's.
TEST(NavigationSystem, PathsMadeInFreedMemoryTakeTheirQuerysFilter)
{
	FNavTestLevel Level;
	Level.AddFloor();
	Level.NavSys()->Build();
	ARecastNavMesh* NavMesh = Level.NavMesh();
	const FSharedConstNavQueryFilter Default = NavMesh->GetDefaultQueryFilter();
	// This copy has the same settings as the default but is another object. The comparisons below
	// compare pointers, so they tell which of the two a path was given.
	const FSharedConstNavQueryFilter Other = Default->GetCopy();
	// The order covers a change of filter, the same filter twice in a row, and a change back.
	for (const FSharedConstNavQueryFilter& Filter : { Default, Other, Other, Default })
	{
		{
			const FPathFindingResult Result = Level.FindPath(Start, End, true, TNumericLimits<double>::Max(), Filter);
			ASSERT_TRUE(Result.IsSuccessful());
			EXPECT_TRUE(Result.Path->GetFilter() == Filter);
			EXPECT_TRUE(Result.Path->GetQueryData().QueryFilter == Filter);
		}
		// Result has gone out of scope by now, so there is a released path whose memory can be
		// taken. The new path has not been through a query and must have no filter.
		const FNavPathSharedPtr Fresh = FNavigationPath::MakeReusingFreed();
		EXPECT_FALSE(Fresh->GetFilter().IsValid());
	}
	// The navmesh asked directly with no filter at all fills in its default one.
	FPathFindingQuery Query(nullptr, *NavMesh, Start, End);
	// Cleared after construction, so that null reaches the mesh whatever the constructor put
	// there.
	Query.QueryFilter = nullptr;
	const FPathFindingResult Direct = NavMesh->FindPath(NavMesh->GetConfig(), Query);
	ASSERT_TRUE(Direct.IsSuccessful());
	EXPECT_TRUE(Direct.Path->GetFilter() == Default);
}

TEST(NavigationSystem, ModifierAreaChangeReachesTheMeshAtTheNextFrame)
{
	FNavTestLevel Level;
	Level.AddFloor();
	ANavTestModifierActor* Door = Level.World.Spawn<ANavTestModifierActor>(ANavTestModifierActor::StaticClass(), FTransform(FVector(0.0, 0.0, 50.0)));
	// The box is 2200 cm long in Y against the floor's 2000, so it closes the floor from side to
	// side. Partial paths are refused below, which makes the closed door show up as a failed
	// search.
	Door->Box->SetBoxExtent(FVector(100.0, 1100.0, 100.0));
	Level.NavSys()->Build();
	EXPECT_FALSE(Level.FindPath(Start, End, false).IsSuccessful());

	// Opened: the null area becomes plain ground.
	Door->Modifier->SetAreaClass(nullptr);
	// No Build() is called here: a single frame has to bring the new area into the mesh.
	Level.World.Step(1);
	const FPathFindingResult Open = Level.FindPath(Start, End, false);
	ASSERT_TRUE(Open.IsSuccessful());
	EXPECT_NEAR(Open.Path->GetLength(), 1200.0, 20.0);
}

TEST(NavigationSystem, EachAgentGetsItsOwnNavigation)
{
	FNavTestLevel Level;
	Level.AddFloor();
	// Two walls reaching past the floor's sides leave a 160 cm gap on the straight line.
	Level.AddBlock(FVector(0.0, -580.0, 100.0), FVector(50.0, 500.0, 100.0));
	Level.AddBlock(FVector(0.0, 580.0, 100.0), FVector(50.0, 500.0, 100.0));
	FNavDataConfig Small(30.f, 150.f);
	Small.Name = TEXT("Small");
	FNavDataConfig Large(80.f, 200.f);
	Large.Name = TEXT("Large");
	// Replaces the supported agents before the build, which then makes one set of navigation data
	// for each of them. The gap of 160 cm leaves 160 - 2 * 30 = 100 cm for the small agent's
	// centre and 160 - 2 * 80 = 0 for the large one's.
	Level.NavSys()->SetSupportedAgents({ Small, Large });
	Level.NavSys()->Build();
	ASSERT_EQ(Level.NavSys()->GetNavDataSet().Num(), 2);

	// The properties asked for match neither agent exactly. Radius 25 and height 100 fit within
	// the small agent's 30 and 150; radius 70 and height 180 need the large one's 80 and 200.
	ANavigationData* SmallData = Level.NavSys()->GetNavDataForProps(FNavAgentProperties(25.f, 100.f));
	ANavigationData* LargeData = Level.NavSys()->GetNavDataForProps(FNavAgentProperties(70.f, 180.f));
	ASSERT_NE(SmallData, LargeData);
	EXPECT_EQ(SmallData->GetConfig().Name, FName(TEXT("Small")));
	for (ANavigationData* NavData : { SmallData, LargeData })
	{
		FPathFindingQuery Query(nullptr, *NavData, Start, End);
		Query.SetAllowPartialPaths(false);
		// The comparison on the right is true for the small agent's data alone, so one line
		// expects success for the small agent and failure for the large one.
		EXPECT_EQ(Level.NavSys()->FindPathSync(Query).IsSuccessful(), NavData == SmallData);
	}
}

TEST(NavigationSystem, PathToAnActorFollowsTheActorWhenItMoves)
{
	FNavTestLevel Level;
	Level.AddFloor();
	Level.NavSys()->Build();
	ANavTestBlock* Goal = Level.AddBlock(End, FVector(10.0));
	Goal->Box->SetCollisionEnabled(ECollisionEnabled::NoCollision);

	// The last argument is the tether: how far the goal may move before the path is found again.
	UNavigationPath* Path = UNavigationSystemV1::FindPathToActorSynchronously(Level.World.GetWorld(), Start, Goal, 100.f);
	ASSERT_NE(Path, nullptr);
	ASSERT_TRUE(Path->IsValid());
	TArray<ENavPathEvent::Type> Events;
	Path->GetPath()->AddObserver(FNavigationPath::FPathObserverDelegate::FDelegate::CreateLambda(
		[&Events](FNavigationPath*, ENavPathEvent::Type Event) { Events.Add(Event); }));

	// Within the tether nothing happens; beyond it the path is found again to the new place.
	Goal->SetActorLocation(End + FVector(0.0, 50.0, 0.0));
	Level.World.Step(1);
	EXPECT_EQ(Events.Num(), 0);
	const FVector Moved(300.0, 600.0, 0.0);
	Goal->SetActorLocation(Moved);
	Level.World.Step(1);
	ASSERT_EQ(Events.Num(), 1);
	EXPECT_EQ(Events[0], ENavPathEvent::UpdatedDueToGoalMoved);
	ASSERT_TRUE(Path->IsValid());
	EXPECT_LT(FVector::Dist2D(Path->PathPoints.Last(), Moved), 5.0);
}

TEST(NavigationSystem, SupportedAgentsComeFromConfigAndBadEntriesAreSkipped)
{
	{
		// Boots the engine, and with it the config.
		FNavTestLevel Boot;
	}
	const TCHAR* Section = TEXT("/Script/NavigationSystem.NavigationSystemV1");
	ASSERT_NE(GConfig, nullptr);
	// The entries must be in place before the next level is made, since its navigation system
	// reads them when it starts. The key is removed straight afterwards, so worlds made later do
	// not see these agents.
	GConfig->SetArray(Section, TEXT("SupportedAgents"),
		{ TEXT("(Name=\"Scout\",AgentRadius=25,AgentHeight=120,AgentStepHeight=30,AgentMaxSlope=40)"),
			TEXT("(Name=\"Broken\",AgentRadius=-5,AgentHeight=120)"),
			TEXT("(Name=\"Brute\",AgentRadius=70,AgentHeight=200)"),
			TEXT("not an agent") },
		GEngineIni);
	FNavTestLevel Level;
	GConfig->RemoveKey(Section, TEXT("SupportedAgents"), GEngineIni);

	const TArray<FNavDataConfig>& Agents = Level.NavSys()->GetSupportedAgents();
	// The negative radius and the text that is no agent are both dropped. The two good entries
	// stay in the order they were written.
	ASSERT_EQ(Agents.Num(), 2);
	EXPECT_EQ(Agents[0].Name, FName(TEXT("Scout")));
	EXPECT_EQ(Agents[1].Name, FName(TEXT("Brute")));
	Level.AddFloor();
	Level.NavSys()->Build();
	ASSERT_EQ(Level.NavSys()->GetNavDataSet().Num(), 2);
	// Radius 20 and height 100 fit Scout's 25 and 120, so this picks the mesh built for Scout. Its
	// radius, slope and step height must then be the numbers from the config text.
	const ARecastNavMesh* Scout = Cast<ARecastNavMesh>(Level.NavSys()->GetNavDataForProps(FNavAgentProperties(20.f, 100.f)));
	ASSERT_NE(Scout, nullptr);
	EXPECT_FLOAT_EQ(Scout->AgentRadius, 25.f);
	EXPECT_FLOAT_EQ(Scout->AgentMaxSlope, 40.f);
	EXPECT_FLOAT_EQ(Scout->AgentMaxStepHeight, 30.f);
	EXPECT_TRUE(Scout->IsBuilt());
}

// With the agents in the project's Default layer, as the game ships them, a bad entry is reported
// with that file and line; one the saved layer adds, with the saved file and its line.
TEST(NavigationSystem, BadAgentEntriesNameTheLayerFileAndLineTheyCameFrom)
{
	{
		// Boots the engine, and with it the config.
		FNavTestLevel Boot;
	}
	// The project's own file is read and extended, so the rest of the engine's settings stay as
	// they are and the added lines come at a known distance from one another.
	FString ProjectEngineIni;
	ASSERT_TRUE(FFileHelper::LoadFileToString(ProjectEngineIni, *(FPaths::ProjectConfigDir() + TEXT("DefaultEngine.ini"))));
	const FString DefaultText = ProjectEngineIni + TEXT("\n[/Script/NavigationSystem.NavigationSystemV1]\n")
		TEXT("+SupportedAgents=(Name=\"Scout\",AgentRadius=25,AgentHeight=120)\n")
		TEXT("+SupportedAgents=(Name=\"Broken\",AgentRadius=-5,AgentHeight=120)\n")
		TEXT("+SupportedAgents=not an agent\n");
	TArray<FString> DefaultLines;
	// The false keeps empty lines in the array. Without it, an index in the array would no longer
	// match a line number in the file.
	DefaultText.ParseIntoArray(DefaultLines, TEXT("\n"), false);
	// The appended section's header line (1-based): the project's file may have the section too.
	const int32 SectionLine = DefaultLines.IndexOfByKey(FString(TEXT("+SupportedAgents=(Name=\"Scout\",AgentRadius=25,AgentHeight=120)")));
	ASSERT_GT(SectionLine, 0);
	const FScopedLayeredIni Ini(TEXT("Engine"), DefaultText,
		TEXT("[/Script/NavigationSystem.NavigationSystemV1]\n+SupportedAgents=(Name=\"SavedBroken\",AgentRadius=30,AgentHeight=-1)\n"));
	ASSERT_TRUE(Ini.IsValid());

	TArray<FNavDataConfig> Agents;
	// Capturing starts before the level is made, because the warnings are written while its
	// navigation system reads the agents.
	FScopedLogCapture Log;
	{
		// Points the engine at the layered config for this scope and puts the old name back at the
		// end. The level is declared after the guard, so it is destroyed before the name is
		// restored; the agents are copied out because they go with the level.
		const TGuardValue<FString> EngineIni(GEngineIni, Ini.GetName());
		FNavTestLevel Level;
		Agents = Level.NavSys()->GetSupportedAgents();
	}
	ASSERT_EQ(Agents.Num(), 1);
	EXPECT_EQ(Agents[0].Name, FName(TEXT("Scout")));
	const FString Expected[] = {
		FString::Printf(TEXT("%s(%d): [/Script/NavigationSystem.NavigationSystemV1] SupportedAgents Broken:"), *Ini.GetDefaultPath(), SectionLine + 2),
		FString::Printf(TEXT("%s(%d): [/Script/NavigationSystem.NavigationSystemV1] SupportedAgents:"), *Ini.GetDefaultPath(), SectionLine + 3),
		FString::Printf(TEXT("%s(2): [/Script/NavigationSystem.NavigationSystemV1] SupportedAgents SavedBroken:"), *Ini.GetSavedPath()),
	};
	for (const FString& Line : Expected)
	{
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, *Line)) << *Line;
	}
}

TEST(NavigationSystem, RoundShapesAreBuiltInAsObstacles)
{
	struct FCase
	{
		const TCHAR* Name;
		bool bCapsule;
		// Radius of the obstacle where it meets the floor.
		double FootRadius;
	};
	for (const FCase& Case : { FCase{ TEXT("sphere"), false, 300.0 }, FCase{ TEXT("capsule"), true, 200.0 } })
	{
		SCOPED_TRACE(Case.Name);
		FNavTestLevel Level;
		Level.AddFloor();
		if (Case.bCapsule)
		{
			// The capsule's half height of 400 includes its round ends, so around the centre at Z
			// = 200 the straight part spans Z 0 to 400. It therefore meets the floor with its full
			// radius of 200.
			Level.AddShape<UCapsuleComponent>(FVector(0.0, 0.0, 200.0))->SetCapsuleSize(200.f, 400.f);
		}
		else
		{
			// The sphere is centred on the floor's surface, so its widest circle, with radius 300,
			// lies at Z = 0.
			Level.AddShape<USphereComponent>(FVector::ZeroVector)->SetSphereRadius(300.f);
		}
		Level.NavSys()->Build();

		FNavLocation Location;
		EXPECT_FALSE(Level.NavSys()->ProjectPointToNavigation(FVector(0.0, 0.0, 0.0), Location, FVector(50.0, 50.0, 100.0)));
		const FPathFindingResult Result = Level.FindPath(Start, End);
		ASSERT_TRUE(Result.IsSuccessful());
		EXPECT_FALSE(Result.Path->IsPartial());
		// The factors 0.8 and 0.9 allow for the mesh following a round outline in steps. For the
		// sphere the path must swing out past 240 cm and keep its corners more than 270 cm from
		// the centre; for the capsule the numbers are 160 and 180.
		EXPECT_GT(MaxAbsY(*Result.Path), Case.FootRadius * 0.8);
		for (const FNavPathPoint& Point : Result.Path->GetPathPoints())
		{
			EXPECT_GT(FVector::Dist2D(Point.Location, FVector::ZeroVector), Case.FootRadius * 0.9) << *Point.Location.ToString();
		}
	}
}

namespace
{
// A virtual filter that makes steps on one side of Y = 0 twenty times dearer and counts how often
// the search asks it.
class FOneSideDearFilter : public FRecastQueryFilter
{
public:
	FOneSideDearFilter(double InDearSign, int32* InCalls) : DearSign(InDearSign), Calls(InCalls) {}

	bool HasVirtualCost() const override { return true; }
	// The caller takes over the new object. The copy has the same Calls pointer, so queries
	// answered by a copy are counted in the same integer.
	INavigationQueryFilterInterface* CreateCopy() const override { return new FOneSideDearFilter(*this); }
	float GetSegmentCost(const FNavMeshSegment& Segment) const override
	{
		// The sum of the two ends is twice the segment's middle, so its sign tells the side. Ends
		// at 100 and 300 sum to 400: dear with DearSign 1, plain with -1. A sum of exactly 0 is
		// plain either way.
		++*Calls;
		// Detour's Z is the engine's Y.
		const bool bDear = (Segment.Start.Z + Segment.End.Z) * DearSign > 0.0;
		return FRecastQueryFilter::GetSegmentCost(Segment) * (bDear ? 20.0f : 1.0f);
	}

	// Positive makes the side with positive Y dear, negative the other side.
	double DearSign;
	// Not owned and used without a null check. The integer has to outlive the filter and its
	// copies.
	int32* Calls;
};

double MinY(const FNavigationPath& Path)
{
	// Starts far above any coordinate used here, so the first point replaces it. A path without
	// points would give 1e30.
	double Result = 1e30;
	for (const FNavPathPoint& Point : Path.GetPathPoints())
	{
		Result = FMath::Min(Result, Point.Location.Y);
	}
	return Result;
}
}

// The wall covers Y -400 to 400 and both ways round are equally long, so under the virtual filter
// the side chosen must come from the dear side. The second half reads single polygons of the same
// mesh.
TEST(NavigationSystem, VirtualFilterCostsChooseTheWayRoundAndPolygonsAreReadable)
{
	FNavTestLevel Level;
	Level.AddFloor();
	// A wall across the straight line with a way round at either end.
	Level.AddBlock(FVector(0.0, 0.0, 100.0), FVector(50.0, 400.0, 100.0));
	Level.NavSys()->Build();
	ARecastNavMesh* NavMesh = Level.NavMesh();
	ASSERT_NE(NavMesh, nullptr);

	struct FCase
	{
		double DearSign;
		bool bVirtual;
		bool bExpectNegativeY;
	};
	for (const FCase& Case : { FCase{ 1.0, true, true }, FCase{ -1.0, true, false }, FCase{ 1.0, false, false }, FCase{ -1.0, false, false } })
	{
		SCOPED_TRACE(testing::Message() << "dear sign " << Case.DearSign << (Case.bVirtual ? " virtual" : " plain"));
		int32 Calls = 0;
		FOneSideDearFilter Implementation(Case.DearSign, &Calls);
		// The flag is set before the implementation is handed to the filter, so that it is already
		// right if the filter takes a copy. The flag, not the HasVirtualCost override, is what the
		// plain cases switch off.
		Implementation.SetIsVirtual(Case.bVirtual);
		FSharedNavQueryFilter Filter = MakeShareable(new FNavigationQueryFilter());
		Filter->SetFilterImplementation(&Implementation);
		const FPathFindingResult Result = Level.FindPath(Start, End, true, TNumericLimits<double>::Max(), Filter);
		ASSERT_TRUE(Result.IsSuccessful());
		ASSERT_FALSE(Result.Path->IsPartial());
		if (!Case.bVirtual)
		{
			// Without the virtual flag the cost is never asked; the way round is the plain one.
			EXPECT_EQ(Calls, 0);
			continue;
		}
		EXPECT_GT(Calls, 0);
		// Dear ground at positive Y has to send the path below -400. In the opposite case MaxAbsY
		// alone could not tell the sides apart, so MinY must also stay above -100.
		if (Case.bExpectNegativeY)
		{
			EXPECT_LT(MinY(*Result.Path), -400.0);
		}
		else
		{
			EXPECT_GT(MaxAbsY(*Result.Path), 400.0);
			EXPECT_GT(MinY(*Result.Path), -100.0);
		}

		// The default hierarchical queries are the regular ones.
		const FPathFindingQuery Query(nullptr, *NavMesh, Start, End, Filter);
		// Uses the same filter as the regular search, so the same way round and the same length
		// are expected.
		const FPathFindingResult Coarse = NavMesh->FindHierarchicalPath(NavMesh->GetConfig(), Query);
		ASSERT_TRUE(Coarse.IsSuccessful());
		EXPECT_NEAR(Coarse.Path->GetLength(), Result.Path->GetLength(), 1.0);
		EXPECT_TRUE(NavMesh->TestHierarchicalPath(NavMesh->GetConfig(), Query));
	}

	// Polygons of the world's mesh, in Detour's coordinates.
	const FVector HalfExtents(50.0, 250.0, 50.0);
	FVector Nearest;
	// Detour has height in its second coordinate, so engine (X, Y, Z) is passed as (X, Z, Y). The
	// half extents follow the same order: 250 is the vertical reach. Nearest comes back in that
	// order too, which is why its Z is compared with the engine's Y.
	const NavNodeRef StartPoly = NavMesh->FindNearestPoly(FVector(Start.X, Start.Z, Start.Y), HalfExtents, nullptr, &Nearest);
	const NavNodeRef EndPoly = NavMesh->FindNearestPoly(FVector(End.X, End.Z, End.Y), HalfExtents);
	ASSERT_NE(StartPoly, INVALID_NAVNODEREF);
	ASSERT_NE(EndPoly, INVALID_NAVNODEREF);
	EXPECT_NEAR(Nearest.X, Start.X, 1.0);
	EXPECT_NEAR(Nearest.Z, Start.Y, 1.0);
	TArray<FVector> Verts;
	ASSERT_TRUE(NavMesh->GetPolyVerts(StartPoly, Verts));
	EXPECT_GE(Verts.Num(), 3);
	EXPECT_GE(NavMesh->GetPolyTileIndex(StartPoly), 0);
	EXPECT_EQ(NavMesh->GetPolyAreaID(StartPoly), RECAST_DEFAULT_AREA);
	// Starts well outside the 15 cm allowed below, so a call that returned true without writing
	// the height would be noticed.
	float Height = 100.0f;
	EXPECT_TRUE(NavMesh->GetPolyHeight(StartPoly, Nearest, Height));
	EXPECT_NEAR(Height, 0.0, 15.0);
	// The wall leaves a way round, so both polygons are on one connected surface: a path between
	// them exists and their island IDs agree.
	EXPECT_TRUE(NavMesh->TestClusterPath(StartPoly, EndPoly));
	EXPECT_EQ(NavMesh->GetPolyIslandID(StartPoly), NavMesh->GetPolyIslandID(EndPoly));
}
