/*
 * Checks the Algo functions for sorting, searching, folding and bounds on small arrays whose
 * results can be worked out by hand. Searches that return a pointer are compared with the address
 * of the expected element, which also settles which of several equal elements is found.
 */
#include "ContainerTestTypes.h"

#include <gtest/gtest.h>

namespace AlgoTestPrivate
{
struct FScore
{
	int32 Points;
	int32 Order;
};
}

TEST(Algo, SortFamily)
{
	using AlgoTestPrivate::FScore;
	int32 Plain[] = { 4, 1, 3 };
	Algo::Sort(Plain);
	EXPECT_EQ(Plain[0], 1);
	EXPECT_TRUE(Algo::IsSorted(Plain));

	TArray<FScore> Scores;
	for (int32 Index = 0; Index < 40; ++Index)
	{
		// Gives four groups of ten equal Points, with Order recording the position before sorting.
		Scores.Add({ Index % 4, Index });
	}
	Algo::StableSortBy(Scores, &FScore::Points, TGreater<>());
	EXPECT_EQ(Scores[0].Points, 3);
	for (int32 Index = 1; Index < Scores.Num(); ++Index)
	{
		// Within a group, Order must still rise; a sort that is not stable could break this.
		if (Scores[Index - 1].Points == Scores[Index].Points)
		{
			EXPECT_LT(Scores[Index - 1].Order, Scores[Index].Order);
		}
	}
	Algo::SortBy(Scores, [](const FScore& Score) { return Score.Order; });
	EXPECT_EQ(Scores[39].Order, 39);
}

TEST(Algo, SearchCountAndFold)
{
	TArray<int32> Values = { 3, 9, 4, 9, 1 };
	EXPECT_EQ(Algo::Find(Values, 9), &Values[1]);
	EXPECT_EQ(Algo::Find(Values, 7), nullptr);
	EXPECT_EQ(Algo::FindByPredicate(Values, [](int32 V) { return V < 2; }), &Values[4]);
	EXPECT_EQ(Algo::Count(Values, 9), 2u);
	EXPECT_EQ(Algo::CountIf(Values, [](int32 V) { return V > 3; }), 3u);
	EXPECT_EQ(Algo::IndexOf(Values, 4), 2);
	EXPECT_EQ(*Algo::MaxElement(Values), 9);
	EXPECT_EQ(Algo::MaxElement(Values), &Values[1]);
	EXPECT_EQ(*Algo::MinElement(Values), 1);
	EXPECT_EQ(Algo::MinElement(TArray<int32>()), nullptr);
	// 3 + 9 + 4 + 9 + 1 = 26, and doubling each value first gives 52.
	EXPECT_EQ(Algo::Accumulate(Values, 0), 26);
	EXPECT_EQ(Algo::TransformAccumulate(Values, [](int32 V) { return V * 2; }, 0), 52);
	EXPECT_TRUE(Algo::AllOf(Values, [](int32 V) { return V > 0; }));
	EXPECT_TRUE(Algo::AnyOf(Values, [](int32 V) { return V == 4; }));
	EXPECT_TRUE(Algo::NoneOf(Values, [](int32 V) { return V > 9; }));

	TArray<int32> Doubled;
	Algo::Transform(Values, Doubled, [](int32 V) { return V * 2; });
	EXPECT_EQ(Doubled, TArray<int32>({ 6, 18, 8, 18, 2 }));
	TArray<int32> Big;
	Algo::CopyIf(Values, Big, [](int32 V) { return V > 3; });
	EXPECT_EQ(Big, TArray<int32>({ 9, 4, 9 }));
}

TEST(Algo, BinarySearchBounds)
{
	const TArray<int32> Sorted = { 1, 3, 3, 3, 7 };
	struct FCase
	{
		int32 Value;
		int32 Lower;
		int32 Upper;
		int32 Found;
	};
	// Lower is the first index whose value is not below the one sought, Upper the first whose
	// value is above it. For 3 they are 1 and 4, enclosing the three equal elements; for the
	// absent 5 both are 4, the place where it would be inserted.
	const FCase Cases[] = {
		{ 0, 0, 0, INDEX_NONE },
		{ 3, 1, 4, 1 },
		{ 5, 4, 4, INDEX_NONE },
		{ 7, 4, 5, 4 },
		{ 9, 5, 5, INDEX_NONE },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Algo::LowerBound(Sorted, Case.Value), Case.Lower) << Case.Value;
		EXPECT_EQ(Algo::UpperBound(Sorted, Case.Value), Case.Upper) << Case.Value;
		EXPECT_EQ(Algo::BinarySearch(Sorted, Case.Value), Case.Found) << Case.Value;
	}
}
