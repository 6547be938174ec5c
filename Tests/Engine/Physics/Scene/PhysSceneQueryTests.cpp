/*
 * Runs line traces, sweeps and overlaps against small scenes built by hand and compares each
 * answer with a number that can be worked out from the layout. Each test fills its own scene, so
 * user ids start afresh and nothing carries over between tests. Boxes are given by centre and half
 * extent, so a ray along +X meets one at its centre minus its half extent. Channel queries weigh
 * the body's response against the query's, while object type queries go by the body's object
 * channel. Hit structs and arrays are reused from query to query within a test, so a value belongs
 * to the latest call.
 */
#include "PhysScene.h"
#include "PhysSceneTestHelpers.h"
#include "Math/Rotator.h"

#include <gtest/gtest.h>

#include <utility>

namespace PhysSceneQueryTestsPrivate
{
	using PhysSceneTestHelpers::MakeBoxDesc;

	// Slack for positions and distances. Normals are compared with a tighter value, since 0.05 on
	// one component would let a unit vector lean by almost three degrees.
	constexpr double Tolerance = 0.05;

	// Compares axis by axis, so a failure names the axis. The slack is per component, not a
	// distance: an error of 0.04 on all three axes passes, though the points are 0.07 apart.
	void ExpectVectorNear(const FVector& Actual, const FVector& Expected, double Tol = Tolerance)
	{
		EXPECT_NEAR(Actual.X, Expected.X, Tol);
		EXPECT_NEAR(Actual.Y, Expected.Y, Tol);
		EXPECT_NEAR(Actual.Z, Expected.Z, Tol);
	}

	// Boxes along +X with their near faces at X = 90, 190, 290.
	struct FThreeBoxes
	{
		FPhysScene Scene;
		// The handles belong to the scene above and are used by tests that change, move or remove
		// one of the boxes.
		FPhysBodyHandle First;
		FPhysBodyHandle Second;
		FPhysBodyHandle Third;

		// User ids 1, 2 and 3 follow the order along X. Only the middle box is WorldStatic, so a
		// query that drops dynamic objects is left with that one alone.
		explicit FThreeBoxes(uint8 FirstVisibilityResponse = PhysResponse::Block)
		{
			FPhysBodyDesc Desc = MakeBoxDesc(FVector(100, 0, 0), FVector(10, 50, 50), 1, PhysChannel::WorldDynamic);
			// Only the response to Visibility changes; the box keeps its object channel, which is
			// what object type queries look at.
			Desc.Filter.Responses.Set(PhysChannel::Visibility, FirstVisibilityResponse);
			First = Scene.AddBody(Desc);
			Second = Scene.AddBody(MakeBoxDesc(FVector(200, 0, 0), FVector(10, 50, 50), 2, PhysChannel::WorldStatic));
			Third = Scene.AddBody(MakeBoxDesc(FVector(300, 0, 0), FVector(10, 50, 50), 3, PhysChannel::WorldDynamic));
		}
	};
}

// Each case takes the nearest boxes out of the running in another way, and the trace has to go on
// to the next one that still blocks.
TEST(PhysSceneQuery, LineTraceHitsNearestBlockingBodyRespectingResponses)
{
	using namespace PhysSceneQueryTestsPrivate;
	struct FCase
	{
		const char* Name;
		uint8 FirstResponse;
		TArray<uint32> Ignored;
		// The query's side of the match: what it does with WorldDynamic bodies, whatever those
		// bodies answer.
		uint8 QueryResponseToDynamic;
		// 0 stands for no hit at all, which works because the boxes' ids start at 1.
		uint32 ExpectedId;
		double ExpectedDistance;
	};
	// A block needs both sides to agree: an Overlap or Ignore from either the body or the query
	// lets the trace through. With dynamic objects ignored by the query, boxes 1 and 3 both drop
	// out and box 2 answers at 190.
	const FCase Cases[] = {
		{ "all block", PhysResponse::Block, {}, PhysResponse::Block, 1, 90.0 },
		{ "first ignores the channel", PhysResponse::Ignore, {}, PhysResponse::Block, 2, 190.0 },
		{ "first only overlaps", PhysResponse::Overlap, {}, PhysResponse::Block, 2, 190.0 },
		{ "first ignored by id", PhysResponse::Block, { 1 }, PhysResponse::Block, 2, 190.0 },
		{ "first two ignored by id", PhysResponse::Block, { 1, 2 }, PhysResponse::Block, 3, 290.0 },
		{ "query ignores dynamic objects", PhysResponse::Block, {}, PhysResponse::Ignore, 2, 190.0 },
		{ "query overlaps dynamic objects", PhysResponse::Block, {}, PhysResponse::Overlap, 2, 190.0 },
		{ "nothing left", PhysResponse::Block, { 1, 2, 3 }, PhysResponse::Block, 0, 0.0 },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// Built anew for each case, because the first box's response is chosen when the world is
		// made.
		FThreeBoxes World(Case.FirstResponse);
		FPhysQueryParams Params;
		Params.IgnoredUserIds = Case.Ignored;
		// Only the entry for WorldDynamic is set, so the cases that expect box 2 also rely on the
		// default response to WorldStatic being a block.
		FPhysResponses Responses;
		Responses.Set(PhysChannel::WorldDynamic, Case.QueryResponseToDynamic);
		const FVector Start(0, 0, 0);
		const FVector End(1000, 0, 0);
		FPhysHit Hit;
		const bool bHit = World.Scene.LineTraceSingleByChannel(Hit, Start, End, PhysChannel::Visibility, Params, Responses);
		// Compared before the early exit below, so the yes or no form is also checked in the case
		// where nothing is hit.
		EXPECT_EQ(bHit, World.Scene.LineTraceTestByChannel(Start, End, PhysChannel::Visibility, Params, Responses));
		if (Case.ExpectedId == 0)
		{
			EXPECT_FALSE(bHit);
			continue;
		}
		ASSERT_TRUE(bHit);
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_FALSE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.UserId, Case.ExpectedId);
		EXPECT_NEAR(Hit.Distance, Case.ExpectedDistance, Tolerance);
		// Time is the fraction of the trace covered: a hit at 190 on a trace of 1000 gives 0.19.
		// The slack of 1.e-4 is 0.1 in length here.
		EXPECT_NEAR(Hit.Time, Case.ExpectedDistance / 1000.0, 1.e-4);
		ExpectVectorNear(Hit.ImpactPoint, FVector(Case.ExpectedDistance, 0, 0));
		// A line has no thickness, so the two points coincide; for a swept shape they differ by
		// the shape's extent.
		ExpectVectorNear(Hit.Location, Hit.ImpactPoint);
		ExpectVectorNear(Hit.ImpactNormal, FVector(-1, 0, 0), 1.e-3);
		ExpectVectorNear(Hit.Normal, FVector(-1, 0, 0), 1.e-3);
		// Compared exactly: the hit carries the end points as they were passed in, not shortened
		// to the impact.
		EXPECT_EQ(Hit.TraceStart, Start);
		EXPECT_EQ(Hit.TraceEnd, End);
	}
}

TEST(PhysSceneQuery, BodiesOutOfQueriesOrRemovedAreNotHit)
{
	using namespace PhysSceneQueryTestsPrivate;
	FThreeBoxes World;
	// This is a copy, so clearing the flag changes nothing in the scene until SetBodyFilter hands
	// it back.
	FPhysFilter Filter = *World.Scene.GetBodyFilter(World.First);
	Filter.bQueryEnabled = false;
	ASSERT_TRUE(World.Scene.SetBodyFilter(World.First, Filter));
	FPhysHit Hit;
	ASSERT_TRUE(World.Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), PhysChannel::Visibility));
	// The first box is still in the scene but out of queries, so the trace passes through it to
	// the second.
	EXPECT_EQ(Hit.UserId, 2u);

	World.Scene.RemoveBody(World.Second);
	// A handle kept after its body is removed must be recognised as stale, and a move through it
	// must be refused with false.
	EXPECT_FALSE(World.Scene.IsValidBody(World.Second));
	EXPECT_FALSE(World.Scene.SetBodyTransform(World.Second, FTransform()));
	ASSERT_TRUE(World.Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), PhysChannel::Visibility));
	EXPECT_EQ(Hit.UserId, 3u);
	// The hit also names the body by handle, so a caller can get from a hit back to the body
	// without its user id.
	EXPECT_EQ(Hit.Body, World.Third);

	// Moving a body moves what queries see.
	ASSERT_TRUE(World.Scene.SetBodyTransform(World.Third, FTransform(FVector(50, 0, 0))));
	ASSERT_TRUE(World.Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), PhysChannel::Visibility));
	// The box now stands at 50 with a half extent of 10, so its near face is at 40. It is found in
	// front of its old place and of the other boxes' places.
	EXPECT_NEAR(Hit.Distance, 40.0, Tolerance);
}

TEST(PhysSceneQuery, SimpleAndComplexQueriesSeeTheBodiesOfTheirKind)
{
	// The first box answers simple queries only, the second complex ones only, the third both.
	using namespace PhysSceneQueryTestsPrivate;
	FThreeBoxes World;
	// The third box is left out of the list and so keeps the default kinds, which the cases below
	// need to be both.
	for (const auto& [Body, Kinds] : {std::pair(World.First, PhysQueryKind::Simple), std::pair(World.Second, PhysQueryKind::Complex)})
	{
		FPhysFilter Filter = *World.Scene.GetBodyFilter(Body);
		Filter.QueryKinds = Kinds;
		ASSERT_TRUE(World.Scene.SetBodyFilter(Body, Filter));
	}
	struct FCase
	{
		const char* Name;
		bool bTraceComplex;
		TArray<uint32> Ignored;
		uint32 ExpectedId;
	};
	const FCase Cases[] = {
		{"simple", false, {}, 1},
		{"complex", true, {}, 2},
		{"simple, first ignored", false, {1}, 3},
		{"complex, second ignored", true, {2}, 3},
	};
	// With every bit set no object type is filtered out, so only the query kind and the ignored
	// ids decide the answer.
	const FPhysObjectQueryParams AnyObject(~0u);
	const FPhysShape Ball = FPhysShape::MakeSphere(5.0);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysQueryParams Params;
		Params.bTraceComplex = Case.bTraceComplex;
		Params.IgnoredUserIds = Case.Ignored;
		FPhysHit Hit;
		// The same parameters go through a channel trace, an object type trace, a sweep and an
		// overlap, as the kind has to be respected by each of them.
		ASSERT_TRUE(World.Scene.LineTraceSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), PhysChannel::Visibility, Params));
		EXPECT_EQ(Hit.UserId, Case.ExpectedId);
		ASSERT_TRUE(World.Scene.LineTraceSingleByObjectType(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), AnyObject, Params));
		EXPECT_EQ(Hit.UserId, Case.ExpectedId);
		ASSERT_TRUE(World.Scene.SweepSingleByChannel(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, PhysChannel::Visibility, Ball, Params));
		EXPECT_EQ(Hit.UserId, Case.ExpectedId);
		// A ball around all three finds the third and the one of its kind that is not ignored.
		TArray<FPhysOverlap> Overlaps;
		// The ball spans X from 50 to 350 and the boxes fill 90 to 310, so it reaches all three
		// and only the filtering can leave one out.
		EXPECT_TRUE(World.Scene.OverlapMultiByChannel(Overlaps, FVector(200, 0, 0), FQuat::Identity, PhysChannel::Visibility, FPhysShape::MakeSphere(150.0), Params));
		TArray<uint32> Found;
		for (const FPhysOverlap& Overlap : Overlaps)
		{
			Found.Add(Overlap.UserId);
		}
		// Sorted because the order of overlaps is not part of what is checked here; the expected
		// list below is built in rising order.
		Found.Sort();
		TArray<uint32> Expected = {Case.bTraceComplex ? 2u : 1u, 3u};
		// With id 1 ignored in a simple query, the list { 1, 3 } shrinks to { 3 }.
		Expected.RemoveAll([&Case](uint32 Id) { return Case.Ignored.Contains(Id); });
		EXPECT_EQ(Found, Expected);
	}
}

TEST(PhysSceneQuery, MultiTraceListsTouchesInOrderThenTheBlock)
{
	using namespace PhysSceneQueryTestsPrivate;
	FPhysScene Scene;
	// Walls are 5 thick on each side of their centre, so a wall at 100 is met at 95.
	auto AddWall = [&Scene](double X, uint32 Id, uint8 Response)
	{
		FPhysBodyDesc Desc = MakeBoxDesc(FVector(X, 0, 0), FVector(5, 50, 50), Id);
		Desc.Filter.Responses.Set(PhysChannel::Visibility, Response);
		return Scene.AddBody(Desc);
	};
	// Added out of order on purpose.
	AddWall(300, 4, PhysResponse::Overlap);
	// The handle is kept because this wall is switched to Ignore further down.
	const FPhysBodyHandle Block = AddWall(200, 3, PhysResponse::Block);
	AddWall(150, 2, PhysResponse::Overlap);
	AddWall(100, 1, PhysResponse::Overlap);

	TArray<FPhysHit> Hits;
	EXPECT_TRUE(Scene.LineTraceMultiByChannel(Hits, FVector(0, 0, 0), FVector(1000, 0, 0), PhysChannel::Visibility));
	// Three of the four walls: the one at 300 stands behind the block at 200, and touches past the
	// block are not listed.
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].UserId, 1u);
	EXPECT_EQ(Hits[1].UserId, 2u);
	EXPECT_EQ(Hits[2].UserId, 3u);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	EXPECT_FALSE(Hits[1].bBlockingHit);
	EXPECT_TRUE(Hits[2].bBlockingHit);
	EXPECT_NEAR(Hits[0].Distance, 95.0, Tolerance);
	EXPECT_NEAR(Hits[1].Distance, 145.0, Tolerance);
	EXPECT_NEAR(Hits[2].Distance, 195.0, Tolerance);

	// Without the block every touch along the whole ray comes back, and the query reports no blocking hit.
	FPhysFilter Filter = *Scene.GetBodyFilter(Block);
	Filter.Responses.Set(PhysChannel::Visibility, PhysResponse::Ignore);
	Scene.SetBodyFilter(Block, Filter);
	EXPECT_FALSE(Scene.LineTraceMultiByChannel(Hits, FVector(0, 0, 0), FVector(1000, 0, 0), PhysChannel::Visibility));
	// The array still held three hits from the first trace, so a count of 3 also shows that a
	// query replaces its contents instead of adding to them.
	ASSERT_EQ(Hits.Num(), 3);
	EXPECT_EQ(Hits[0].UserId, 1u);
	EXPECT_EQ(Hits[1].UserId, 2u);
	// With the block gone, the wall at 300 is reached and takes the last place.
	EXPECT_EQ(Hits[2].UserId, 4u);
}

TEST(PhysSceneQuery, ObjectTypeQueriesMatchChannelsNotResponses)
{
	using namespace PhysSceneQueryTestsPrivate;
	// The first box ignores the visibility channel; object queries do not care.
	FThreeBoxes World(PhysResponse::Ignore);
	FPhysObjectQueryParams Dynamic;
	Dynamic.AddObjectType(PhysChannel::WorldDynamic);
	FPhysObjectQueryParams Static;
	Static.AddObjectType(PhysChannel::WorldStatic);
	FPhysObjectQueryParams Pawns;
	Pawns.AddObjectType(PhysChannel::Pawn);
	const FVector Start(0, 0, 0);
	const FVector End(1000, 0, 0);

	FPhysHit Hit;
	ASSERT_TRUE(World.Scene.LineTraceSingleByObjectType(Hit, Start, End, Dynamic));
	EXPECT_EQ(Hit.UserId, 1u);
	// An object type match counts as a blocking hit, even though this box ignores the Visibility
	// channel.
	EXPECT_TRUE(Hit.bBlockingHit);
	ASSERT_TRUE(World.Scene.LineTraceSingleByObjectType(Hit, Start, End, Static));
	EXPECT_EQ(Hit.UserId, 2u);
	// None of the three boxes is a Pawn, so the same ray finds nothing.
	EXPECT_FALSE(World.Scene.LineTraceTestByObjectType(Start, End, Pawns));
	EXPECT_TRUE(World.Scene.LineTraceTestByObjectType(Start, End, Static));

	TArray<FPhysHit> Hits;
	// The masks are joined bit by bit to ask for both types at once. Unlike a channel trace, the
	// list does not end at the first blocking hit: all three boxes come back, nearest first.
	ASSERT_TRUE(World.Scene.LineTraceMultiByObjectType(Hits, Start, End, FPhysObjectQueryParams(Dynamic.ObjectTypesMask | Static.ObjectTypesMask)));
	ASSERT_EQ(Hits.Num(), 3);
	for (int32 i = 0; i < 3; ++i)
	{
		EXPECT_EQ(Hits[i].UserId, uint32(i + 1));
	}
	FPhysQueryParams IgnoreFirst;
	IgnoreFirst.IgnoredUserIds.Add(1);
	ASSERT_TRUE(World.Scene.LineTraceMultiByObjectType(Hits, Start, End, Dynamic, IgnoreFirst));
	// Of the two dynamic boxes, id 1 is ignored, which leaves id 3.
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_EQ(Hits[0].UserId, 3u);
}

TEST(PhysSceneQuery, TriangleMeshReportsFaceAndSurfaceAndScaleApplies)
{
	using namespace PhysSceneQueryTestsPrivate;
	FPhysScene Scene;
	// Two triangles forming a 200x200 floor at Z = 0.
	const TArray<FVector> Vertices = { FVector(-100, -100, 0), FVector(100, -100, 0), FVector(100, 100, 0), FVector(-100, 100, 0) };
	// The triangles share the diagonal from (-100, -100) to (100, 100): face 0 covers the side
	// where X is greater than Y, face 1 the side where Y is greater.
	const TArray<int32> Indices = { 0, 1, 2, 0, 2, 3 };
	FPhysBodyDesc Floor;
	Floor.Shape = FPhysShape::MakeTriangleMesh(Vertices, Indices);
	// Values other than the defaults, so that a hit which leaves them unfilled can be told apart.
	Floor.Material.SurfaceType = 7;
	Floor.UserId = 9;
	Floor.Item = 4;
	Scene.AddBody(Floor);

	FPhysQueryParams Params;
	// Face index and surface type are filled only on request; the last trace on the floor goes
	// without these flags.
	Params.bReturnFaceIndex = true;
	Params.bReturnPhysicalMaterial = true;
	FPhysHit Hit;
	ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(-50, 50, 100), FVector(-50, 50, -100), PhysChannel::Visibility, Params));
	// At (-50, 50) Y is greater than X, so the ray lands on the second triangle.
	EXPECT_EQ(Hit.FaceIndex, 1);
	EXPECT_EQ(Hit.SurfaceType, 7);
	EXPECT_EQ(Hit.Item, 4);
	// The ray runs from 100 down to -100 and meets the floor at 0, halfway.
	EXPECT_NEAR(Hit.Time, 0.5, 1.e-4);
	ExpectVectorNear(Hit.ImpactNormal, FVector(0, 0, 1), 1.e-3);
	ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(50, -50, 100), FVector(50, -50, -100), PhysChannel::Visibility, Params));
	EXPECT_EQ(Hit.FaceIndex, 0);
	ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(50, -50, 100), FVector(50, -50, -100), PhysChannel::Visibility));
	// The surface type is 7 on the body, but without the flags the hit must show the empty values
	// and not leftovers from the trace before.
	EXPECT_EQ(Hit.FaceIndex, INDEX_NONE);
	EXPECT_EQ(Hit.SurfaceType, 0);

	// A box scaled by 2 in X reaches twice as far.
	FPhysBodyDesc Box = MakeBoxDesc(FVector(0, 500, 0), FVector(10, 10, 10), 5);
	// The half extent of 10 becomes 20. The box stands at Y = 500, well off the floor, which ends
	// at 100.
	Box.Transform.SetScale3D(FVector(2, 1, 1));
	const FPhysBodyHandle BoxBody = Scene.AddBody(Box);
	ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(-100, 500, 0), FVector(100, 500, 0), PhysChannel::Visibility));
	EXPECT_NEAR(Hit.ImpactPoint.X, -20.0, Tolerance);
	Scene.SetBodyTransform(BoxBody, FTransform(FQuat::Identity, FVector(0, 500, 0), FVector(3, 1, 1)));
	ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(-100, 500, 0), FVector(100, 500, 0), PhysChannel::Visibility));
	// The new scale replaces the old one: 10 times 3 gives 30, where scaling on top of the earlier
	// 2 would give 60.
	EXPECT_NEAR(Hit.ImpactPoint.X, -30.0, Tolerance);
	EXPECT_TRUE(Scene.GetBodyTransform(BoxBody).GetScale3D().Equals(FVector(3, 1, 1)));
}

TEST(PhysSceneQuery, SweepsStopAtTheWall)
{
	using namespace PhysSceneQueryTestsPrivate;
	FPhysScene Scene;
	Scene.AddBody(MakeBoxDesc(FVector(200, 0, 0), FVector(10, 200, 200), 1));
	const FQuat Yaw45 = FRotator(0, 45, 0).Quaternion();
	struct FCase
	{
		const char* Name;
		FPhysShape Shape;
		FQuat Rot;
		// Where the shape's centre stops: the wall's face at 190 less the shape's reach along X.
		double ExpectedCentreX;
	};
	// Turned by 45 degrees the box leads with an edge, 10 times the root of 2 or about 14.14 ahead
	// of its centre. The upright capsule reaches its radius of 15; on its side it reaches 60, so
	// the half height includes the round caps.
	const FCase Cases[] = {
		{ "sphere", FPhysShape::MakeSphere(10), FQuat::Identity, 180.0 },
		{ "box", FPhysShape::MakeBox(FVector(10, 20, 30)), FQuat::Identity, 180.0 },
		{ "rotated box", FPhysShape::MakeBox(FVector(10, 10, 10)), Yaw45, 190.0 - 10.0 * FMath::Sqrt(2.0) },
		{ "capsule", FPhysShape::MakeCapsule(15, 60), FQuat::Identity, 175.0 },
		{ "capsule on its side", FPhysShape::MakeCapsule(15, 60), FRotator(90, 0, 0).Quaternion(), 130.0 },
	};
	const FVector Start(0, 0, 0);
	const FVector End(1000, 0, 0);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FPhysHit Hit;
		ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, Start, End, Case.Rot, PhysChannel::Visibility, Case.Shape));
		EXPECT_TRUE(Hit.bBlockingHit);
		EXPECT_FALSE(Hit.bStartPenetrating);
		EXPECT_EQ(Hit.UserId, 1u);
		EXPECT_NEAR(Hit.Location.X, Case.ExpectedCentreX, 0.1);
		EXPECT_NEAR(Hit.Time, Case.ExpectedCentreX / 1000.0, 1.e-4);
		EXPECT_NEAR(Hit.Distance, Case.ExpectedCentreX, 0.1);
		// The impact lies on the wall's face for every shape, while Location above is the centre
		// of the swept shape.
		EXPECT_NEAR(Hit.ImpactPoint.X, 190.0, 0.1);
		ExpectVectorNear(Hit.ImpactNormal, FVector(-1, 0, 0), 1.e-2);
		ExpectVectorNear(Hit.Normal, FVector(-1, 0, 0), 1.e-2);
		EXPECT_TRUE(Scene.SweepTestByChannel(Start, End, Case.Rot, PhysChannel::Visibility, Case.Shape));
	}
	// A sphere grazing the wall's edge gets a normal pointing from the impact to its centre.
	FPhysHit Edge;
	ASSERT_TRUE(Scene.SweepSingleByChannel(Edge, FVector(0, 0, 205), FVector(1000, 0, 205), FQuat::Identity, PhysChannel::Visibility, FPhysShape::MakeSphere(10)));
	ExpectVectorNear(Edge.ImpactPoint, FVector(190, 0, 200), 0.1);
	// The centre travels 5 above the edge and touches at a distance of 10, so the normal's Z is 5
	// / 10 and its X is minus the root of 0.75, about -0.87.
	EXPECT_NEAR(Edge.Normal.Z, 0.5, 0.02);
	EXPECT_LT(Edge.Normal.X, -0.8);
	// At height 250 the sphere's lowest point is 240, clear of the wall's top at 200.
	EXPECT_FALSE(Scene.SweepTestByChannel(FVector(0, 0, 250), FVector(1000, 0, 250), FQuat::Identity, PhysChannel::Visibility, FPhysShape::MakeSphere(10)));
}

TEST(PhysSceneQuery, SweepStartingInsideOrNotMovingIsAnOverlap)
{
	using namespace PhysSceneQueryTestsPrivate;
	FPhysScene Scene;
	Scene.AddBody(MakeBoxDesc(FVector(200, 0, 0), FVector(10, 200, 200), 1));
	const FPhysShape Sphere = FPhysShape::MakeSphere(10);
	FPhysHit Hit;
	// Zero length, 5 cm into the wall's near face.
	ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, FVector(185, 0, 0), FVector(185, 0, 0), FQuat::Identity, PhysChannel::Visibility, Sphere));
	EXPECT_TRUE(Hit.bBlockingHit);
	EXPECT_TRUE(Hit.bStartPenetrating);
	// Exactly 0, as the contact is found at the start and not by moving.
	EXPECT_EQ(Hit.Time, 0.0);
	// The sphere reaches to 185 + 10 = 195 and the wall's face is at 190, which makes 5 of depth.
	EXPECT_NEAR(Hit.PenetrationDepth, 5.0, 0.1);
	ExpectVectorNear(Hit.Normal, FVector(-1, 0, 0), 1.e-2);
	// The shape is reported where it started; the hit does not push it out of the wall.
	ExpectVectorNear(Hit.Location, FVector(185, 0, 0));
	// Moving away from a wall it starts in still reports the start.
	ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, FVector(185, 0, 0), FVector(-500, 0, 0), FQuat::Identity, PhysChannel::Visibility, Sphere));
	EXPECT_TRUE(Hit.bStartPenetrating);
	// Zero length in free space finds nothing.
	EXPECT_FALSE(Scene.SweepSingleByChannel(Hit, FVector(0, 0, 0), FVector(0, 0, 0), FQuat::Identity, PhysChannel::Visibility, Sphere));
	// Triangle meshes cannot be swept.
	EXPECT_FALSE(Scene.SweepTestByChannel(FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, PhysChannel::Visibility,
		FPhysShape::MakeTriangleMesh({ FVector(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0) }, { 0, 1, 2 })));
}

TEST(PhysSceneQuery, SweepMultiAndOverlapsSeparateTouchesFromBlocks)
{
	using namespace PhysSceneQueryTestsPrivate;
	FPhysScene Scene;
	Scene.AddBody(MakeBoxDesc(FVector(200, 0, 0), FVector(10, 200, 200), 1));
	FPhysBodyDesc Trigger = MakeBoxDesc(FVector(100, 0, 0), FVector(20, 50, 50), 2, PhysChannel::WorldDynamic);
	// Every channel gets Overlap, so the trigger never blocks a channel query; the Pawn queries
	// below can only touch it.
	Trigger.Filter.Responses.SetAll(PhysResponse::Overlap);
	Scene.AddBody(Trigger);
	const FPhysShape Sphere = FPhysShape::MakeSphere(10);

	TArray<FPhysHit> Hits;
	EXPECT_TRUE(Scene.SweepMultiByChannel(Hits, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	ASSERT_EQ(Hits.Num(), 2);
	EXPECT_EQ(Hits[0].UserId, 2u);
	EXPECT_FALSE(Hits[0].bBlockingHit);
	// The trigger's near face is at 80, and the sphere's radius stops its centre 10 short of that.
	EXPECT_NEAR(Hits[0].Location.X, 70.0, 0.1);
	EXPECT_EQ(Hits[1].UserId, 1u);
	EXPECT_TRUE(Hits[1].bBlockingHit);

	TArray<FPhysOverlap> Overlaps;
	// Only the trigger.
	EXPECT_FALSE(Scene.OverlapMultiByChannel(Overlaps, FVector(100, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	// The false above means that nothing blocks, not that nothing was found: the list still holds
	// the touch. Callers that want touches have to look at the array.
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].UserId, 2u);
	EXPECT_FALSE(Overlaps[0].bBlockingHit);
	EXPECT_TRUE(Scene.OverlapAnyTestByChannel(FVector(100, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	EXPECT_FALSE(Scene.OverlapBlockingTestByChannel(FVector(100, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	// A big box reaches both.
	EXPECT_TRUE(Scene.OverlapMultiByChannel(Overlaps, FVector(150, 0, 0), FQuat::Identity, PhysChannel::Pawn, FPhysShape::MakeBox(FVector(60, 10, 10))));
	// The box spans 90 to 210, which meets the trigger (80 to 120) and the wall (190 to 210).
	EXPECT_EQ(Overlaps.Num(), 2);
	EXPECT_TRUE(Scene.OverlapBlockingTestByChannel(FVector(150, 0, 0), FQuat::Identity, PhysChannel::Pawn, FPhysShape::MakeBox(FVector(60, 10, 10))));
	// Far away, nothing.
	EXPECT_FALSE(Scene.OverlapAnyTestByChannel(FVector(-500, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));

	FPhysObjectQueryParams Dynamic;
	Dynamic.AddObjectType(PhysChannel::WorldDynamic);
	EXPECT_TRUE(Scene.OverlapMultiByObjectType(Overlaps, FVector(150, 0, 0), FQuat::Identity, Dynamic, FPhysShape::MakeBox(FVector(60, 10, 10))));
	// The same box as before, but the wall is not WorldDynamic and drops out.
	ASSERT_EQ(Overlaps.Num(), 1);
	EXPECT_EQ(Overlaps[0].UserId, 2u);
	FPhysHit Hit;
	ASSERT_TRUE(Scene.SweepSingleByObjectType(Hit, FVector(0, 0, 0), FVector(1000, 0, 0), FQuat::Identity, Dynamic, Sphere));
	EXPECT_EQ(Hit.UserId, 2u);
	// The trigger that only overlapped in the channel sweep is a blocking hit here, because object
	// type queries do not ask for responses.
	EXPECT_TRUE(Hit.bBlockingHit);
}

TEST(PhysSceneQuery, BodiesMovedByHandAreSeenOnlyWhereTheyAre)
{
	// A small box moved along X in steady steps, back and forth, and then far away: at every
	// stop, traces and overlaps find it at its place and nowhere it has been.
	using namespace PhysSceneQueryTestsPrivate;
	FPhysScene Scene;
	const FPhysBodyHandle Box = Scene.AddBody(MakeBoxDesc(FVector(0, 0, 0), FVector(5, 5, 5), 1, PhysChannel::WorldDynamic));
	const FPhysShape Probe = FPhysShape::MakeSphere(1);
	// A failed ASSERT leaves only this lambda, so the moves after it still run; the trace label
	// tells which phase it came from.
	auto ExpectOnlyAt = [&](double X, const char* Where)
	{
		SCOPED_TRACE(Where);
		FPhysHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, FVector(X, 0, 100), FVector(X, 0, -100), PhysChannel::Visibility));
		EXPECT_NEAR(Hit.Location.Z, 5.0, Tolerance);
		TArray<FPhysOverlap> Overlaps;
		EXPECT_TRUE(Scene.OverlapMultiByChannel(Overlaps, FVector(X, 0, 0), FQuat::Identity, PhysChannel::Visibility, Probe));
		// The box reaches 5 and the probe 1, so anything more than 6 away must miss, and 10 is the
		// closest tried. An offset of -60 is where the box stood two steady steps ago, and 20 is
		// the place left by a move of -20.
		for (const double Away : { -60.0, -20.0, -10.0, 10.0, 20.0, 60.0 })
		{
			EXPECT_FALSE(Scene.LineTraceSingleByChannel(Hit, FVector(X + Away, 0, 100), FVector(X + Away, 0, -100), PhysChannel::Visibility)) << Away;
			EXPECT_FALSE(Scene.OverlapMultiByChannel(Overlaps, FVector(X + Away, 0, 0), FQuat::Identity, PhysChannel::Visibility, Probe)) << Away;
		}
	};
	double X = 0.0;
	for (int32 Step = 0; Step < 6; ++Step)
	{
		X += 30.0;
		ASSERT_TRUE(Scene.SetBodyTransform(Box, FTransform(FVector(X, 0, 0))));
		ExpectOnlyAt(X, "steady steps");
	}
	for (int32 Turn = 0; Turn < 4; ++Turn)
	{
		// X goes from 180 to 150 and back twice, so the box returns to places it has just left and
		// ends at 180.
		X += (Turn % 2 == 0) ? -30.0 : 30.0;
		ASSERT_TRUE(Scene.SetBodyTransform(Box, FTransform(FVector(X, 0, 0))));
		ExpectOnlyAt(X, "back and forth");
	}
	// One long jump, far outside the stretch covered so far; X itself is left at 180 for the way
	// back.
	ASSERT_TRUE(Scene.SetBodyTransform(Box, FTransform(FVector(5000, 0, 0))));
	ExpectOnlyAt(5000.0, "far away");
	ASSERT_TRUE(Scene.SetBodyTransform(Box, FTransform(FVector(X, 0, 0))));
	ExpectOnlyAt(X, "back again");
	// The scene stepping in between (each step records every box anew and moves on the
	// broadphase's list of moved bodies), with one to three moves between two steps.
	for (int32 Frame = 0; Frame < 8; ++Frame)
	{
		Scene.Step(1.0 / 60.0);
		for (int32 Move = 0; Move < 1 + Frame % 3; ++Move)
		{
			// Moves alternate between 30 and -20, so one, two or three of them shift the box by
			// 30, 10 or 40 in total.
			X += (Move % 2 == 0) ? 30.0 : -20.0;
			ASSERT_TRUE(Scene.SetBodyTransform(Box, FTransform(FVector(X, 0, 0))));
			ExpectOnlyAt(X, "between steps");
		}
	}
	// Steps without any move by hand: the box must stay at the last place set and still be found
	// there.
	for (int32 Frame = 0; Frame < 3; ++Frame)
	{
		Scene.Step(1.0 / 60.0);
	}
	ExpectOnlyAt(X, "left alone for a few steps");
}
