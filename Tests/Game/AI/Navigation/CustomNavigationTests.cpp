// The game's navigation mesh: random points between two radii that the querier can walk to (on
// a mesh of two islands), the default filter's avoidance costs, its copies and comparison, the
// mesh pinned to the origin by the settings, and the selective modifier's boxes from shapes.

#include "NavigationTestTypes.h"
#include "TestWorld.h"

#include "AI/Navigation/CustomRecastNavMesh.h"
#include "AI/Navigation/CustomRecastNavmeshSettings.h"
#include "AI/Navigation/CustomRecastQueryFilter.h"
#include "AI/Navigation/SelectiveNavModifierComponent.h"
#include "Components/BoxComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "NavMesh/RecastCoordinates.h"
#include "NavigationSystem.h"
#include "PhysicsEngine/BodySetup.h"

#include <gtest/gtest.h>

namespace
{
// A segment along X at height 0, Offset away from the world origin in Y, in mesh coordinates.
FNavMeshSegment SegmentPassing(double Offset)
{
	// ToRecast turns (X, Y, Z) into (-X, Z, -Y): with Offset 250 the start (-100, 250, 0) becomes
	// (100, 0, -250) and the end (-100, 0, -250). The length stays 200 whatever the Offset, so
	// segments differ in cost only by their distance from an avoid location.
	FNavMeshSegment Segment;
	float Raw[3];
	NavMeshCoordinates::ToRecast(FVector(-100.0, Offset, 0.0), Raw);
	Segment.Start = FVector(Raw[0], Raw[1], Raw[2]);
	NavMeshCoordinates::ToRecast(FVector(100.0, Offset, 0.0), Raw);
	Segment.End = FVector(Raw[0], Raw[1], Raw[2]);
	Segment.CurrentRef = 1;
	Segment.CurrentArea = RECAST_DEFAULT_AREA;
	Segment.NextArea = RECAST_DEFAULT_AREA;
	return Segment;
}
}

class CustomNavMeshTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// A fatal assertion in SetUp keeps the test body from running, so tests use World and
		// Navigation unchecked. Navigation belongs to the world and must not be used after
		// TearDown.
		World = MakeUnique<FTestWorld>(FTestWorldOptions::WithoutPlayer());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		Navigation = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World->GetWorld());
		ASSERT_NE(Navigation, nullptr);
	}

	void TearDown() override { World.Reset(); }

	// Two floors 2000 wide with a gap between them: islands that no path joins.
	ACustomRecastNavMesh* BuildTwoIslands()
	{
		// The first floor spans X -1000 to 1000, the second 3000 to 5000, which leaves a gap 2000
		// wide. A centre at Z -10 with a half-height of 10 puts the walking surface at Z 0.
		for (const double CenterX : {0.0, 4000.0})
		{
			ANavTestBlock* Floor = World->Spawn<ANavTestBlock>(ANavTestBlock::StaticClass(), FTransform(FVector(CenterX, 0.0, -10.0)));
			Floor->Box->SetBoxExtent(FVector(1000.0, 1000.0, 10.0));
		}
		// The loop walks a copy because destroying navigation data can unregister it and so change
		// the set being iterated.
		for (ANavigationData* Started : TArray<ANavigationData*>(Navigation->GetNavDataSet()))
		{
			Started->Destroy();
		}
		FNavDataConfig Agent;
		Agent.Name = TEXT("Game");
		Agent.NavDataClass = ACustomRecastNavMesh::StaticClass();
		// The agent has to be in place before Build, as its NavDataClass decides which class of
		// navigation data gets created.
		Navigation->SetSupportedAgents({Agent});
		Navigation->Build();
		for (ANavigationData* Data : Navigation->GetNavDataSet())
		{
			if (ACustomRecastNavMesh* Mesh = Cast<ACustomRecastNavMesh>(Data))
			{
				return Mesh;
			}
		}
		return nullptr;
	}

	TUniquePtr<FTestWorld> World;
	UNavigationSystemV1* Navigation = nullptr;
};

TEST_F(CustomNavMeshTest, RandomPointsLieBetweenTheRadiiOnTheQueriersIsland)
{
	ACustomRecastNavMesh* Mesh = BuildTwoIslands();
	ASSERT_NE(Mesh, nullptr);
	// The start is 1000 from the origin and so inside the ring. The floor's corner (-1000, 1000)
	// is about 1562 away, beyond 1500, and points under 100 are too near, so single draws can fail
	// even on a reachable island.
	const FVector Start(-800.0, 0.0, 0.0);
	const FVector Origin(200.0, 0.0, 0.0);
	// Each polygon is tried once, with one point: a point outside the ring fails that polygon.
	FMath::RandInit(3);
	int32 Found = 0;
	for (int32 Draw = 0; Draw < 20; ++Draw)
	{
		FVector Point;
		if (!Mesh->GetRandomPathablePointInRadius(Start, Origin, Point, 100.0, 1500.0, nullptr))
		{
			EXPECT_EQ(Point, Start);
			continue;
		}
		++Found;
		const double Distance = FVector::Dist(Point, Origin);
		EXPECT_GE(Distance, 100.0) << *Point.ToString();
		EXPECT_LE(Distance, 1500.0) << *Point.ToString();
		EXPECT_LE(FMath::Abs(Point.X), 1000.0) << "never on the other island";
		EXPECT_NEAR(Point.Z, 0.0, 30.0);
	}
	EXPECT_GE(Found, 10);
	struct FCase
	{
		const char* Name;
		FVector Start;
		FVector Origin;
		double MinRadius;
		double MaxRadius;
	};
	const FCase Failing[] = {
		{"reversed radii", Start, Origin, 600.0, 300.0},
		{"the origin on the other island", Start, FVector(4000.0, 0.0, 0.0), 0.0, 500.0},
		{"a start on no island", FVector(2000.0, 0.0, 0.0), Origin, 0.0, 500.0},
	};
	for (const FCase& Case : Failing)
	{
		SCOPED_TRACE(Case.Name);
		// The value 7 equals none of the starts, so finding the start afterwards proves that the
		// failed call wrote it.
		FVector Out(7.0);
		EXPECT_FALSE(Mesh->GetRandomPathablePointInRadius(Case.Start, Case.Origin, Out, Case.MinRadius, Case.MaxRadius, nullptr));
		EXPECT_EQ(Out, Case.Start) << "no point passes: the start";
	}
	// A zero outer radius and a mesh without data fail before anything is written: the caller
	// finds its own earlier value, not the start.
	FVector Untouched(7.0);
	EXPECT_FALSE(Mesh->GetRandomPathablePointInRadius(Start, Origin, Untouched, 0.0, 0.0, nullptr)) << "no radius";
	EXPECT_EQ(Untouched, FVector(7.0));
	ACustomRecastNavMesh* Unbuilt = World->Spawn<ACustomRecastNavMesh>();
	EXPECT_FALSE(Unbuilt->GetRandomPathablePointInRadius(Start, Origin, Untouched, 0.0, 500.0, nullptr)) << "no mesh data";
	EXPECT_EQ(Untouched, FVector(7.0));
}

TEST_F(CustomNavMeshTest, TheDefaultFilterIsTheGamesAndStepsNearAvoidLocationsCostMore)
{
	ACustomRecastNavMesh* Mesh = BuildTwoIslands();
	ASSERT_NE(Mesh, nullptr);
	const FCustomRecastQueryFilter* Installed = dynamic_cast<const FCustomRecastQueryFilter*>(Mesh->GetDefaultQueryFilterImpl());
	ASSERT_NE(Installed, nullptr);
	EXPECT_TRUE(Installed->IsAreaExcluded(RECAST_NULL_AREA));
	EXPECT_EQ(Installed->GetSegmentCostHook(), nullptr) << "no avoidance: the engine's own costs";

	FCustomRecastQueryFilter Filter;
	Filter.SetAreaCost(RECAST_DEFAULT_AREA, 1.f);
	const double Base = Filter.getVirtualCost(SegmentPassing(0.0));
	EXPECT_NEAR(Base, 200.0, 1e-3);
	Filter.SetAvoidRadiusAndFactor(300.0, 5.0);
	EXPECT_DOUBLE_EQ(Filter.AvoidRadiusSquared, 90000.0);
	TArray<FVector> Locations = {FVector(0.0, 0.0, 0.0)};
	// The filter empties the caller's array, so Locations has to be filled again before each later
	// call.
	Filter.SetAvoidLocations(Locations);
	EXPECT_TRUE(Locations.IsEmpty()) << "taken over";
	EXPECT_DOUBLE_EQ(Filter.getVirtualCost(SegmentPassing(250.0)), Filter.getVirtualCost(SegmentPassing(2000.0))) << "switched off";

	Filter.bAvoidLocationsEnabled = true;
	struct FCase
	{
		double Offset;
		double Factor;
	};
	// The cost rises in steps as the segment comes nearer: nothing extra at 400 or at exactly 300,
	// since the edge is outside, the factor 5 at 250, and twice the factor at 150.
	for (const FCase& Case : {FCase{250.0, 5.0}, FCase{150.0, 10.0}, FCase{300.0, 1.0}, FCase{400.0, 1.0}})
	{
		EXPECT_NEAR(Filter.getVirtualCost(SegmentPassing(Case.Offset)), Base * Case.Factor, 1e-2) << Case.Offset;
	}
	// Only the first close location counts, however close a later one is.
	Locations = {FVector(0.0, 700.0, 0.0), FVector(0.0, 50.0, 0.0), FVector(0.0, 260.0, 0.0)};
	// From a segment at Y 260, 700 is 440 away and is passed over; 50 is 210 away, within 300 and
	// near enough for the doubled factor, 5 * 2 = 10. The last location lies on the segment but is
	// not reached.
	Filter.SetAvoidLocations(Locations);
	EXPECT_NEAR(Filter.getVirtualCost(SegmentPassing(260.0)), Base * 10.0, 1e-2) << "the first within the radius is the one 210 away";
	Locations = {FVector(0.0, 700.0, 0.0), FVector(0.0, 10.0, 0.0), FVector(0.0, 260.0, 0.0)};
	// With the second location at 10 the distance is 250, which gives the single factor 5: array
	// order decides, not nearness.
	Filter.SetAvoidLocations(Locations);
	EXPECT_NEAR(Filter.getVirtualCost(SegmentPassing(260.0)), Base * 5.0, 1e-2) << "250 away counts, the one on the segment does not";

	// Reset: the defaults again, the switch off.
	Filter.Reset();
	EXPECT_TRUE(Filter.AvoidLocations.IsEmpty());
	EXPECT_DOUBLE_EQ(Filter.AvoidRadiusSquared, 200.0);
	EXPECT_DOUBLE_EQ(Filter.AvoidCostFactor, 10.0);
	EXPECT_FALSE(Filter.bAvoidLocationsEnabled);
	EXPECT_TRUE(Filter.IsAreaExcluded(RECAST_NULL_AREA));

	// With avoidance on, a virtual filter is asked for every step; a mesh without virtual filters never.
	FCustomRecastQueryFilter* Shared = const_cast<FCustomRecastQueryFilter*>(Installed);
	// The mesh hands its filter out as const. The cast changes the installed object itself, so
	// Installed sees the new switch at once.
	Shared->bAvoidLocationsEnabled = true;
	EXPECT_EQ(Installed->GetSegmentCostHook(), Installed);
	Mesh->bUseVirtualFilters = false;
	// This replaces the installed filter. Shared and Installed may point to a dead object from
	// here on, so the filter is fetched again and its switch set again.
	Mesh->RecreateDefaultFilter();
	FCustomRecastQueryFilter* Plain = const_cast<FCustomRecastQueryFilter*>(dynamic_cast<const FCustomRecastQueryFilter*>(Mesh->GetDefaultQueryFilterImpl()));
	ASSERT_NE(Plain, nullptr);
	Plain->bAvoidLocationsEnabled = true;
	EXPECT_EQ(Plain->GetSegmentCostHook(), nullptr);
}

TEST(CustomRecastQueryFilter, CopiesAreIndependentAndEqualityComparesValues)
{
	FCustomRecastQueryFilter Filter;
	TArray<FVector> Locations = {FVector(1.0, 2.0, 3.0), FVector(4.0, 5.0, 6.0)};
	Filter.SetAvoidLocations(Locations);
	Filter.SetAvoidRadiusAndFactor(250.0, 4.0);
	Filter.bAvoidLocationsEnabled = true;
	Filter.SetAreaCost(5, 3.f);
	TUniquePtr<INavigationQueryFilterInterface> Copy(Filter.CreateCopy());
	FCustomRecastQueryFilter* Typed = static_cast<FCustomRecastQueryFilter*>(Copy.Get());
	EXPECT_TRUE(Filter.IsEqual(Copy.Get())) << "the same values in other storage";
	EXPECT_NE(Typed->AvoidLocations.GetData(), Filter.AvoidLocations.GetData());
	EXPECT_FLOAT_EQ(Typed->GetAreaCost(5), 3.f);

	// Each change is undone before the next is made, so each inequality below has a single cause.
	Typed->AvoidLocations[0].X = 9.0;
	EXPECT_EQ(Filter.AvoidLocations[0].X, 1.0) << "its own copy of the locations";
	EXPECT_FALSE(Filter.IsEqual(Copy.Get()));
	Typed->AvoidLocations[0].X = 1.0;
	Typed->bAvoidLocationsEnabled = false;
	EXPECT_FALSE(Filter.IsEqual(Copy.Get()));
	Typed->bAvoidLocationsEnabled = true;
	Typed->SetAreaCost(5, 4.f);
	EXPECT_FALSE(Filter.IsEqual(Copy.Get())) << "engine filter data counts too";

	// The arrays are longer than the 64 areas and Costs starts at zero, so a cost written past the
	// last area can show in Costs[64].
	float Costs[70];
	float Fixed[70];
	for (float& Cost : Costs)
	{
		Cost = 0.f;
	}
	Filter.GetAllAreaCosts(Costs, Fixed, 70);
	EXPECT_FLOAT_EQ(Costs[5], 3.f);
	EXPECT_FLOAT_EQ(Costs[64], 0.f) << "no more than the 64 areas";
}

TEST_F(CustomNavMeshTest, TheSettingsPinTheMeshToTheOrigin)
{
	// This is the class default object, shared by the whole process: a value left set would reach
	// later tests.
	UCustomRecastNavmeshSettings* Settings = GetMutableDefault<UCustomRecastNavmeshSettings>();
	ASSERT_FALSE(Settings->bPreventFromMoving);
	ACustomRecastNavMesh* Free = World->Spawn<ACustomRecastNavMesh>(ACustomRecastNavMesh::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	EXPECT_EQ(Free->GetActorLocation(), FVector(500.0, 0.0, 0.0));
	Settings->bPreventFromMoving = true;
	ACustomRecastNavMesh* Pinned = World->Spawn<ACustomRecastNavMesh>(ACustomRecastNavMesh::StaticClass(), FTransform(FVector(500.0, 0.0, 0.0)));
	// The switch goes back before the check. The pinned mesh is at the origin all the same, as the
	// setting takes effect while the actor spawns.
	Settings->bPreventFromMoving = false;
	EXPECT_EQ(Pinned->GetActorLocation(), FVector::ZeroVector);
}

TEST_F(CustomNavMeshTest, ModifierBoxesComeFromTheListedShapesOrTheFailsafeBox)
{
	ANavTestModifierOwner* Owner = World->Spawn<ANavTestModifierOwner>(ANavTestModifierOwner::StaticClass(),
		FTransform(FRotator(0.0, 90.0, 0.0), FVector(1000.0, 0.0, 0.0)));
	USelectiveNavModifierComponent* Modifier = Owner->Modifier;
	// Nothing listed: the failsafe box round the rotated owner, in the frame of its rotation.
	Modifier->RefreshBoundsAndApply();
	ASSERT_EQ(Modifier->GetNumComponentBounds(), 1);
	const FQuat OwnerRotation = Owner->GetActorQuat();
	EXPECT_TRUE(Modifier->GetComponentBoundsQuat(0).Equals(OwnerRotation, 1e-6));
	// The box is kept in the owner's unrotated frame, so its centre is stored near (0, -1000, 0);
	// turning it by 90 degrees of yaw gives (1000, 0, 0) in the world.
	const FVector Centre = OwnerRotation.RotateVector(Modifier->GetComponentBoundsBox(0).GetCenter());
	EXPECT_TRUE(Centre.Equals(FVector(1000.0, 0.0, 0.0), 1e-3)) << *Centre.ToString();
	EXPECT_TRUE(Modifier->GetComponentBoundsBox(0).GetExtent().Equals(FVector(100.0), 1e-6));

	// A listed mesh with a capsule and a box element; an unregistered one adds nothing.
	UStaticMesh* Shape = NewObject<UStaticMesh>(Owner);
	FKAggregateGeom& Geom = Shape->GetOrCreateBodySetup()->AggGeom;
	FKSphylElem Capsule(30.f, 100.f);
	Geom.SphylElems.Add(Capsule);
	FKBoxElem Box;
	// X, Y and Z are full side lengths: 40, 60 and 80 give the half-extents 20, 30 and 40 checked
	// below.
	Box.X = 40.f;
	Box.Y = 60.f;
	Box.Z = 80.f;
	Box.Center = FVector(0.0, 0.0, 50.0);
	Geom.BoxElems.Add(Box);
	UStaticMeshComponent* Listed = NewObject<UStaticMeshComponent>(Owner);
	Listed->SetStaticMesh(Shape);
	Listed->SetupAttachment(Owner->Root);
	Listed->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	Listed->RegisterComponent();
	UStaticMeshComponent* Unregistered = NewObject<UStaticMeshComponent>(Owner);
	Unregistered->SetStaticMesh(Shape);
	// Only the registered mesh counts, with one box for each of its two elements; the unregistered
	// one and the null entry are skipped.
	Modifier->PrimComponents = {Listed, Unregistered, nullptr};
	Modifier->RefreshBoundsAndApply();
	ASSERT_EQ(Modifier->GetNumComponentBounds(), 2);
	// Boxes before capsules.
	EXPECT_TRUE(Modifier->GetComponentBoundsBox(0).GetExtent().Equals(FVector(20.0, 30.0, 40.0), 1e-4)) << *Modifier->GetComponentBoundsBox(0).ToString();
	EXPECT_TRUE(Modifier->GetComponentBoundsBox(1).GetExtent().Equals(FVector(30.0, 30.0, 100.0), 1e-4)) << "the capsule's full length";
	const FVector BoxCentre = Modifier->GetComponentBoundsQuat(0).RotateVector(Modifier->GetComponentBoundsBox(0).GetCenter());
	EXPECT_TRUE(BoxCentre.Equals(FVector(1000.0, 0.0, 50.0), 1e-3)) << *BoxCentre.ToString();
	EXPECT_TRUE(Modifier->GetCachedBounds().IsValid);

	// Scale reaches the half-extents.
	Listed->SetWorldScale3D(FVector(2.0));
	Modifier->RefreshBoundsAndApply();
	// A scale of 2 doubles the capsule's 30, 30 and 100 to 60, 60 and 200.
	EXPECT_TRUE(Modifier->GetComponentBoundsBox(1).GetExtent().Equals(FVector(60.0, 60.0, 200.0), 1e-4));
}
