/*
 * Checks TArray against literal expected contents, from simple edits to sorting, heap use and
 * bad-index failures. The edit tests are table driven: a lambda changes a fresh array, may check
 * the call's return value itself, and the shared loop then compares the final contents. Lifetime
 * tests rely on the live-instance counter in FTracked, which is shared static state, so their
 * containers sit in an inner block and the count is read again after it closes. Death tests match
 * a fragment of the failure message.
 */
#include "ContainerTestTypes.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace ArrayTestPrivate
{
// One table row. Edit works on the array by reference, so a row can check return values and
// capacity as well as the contents compared afterwards.
struct FEditCase
{
	const char* Name;
	std::function<void(TArray<int32>&)> Edit;
	TArray<int32> Expected;
};

// Sort element whose Key is compared while Tag records the insertion position, which makes the
// order of equal keys visible.
struct FOrdered
{
	int32 Key;
	int32 Tag;
};
}

TEST(Array, EditOperationsTable)
{
	using ArrayTestPrivate::FEditCase;
	// Every row starts from { 1, 2, 3, 2, 5 }. The repeated 2 separates first-match from all-match
	// removal: RemoveSingle(2) leaves { 1, 3, 2, 5 }, Remove(2) leaves { 1, 3, 5 }. The Swap
	// variants fill a gap from the end instead of shifting: RemoveAtSwap(0, 2) drops 1 and 2, then
	// moves the trailing 2 and 5 to the front, giving { 2, 5, 3 }.
	const FEditCase Cases[] = {
		{ "Add", [](TArray<int32>& A) { EXPECT_EQ(A.Add(9), 5); }, { 1, 2, 3, 2, 5, 9 } },
		{ "AddUnique existing", [](TArray<int32>& A) { EXPECT_EQ(A.AddUnique(3), 2); }, { 1, 2, 3, 2, 5 } },
		{ "Insert front", [](TArray<int32>& A) { A.Insert(0, 0); }, { 0, 1, 2, 3, 2, 5 } },
		{ "Insert end", [](TArray<int32>& A) { A.Insert(7, 5); }, { 1, 2, 3, 2, 5, 7 } },
		{ "Insert list", [](TArray<int32>& A) { A.Insert({ 8, 9 }, 1); }, { 1, 8, 9, 2, 3, 2, 5 } },
		{ "EmplaceAt", [](TArray<int32>& A) { A.EmplaceAt(2, 4); }, { 1, 2, 4, 3, 2, 5 } },
		{ "Remove all equal", [](TArray<int32>& A) { EXPECT_EQ(A.Remove(2), 2); }, { 1, 3, 5 } },
		{ "RemoveSingle", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveSingle(2), 1); }, { 1, 3, 2, 5 } },
		{ "RemoveSwap", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveSwap(1), 1); }, { 5, 2, 3, 2 } },
		{ "RemoveAt range", [](TArray<int32>& A) { A.RemoveAt(1, 3); }, { 1, 5 } },
		{ "RemoveAtSwap range", [](TArray<int32>& A) { A.RemoveAtSwap(0, 2); }, { 2, 5, 3 } },
		{ "RemoveAll", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveAll([](int32 V) { return V % 2 == 1; }), 3); }, { 2, 2 } },
		{ "RemoveAllSwap", [](TArray<int32>& A) { EXPECT_EQ(A.RemoveAllSwap([](int32 V) { return V == 2; }), 2); }, { 1, 5, 3 } },
		{ "Pop", [](TArray<int32>& A) { EXPECT_EQ(A.Pop(), 5); }, { 1, 2, 3, 2 } },
		{ "SetNum grow", [](TArray<int32>& A) { A.SetNum(7); }, { 1, 2, 3, 2, 5, 0, 0 } },
		{ "SetNum shrink", [](TArray<int32>& A) { A.SetNum(2); }, { 1, 2 } },
		{ "AddZeroed", [](TArray<int32>& A) { EXPECT_EQ(A.AddZeroed(2), 5); }, { 1, 2, 3, 2, 5, 0, 0 } },
		{ "Append self", [](TArray<int32>& A) { A.Append(A); }, { 1, 2, 3, 2, 5, 1, 2, 3, 2, 5 } },
		{ "Append pointer", [](TArray<int32>& A) { const int32 More[] = { 6, 7 }; A.Append(More, 2); }, { 1, 2, 3, 2, 5, 6, 7 } },
		{ "AppendWithinSlack with room", [](TArray<int32>& A) { const int32 More[] = { 6, 7 }; A.Reserve(7); EXPECT_TRUE(A.AppendWithinSlack(More, 2)); EXPECT_EQ(A.Max(), 7); }, { 1, 2, 3, 2, 5, 6, 7 } },
		{ "AppendWithinSlack short of room", [](TArray<int32>& A) { const int32 More[] = { 6, 7 }; A.Reserve(6); EXPECT_FALSE(A.AppendWithinSlack(More, 2)); EXPECT_EQ(A.Max(), 6); }, { 1, 2, 3, 2, 5 } },
		{ "AppendWithinSlack nothing", [](TArray<int32>& A) { A.Shrink(); EXPECT_TRUE(A.AppendWithinSlack(nullptr, 0)); }, { 1, 2, 3, 2, 5 } },
		{ "Operator +=", [](TArray<int32>& A) { A += { 4 }; }, { 1, 2, 3, 2, 5, 4 } },
		{ "Init", [](TArray<int32>& A) { A.Init(4, 3); }, { 4, 4, 4 } },
		{ "Swap", [](TArray<int32>& A) { A.Swap(0, 4); }, { 5, 2, 3, 2, 1 } },
		{ "Reverse", [](TArray<int32>& A) { Algo::Reverse(A); }, { 5, 2, 3, 2, 1 } },
		{ "Iterator RemoveCurrent", [](TArray<int32>& A) { for (auto It = A.CreateIterator(); It; ++It) { if (*It == 2) { It.RemoveCurrent(); } } }, { 1, 3, 5 } },
	};
	for (const FEditCase& Case : Cases)
	{
		// Built anew for each row, so no edit can influence the next one.
		TArray<int32> Array = { 1, 2, 3, 2, 5 };
		Case.Edit(Array);
		// The row name is streamed because the line number of a failure is the same for all rows.
		EXPECT_EQ(Array, Case.Expected) << Case.Name;
	}
}

TEST(Array, SearchReturnsIndicesAndPointers)
{
	TArray<int32> Array = { 4, 8, 15, 8, 23 };
	// Starts at a value that is neither a valid index nor INDEX_NONE, so both lookups below must
	// really write it.
	int32 Index = -5;
	EXPECT_EQ(Array.Find(8), 1);
	EXPECT_EQ(Array.FindLast(8), 3);
	EXPECT_TRUE(Array.Find(23, Index));
	EXPECT_EQ(Index, 4);
	EXPECT_FALSE(Array.Find(42, Index));
	// A failed search overwrites the 4 left by the previous hit, so callers can't mistake a stale
	// index for a result.
	EXPECT_EQ(Index, INDEX_NONE);
	EXPECT_EQ(Array.IndexOfByPredicate([](int32 V) { return V > 10; }), 2);
	EXPECT_EQ(Array.FindLastByPredicate([](int32 V) { return V < 10; }), 3);
	EXPECT_EQ(Array.FindByPredicate([](int32 V) { return V > 100; }), nullptr);
	EXPECT_EQ(Array.FindByKey(15), &Array[2]);
	EXPECT_TRUE(Array.ContainsByPredicate([](int32 V) { return V == 4; }));
	EXPECT_EQ(Array.FilterByPredicate([](int32 V) { return V == 8; }), TArray<int32>({ 8, 8 }));
	EXPECT_EQ(Array.Last(), 23);
	// The argument counts back from the end: 0 is the final element 23, 1 is the 8 before it.
	EXPECT_EQ(Array.Last(1), 8);
}

TEST(Array, AddingAnOwnElementSurvivesReallocation)
{
	TArray<std::string> Array;
	// 64 characters are too long for the usual in-object string buffer, so the text lives on the
	// heap and a stale reference is more likely to show up.
	Array.Add(std::string(64, 'x'));
	// Capacity is cut to exactly one element, which forces the next Add to reallocate while its
	// argument still refers to the old storage.
	Array.Shrink();
	ASSERT_EQ(Array.Max(), 1);
	Array.Add(Array[0]);
	// The argument refers to an element that the insertion itself shifts, so its value has to be
	// secured before the shift.
	Array.Insert(Array[1], 0);
	Array.Emplace(Array.Last());
	ASSERT_EQ(Array.Num(), 4);
	for (const std::string& Element : Array)
	{
		EXPECT_EQ(Element, std::string(64, 'x'));
	}
}

// Mixes growth, shifting, swapping, copying and moving, then compares constructor and destructor
// totals. A missed destructor leaves the count too high, a double destroy too low.
TEST(Array, ElementLifetimesBalance)
{
	{
		TArray<FTracked> Array;
		for (int32 Value = 0; Value < 50; ++Value)
		{
			Array.Emplace(Value);
		}
		Array.Insert(FTracked(100), 10);
		Array.RemoveAt(3, 5);
		Array.RemoveAtSwap(0, 2);
		Array.Remove(FTracked(20));
		// Growing default-constructs the new tail and shrinking destroys it again, so both
		// directions of SetNum enter the balance.
		Array.SetNum(60);
		Array.SetNum(30);
		TArray<FTracked> Copy = Array;
		TArray<FTracked> Moved = MoveTemp(Copy);
		Moved.Append(Array);
		Array.Empty();
		// Moved holds 30 elements taken from Copy plus 30 copied from Array, 60 in total. The
		// equality holds only if the emptied Array and the moved-from Copy own no live elements.
		EXPECT_EQ(FTracked::LiveCount, Moved.Num());
	}
	EXPECT_EQ(FTracked::LiveCount, 0);
}

// TUniquePtr can't be copied, so this compiles only if growth, insertion and array moves relocate
// elements without copying them.
TEST(Array, MoveOnlyElements)
{
	TArray<TUniquePtr<int32>> Array;
	Array.Add(MakeUnique<int32>(1));
	Array.Emplace(new int32(2));
	Array.Insert(MakeUnique<int32>(0), 0);
	TArray<TUniquePtr<int32>> Other = MoveTemp(Array);
	ASSERT_EQ(Other.Num(), 3);
	EXPECT_EQ(*Other[0], 0);
	EXPECT_EQ(*Other[2], 2);
	// The move leaves the source empty, not holding three null pointers.
	EXPECT_TRUE(Array.IsEmpty());
}

TEST(Array, SortIsOrderedAndStableSortKeepsTies)
{
	using ArrayTestPrivate::FOrdered;
	TArray<FOrdered> Array;
	for (int32 Index = 0; Index < 200; ++Index)
	{
		// 7919 % 5 is 4, so keys run 0, 4, 3, 2, 1 and repeat. The 200 elements give 40 ties per
		// key, while Tag rises with insertion.
		Array.Add({ (Index * 7919) % 5, Index });
	}
	TArray<FOrdered> Unstable = Array;
	// Only key order is checked for this sort, since Sort doesn't promise to keep ties in place.
	Unstable.Sort([](const FOrdered& A, const FOrdered& B) { return A.Key < B.Key; });
	for (int32 Index = 1; Index < Unstable.Num(); ++Index)
	{
		EXPECT_LE(Unstable[Index - 1].Key, Unstable[Index].Key);
	}

	Array.StableSort([](const FOrdered& A, const FOrdered& B) { return A.Key < B.Key; });
	for (int32 Index = 1; Index < Array.Num(); ++Index)
	{
		const FOrdered& Prev = Array[Index - 1];
		const FOrdered& Cur = Array[Index];
		// Within equal keys the tags must still rise, which is exactly what stability means here.
		EXPECT_TRUE(Prev.Key < Cur.Key || (Prev.Key == Cur.Key && Prev.Tag < Cur.Tag)) << Index;
	}
}

TEST(Array, SortToleratesNonStrictPredicate)
{
	// "<=" is not a strict weak order; the sort must still stay inside the array.
	TArray<int32> Array;
	// With 500 equal values "<=" answers true for nearly every pair, so a scan that relies on the
	// predicate to stop it would run off the end.
	Array.Init(3, 500);
	Array.Add(1);
	Array.Sort([](int32 A, int32 B) { return A <= B; });
	EXPECT_EQ(Array[0], 1);
	EXPECT_EQ(Array.Num(), 501);
}

TEST(Array, SortOfPointersOrdersPointees)
{
	int32 Values[] = { 30, 10, 20 };
	TArray<int32*> Pointers = { &Values[0], &Values[1], &Values[2] };
	// The member Sort dereferences pointer elements before comparing, so the default order follows
	// the values 10, 20, 30 and not the addresses.
	Pointers.Sort();
	EXPECT_EQ(*Pointers[0], 10);
	EXPECT_EQ(*Pointers[2], 30);
	// The predicate also receives the pointees by reference, not the pointers.
	Pointers.StableSort([](const int32& A, const int32& B) { return A > B; });
	EXPECT_EQ(*Pointers[0], 30);

	// Algo::Sort on the same array compares the pointers themselves.
	TArray<int32*> ByAddress = { &Values[2], &Values[0], &Values[1] };
	Algo::Sort(ByAddress);
	// Addresses rise with the index inside one C array, so Values[0] comes first although it holds
	// the largest number.
	EXPECT_EQ(ByAddress[0], &Values[0]);
	EXPECT_EQ(ByAddress[2], &Values[2]);
}

TEST(Array, HeapActsAsPriorityQueue)
{
	TArray<int32> Heap;
	for (int32 Value : { 5, 1, 9, 3, 7, 3 })
	{
		Heap.HeapPush(Value);
	}
	EXPECT_EQ(Heap.HeapTop(), 1);
	// Takes an element out of the middle of the heap by array index. The pops below show that heap
	// order is restored afterwards.
	Heap.HeapRemoveAt(Heap.Find(9));
	TArray<int32> Popped;
	while (!Heap.IsEmpty())
	{
		int32 Value = 0;
		Heap.HeapPop(Value);
		Popped.Add(Value);
	}
	// The default predicate makes a min-heap, so popping yields ascending order, with both 3s kept
	// and the removed 9 absent.
	EXPECT_EQ(Popped, TArray<int32>({ 1, 3, 3, 5, 7 }));

	TArray<int32> MaxHeap = { 4, 8, 2 };
	// The predicate decides which element is on top, so TGreater turns the heap into a max-heap.
	MaxHeap.Heapify(TGreater<>());
	EXPECT_EQ(MaxHeap.HeapTop(), 8);
}

TEST(Array, AllocatorTagsAndViewsInteroperate)
{
	// The allocator is part of the type, so constructing from and appending to a default-allocator
	// array are conversions between distinct types.
	TArray<int32, TInlineAllocator<4>> Inline = { 1, 2 };
	TArray<int32> Heap(Inline);
	Heap.Append(Inline);
	TArrayView<const int32> View = Heap;
	EXPECT_EQ(View.Num(), 4);
	// Slice takes a start and a count: from { 1, 2, 1, 2 }, two elements starting at index 1 are {
	// 2, 1 }.
	EXPECT_EQ(TArray<int32>(View.Slice(1, 2)), TArray<int32>({ 2, 1 }));
	TSet<int32> Set = { 7, 8 };
	Heap.Append(Set);
	EXPECT_EQ(Heap.Last(), 8);
}

TEST(ArrayDeathTest, BadIndicesAreCheckFailures)
{
	// The threadsafe style re-runs the test binary for each death statement instead of continuing
	// in a plain fork, which matters once other threads exist.
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	TArray<int32> Array = { 1, 2, 3 };
	EXPECT_DEATH((void)Array[3], "out of bounds");
	EXPECT_DEATH((void)Array[-1], "out of bounds");
	// Index 2 is valid by itself, but two elements from there reach past the length of 3, so the
	// whole range has to be checked.
	EXPECT_DEATH(Array.RemoveAt(2, 2), "out of bounds");
	// Inserting at Num() is allowed as an append; 5 lies beyond the length of 3.
	EXPECT_DEATH(Array.Insert(4, 5), "out of bounds");
	TArray<int32> Empty;
	EXPECT_DEATH((void)Empty.Pop(), "out of bounds");
	EXPECT_DEATH(
		{
			for (int32 Value : Array)
			{
				// Growing the array inside its own ranged-for could invalidate the iterators, so
				// the loop has to detect the changed length and stop.
				Array.Add(Value);
			}
		},
		"changed during ranged-for");
}
