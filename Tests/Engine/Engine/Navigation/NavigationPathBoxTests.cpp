// A path's box test: a corner inside the box or a segment through it counts, from a start index
// on, with the point or segment it met.

#include "AI/Navigation/NavigationTypes.h"

#include <gtest/gtest.h>

namespace
{
FBox BoxAt(const FVector& Center, double HalfSize)
{
	return FBox(Center - FVector(HalfSize), Center + FVector(HalfSize));
}
}

TEST(NavigationPathBox, CornersAndSegmentsFromTheStartIndexCount)
{
	struct FCase
	{
		const char* What;
		FBox Box;
		uint32 StartIndex;
		bool bIntersects;
		int32 Segment;
	};
	const FCase Cases[] = {
		{"the start inside", BoxAt(FVector(0.0, 0.0, 0.0), 50.0), 0, true, 0},
		{"the first segment crosses", BoxAt(FVector(500.0, 0.0, 0.0), 50.0), 0, true, 0},
		{"the second segment crosses", BoxAt(FVector(1000.0, 500.0, 0.0), 50.0), 0, true, 1},
		{"beside the path", BoxAt(FVector(500.0, 500.0, 0.0), 100.0), 0, false, INDEX_NONE},
		{"above the path", BoxAt(FVector(500.0, 0.0, 300.0), 100.0), 0, false, INDEX_NONE},
		{"crossed only before the start index", BoxAt(FVector(500.0, 0.0, 0.0), 50.0), 1, false, INDEX_NONE},
		{"the corner at the start index inside", BoxAt(FVector(1000.0, 0.0, 0.0), 10.0), 1, true, 1},
		{"a start index past the end", BoxAt(FVector(1000.0, 1000.0, 0.0), 10.0), 3, false, INDEX_NONE},
		{"an empty box", FBox(ForceInit), 0, false, INDEX_NONE},
	};
	// An L: east along X to (1000,0,0), then north to (1000,1000,0).
	const FNavigationPath Path({FVector(0.0, 0.0, 0.0), FVector(1000.0, 0.0, 0.0), FVector(1000.0, 1000.0, 0.0)});
	for (const FCase& Case : Cases)
	{
		int32 Segment = 42;
		EXPECT_EQ(Path.DoesIntersectBox(Case.Box, Case.StartIndex, &Segment), Case.bIntersects) << Case.What;
		EXPECT_EQ(Segment, Case.Segment) << Case.What;
		EXPECT_EQ(Path.DoesIntersectBox(Case.Box, Case.StartIndex), Case.bIntersects) << Case.What << " (no segment asked for)";
	}
}
