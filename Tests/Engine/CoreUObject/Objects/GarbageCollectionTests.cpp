// What the collector keeps, what it frees, and how it treats weak, soft and garbage references.

#include "Logging/ScopedLogCapture.h"
#include "ObjectTestTypes.h"
#include "UObject/CoreUObjectDelegates.h"
#include "UObject/GarbageCollection.h"
#include "UObject/GCObject.h"
#include "UObject/StrongObjectPtr.h"
#include "UObject/UObjectArray.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace GarbageCollectionTestsPrivate
{
// Stands for code outside the object system that holds an object. It reports its single pointer to
// the collector, so the object stays alive for as long as the referencer exists and Object still
// points at it.
class FTestReferencer : public FGCObject
{
public:
	void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
	FString GetReferencerName() const override { return TEXT("FTestReferencer"); }
	UObject* Object = nullptr;
};

// A null Outer means the transient package. The node comes back unrooted and unreferenced, so the
// next collection frees it unless the caller roots it or links it to something reachable first.
UTestNode* MakeNode(UObject* Outer = nullptr)
{
	return NewObject<UTestNode>(Outer ? Outer : GetTransientPackage());
}
}

// Builds a table of nodes, each held in a different way, with the fate expected for each. One
// collection then decides them all, and a second one, after the holders let go, must free
// everything.
TEST(GarbageCollection, KeepsWhatIsReachableAndFreesTheRest)
{
	using namespace GarbageCollectionTestsPrivate;
	UTestNode* Root = MakeNode();
	Root->AddToRoot();
	struct FCase
	{
		const TCHAR* What;
		UTestNode* Node;
		bool bKept;
	};
	TArray<FCase> Cases;
	// Returns the node so that one expression can both register the case and store the reference
	// under test.
	auto Add = [&Cases](const TCHAR* What, UTestNode* Node, bool bKept)
	{
		Cases.Add({What, Node, bKept});
		return Node;
	};
	Root->Ref = Add(TEXT("TObjectPtr"), MakeNode(), true);
	Root->RawRef = Add(TEXT("raw pointer"), MakeNode(), true);
	Root->List.Add(Add(TEXT("array element"), MakeNode(), true));
	Root->Map.Add(FName(TEXT("Key")), Add(TEXT("map value"), MakeNode(), true));
	Root->Set.Add(Add(TEXT("set element"), MakeNode(), true));
	Root->Holder.Held = Add(TEXT("struct field"), MakeNode(), true);
	Root->Hidden = Add(TEXT("AddReferencedObjects"), MakeNode(), true);
	static_cast<UTestNode*>(Root->Ref.Get())->Ref = Add(TEXT("two steps away"), MakeNode(), true);
	// Nothing refers to Owned; having the rooted node as its outer is what keeps it. The next case
	// takes the same rule one level deeper.
	UTestNode* Owned = Add(TEXT("inner of a live object"), MakeNode(Root), true);
	Add(TEXT("inner of an inner"), MakeNode(Owned), true);
	// The opposite direction: nothing refers to this outer, but its inner is in Root's list, and a
	// kept object keeps its outer.
	UTestNode* OwnerOfKept = Add(TEXT("outer of a kept object"), MakeNode(), true);
	Root->List.Add(Add(TEXT("kept object with an outer"), MakeNode(OwnerOfKept), true));
	FTestReferencer Referencer;
	Referencer.Object = Add(TEXT("FGCObject"), MakeNode(), true);
	TStrongObjectPtr<UTestNode> Strong(Add(TEXT("TStrongObjectPtr"), MakeNode(), true));
	Root->Weak = Add(TEXT("weak only"), MakeNode(), false);
	Root->Soft = Add(TEXT("soft only"), MakeNode(), false);
	UTestNode* Lone = Add(TEXT("unreferenced"), MakeNode(), false);
	Add(TEXT("inner of an unreferenced object"), MakeNode(Lone), false);
	UTestNode* Cycle = Add(TEXT("unreferenced cycle"), MakeNode(), false);
	Cycle->Ref = Add(TEXT("unreferenced cycle partner"), MakeNode(), false);
	// Closes the loop. Both nodes are referenced, but only by each other, so they must go because
	// no root reaches them.
	static_cast<UTestNode*>(Cycle->Ref.Get())->Ref = Cycle;

	// Weak pointers watch the nodes without keeping them alive. The raw pointers in Cases must not
	// be followed after the collection, as some of them then name freed objects.
	TArray<TWeakObjectPtr<UTestNode>> Watches;
	for (const FCase& Case : Cases)
	{
		Watches.Add(Case.Node);
	}
	// The counters are static and run on across tests, so only the difference over this collection
	// means anything.
	const int32 BeginBefore = UTestNode::BeginDestroyCount;
	const int32 FinishBefore = UTestNode::FinishDestroyCount;
	CollectGarbage();
	int32 ExpectedFreed = 0;
	for (int32 Index = 0; Index < Cases.Num(); ++Index)
	{
		EXPECT_EQ(Watches[Index].IsValid(), Cases[Index].bKept) << Cases[Index].What;
		// Six cases are expected to go: weak, soft, unreferenced, its inner, and the two cycle
		// partners. The totals below match only if no other UTestNode was waiting to be freed, so
		// tests should not leave nodes rooted or uncollected where that would shift the count.
		ExpectedFreed += Cases[Index].bKept ? 0 : 1;
	}
	EXPECT_EQ(UTestNode::BeginDestroyCount - BeginBefore, ExpectedFreed);
	EXPECT_EQ(UTestNode::FinishDestroyCount - FinishBefore, ExpectedFreed);
	EXPECT_EQ(Root->Weak.Get(), nullptr);
	// Stale differs from never set: the pointer once named an object that is now gone.
	EXPECT_TRUE(Root->Weak.IsStale());
	EXPECT_TRUE(Root->Soft.IsPending()) << "the path stays, the object is gone";
	EXPECT_TRUE(IsValid(Root));

	// A new object in a freed slot is not what the old weak pointer named.
	TWeakObjectPtr<UTestNode> Freed = Watches.Last();
	TWeakObjectPtr<UTestNode> Reuser = MakeNode();
	EXPECT_EQ(Freed.Get(), nullptr);
	EXPECT_TRUE(Reuser.IsValid());

	// The referencer, the strong pointer and the root are the three remaining holders. With all of
	// them gone every watched node must be freed, and so must Reuser, which only a weak pointer
	// names.
	Referencer.Object = nullptr;
	Strong.Reset();
	Root->RemoveFromRoot();
	CollectGarbage();
	for (const TWeakObjectPtr<UTestNode>& Watch : Watches)
	{
		EXPECT_FALSE(Watch.IsValid());
	}
	EXPECT_FALSE(Reuser.IsValid());
}

// Every actor's component of one name ("Box", "Mesh"): collecting them frees each one and leaves
// no trace of the name in the object hash, while the survivors are still found.
TEST(GarbageCollection, FreesManySameNamedObjectsAndUnhashesThem)
{
	using namespace GarbageCollectionTestsPrivate;
	// A name no other test here uses, so the hash counts below cover only this test's parts.
	const FName PartName(TEXT("GcSharedPartName"));
	constexpr int32 NumOwners = 600;
	constexpr int32 KeepEvery = 50;
	TArray<UTestNode*> KeptOwners;
	TArray<UTestNode*> KeptParts;
	TArray<TWeakObjectPtr<UTestNode>> FreedParts;
	TArray<FName> FreedOwnerNames;
	for (int32 Index = 0; Index < NumOwners; ++Index)
	{
		UTestNode* Owner = MakeNode();
		UTestNode* Part = NewObject<UTestNode>(Owner, PartName);
		ASSERT_NE(Part, nullptr);
		// Indices 0, 50, 100 up to 550 are kept, which makes 12 owners kept and 588 freed.
		if (Index % KeepEvery == 0)
		{
			// Only the owner is rooted. Its part survives as an inner of a live object.
			Owner->AddToRoot();
			KeptOwners.Add(Owner);
			KeptParts.Add(Part);
		}
		else
		{
			FreedParts.Add(Part);
			FreedOwnerNames.Add(Owner->GetFName());
		}
	}
	const FUObjectHashTables::FEntryCounts Before = FUObjectHashTables::CountEntriesNamed(PartName);
	// Each part is entered twice, in the list shared by the name and in a list for its own owner.
	// 600 owners give 601 lists and 1200 entries.
	EXPECT_EQ(Before.Lists, 1 + NumOwners) << "one list by name, one per owner by owner and name";
	EXPECT_EQ(Before.Entries, 2 * NumOwners);

	CollectGarbage();
	for (const TWeakObjectPtr<UTestNode>& Part : FreedParts)
	{
		EXPECT_FALSE(Part.IsValid());
	}
	for (FName OwnerName : FreedOwnerNames)
	{
		// The freed owners must leave the hash as well; a leftover entry would return a pointer to
		// a destroyed object.
		EXPECT_EQ(StaticFindObjectFast(nullptr, GetTransientPackage(), OwnerName), nullptr);
	}
	const FUObjectHashTables::FEntryCounts After = FUObjectHashTables::CountEntriesNamed(PartName);
	// With 12 survivors this is 13 lists and 24 entries, so a list that loses its last entry has
	// to be removed, not left behind empty.
	EXPECT_EQ(After.Lists, 1 + KeptParts.Num());
	EXPECT_EQ(After.Entries, 2 * KeptParts.Num());
	for (int32 Index = 0; Index < KeptParts.Num(); ++Index)
	{
		EXPECT_EQ(StaticFindObjectFast(nullptr, KeptOwners[Index], PartName), KeptParts[Index]);
		EXPECT_EQ(StaticFindObjectFast(UTestNode::StaticClass(), KeptOwners[Index], PartName, true), KeptParts[Index]);
		EXPECT_EQ(StaticFindObjectFast(UTestNode::StaticClass(), GetTransientPackage(), KeptOwners[Index]->GetFName()), KeptOwners[Index]);
	}
	// By name alone the survivors come newest first, so a search by short name finds the last made.
	TArray<UObject*> ByName;
	FUObjectHashTables::FindObjectsByName(PartName, ByName);
	ASSERT_EQ(ByName.Num(), KeptParts.Num());
	for (int32 Index = 0; Index < KeptParts.Num(); ++Index)
	{
		// Survivors were added oldest first, so the order is mirrored: ByName[0] must be
		// KeptParts[11], the part made at index 550.
		EXPECT_EQ(ByName[Index], KeptParts[KeptParts.Num() - 1 - Index]);
	}
	EXPECT_EQ(StaticFindObjectFast(nullptr, ANY_PACKAGE, PartName), KeptParts.Last());
	EXPECT_EQ(StaticFindFirstObject(nullptr, TEXT("GcSharedPartName")), KeptParts.Last());

	for (UTestNode* Owner : KeptOwners)
	{
		Owner->RemoveFromRoot();
	}
	CollectGarbage();
	const FUObjectHashTables::FEntryCounts Emptied = FUObjectHashTables::CountEntriesNamed(PartName);
	EXPECT_EQ(Emptied.Lists, 0);
	EXPECT_EQ(Emptied.Entries, 0);
	EXPECT_EQ(StaticFindObjectFast(nullptr, ANY_PACKAGE, PartName), nullptr);
	// The name is free again under a new owner.
	UTestNode* Owner = MakeNode();
	EXPECT_NE(NewObject<UTestNode>(Owner, PartName), nullptr);
	// The new part counts once by name and once by owner and name.
	EXPECT_EQ(FUObjectHashTables::CountEntriesNamed(PartName).Entries, 2);
}

// Being reachable does not save an object marked as garbage: Doomed is referenced from a rooted
// node in five places, and the collection nulls those references and frees it.
TEST(GarbageCollection, ReferencesToGarbageAreNulled)
{
	using namespace GarbageCollectionTestsPrivate;
	UTestNode* Root = MakeNode();
	Root->AddToRoot();
	UTestNode* Doomed = MakeNode();
	UTestNode* InSet = MakeNode();
	Root->Ref = Doomed;
	Root->RawRef = Doomed;
	Root->List.Add(Doomed);
	// A live element beside the doomed one shows that only the garbage entry is nulled, and that
	// the array keeps its length and order.
	Root->List.Add(Root);
	Root->Map.Add(FName(TEXT("Doomed")), Doomed);
	Root->Holder.Held = Doomed;
	Root->Set.Add(InSet);
	TWeakObjectPtr<UTestNode> WeakDoomed(Doomed);
	TWeakObjectPtr<UTestNode> WeakInSet(InSet);
	Doomed->MarkAsGarbage();
	InSet->MarkAsGarbage();
	EXPECT_FALSE(WeakDoomed.IsValid()) << "garbage reads as null at once";

	CollectGarbage();
	EXPECT_EQ(Root->Ref.Get(), nullptr);
	EXPECT_EQ(Root->RawRef, nullptr);
	ASSERT_EQ(Root->List.Num(), 2);
	EXPECT_EQ(Root->List[0].Get(), nullptr);
	EXPECT_EQ(Root->List[1].Get(), Root);
	EXPECT_EQ(Root->Map.FindRef(FName(TEXT("Doomed"))).Get(), nullptr);
	EXPECT_EQ(Root->Holder.Held.Get(), nullptr);
	// Get(true) also returns objects that are merely marked as garbage, so null here means the
	// object is really gone.
	EXPECT_EQ(WeakDoomed.Get(true), nullptr) << "freed";
	// A set element cannot be nulled in place: it is kept (still garbage) instead of dangling.
	EXPECT_TRUE(Root->Set.Contains(InSet));
	EXPECT_EQ(WeakInSet.Get(true), InSet);
	EXPECT_FALSE(IsValid(InSet));

	// Rooted objects stay even when marked as garbage.
	UTestNode* RootedGarbage = MakeNode();
	TWeakObjectPtr<UTestNode> WeakRootedGarbage(RootedGarbage);
	RootedGarbage->AddToRoot();
	{
		// Marking a rooted object still sets the mark but logs a message, which this capture
		// catches.
		FScopedLogCapture Log;
		RootedGarbage->MarkAsGarbage();
		EXPECT_TRUE(Log.Contains(TEXT("rooted")));
	}
	CollectGarbage();
	// A plain Get would read null for a marked object, so the check that it survived has to ask
	// for garbage too.
	EXPECT_EQ(WeakRootedGarbage.Get(true), RootedGarbage);
	RootedGarbage->RemoveFromRoot();
	Root->Set.Empty();
	Root->RemoveFromRoot();
	CollectGarbage();
	EXPECT_EQ(WeakInSet.Get(true), nullptr);
	EXPECT_EQ(WeakRootedGarbage.Get(true), nullptr);
}

// Holds the guard on a worker thread, then tries both ways of collecting: TryCollectGarbage gives
// up at once, while CollectGarbage blocks until the guard is released.
TEST(GarbageCollection, TheLockHoldsCollectionBack)
{
	using namespace GarbageCollectionTestsPrivate;
	UTestNode* Node = MakeNode();
	TWeakObjectPtr<UTestNode> Weak(Node);
	std::atomic<bool> bHolding{false};
	std::atomic<bool> bRelease{false};
	std::atomic<bool> bWorkerSawObject{false};
	std::thread Worker([&]()
	{
		// The guard lasts until the lambda returns, so collection is held back for the whole wait
		// loop below.
		FGCScopeGuard Guard;
		bWorkerSawObject = Weak.Get() != nullptr;
		bHolding = true;
		while (!bRelease)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(1));
		}
	});
	// Without this wait the attempt below could run before the worker has the guard, and would
	// free the node.
	while (!bHolding)
	{
		std::this_thread::sleep_for(std::chrono::milliseconds(1));
	}
	EXPECT_FALSE(TryCollectGarbage());
	EXPECT_TRUE(Weak.IsValid());
	std::atomic<bool> bCollected{false};
	// The blocking call needs its own thread, because this one must stay free to set bRelease;
	// calling it here would wait forever.
	std::thread Collector([&]()
	{
		CollectGarbage();
		bCollected = true;
	});
	// Gives the collector thread time to start and reach the lock, so that the check below sees it
	// waiting.
	std::this_thread::sleep_for(std::chrono::milliseconds(50));
	EXPECT_FALSE(bCollected) << "collection waits for the guard";
	EXPECT_TRUE(Weak.IsValid());
	bRelease = true;
	// The worker's exit releases the guard and lets the collector finish. Both are joined before
	// the results are read.
	Worker.join();
	Collector.join();
	EXPECT_TRUE(bCollected);
	EXPECT_TRUE(bWorkerSawObject);
	EXPECT_FALSE(Weak.IsValid());
	EXPECT_FALSE(IsGarbageCollecting());
}

TEST(GarbageCollection, ListenersHearBeforeAndAfterACollection)
{
	TWeakObjectPtr<UTestNode> Doomed = GarbageCollectionTestsPrivate::MakeNode();
	TArray<FString> Heard;
	const FDelegateHandle Pre = FCoreUObjectDelegates::GetPreGarbageCollectDelegate().AddLambda([&]()
	{
		// Checking the object inside the callback shows when the listener ran: it must still be
		// alive before the collection and gone after it.
		Heard.Add(Doomed.IsValid() ? TEXT("pre, object alive") : TEXT("pre, object gone"));
	});
	const FDelegateHandle Post = FCoreUObjectDelegates::GetPostGarbageCollect().AddLambda([&]()
	{
		Heard.Add(Doomed.IsValid() ? TEXT("post, object alive") : TEXT("post, object gone"));
	});
	CollectGarbage(RF_NoFlags);
	// The lambdas capture locals by reference, so they have to be removed before this function
	// returns or a later collection would call into a dead stack frame.
	FCoreUObjectDelegates::GetPreGarbageCollectDelegate().Remove(Pre);
	FCoreUObjectDelegates::GetPostGarbageCollect().Remove(Post);
	// Comparing the whole array checks the order and also that each listener was called exactly
	// once.
	EXPECT_EQ(Heard, (TArray<FString>{TEXT("pre, object alive"), TEXT("post, object gone")}));
}

// Two weak pointers are equal when they name the same object, or when neither names a live one
// (freed, or never set); an object marked as garbage but not yet freed is still itself. A map keyed
// by weak pointers finds each live key and no other.
TEST(GarbageCollection, WeakPointersAreEqualForTheSameObjectOrWhenBothAreGone)
{
	using namespace GarbageCollectionTestsPrivate;
	UTestNode* Live = MakeNode();
	UTestNode* Other = MakeNode();
	UTestNode* Marked = MakeNode();
	// Rooting carries these three through the collection below, while the two nodes named only by
	// weak pointers are freed.
	Live->AddToRoot();
	Other->AddToRoot();
	Marked->AddToRoot();
	const TWeakObjectPtr<UTestNode> Freed(MakeNode());
	const TWeakObjectPtr<UTestNode> AlsoFreed(MakeNode());
	CollectGarbage();
	ASSERT_EQ(Freed.Get(true), nullptr);
	ASSERT_EQ(AlsoFreed.Get(true), nullptr);
	// Marked only after the collection, so the cases below see an object that is garbage but still
	// in memory.
	Marked->MarkAsGarbage();

	const TWeakObjectPtr<UTestNode> Null;
	struct FCase
	{
		const TCHAR* What;
		TWeakObjectPtr<UTestNode> A;
		TWeakObjectPtr<UTestNode> B;
		bool bEqual;
	};
	const FCase Cases[] = {
		{TEXT("the same live object"), Live, Live, true},
		{TEXT("two live objects"), Live, Other, false},
		{TEXT("a live object and a freed one"), Live, Freed, false},
		{TEXT("a live object and null"), Live, Null, false},
		{TEXT("two freed objects"), Freed, AlsoFreed, true},
		{TEXT("a freed object and null"), Freed, Null, true},
		{TEXT("null and null"), Null, Null, true},
		{TEXT("the same object marked as garbage"), Marked, Marked, true},
		{TEXT("an object marked as garbage and a freed one"), Marked, Freed, false},
		{TEXT("an object marked as garbage and a live one"), Marked, Live, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		EXPECT_EQ(Case.A == Case.B, Case.bEqual);
		// Both directions are compared, since equality must not depend on which side is the freed
		// or null one.
		EXPECT_EQ(Case.B == Case.A, Case.bEqual);
	}

	TMap<TWeakObjectPtr<UTestNode>, int32> Map;
	Map.Add(Live, 1);
	Map.Add(Other, 2);
	Map.Add(Freed, 3);
	EXPECT_EQ(Map.FindRef(Live), 1);
	EXPECT_EQ(Map.FindRef(Other), 2);
	// Marked was never added. It is still an object of its own, so it must not match the entry
	// whose key has been freed.
	EXPECT_EQ(Map.Find(Marked), nullptr);

	// Unrooted and collected here so that the nodes do not outlive the test.
	Live->RemoveFromRoot();
	Other->RemoveFromRoot();
	Marked->RemoveFromRoot();
	CollectGarbage();
}
