/*
 * Checks TSet, TMap and TMultiMap, with iteration order treated as part of the contract: additions
 * go to the end, replacement keeps the position, and removal leaves the others in order. Contents
 * are flattened into arrays by ValuesOf and KeysOf, so a comparison covers order and membership
 * together. Other tests cover colliding hashes, edits through iterators, sorting, value lifetimes
 * and check failures for missing keys.
 */
#include "ContainerTestTypes.h"

#include <gtest/gtest.h>

namespace SetMapTestPrivate
{
// Counterpart of ValuesOf for maps: returns the keys in iteration order, so comparing the result
// also tests ordering.
template<typename MapType>
TArray<int32> KeysOf(const MapType& Map)
{
	TArray<int32> Keys;
	for (const auto& Pair : Map)
	{
		Keys.Add(Pair.Key);
	}
	return Keys;
}
}

TEST(Set, InsertionOrderSurvivesRemovalsAndReAdds)
{
	TSet<int32> Set = { 40, 10, 30, 20 };
	Set.Remove(10);
	// A re-added element goes to the end and doesn't take over the hole left by its removal.
	Set.Add(10);
	bool bAlreadyInSet = false;
	// Adding a present value keeps its old place and reports the duplicate through the optional
	// flag.
	Set.Add(30, &bAlreadyInSet);
	EXPECT_TRUE(bAlreadyInSet);
	EXPECT_EQ(ValuesOf(Set), TArray<int32>({ 40, 30, 20, 10 }));

	// Churn until an add squeezes out the holes: survivors keep their relative order.
	for (int32 Value = 100; Value < 1100; ++Value)
	{
		Set.Add(Value);
	}
	// Removes 990 of the 1000 added values. Fourteen elements stay live among a large number of
	// holes, which is the state that makes compaction worthwhile.
	for (int32 Value = 100; Value < 1090; ++Value)
	{
		Set.Remove(Value);
	}
	TArray<int32> Expected = { 40, 30, 20, 10, 1090, 1091, 1092, 1093, 1094, 1095, 1096, 1097, 1098, 1099 };
	// GetMaxIndex counts slots including holes, so a later drop below this value can only mean the
	// holes were squeezed out.
	const int32 SlotsBefore = Set.GetMaxIndex();
	bool bCompacted = false;
	// The test doesn't fix which add triggers compaction; it stops at the first drop and gives up
	// after 2000 adds. Expected grows alongside, so it matches wherever the loop ends.
	for (int32 Value = 2000; Value < 4000 && !bCompacted; ++Value)
	{
		Set.Add(Value);
		Expected.Add(Value);
		bCompacted = Set.GetMaxIndex() < SlotsBefore;
	}
	EXPECT_TRUE(bCompacted);
	// This value was moved by compaction. If the hash chains still pointed at old slots, it would
	// be added twice and the comparison below would fail.
	Set.Add(1095);
	EXPECT_EQ(ValuesOf(Set), Expected);
	EXPECT_EQ(Set.Num(), Expected.Num());
	EXPECT_TRUE(Set.Contains(1091));
	EXPECT_FALSE(Set.Contains(500));
}

TEST(Set, IteratorRemoveCurrentAndSetAlgebra)
{
	TSet<int32> Set = { 1, 2, 3, 4, 5, 6 };
	for (auto It = Set.CreateIterator(); It; ++It)
	{
		if (*It % 2 == 0)
		{
			// Removing through the iterator keeps it usable, so the loop's own increment goes on
			// to the next live element.
			It.RemoveCurrent();
		}
	}
	EXPECT_EQ(ValuesOf(Set), TArray<int32>({ 1, 3, 5 }));

	const TSet<int32> Other = { 3, 4, 5 };
	// The left operand's order comes first, then whatever only the right one has: { 1, 3, 5 }
	// followed by 4.
	EXPECT_EQ(ValuesOf(Set.Union(Other)), TArray<int32>({ 1, 3, 5, 4 }));
	EXPECT_EQ(ValuesOf(Set.Intersect(Other)), TArray<int32>({ 3, 5 }));
	EXPECT_EQ(ValuesOf(Set.Difference(Other)), TArray<int32>({ 1 }));
	EXPECT_TRUE(Set.Includes(TSet<int32>({ 5, 1 })));
	// Includes asks whether the argument is a subset; 4 is missing from Set, so the overlap in 3
	// and 5 isn't enough.
	EXPECT_FALSE(Set.Includes(Other));
	EXPECT_EQ(Set.Array(), TArray<int32>({ 1, 3, 5 }));

	Set.Sort(TGreater<>());
	EXPECT_EQ(ValuesOf(Set), TArray<int32>({ 5, 3, 1 }));
	// Sorting moves elements between slots, so lookup has to be rebuilt to match.
	EXPECT_TRUE(Set.Contains(3));
}

// FCollidingKey hashes to one constant, which leaves equality alone to tell keys apart. Removing
// every third key unlinks entries from the start and middle of one long chain, and the final loop
// shows that no neighbour was lost.
TEST(Set, CollidingHashesStillFindEveryKey)
{
	TSet<FCollidingKey> Set;
	for (int32 Id = 0; Id < 64; ++Id)
	{
		Set.Add({ Id });
	}
	for (int32 Id = 0; Id < 64; Id += 3)
	{
		EXPECT_EQ(Set.Remove({ Id }), 1);
	}
	for (int32 Id = 0; Id < 64; ++Id)
	{
		EXPECT_EQ(Set.Contains({ Id }), Id % 3 != 0) << Id;
	}
}

TEST(Set, ElementIdsWalkLiveSlots)
{
	TSet<int32> Set = { 7, 8, 9 };
	Set.Remove(8);
	TArray<int32> Seen;
	for (int32 Index = 0; Index < Set.GetMaxIndex(); ++Index)
	{
		const FSetElementId Id = FSetElementId::FromInteger(Index);
		// The removed 8 leaves a hole, so raw slot indices must be validated before use.
		if (Set.IsValidId(Id))
		{
			Seen.Add(Set[Id]);
		}
	}
	EXPECT_EQ(Seen, TArray<int32>({ 7, 9 }));
	EXPECT_EQ(Set[Set.FindId(9)], 9);
	EXPECT_FALSE(Set.FindId(8).IsValidId());
}

TEST(Map, AddReplacesInPlaceAndOrderIsStable)
{
	using SetMapTestPrivate::KeysOf;
	TMap<int32, FString> Map;
	Map.Add(3, TEXT("c"));
	Map.Add(1, TEXT("a"));
	Map.Add(2, TEXT("b"));
	// The key exists, so only the value changes and 3 stays first in the order.
	Map.Add(3, TEXT("C"));
	EXPECT_EQ(KeysOf(Map), TArray<int32>({ 3, 1, 2 }));
	EXPECT_EQ(Map[3], TEXT("C"));

	EXPECT_EQ(Map.Remove(1), 1);
	EXPECT_EQ(Map.Remove(1), 0);
	// Key 1 was removed earlier, so it comes back behind 2 and not in its old position.
	Map.FindOrAdd(1) = TEXT("again");
	Map.Add(4);
	EXPECT_EQ(KeysOf(Map), TArray<int32>({ 3, 2, 1, 4 }));
	EXPECT_TRUE(Map.FindRef(4).IsEmpty());
	EXPECT_EQ(Map.FindRef(9, TEXT("none")), TEXT("none"));
	// The supplied default is ignored for a present key, and the stored "b" is returned.
	EXPECT_EQ(Map.FindOrAdd(2, TEXT("unused")), TEXT("b"));
}

TEST(Map, LookupAndRemovalResults)
{
	TMap<int32, int32> Map = { { 1, 10 }, { 2, 20 }, { 3, 30 } };
	ASSERT_NE(Map.Find(2), nullptr);
	*Map.Find(2) += 1;
	EXPECT_EQ(Map.FindChecked(2), 21);
	EXPECT_EQ(Map.Find(7), nullptr);
	ASSERT_NE(Map.FindKey(30), nullptr);
	EXPECT_EQ(*Map.FindKey(30), 3);
	EXPECT_EQ(Map.FindKey(99), nullptr);

	int32 Removed = 0;
	EXPECT_TRUE(Map.RemoveAndCopyValue(1, Removed));
	EXPECT_EQ(Removed, 10);
	// The first call already took the entry out, so a second removal of the same key reports
	// false.
	EXPECT_FALSE(Map.RemoveAndCopyValue(1, Removed));
	EXPECT_EQ(Map.FindAndRemoveChecked(3), 30);
	EXPECT_EQ(Map.Num(), 1);

	TArray<int32> Keys = { 99 };
	EXPECT_EQ(Map.GetKeys(Keys), 1);
	// GetKeys replaces the previous contents of the output array, so the 99 is gone.
	EXPECT_EQ(Keys, TArray<int32>({ 2 }));
}

TEST(Map, IteratorEditsAndRemovesInPlace)
{
	TMap<int32, int32> Map;
	for (int32 Key = 0; Key < 10; ++Key)
	{
		Map.Add(Key, Key * Key);
	}
	for (auto It = Map.CreateIterator(); It; ++It)
	{
		if (It.Key() % 3 == 0)
		{
			It.RemoveCurrent();
		}
		else
		{
			// Value() gives write access to the stored value. Keys 0, 3, 6 and 9 are dropped and
			// the other squares grow by one, for example 7 * 7 + 1 = 50.
			It.Value() += 1;
		}
	}
	TArray<int32> Values;
	Map.GenerateValueArray(Values);
	EXPECT_EQ(Values, TArray<int32>({ 2, 5, 17, 26, 50, 65 }));

	int32 Sum = 0;
	for (const auto& [Key, Value] : Map)
	{
		Sum += Key;
	}
	EXPECT_EQ(Sum, 1 + 2 + 4 + 5 + 7 + 8);

	const TMap<int32, int32>& ConstMap = Map;
	auto ConstIt = ConstMap.CreateConstIterator();
	EXPECT_EQ(ConstIt->Key, 1);
	EXPECT_EQ(ConstIt.Value(), 2);
}

TEST(Map, SortsFiltersAndCompares)
{
	using SetMapTestPrivate::KeysOf;
	TMap<int32, int32> Map = { { 5, 1 }, { 1, 3 }, { 3, 2 } };
	Map.KeySort(TLess<>());
	EXPECT_EQ(KeysOf(Map), TArray<int32>({ 1, 3, 5 }));
	Map.ValueSort(TGreater<>());
	// Descending values 3, 2, 1 happen to belong to keys 1, 3, 5, so this matches the KeySort
	// result. The ascending sort below is the one that visibly reorders.
	EXPECT_EQ(KeysOf(Map), TArray<int32>({ 1, 3, 5 }));
	Map.ValueSort(TLess<>());
	EXPECT_EQ(KeysOf(Map), TArray<int32>({ 5, 3, 1 }));
	EXPECT_EQ(Map.FindChecked(3), 2);

	const TMap<int32, int32> Big = Map.FilterByPredicate([](const TPair<int32, int32>& Pair) { return Pair.Value >= 2; });
	EXPECT_EQ(KeysOf(Big), TArray<int32>({ 3, 1 }));

	const TMap<int32, int32> Shuffled = { { 1, 3 }, { 5, 1 }, { 3, 2 } };
	// Equality ignores order and compares only key and value pairs.
	EXPECT_TRUE(Map == Shuffled);
	TMap<int32, int32> Changed = Shuffled;
	Changed.Add(5, 9);
	EXPECT_FALSE(Map == Changed);
}

TEST(Map, ValueLifetimesBalance)
{
	{
		TMap<int32, FTracked> Map;
		for (int32 Key = 0; Key < 300; ++Key)
		{
			Map.Emplace(Key, Key);
		}
		for (int32 Key = 0; Key < 300; Key += 2)
		{
			Map.Remove(Key);
		}
		for (int32 Key = 300; Key < 400; ++Key)
		{
			Map.Add(Key, FTracked(Key));
		}
		// Key 1 is odd and survived the removals, so this replaces a value; the old one must be
		// destroyed or the count is off by one.
		Map.Add(1, FTracked(-7));
		TMap<int32, FTracked> Copy = Map;
		Copy.Append(MoveTemp(Map));
		// 300 - 150 + 100 leaves 250 entries. Append brings the same keys again, so Copy stays at
		// 250, and the count matches only if the moved-from Map holds no live values.
		EXPECT_EQ(FTracked::LiveCount, Copy.Num());
		EXPECT_EQ(Copy.FindChecked(1).Value, -7);
	}
	EXPECT_EQ(FTracked::LiveCount, 0);
}

TEST(MultiMap, KeepsEveryValuePerKey)
{
	TMultiMap<int32, int32> Map;
	Map.Add(1, 10);
	Map.Add(2, 20);
	Map.Add(1, 11);
	Map.Add(1, 12);
	// The exact pair 1, 11 exists, so nothing is added. Plain Add accepts further values for a key
	// without such a check.
	Map.AddUnique(1, 11);
	EXPECT_EQ(Map.Num(), 4);
	EXPECT_EQ(Map.Num(1), 3);

	TArray<int32> Values;
	// The last argument asks for insertion order, which makes the array comparison below valid.
	Map.MultiFind(1, Values, true);
	EXPECT_EQ(Values, TArray<int32>({ 10, 11, 12 }));
	EXPECT_EQ(Map.RemoveSingle(1, 11), 1);
	EXPECT_NE(Map.FindPair(1, 12), nullptr);
	// Removes the remaining pairs 10 and 12 of key 1, leaving only key 2.
	EXPECT_EQ(Map.Remove(1), 2);
	EXPECT_EQ(Map.Num(), 1);
}

TEST(Map, StringKeysIgnoreCase)
{
	TMap<FString, int32> Map;
	Map.Add(TEXT("Health"), 1);
	// FString keys compare and hash without regard to case, so this overwrites the value of
	// "Health" and adds no second entry.
	Map.Add(TEXT("HEALTH"), 2);
	EXPECT_EQ(Map.Num(), 1);
	ASSERT_NE(Map.Find(TEXT("health")), nullptr);
	EXPECT_EQ(*Map.Find(TEXT("health")), 2);
	TSet<FString> Set = { TEXT("Door"), TEXT("door"), TEXT("Window") };
	EXPECT_EQ(Set.Num(), 2);
	EXPECT_TRUE(Set.Contains(TEXT("WINDOW")));
}

TEST(MapDeathTest, MissingKeyIsCheckFailure)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TMap<int32, int32> Map = { { 1, 1 } };
	// Reading through operator[] doesn't insert a missing key, unlike std::map; it fails the
	// check.
	EXPECT_DEATH((void)Map[2], "key not found");
	EXPECT_DEATH((void)Map.FindAndRemoveChecked(2), "key not found");
}
