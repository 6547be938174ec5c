#include "PhysScene.h"
#include "PhysSceneNative.h"
#include "PhysSceneTestHelpers.h"
#include "Math/RandomStream.h"
#include "Math/Rotator.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <utility>
#include <vector>

// Bodies added the way maps add them (in rows, along a line, stacked, scattered) must leave the
// broadphase shallow, or every later insertion and query walks chains, and the cost of one more
// body grows with the number already there. Whatever the shape, every body must still be found
// where it is, also after removals and re-adds.

namespace PhysSceneBroadphaseTestsPrivate
{
	using PhysSceneTestHelpers::MakeBoxDesc;

	struct FLayout
	{
		const char* Name;
		int32 Count;
		std::function<FVector(int32)> Place;
	};

	// A tree of N bodies built well is about log2(N) deep; twice that with a little slack leaves
	// room for imperfect splits but not for chains.
	int32 DepthLimit(int32 Count)
	{
		return 2 * int32(std::ceil(std::log2(double(Count)))) + 4;
	}

	// Finds the body at its centre by a small overlap, and by a short trace down onto its top
	// (which starts in the gap above it, so a body stacked on it cannot answer instead).
	void ExpectFoundAt(FPhysScene& Scene, const FVector& Center, uint32 UserId)
	{
		TArray<FPhysOverlap> Overlaps;
		Scene.OverlapMultiByChannel(Overlaps, Center, FQuat::Identity, PhysChannel::Visibility, FPhysShape::MakeSphere(1.0));
		bool bFound = false;
		for (const FPhysOverlap& Overlap : Overlaps)
		{
			bFound |= Overlap.UserId == UserId;
		}
		EXPECT_TRUE(bFound) << "overlap misses body " << UserId;
		FPhysHit Hit;
		ASSERT_TRUE(Scene.LineTraceSingleByChannel(Hit, Center + FVector(0, 0, 45), Center, PhysChannel::Visibility)) << "trace misses body " << UserId;
		EXPECT_EQ(Hit.UserId, UserId);
	}

	void ExpectNothingAt(FPhysScene& Scene, const FVector& Center)
	{
		TArray<FPhysOverlap> Overlaps;
		EXPECT_FALSE(Scene.OverlapMultiByChannel(Overlaps, Center, FQuat::Identity, PhysChannel::Visibility, FPhysShape::MakeSphere(1.0)));
		EXPECT_EQ(Overlaps.Num(), 0);
		EXPECT_FALSE(Scene.LineTraceTestByChannel(Center + FVector(0, 0, 45), Center, PhysChannel::Visibility));
	}
}

TEST(PhysSceneBroadphase, BodiesAddedInAnyOrderKeepTheTreeShallowAndAreFoundWhereTheyAre)
{
	using namespace PhysSceneBroadphaseTestsPrivate;
	// Boxes of 40 cm half extent on a 100 cm grid: neighbours never touch.
	const double Spacing = 100.0;
	std::vector<int32> Shuffled(3000);
	FRandomStream Random(4711);
	for (int32 Index = 0; Index < int32(Shuffled.size()); ++Index)
	{
		Shuffled[Index] = Index;
	}
	for (int32 Index = int32(Shuffled.size()) - 1; Index > 0; --Index)
	{
		std::swap(Shuffled[Index], Shuffled[Random.RandRange(0, Index)]);
	}
	const FLayout Layouts[] = {
		{ "a line", 4096, [=](int32 I) { return FVector(I * Spacing, 0, 0); } },
		{ "rows of 100", 3000, [=](int32 I) { return FVector((I % 100) * Spacing, (I / 100) * Spacing, 0); } },
		{ "rows of 100 backwards", 3000, [=](int32 I) { const int32 J = 2999 - I; return FVector((J % 100) * Spacing, (J / 100) * Spacing, 0); } },
		{ "columns, row by row", 3000, [=](int32 I) { return FVector((I / 30) * Spacing, (I % 30) * Spacing, (I % 7) * Spacing); } },
		{ "scattered over a square", 3000, [&, Spacing](int32 I) { const int32 J = Shuffled[I]; return FVector((J % 60) * Spacing, (J / 60) * Spacing, 0); } },
		{ "a tower", 1000, [=](int32 I) { return FVector(0, 0, I * Spacing); } },
	};
	for (const FLayout& Layout : Layouts)
	{
		SCOPED_TRACE(Layout.Name);
		FPhysScene Scene;
		std::vector<FPhysBodyHandle> Bodies;
		for (int32 Index = 0; Index < Layout.Count; ++Index)
		{
			Bodies.push_back(Scene.AddBody(MakeBoxDesc(Layout.Place(Index), FVector(40.0), uint32(Index + 1))));
			ASSERT_TRUE(Bodies.back().IsValid());
		}
		EXPECT_LE(FPhysSceneNative::GetDeepestBroadphaseLeaf(Scene), DepthLimit(Layout.Count));
		for (int32 Index = 0; Index < Layout.Count; Index += 7)
		{
			ExpectFoundAt(Scene, Layout.Place(Index), uint32(Index + 1));
		}

		// Every other body goes, in a scattered order; the rest stay found and the holes are empty.
		std::vector<int32> Gone;
		for (int32 Index = 1; Index < Layout.Count; Index += 2)
		{
			Gone.push_back(Index);
		}
		for (int32 Index = int32(Gone.size()) - 1; Index > 0; --Index)
		{
			std::swap(Gone[Index], Gone[Random.RandRange(0, Index)]);
		}
		for (const int32 Index : Gone)
		{
			Scene.RemoveBody(Bodies[Index]);
		}
		EXPECT_EQ(Scene.GetNumBodies(), Layout.Count - int32(Gone.size()));
		for (int32 Index = 0; Index < Layout.Count; Index += 5)
		{
			if (Index % 2 == 0)
			{
				ExpectFoundAt(Scene, Layout.Place(Index), uint32(Index + 1));
			}
			else
			{
				ExpectNothingAt(Scene, Layout.Place(Index));
			}
		}

		// New bodies fill the holes and are found there, beside the old ones.
		for (const int32 Index : Gone)
		{
			Bodies[Index] = Scene.AddBody(MakeBoxDesc(Layout.Place(Index), FVector(40.0), uint32(Layout.Count + Index + 1)));
		}
		EXPECT_LE(FPhysSceneNative::GetDeepestBroadphaseLeaf(Scene), DepthLimit(Layout.Count));
		for (int32 Index = 0; Index < Layout.Count; Index += 5)
		{
			ExpectFoundAt(Scene, Layout.Place(Index), uint32(Index % 2 == 0 ? Index + 1 : Layout.Count + Index + 1));
		}
	}
}

TEST(PhysSceneBroadphase, BodiesAddedInRowsStillSimulateAgainstEachOther)
{
	// Balls dropped onto a floor laid as rows of tiles come to rest on it: the contact pairs the
	// simulation needs are found in the tree the tiles were put in.
	using namespace PhysSceneBroadphaseTestsPrivate;
	FPhysScene Scene;
	for (int32 Index = 0; Index < 400; ++Index)
	{
		Scene.AddBody(MakeBoxDesc(FVector((Index % 20) * 100.0, (Index / 20) * 100.0, -10.0), FVector(50.0, 50.0, 10.0), uint32(Index + 1)));
	}
	std::vector<FPhysBodyHandle> Balls;
	for (int32 Index = 0; Index < 20; ++Index)
	{
		Balls.push_back(Scene.AddBody(PhysSceneTestHelpers::MakeBallDesc(FVector(Index * 97.0 + 20.0, Index * 93.0 + 10.0, 100.0), 10.0, 1000 + Index)));
	}
	for (int32 Frame = 0; Frame < 180; ++Frame)
	{
		Scene.Step(1.0 / 60.0);
	}
	for (const FPhysBodyHandle Ball : Balls)
	{
		EXPECT_NEAR(Scene.GetBodyTransform(Ball).GetLocation().Z, 10.0, 1.0);
	}
}

TEST(PhysSceneBroadphase, BodiesMovedByHandRecordTheBoxTheirShapeGivesWhereTheyAre)
{
	// Bodies of each shape moved by hand: a long step (the box grows room), then short steps
	// within that room, at one rotation, another, the first again, with and without the scene
	// stepping between. After each short step the broadphase records exactly the box the shape
	// gives at the body's place.
	FPhysScene Scene;
	const FPhysShape Shapes[] = {
		FPhysShape::MakeSphere(12),
		FPhysShape::MakeBox(FVector(8, 15, 5)),
		FPhysShape::MakeCapsule(10, 30),
		FPhysShape::MakeConvex({ FVector(-10, -10, -10), FVector(12, -10, -10), FVector(-10, 14, -10), FVector(-10, -10, 9), FVector(7, 8, 6) }),
	};
	const FQuat Turned = FRotator(20.0, 35.0, -10.0).Quaternion();
	const FQuat Rotations[] = { FQuat::Identity, Turned, Turned, FRotator(-60.0, 120.0, 45.0).Quaternion(), FQuat::Identity };
	const FVector ShortSteps[] = { FVector(0.3, 0.0, 0.0), FVector(0.0, -0.25, 0.1), FVector(-0.3, 0.2, -0.1), FVector(0.1, 0.1, 0.1) };
	for (int32 ShapeIndex = 0; ShapeIndex < 4; ++ShapeIndex)
	{
		SCOPED_TRACE(testing::Message() << "shape " << ShapeIndex);
		FPhysBodyDesc Desc;
		Desc.Shape = Shapes[ShapeIndex];
		Desc.Transform = FTransform(FVector(0.0, 200.0 * ShapeIndex, 0.0));
		Desc.Filter.ObjectChannel = PhysChannel::WorldDynamic;
		Desc.UserId = 1 + ShapeIndex;
		const FPhysBodyHandle Body = Scene.AddBody(Desc);
		FVector Location = Desc.Transform.GetLocation();
		int32 Checked = 0;
		for (int32 Turn = 0; Turn < 5; ++Turn)
		{
			SCOPED_TRACE(testing::Message() << "rotation " << Turn);
			Location += FVector(40.0, 0.0, 0.0);
			ASSERT_TRUE(Scene.SetBodyTransform(Body, FTransform(Rotations[Turn], Location)));
			for (int32 Step = 0; Step < 4; ++Step)
			{
				if (Turn % 2 == 1 && Step == 2)
				{
					Scene.Step(1.0 / 60.0);
				}
				Location += ShortSteps[Step];
				ASSERT_TRUE(Scene.SetBodyTransform(Body, FTransform(Rotations[Turn], Location)));
				FVector RecordedMin, RecordedMax, ShapeMin, ShapeMax;
				ASSERT_TRUE(FPhysSceneNative::GetBodyBoxes(Scene, Body, RecordedMin, RecordedMax, ShapeMin, ShapeMax));
				EXPECT_EQ(RecordedMin.X, ShapeMin.X) << "step " << Step;
				EXPECT_EQ(RecordedMin.Y, ShapeMin.Y) << "step " << Step;
				EXPECT_EQ(RecordedMin.Z, ShapeMin.Z) << "step " << Step;
				EXPECT_EQ(RecordedMax.X, ShapeMax.X) << "step " << Step;
				EXPECT_EQ(RecordedMax.Y, ShapeMax.Y) << "step " << Step;
				EXPECT_EQ(RecordedMax.Z, ShapeMax.Z) << "step " << Step;
				++Checked;
			}
		}
		EXPECT_EQ(Checked, 20);
	}
}
