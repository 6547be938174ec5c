/*
 * Checks TDoubleLinkedList by comparing its contents as arrays after additions, moves and
 * removals. Two helpers read the list in opposite directions, one through iteration and one from
 * the tail along the previous links, so damage to either chain shows up. Node pointers returned by
 * the add calls are kept and reused, which relies on relinking leaving the nodes where they are.
 */
#include "Containers/Array.h"
#include "Containers/List.h"

#include <gtest/gtest.h>

namespace ListTestPrivate
{
TArray<int32> ForwardValues(const TDoubleLinkedList<int32>& List)
{
	TArray<int32> Values;
	for (const int32 Value : List)
	{
		Values.Add(Value);
	}
	return Values;
}

// Follows only the previous links from the tail. A relink that repairs just the forward chain
// would pass ForwardValues and fail here.
TArray<int32> BackwardValues(const TDoubleLinkedList<int32>& List)
{
	TArray<int32> Values;
	for (auto* Node = List.GetTail(); Node; Node = Node->GetPrevNode())
	{
		Values.Add(Node->GetValue());
	}
	return Values;
}
}

TEST(DoubleLinkedList, NodesKeepTheirAddressAcrossAddsMovesAndRemovals)
{
	using namespace ListTestPrivate;
	TDoubleLinkedList<int32> List;
	EXPECT_TRUE(List.IsEmpty());
	EXPECT_EQ(List.GetHead(), nullptr);
	EXPECT_EQ(List.GetTail(), nullptr);

	auto* Two = List.AddHead(2);
	auto* One = List.AddHead(1);
	auto* Three = List.AddTail(3);
	EXPECT_EQ(List.Num(), 3);
	EXPECT_EQ(ForwardValues(List), TArray<int32>({1, 2, 3}));
	EXPECT_EQ(BackwardValues(List), TArray<int32>({3, 2, 1}));

	// One was the head, so this also has to promote the node behind it: { 1, 2, 3 } becomes { 2,
	// 3, 1 }.
	List.MoveToTail(One);
	EXPECT_EQ(ForwardValues(List), TArray<int32>({2, 3, 1}));
	List.MoveToHead(Three);
	EXPECT_EQ(ForwardValues(List), TArray<int32>({3, 2, 1}));
	// Three is already the head and One already the tail. Unlinking and relinking an end node is
	// where a list could lose its end pointers.
	List.MoveToHead(Three);
	List.MoveToTail(One);
	EXPECT_EQ(ForwardValues(List), TArray<int32>({3, 2, 1})) << "moving an end node to its own end changes nothing";
	EXPECT_EQ(List.Num(), 3);

	// Removes a middle node, so both neighbours must be joined to each other; the two checks below
	// read that join from either side.
	List.RemoveNode(Two);
	EXPECT_EQ(ForwardValues(List), TArray<int32>({3, 1}));
	EXPECT_EQ(BackwardValues(List), TArray<int32>({1, 3}));
	// The pointer obtained from AddHead still refers to the live element after two moves and a
	// neighbour's removal.
	EXPECT_EQ(&One->GetValue(), &List.GetTail()->GetValue());
	EXPECT_EQ(List.FindNodeByPredicate([](int32 Value) { return Value == 3; }), Three);
	EXPECT_EQ(List.FindNodeByPredicate([](int32 Value) { return Value == 2; }), nullptr);
	EXPECT_TRUE(List.ContainsNode(Three));
	EXPECT_FALSE(List.ContainsNode(nullptr));

	// Taking out the last nodes must clear both end pointers, or they would dangle.
	List.RemoveNode(Three);
	List.RemoveNode(One);
	EXPECT_TRUE(List.IsEmpty());
	EXPECT_EQ(List.GetHead(), nullptr);
	EXPECT_EQ(List.GetTail(), nullptr);
}

TEST(DoubleLinkedList, AWalkThatReadsTheNextNodeFirstMayRemoveTheCurrentOne)
{
	using namespace ListTestPrivate;
	TDoubleLinkedList<int32> List;
	for (int32 Value = 0; Value < 6; ++Value)
	{
		List.AddTail(Value);
	}
	for (auto* Node = List.GetHead(); Node;)
	{
		// The link is read before the removal because RemoveNode can destroy the node, after which
		// its next pointer can't be used.
		auto* Next = Node->GetNextNode();
		if (Node->GetValue() % 2 == 0)
		{
			List.RemoveNode(Node);
		}
		Node = Next;
	}
	EXPECT_EQ(ForwardValues(List), TArray<int32>({1, 3, 5}));

	TDoubleLinkedList<int32> Moved(MoveTemp(List));
	// Moving hands over the nodes and leaves the source empty, so two lists don't own the same
	// chain.
	EXPECT_TRUE(List.IsEmpty());
	EXPECT_EQ(ForwardValues(Moved), TArray<int32>({1, 3, 5}));
	Moved.Empty();
	EXPECT_EQ(Moved.Num(), 0);
}
