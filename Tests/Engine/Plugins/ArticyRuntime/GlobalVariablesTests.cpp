// The story's global variables: by-name reads and writes, the change chain from a variable through
// its set to a listener, shadow states, and the running instances a world keeps.

#include "GlobalVariables/ArticyGlobalVariables.h"
#include "GlobalVariables/ArticyAlternativeGlobalVariables.h"
#include "ArticyDatabase.h"
#include "Logging/ScopedLogCapture.h"
#include "StoryTestSettings.h"
#include "StoryTestTypes.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace
{
// Every value of the test vocabulary, to see that a refused operation changed nothing.
FString Snapshot(const UStoryTestGlobalVariables& Globals)
{
	// Field order matters, because the last test compares this text with literals:
	// Approval.Isolde, Approval.Oriel, Prompt.Oriel, Prompt.GroceryDone, Misc.Note,
	// Misc.StartsTrue. Booleans print as 0 or 1, and an empty note leaves two spaces in a row, so
	// a fresh instance reads "0 0 0 0  1".
	return FString::Printf(TEXT("%d %d %d %d %s %d"), Globals.Approval->Isolde->Get(), Globals.Approval->Oriel->Get(), int32(Globals.Prompt->Oriel->Get()),
		int32(Globals.Prompt->GroceryDone->Get()), *Globals.Misc->Note->Get(), int32(Globals.Misc->StartsTrue->Get()));
}

// Listens to every set of Globals.
UStoryTestListener* ListenToAllSets(UArticyGlobalVariables& Globals)
{
	// A dynamic delegate holds its object weakly and this function keeps no strong reference, so
	// the returned pointer is good until the next garbage collection unless the caller keeps the
	// listener alive.
	UStoryTestListener* Listener = NewObject<UStoryTestListener>();
	for (UArticyBaseVariableSet* Set : Globals.GetVariableSets())
	{
		// The binding is to the set's delegate, the end of the chain, so a name in Heard shows
		// that both steps ran: variable to set, then set to listener.
		Set->OnVariableChanged.AddDynamic(Listener, &UStoryTestListener::OnChanged);
	}
	return Listener;
}
}

TEST(StoryGlobalVariables, FullNamesSplitAtTheFirstDot)
{
	struct FCase
	{
		const TCHAR* FullName;
		const TCHAR* Namespace;
		const TCHAR* Variable;
	};
	// Both sides of the first dot must hold something. "A.B.C" gives A and B.C, with the later dot
	// left in the variable, while "Approval." and ".Isolde" give neither part instead of the half
	// that is there.
	const FCase Cases[] = {
		{TEXT("Approval.Isolde"), TEXT("Approval"), TEXT("Isolde")},
		{TEXT("L12_MQ.L12_MQ_BossFight_CorvaneKillsPolice"), TEXT("L12_MQ"), TEXT("L12_MQ_BossFight_CorvaneKillsPolice")},
		{TEXT("A.B.C"), TEXT("A"), TEXT("B.C")},
		{TEXT("ApprovalIsolde"), TEXT(""), TEXT("")},
		{TEXT("Approval."), TEXT(""), TEXT("")},
		{TEXT(".Isolde"), TEXT(""), TEXT("")},
		{TEXT(""), TEXT(""), TEXT("")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FullName);
		const FArticyGvName Name{FName(Case.FullName)};
		EXPECT_EQ(Name.Namespace, FName(Case.Namespace));
		EXPECT_EQ(Name.Variable, FName(Case.Variable));
		// An expected namespace that starts with the zero terminator stands for a refused name, so
		// validity needs no column of its own.
		EXPECT_EQ(Name.IsValid(), *Case.Namespace != 0);
	}
	// Building from two parts must also fill in FullName, or a name made this way would differ
	// from the same name parsed from text.
	const FArticyGvName FromParts(FName(TEXT("Prompt")), FName(TEXT("Oriel")));
	EXPECT_EQ(FromParts.FullName, FName(TEXT("Prompt.Oriel")));
	EXPECT_EQ(FromParts, FArticyGvName(FName(TEXT("Prompt.Oriel"))));
}

TEST(StoryGlobalVariables, ByNameReadsAndWritesFindOnlyAVariableOfTheirKind)
{
	enum class EKind
	{
		Bool,
		Int,
		String
	};
	struct FCase
	{
		const TCHAR* FullName;
		EKind Kind;
		// True when the namespace, the variable and the kind asked for all match.
		bool bFound;
	};
	// One instance serves all rows, so writes carry over. A second found row for Approval.Isolde
	// as an int would read -7 where the loop expects 0. "Approval.Isolde.Extra" looks for a
	// variable named Isolde.Extra and must not fall back on Approval.Isolde.
	const FCase Cases[] = {
		{TEXT("Approval.Isolde"), EKind::Int, true},
		{TEXT("Approval.Oriel"), EKind::Int, true},
		{TEXT("Prompt.Oriel"), EKind::Bool, true},
		{TEXT("Misc.Note"), EKind::String, true},
		{TEXT("misc.startstrue"), EKind::Bool, true},
		{TEXT("Approval.Isolde"), EKind::Bool, false},
		{TEXT("Prompt.Oriel"), EKind::Int, false},
		{TEXT("Misc.Note"), EKind::Int, false},
		{TEXT("Approval.Nobody"), EKind::Int, false},
		{TEXT("Nowhere.Isolde"), EKind::Int, false},
		{TEXT("NotASet.Heard"), EKind::Bool, false},
		{TEXT("Approval.Isolde.Extra"), EKind::Int, false},
		{TEXT("ApprovalIsolde"), EKind::Int, false},
		{TEXT(""), EKind::String, false},
	};
	UStoryTestGlobalVariables* Globals = NewObject<UStoryTestGlobalVariables>();
	UStoryTestListener* Listener = ListenToAllSets(*Globals);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FullName);
		const FArticyGvName Name{FName(Case.FullName)};
		Listener->Heard.Reset();
		const FString Before = Snapshot(*Globals);
		// Starts as the opposite of the expected answer, so a getter that leaves the flag
		// unwritten fails the check.
		bool bSucceeded = !Case.bFound;
		switch (Case.Kind)
		{
		case EKind::Bool:
		{
			// Booleans have no common starting value, so the old one is flipped to make sure a
			// found write changes the snapshot. Misc.StartsTrue goes from true to false,
			// Prompt.Oriel from false to true, and a refused name reads false both times.
			const bool bOld = Globals->GetBoolVariable(Name, bSucceeded);
			EXPECT_EQ(bSucceeded, Case.bFound);
			Globals->SetBoolVariable(Name, !bOld);
			EXPECT_EQ(Globals->GetBoolVariable(Name, bSucceeded), Case.bFound && !bOld);
			break;
		}
		case EKind::Int:
			// A refused read returns 0 even when a variable of that name holds something:
			// Prompt.Oriel is already true when it is asked for as an int.
			EXPECT_EQ(Globals->GetIntVariable(Name, bSucceeded), 0);
			EXPECT_EQ(bSucceeded, Case.bFound);
			Globals->SetIntVariable(Name, -7);
			EXPECT_EQ(Globals->GetIntVariable(Name, bSucceeded), Case.bFound ? -7 : 0);
			break;
		case EKind::String:
			EXPECT_EQ(Globals->GetStringVariable(Name, bSucceeded), FString());
			EXPECT_EQ(bSucceeded, Case.bFound);
			Globals->SetStringVariable(Name, TEXT("seen the tape"));
			EXPECT_EQ(Globals->GetStringVariable(Name, bSucceeded), Case.bFound ? FString(TEXT("seen the tape")) : FString());
			break;
		}
		EXPECT_EQ(bSucceeded, Case.bFound);
		if (Case.bFound)
		{
			EXPECT_NE(Snapshot(*Globals), Before);
			// Each row writes once and Heard was reset before it, so a second entry would mean a
			// doubled binding. The reads must add nothing.
			ASSERT_EQ(Listener->Heard.Num(), 1);
			EXPECT_EQ(Listener->Heard[0], Globals->FindVariableObject(Name)->GVName);
		}
		else
		{
			EXPECT_EQ(Snapshot(*Globals), Before) << "a refused write changes nothing";
			EXPECT_TRUE(Listener->Heard.IsEmpty());
		}
	}
}

TEST(StoryGlobalVariables, AnAssignmentReachesItsSetsListenersOnceThroughTheBindingByName)
{
	UStoryTestGlobalVariables* Globals = NewObject<UStoryTestGlobalVariables>();
	UStoryTestGlobalVariables* Other = NewObject<UStoryTestGlobalVariables>();
	// The link from a variable to its set is an object plus a function name, so renaming that
	// function on the set breaks the chain without a compile error here.
	EXPECT_TRUE(Globals->Approval->Isolde->OnVariableChanged.Contains(Globals->Approval, FName(TEXT("BroadcastOnVariableChanged"))));
	UStoryTestListener* ApprovalListener = NewObject<UStoryTestListener>();
	UStoryTestListener* PromptListener = NewObject<UStoryTestListener>();
	UStoryTestListener* OtherListener = ListenToAllSets(*Other);
	Globals->Approval->OnVariableChanged.AddDynamic(ApprovalListener, &UStoryTestListener::OnChanged);
	Globals->Prompt->OnVariableChanged.AddDynamic(PromptListener, &UStoryTestListener::OnChanged);

	// Set and the assignment operator must both take the same path. The third assignment writes
	// the 3 that is already stored and still has to be heard, so listeners can't take a call as
	// proof of a new value.
	Globals->Approval->Isolde->Set(3);
	*Globals->Approval->Oriel = 1;
	Globals->Approval->Isolde->Set(3);
	const TArray<FName> Expected = {FName(TEXT("Approval.Isolde")), FName(TEXT("Approval.Oriel")), FName(TEXT("Approval.Isolde"))};
	EXPECT_EQ(ApprovalListener->Heard, Expected) << "once per assignment, also of the same value";
	EXPECT_TRUE(PromptListener->Heard.IsEmpty());
	EXPECT_TRUE(OtherListener->Heard.IsEmpty()) << "another instance has variables of its own";
	EXPECT_EQ(Other->Approval->Isolde->Get(), 0);
	EXPECT_EQ(Globals->Approval->Isolde->Store, Globals);
	EXPECT_TRUE(Globals->Misc->StartsTrue->Get()) << "the starting value assigned at construction";
}

TEST(StoryGlobalVariables, AVariableBoundToADestroyedSetTellsNobody)
{
	UStoryTestGlobalVariables* Globals = NewObject<UStoryTestGlobalVariables>();
	// The store, the variable and the listener are held strongly so that the set is the one object
	// gone. Otherwise the silence checked below could come from a collected listener.
	const TStrongObjectPtr<UStoryTestGlobalVariables> Keep(Globals);
	const TStrongObjectPtr<UArticyInt> Isolde(Globals->Approval->Isolde.Get());
	const TStrongObjectPtr<UStoryTestListener> Listener(NewObject<UStoryTestListener>());
	Globals->Approval->OnVariableChanged.AddDynamic(Listener.Get(), &UStoryTestListener::OnChanged);
	// Marks the set as garbage without collecting it. The variable's weak binding then no longer
	// resolves, so Set stores 2 and its broadcast skips the set.
	Globals->Approval->MarkAsGarbage();
	Isolde->Set(2);
	EXPECT_EQ(Isolde->Get(), 2);
	EXPECT_TRUE(Listener->Heard.IsEmpty());
}

TEST(StoryGlobalVariables, ShadowStatesTakeBackEveryAssignmentWithoutATellingAnyone)
{
	UStoryTestGlobalVariables* Globals = NewObject<UStoryTestGlobalVariables>();
	UStoryTestListener* Listener = ListenToAllSets(*Globals);
	Globals->Approval->Isolde->Set(1);
	// Drops the call made by the setup assignment, so that Heard can be expected empty after both
	// pops.
	Listener->Heard.Reset();
	const FString Start = Snapshot(*Globals);

	// Approval.Isolde goes 1, 5, then 9 and 11 in the inner state. The inner pop must bring back 5
	// and the outer one 1.
	Globals->PushState();
	Globals->Approval->Isolde->Set(5);
	Globals->Prompt->Oriel->Set(true);
	const FString Outer = Snapshot(*Globals);
	Globals->PushState();
	EXPECT_EQ(Globals->GetShadowLevel(), 2);
	Globals->Approval->Isolde->Set(9);
	// A second write in the same state must not replace the value kept for restoring: popping has
	// to give 5, not 9.
	Globals->Approval->Isolde->Set(11);
	Globals->SetStringVariable(FArticyGvName(FName(TEXT("Misc.Note"))), TEXT("lookahead"));
	Globals->Misc->StartsTrue->Set(false);
	bool bSucceeded = false;
	EXPECT_EQ(Globals->GetIntVariable(FArticyGvName(FName(TEXT("Approval.Isolde"))), bSucceeded), 11) << "reads see the shadowed value";
	Globals->PopState();
	EXPECT_EQ(Snapshot(*Globals), Outer) << "the inner state's assignments are taken back";
	// The outer state must still record changes after a nested one has ended. Oriel goes from 0 to
	// 4 here and back to 0 at the next pop.
	Globals->Approval->Oriel->Set(4);
	Globals->PopState();
	EXPECT_EQ(Snapshot(*Globals), Start) << "leaving the outermost puts every value back";
	EXPECT_FALSE(Globals->IsInShadowState());
	EXPECT_TRUE(Listener->Heard.IsEmpty()) << "nothing is reported while shadowing or restoring";

	FScopedLogCapture Log;
	// A pop without a matching push warns once and changes no value. The write after it is heard,
	// so the extra pop also leaves the store outside shadowing.
	Globals->PopState();
	EXPECT_EQ(Log.Count(ELogVerbosity::Warning), 1);
	EXPECT_EQ(Snapshot(*Globals), Start);
	Globals->Approval->Isolde->Set(2);
	EXPECT_EQ(Listener->Heard.Num(), 1) << "reported again outside";
}

TEST(StoryGlobalVariables, EachWorldHasOneRunningInstanceUntilUnloadedOrTheMapChanges)
{
	// Declared before the world so that the settings are in place when the world looks up its
	// variables class, and are destroyed after it.
	FScopedStorySettings Settings;
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();

	UArticyGlobalVariables* First = UArticyGlobalVariables::GetDefault(World.GetWorld());
	ASSERT_NE(First, nullptr);
	EXPECT_TRUE(First->IsA<UStoryTestGlobalVariables>()) << "the game's class from the settings";
	EXPECT_EQ(UArticyGlobalVariables::GetDefault(World.GetWorld()), First);
	EXPECT_EQ(UArticyDatabase::Get(World.GetWorld())->GetGVs(), First);
	EXPECT_EQ(First->GetWorld(), World.GetWorld());
	// A mark on the first instance: reading 0 after the unload shows that the new instance did not
	// inherit values.
	First->SetIntVariable(FArticyGvName(FName(TEXT("Approval.Isolde"))), 6);

	UArticyGlobalVariables::UnloadGlobalVariables(World.GetWorld());
	UArticyGlobalVariables* Fresh = UArticyGlobalVariables::GetDefault(World.GetWorld());
	ASSERT_NE(Fresh, nullptr);
	EXPECT_NE(Fresh, First);
	bool bSucceeded = false;
	EXPECT_EQ(Fresh->GetIntVariable(FArticyGvName(FName(TEXT("Approval.Isolde"))), bSucceeded), 0);
	EXPECT_TRUE(bSucceeded);

	// The travel may free the instance, so a weak pointer asks about it afterwards. Comparing
	// addresses would prove little, since a new object can reuse a freed one.
	const TWeakObjectPtr<UArticyGlobalVariables> WeakFresh(Fresh);
	World.Travel(TEXT("/Test/Story/MAP_StoryEmpty"));
	World.Step();
	EXPECT_FALSE(WeakFresh.IsValid()) << "gone with its world";
	UArticyGlobalVariables* NextMap = UArticyGlobalVariables::GetDefault(World.GetWorld());
	ASSERT_NE(NextMap, nullptr);
	EXPECT_EQ(NextMap->GetWorld(), World.GetWorld());
	EXPECT_EQ(UArticyGlobalVariables::GetDefault(nullptr), nullptr);
}

TEST(StoryGlobalVariables, ARuntimeCopyTakesItsValuesFromAnAlternativeAsset)
{
	FScopedStorySettings Settings;
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	UArticyAlternativeGlobalVariables* Asset = LoadObject<UArticyAlternativeGlobalVariables>(nullptr, TEXT("/Test/Story/AGV_ChapterTwo"));
	ASSERT_NE(Asset, nullptr);
	UArticyDatabase* Database = UArticyDatabase::Get(World.GetWorld());
	UArticyGlobalVariables* Copy = Database->GetRuntimeGVs(Asset);
	ASSERT_NE(Copy, nullptr);
	UStoryTestGlobalVariables* Typed = Cast<UStoryTestGlobalVariables>(Copy);
	ASSERT_NE(Typed, nullptr);
	// Isolde is 5, Prompt.Oriel true, the note "chapter two" and StartsTrue false, so the asset
	// also overrides a value that construction sets to true.
	EXPECT_EQ(Snapshot(*Typed), TEXT("5 0 1 0 chapter two 0"));
	EXPECT_EQ(Database->GetRuntimeGVs(Asset), Copy) << "one copy per asset";
	EXPECT_NE(Database->GetGVs(), Copy);
	EXPECT_EQ(Snapshot(*Cast<UStoryTestGlobalVariables>(Database->GetGVs())), TEXT("0 0 0 0  1")) << "the running instance is untouched";
	EXPECT_EQ(Database->GetRuntimeGVs(nullptr), nullptr);
}
