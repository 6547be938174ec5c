#include "PhysScene.h"
#include "PhysSceneTestHelpers.h"
#include "Math/RandomStream.h"
#include "Math/Rotator.h"

#include <gtest/gtest.h>

// Sweeps walk the broadphase once for a short move; their answers are checked against the same
// sweep made in two walks (contacts at the start, then the library's cast along the way): the same
// hits, in the same order, whatever the scene around it. A body's own move also leaves the body out.

namespace PhysSceneBodySweepTestsPrivate
{
	using PhysSceneTestHelpers::MakeBoxDesc;

	constexpr double Exact = 1.e-6;

	void ExpectSameHits(const TArray<FPhysHit>& Actual, const TArray<FPhysHit>& Expected)
	{
		ASSERT_EQ(Actual.Num(), Expected.Num());
		for (int32 Index = 0; Index < Actual.Num(); ++Index)
		{
			SCOPED_TRACE(testing::Message() << "hit " << Index);
			const FPhysHit& A = Actual[Index];
			const FPhysHit& E = Expected[Index];
			EXPECT_EQ(A.UserId, E.UserId);
			EXPECT_EQ(A.bBlockingHit, E.bBlockingHit);
			EXPECT_EQ(A.bStartPenetrating, E.bStartPenetrating);
			EXPECT_EQ(A.FaceIndex, E.FaceIndex);
			EXPECT_NEAR(A.Time, E.Time, Exact);
			EXPECT_NEAR(A.PenetrationDepth, E.PenetrationDepth, Exact);
			EXPECT_TRUE(A.Location.Equals(E.Location, Exact));
			EXPECT_TRUE(A.ImpactPoint.Equals(E.ImpactPoint, Exact));
			EXPECT_TRUE(A.ImpactNormal.Equals(E.ImpactNormal, Exact));
			EXPECT_TRUE(A.Normal.Equals(E.Normal, Exact));
		}
	}

	FVector RandomPoint(const FRandomStream& Random, double Reach)
	{
		return FVector(Random.FRandRange(-Reach, Reach), Random.FRandRange(-Reach, Reach), Random.FRandRange(-Reach, Reach));
	}

	FQuat RandomRotation(const FRandomStream& Random)
	{
		return FRotator(Random.FRandRange(-90.0, 90.0), Random.FRandRange(-180.0, 180.0), Random.FRandRange(-180.0, 180.0)).Quaternion();
	}

	// A cluttered room: bodies of every shape that block, overlap or ignore the Pawn channel, some
	// of them moved by hand a few times (so their broadphase boxes have room in them), and a floor
	// of triangles.
	void BuildClutter(FPhysScene& Scene, const FRandomStream& Random)
	{
		const FPhysShape Shapes[] = {
			FPhysShape::MakeBox(FVector(20, 40, 10)),
			FPhysShape::MakeSphere(25),
			FPhysShape::MakeCapsule(15, 45),
			FPhysShape::MakeConvex({ FVector(-20, -20, -20), FVector(30, -20, -20), FVector(-20, 30, -20), FVector(-20, -20, 30), FVector(15, 15, 15) }),
		};
		const uint8 Responses[] = { PhysResponse::Block, PhysResponse::Block, PhysResponse::Overlap, PhysResponse::Ignore };
		for (uint32 Index = 0; Index < 60; ++Index)
		{
			FPhysBodyDesc Desc;
			Desc.Shape = Shapes[Index % 4];
			Desc.Transform = FTransform(RandomRotation(Random), RandomPoint(Random, 300.0));
			Desc.Filter.ObjectChannel = PhysChannel::WorldDynamic;
			Desc.Filter.Responses.Set(PhysChannel::Pawn, Responses[(Index / 4) % 4]);
			Desc.UserId = 100 + Index;
			const FPhysBodyHandle Body = Scene.AddBody(Desc);
			if (Index % 3 == 0)
			{
				for (int32 Step = 0; Step < 3; ++Step)
				{
					Scene.SetBodyTransform(Body, FTransform(Desc.Transform.GetRotation(), Desc.Transform.GetLocation() + FVector(0.0, 15.0 * Step, 0.0)));
				}
			}
		}
		FPhysBodyDesc Floor;
		Floor.Shape = FPhysShape::MakeTriangleMesh({ FVector(-400, -400, -250), FVector(400, -400, -250), FVector(400, 400, -200), FVector(-400, 400, -200) }, { 0, 1, 2, 0, 2, 3 });
		Floor.UserId = 99;
		Scene.AddBody(Floor);
	}
}

TEST(PhysSceneBodySweep, ReportsWhatTheSweepInTwoWalksReports)
{
	// Moving bodies of each convex shape, swept from random places (often inside something) by
	// random steps, turned or not, from nothing to far past the length one broadphase walk
	// takes; the body's own multi and single sweeps and the general multi, single and test
	// sweeps are each checked against the two-walk sweep of the same shape that leaves the body
	// out by its id.
	using namespace PhysSceneBodySweepTestsPrivate;
	FPhysScene Scene;
	const FRandomStream Random(1234);
	BuildClutter(Scene, Random);

	struct FMover
	{
		const char* Name;
		FPhysShape Shape;
	};
	const FMover Movers[] = {
		{ "sphere", FPhysShape::MakeSphere(10) },
		{ "box", FPhysShape::MakeBox(FVector(8, 15, 5)) },
		{ "capsule", FPhysShape::MakeCapsule(12, 40) },
		{ "convex", FPhysShape::MakeConvex({ FVector(-10, -10, -10), FVector(10, -10, -10), FVector(-10, 10, -10), FVector(-10, -10, 10), FVector(8, 8, 8) }) },
	};
	int32 Blocked = 0;
	int32 Touched = 0;
	int32 StartedInside = 0;
	for (uint32 MoverIndex = 0; MoverIndex < 4; ++MoverIndex)
	{
		const FMover& Mover = Movers[MoverIndex];
		SCOPED_TRACE(Mover.Name);
		FPhysBodyDesc Desc;
		Desc.Shape = Mover.Shape;
		Desc.Filter.ObjectChannel = PhysChannel::Pawn;
		Desc.UserId = 1 + MoverIndex;
		const FPhysBodyHandle Body = Scene.AddBody(Desc);
		FPhysQueryParams Params;
		Params.IgnoredUserIds.Add(Desc.UserId);
		Params.bReturnFaceIndex = true;
		for (int32 Move = 0; Move < 150; ++Move)
		{
			SCOPED_TRACE(testing::Message() << "move " << Move);
			const FVector Start = RandomPoint(Random, 320.0);
			const FQuat Rot = Move % 4 == 0 ? FQuat::Identity : RandomRotation(Random);
			const double Length = Move % 10 == 0 ? 0.0 : (Move % 7 == 0 ? Random.FRandRange(200.0, 700.0) : Random.FRandRange(1.0, 120.0));
			const FVector End = Start + Random.GetUnitVector() * Length;
			Scene.SetBodyTransform(Body, FTransform(Rot, Start));

			TArray<FPhysHit> Expected;
			const bool bExpectedBlock = Scene.SweepMultiByChannelInTwoWalks(Expected, Start, End, Rot, PhysChannel::Pawn, Mover.Shape, Params);
			TArray<FPhysHit> Actual;
			{
				SCOPED_TRACE("body sweep");
				EXPECT_EQ(Scene.SweepBodyMultiByChannel(Actual, Body, Start, End, Rot, PhysChannel::Pawn, Mover.Shape, Params), bExpectedBlock);
				ExpectSameHits(Actual, Expected);
			}
			{
				SCOPED_TRACE("multi sweep");
				EXPECT_EQ(Scene.SweepMultiByChannel(Actual, Start, End, Rot, PhysChannel::Pawn, Mover.Shape, Params), bExpectedBlock);
				ExpectSameHits(Actual, Expected);
			}
			{
				// Single sweeps, the body's own and the general one, answer with the multi sweep's
				// block, which comes last.
				SCOPED_TRACE("single sweeps");
				FPhysHit BodySingle;
				EXPECT_EQ(Scene.SweepBodySingleByChannel(BodySingle, Body, Start, End, Rot, PhysChannel::Pawn, Mover.Shape, Params), bExpectedBlock);
				FPhysHit Single;
				EXPECT_EQ(Scene.SweepSingleByChannel(Single, Start, End, Rot, PhysChannel::Pawn, Mover.Shape, Params), bExpectedBlock);
				Actual.Reset();
				TArray<FPhysHit> ExpectedBlocks;
				if (bExpectedBlock)
				{
					Actual.Add(BodySingle);
					Actual.Add(Single);
					ExpectedBlocks.Add(Expected.Last());
					ExpectedBlocks.Add(Expected.Last());
				}
				ExpectSameHits(Actual, ExpectedBlocks);
				EXPECT_EQ(Scene.SweepTestByChannel(Start, End, Rot, PhysChannel::Pawn, Mover.Shape, Params), bExpectedBlock);
			}
			Blocked += bExpectedBlock ? 1 : 0;
			Touched += Expected.Num() > (bExpectedBlock ? 1 : 0) ? 1 : 0;
			StartedInside += !Expected.IsEmpty() && Expected[0].bStartPenetrating ? 1 : 0;
		}
	}
	// The room is full enough for every kind of result to come up many times.
	EXPECT_GT(Blocked, 100);
	EXPECT_GT(Touched, 10);
	EXPECT_GT(StartedInside, 30);
}

TEST(PhysSceneBodySweep, LeavesTheBodyOutAndSweepsTheShapeGiven)
{
	using namespace PhysSceneBodySweepTestsPrivate;
	FPhysScene Scene;
	Scene.AddBody(MakeBoxDesc(FVector(200, 0, 0), FVector(10, 100, 100), 7));
	FPhysBodyDesc Desc;
	Desc.Shape = FPhysShape::MakeSphere(10);
	Desc.Filter.ObjectChannel = PhysChannel::Pawn;
	Desc.UserId = 1;
	const FPhysBodyHandle Body = Scene.AddBody(Desc);
	const FPhysShape Sphere = FPhysShape::MakeSphere(10);

	// Nothing ignored: the general sweep starts inside the body, the body's own sweep does not see it.
	TArray<FPhysHit> Hits;
	EXPECT_TRUE(Scene.SweepMultiByChannel(Hits, FVector(0, 0, 0), FVector(300, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	ASSERT_FALSE(Hits.IsEmpty());
	EXPECT_EQ(Hits[0].UserId, 1u);
	EXPECT_TRUE(Scene.SweepBodyMultiByChannel(Hits, Body, FVector(0, 0, 0), FVector(300, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_EQ(Hits[0].UserId, 7u);
	EXPECT_NEAR(Hits[0].Location.X, 180.0, 0.05);

	// A shape other than the body's is the one swept: a bigger sphere meets the wall sooner, a
	// body that was scaled sweeps the shape given too.
	EXPECT_TRUE(Scene.SweepBodyMultiByChannel(Hits, Body, FVector(0, 0, 0), FVector(300, 0, 0), FQuat::Identity, PhysChannel::Pawn, FPhysShape::MakeSphere(30)));
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_NEAR(Hits[0].Location.X, 160.0, 0.05);
	Scene.SetBodyTransform(Body, FTransform(FQuat::Identity, FVector::ZeroVector, FVector(3.0, 3.0, 3.0)));
	EXPECT_TRUE(Scene.SweepBodyMultiByChannel(Hits, Body, FVector(0, 0, 0), FVector(300, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_EQ(Hits[0].UserId, 7u);
	EXPECT_NEAR(Hits[0].Location.X, 180.0, 0.05);

	// A removed body leaves a plain sweep of the shape; a shape that cannot be swept gives nothing.
	Scene.RemoveBody(Body);
	EXPECT_TRUE(Scene.SweepBodyMultiByChannel(Hits, Body, FVector(0, 0, 0), FVector(300, 0, 0), FQuat::Identity, PhysChannel::Pawn, Sphere));
	ASSERT_EQ(Hits.Num(), 1);
	EXPECT_NEAR(Hits[0].Location.X, 180.0, 0.05);
	EXPECT_FALSE(Scene.SweepBodyMultiByChannel(Hits, Body, FVector(0, 0, 0), FVector(300, 0, 0), FQuat::Identity, PhysChannel::Pawn,
		FPhysShape::MakeTriangleMesh({ FVector(0, 0, 0), FVector(1, 0, 0), FVector(0, 1, 0) }, { 0, 1, 2 })));
	EXPECT_TRUE(Hits.IsEmpty());
}

TEST(PhysSceneBodySweep, ASweepStartingInATouchStillMeetsTheBlockBeyond)
{
	// A sweep that starts inside a body it only touches goes on to the wall past it, whichever of
	// the two the broadphase offers first: the test and single sweeps report the wall, the multi
	// sweep the touch at the start and then the wall.
	using namespace PhysSceneBodySweepTestsPrivate;
	for (const bool bWallFirst : { false, true })
	{
		SCOPED_TRACE(bWallFirst ? "wall added first" : "touch added first");
		FPhysScene Scene;
		FPhysBodyDesc Touch = MakeBoxDesc(FVector(0, 0, 0), FVector(30, 30, 30), 5, PhysChannel::WorldDynamic);
		Touch.Filter.Responses.Set(PhysChannel::Pawn, PhysResponse::Overlap);
		const FPhysBodyDesc Wall = MakeBoxDesc(FVector(80, 0, 0), FVector(10, 100, 100), 7);
		if (bWallFirst)
		{
			Scene.AddBody(Wall);
		}
		Scene.AddBody(Touch);
		if (!bWallFirst)
		{
			Scene.AddBody(Wall);
		}
		const FPhysShape Sphere = FPhysShape::MakeSphere(10);
		const FVector Start(0, 0, 0);
		const FVector End(100, 0, 0);
		EXPECT_TRUE(Scene.SweepTestByChannel(Start, End, FQuat::Identity, PhysChannel::Pawn, Sphere));
		FPhysHit Hit;
		ASSERT_TRUE(Scene.SweepSingleByChannel(Hit, Start, End, FQuat::Identity, PhysChannel::Pawn, Sphere));
		EXPECT_EQ(Hit.UserId, 7u);
		EXPECT_NEAR(Hit.Location.X, 60.0, 0.05);
		TArray<FPhysHit> Hits;
		ASSERT_TRUE(Scene.SweepMultiByChannel(Hits, Start, End, FQuat::Identity, PhysChannel::Pawn, Sphere));
		ASSERT_EQ(Hits.Num(), 2);
		EXPECT_EQ(Hits[0].UserId, 5u);
		EXPECT_TRUE(Hits[0].bStartPenetrating);
		EXPECT_FALSE(Hits[0].bBlockingHit);
		EXPECT_EQ(Hits[1].UserId, 7u);
		EXPECT_TRUE(Hits[1].bBlockingHit);
	}
}
