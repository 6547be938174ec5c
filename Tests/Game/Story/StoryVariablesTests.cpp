// The story's global variables: the 42 sets and 255 variables as the manifest lists them, their
// starting values, how a change reaches the listeners of its set and only them, separate story
// states, and reads and writes by full name.

#include "GlobalVariables/ArticyGvName.h"
#include "Story/Variables/CorvaneApprovalVariables.h"
#include "StoryManifests.h"
#include "StoryTestScene.h"
#include "UObject/UnrealType.h"

using namespace StoryTestScene;

namespace StoryVariablesTestsPrivate
{
// A kind other than flag or number falls through to the string class, so a misspelt kind shows up
// as a class mismatch in the manifest test, not as an error here.
UClass* KindClass(const FString& Kind)
{
	return Kind == TEXT("flag") ? UArticyBool::StaticClass() : Kind == TEXT("number") ? UArticyInt::StaticClass() : UArticyString::StaticClass();
}

// The class's own object properties, in declaration order.
TArray<const FObjectPropertyBase*> OwnObjectProperties(const UClass* Class)
{
	TArray<const FObjectPropertyBase*> Properties;
	// Without ExcludeSuper the base class's own object properties would join the list and shift
	// the indexes that the manifest test pairs with manifest positions.
	for (TFieldIterator<FProperty> It(Class, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (const FObjectPropertyBase* Property = CastField<FObjectPropertyBase>(*It))
		{
			Properties.Add(Property);
		}
	}
	return Properties;
}
}

using namespace StoryVariablesTestsPrivate;

TEST_F(FStoryTest, TheSetsAndVariablesAreThoseOfTheManifest)
{
	TArray<FStorySetEntry> Manifest;
	FString Error;
	// Stops the test on an unreadable manifest, since what follows indexes into it.
	ASSERT_TRUE(ReadStoryVariableManifest(Manifest, Error)) << *Error;

	// The story project's shape, independent of the manifest: sets, kinds, the empty sets.
	ASSERT_EQ(Manifest.Num(), 42);
	int32 Flags = 0, Numbers = 0, Texts = 0;
	TArray<int32> EmptyPositions;
	for (int32 Index = 0; Index < Manifest.Num(); ++Index)
	{
		Flags += Manifest[Index].Count(TEXT("flag"));
		Numbers += Manifest[Index].Count(TEXT("number"));
		Texts += Manifest[Index].Count(TEXT("text"));
		if (Manifest[Index].Variables.IsEmpty())
		{
			// Positions are kept one-based: 23 in the list below means Manifest[22].
			EmptyPositions.Add(Index + 1);
		}
	}
	// The three totals add up to 203 + 51 + 1 = 255, the count the later tests expect of a whole
	// story state.
	EXPECT_EQ(Flags, 203);
	EXPECT_EQ(Numbers, 51);
	EXPECT_EQ(Texts, 1);
	EXPECT_EQ(EmptyPositions, (TArray<int32>{23, 30, 32, 39}));
	EXPECT_EQ(Manifest[0].Namespace, TEXT("Tests"));
	// Indexes are zero-based here, so this is position 33, right after the empty set at 32.
	EXPECT_EQ(Manifest[32].Namespace, TEXT("Prompt"));
	EXPECT_EQ(Manifest[32].Variables.Num(), 45);
	EXPECT_EQ(Manifest[41].Namespace, TEXT("DLC_L06"));

	// The classes hold to it: one property per set, in order, typed by the set's class; one
	// property per variable of it, in order, typed by its kind; the registered variables alike.
	const TArray<const FObjectPropertyBase*> SetProperties = OwnObjectProperties(UCorvaneGlobalVariables::StaticClass());
	// Both counts must hold before the loop, which uses one manifest index for the properties and
	// the registered sets alike.
	ASSERT_EQ(SetProperties.Num(), 42);
	ASSERT_EQ(Globals->GetVariableSets().Num(), 42);
	for (int32 Index = 0; Index < Manifest.Num(); ++Index)
	{
		const FStorySetEntry& Expected = Manifest[Index];
		SCOPED_TRACE(*FString::Printf(TEXT("set %d %s"), Index + 1, *Expected.Namespace));
		const UArticyBaseVariableSet* Set = Globals->GetVariableSets()[Index];
		ASSERT_NE(Set, nullptr);
		EXPECT_EQ(SetProperties[Index]->GetName(), Expected.Namespace);
		// Compares pointers: the property must hold the very object that is registered, not an
		// equal second one.
		EXPECT_EQ(SetProperties[Index]->GetObjectPropertyValue_InContainer(Globals), Set);
		EXPECT_EQ(Set->GetName(), Expected.Namespace);
		EXPECT_EQ(Set->GetOuter(), Globals);
		// Reflection leaves out the U prefix, so the set Approval must be of class
		// "CorvaneApprovalVariables".
		EXPECT_EQ(Set->GetClass()->GetName(), TEXT("Corvane") + Expected.Namespace + TEXT("Variables"));
		EXPECT_EQ(SetProperties[Index]->GetPropertyClass(), Set->GetClass());

		const TArray<const FObjectPropertyBase*> VariableProperties = OwnObjectProperties(Set->GetClass());
		// Fatal on a mismatch, because the inner loop reads both lists at the manifest's
		// positions. For an empty set both counts are zero and the loop is skipped.
		ASSERT_EQ(VariableProperties.Num(), Expected.Variables.Num());
		ASSERT_EQ(Set->GetVariables().Num(), Expected.Variables.Num());
		for (int32 Position = 0; Position < Expected.Variables.Num(); ++Position)
		{
			const FStoryVariableEntry& Variable = Expected.Variables[Position];
			const UArticyVariable* Registered = Set->GetVariables()[Position];
			EXPECT_EQ(VariableProperties[Position]->GetName(), Variable.Name);
			EXPECT_EQ(VariableProperties[Position]->GetPropertyClass(), KindClass(Variable.Kind)) << *Variable.Name;
			EXPECT_EQ(VariableProperties[Position]->GetObjectPropertyValue_InContainer(Set), Registered);
			ASSERT_NE(Registered, nullptr);
			EXPECT_EQ(Registered->GetClass(), KindClass(Variable.Kind));
			EXPECT_EQ(Registered->GetName(), Variable.Name);
			EXPECT_EQ(Registered->GVName.ToString(), Expected.Namespace + TEXT(".") + Variable.Name);
			// The store is the state that owns the set, not the set itself; the test of two states
			// relies on this as well.
			EXPECT_EQ(Registered->Store, Globals);
		}
	}
}

TEST_F(FStoryTest, EveryVariableStartsFalseZeroOrEmptyButFiveFlags)
{
	const TSet<FString> StartTrue = {TEXT("L03_MQ.Arcade_DeadPunks"), TEXT("L03_SQOnceAThief.CadellCritical"), TEXT("L03_SQOnceAThief.CadellTreshold"),
		TEXT("L03_SQOnceAThief.NevanCritical"), TEXT("DLC_L04.HaskardDravik")};
	// A fresh object and the world's running one alike.
	for (const UCorvaneGlobalVariables* Target : {static_cast<const UCorvaneGlobalVariables*>(Globals), static_cast<const UCorvaneGlobalVariables*>(MakeGlobals())})
	{
		const TMap<FString, FString> Values = Snapshot(Target);
		ASSERT_EQ(Values.Num(), 255);
		int32 True = 0;
		for (const auto& Pair : Values)
		{
			const UArticyVariable* Variable = Target->FindVariableObject(FArticyGvName(FName(*Pair.Key)));
			// Whatever is neither a flag nor a number is expected as a text. Snapshots put texts
			// in quotes, so an empty text reads as two quote marks and not as an empty string.
			const FString Expected = Variable->IsA<UArticyBool>() ? (StartTrue.Contains(Pair.Key) ? TEXT("true") : TEXT("false"))
				: Variable->IsA<UArticyInt>() ? TEXT("0") : TEXT("\"\"");
			EXPECT_EQ(Pair.Value, Expected) << *Pair.Key;
			True += Pair.Value == TEXT("true") ? 1 : 0;
		}
		// A name in StartTrue that matches no variable would pass the comparisons above unnoticed;
		// the count catches it, as fewer than five would then be true.
		EXPECT_EQ(True, 5);
		// FindRef gives an unquoted empty string for a missing key, so this also proves that the
		// variable is in the snapshot.
		EXPECT_EQ(Values.FindRef(TEXT("ProgrammingTests.GV_TEST_STRING")), TEXT("\"\""));
	}
}

TEST_F(FStoryTest, ConstructionLeavesEachVariableBoundOnlyToItsSetAndNoSetHeard)
{
	// The starting values were assigned while each variable had no binding at all and before its
	// set could be listened to: afterwards a variable's only binding is its set's relay, and no
	// set has a listener that could have heard anything.
	const UCorvaneGlobalVariables* Fresh = MakeGlobals();
	int32 Variables = 0;
	for (const UArticyBaseVariableSet* Set : Fresh->GetVariableSets())
	{
		EXPECT_FALSE(Set->OnVariableChanged.IsBound()) << *Set->GetName();
		for (const UArticyVariable* Variable : Set->GetVariables())
		{
			++Variables;
			const TArray<FScriptDelegate> Bindings = Variable->OnVariableChanged.GetInvocationList();
			// Exactly one binding: none would cut the variable off from its set, and a second
			// would be an extra hearer. It is fatal because the next checks read the first
			// element.
			ASSERT_EQ(Bindings.Num(), 1) << *Variable->GVName.ToString();
			EXPECT_EQ(Bindings[0].GetUObjectEvenIfUnreachable(), Set);
			// Script delegates call their target by function name, so object and name together
			// identify the relay.
			EXPECT_EQ(Bindings[0].GetFunctionName(), FName(TEXT("BroadcastOnVariableChanged")));
		}
	}
	EXPECT_EQ(Variables, 255);
}

TEST_F(FStoryTest, AnAssignmentIsHeardOnceOnItsOwnSetWithItsFullName)
{
	// Listening to all sets, not just those written, lets the exact comparison below catch a
	// notice that arrives on the wrong one.
	ListenToEverySet(Globals);
	struct FCase
	{
		const TCHAR* FullName;
		TFunction<void(UCorvaneGlobalVariables&)> Assign;
	};
	const FCase Cases[] = {
		{TEXT("Approval.Oriel"), [](UCorvaneGlobalVariables& G) { G.SetIntVariable(FArticyGvName(FName(TEXT("Approval.Oriel"))), 3); }},
		{TEXT("Prompt.Oriel"), [](UCorvaneGlobalVariables& G) { G.SetBoolVariable(FArticyGvName(FName(TEXT("Prompt.Oriel"))), true); }},
		{TEXT("ProgrammingTests.GV_TEST_STRING"), [](UCorvaneGlobalVariables& G) { G.SetStringVariable(FArticyGvName(FName(TEXT("ProgrammingTests.GV_TEST_STRING"))), TEXT("x")); }},
		// Assigning the value a variable already holds is still an assignment.
		{TEXT("DLC_L06.ButtonPressed"), [](UCorvaneGlobalVariables& G) { G.SetBoolVariable(FArticyGvName(FName(TEXT("DLC_L06.ButtonPressed"))), false); }},
	};
	for (const FCase& Case : Cases)
	{
		// Cleared for each case, so the comparison with a one-element array fails on a missing,
		// repeated or stray notice.
		Log.Reset();
		Case.Assign(*Globals);
		const FArticyGvName Name{FName(Case.FullName)};
		// For the first case the whole log must be "Changed Approval.Oriel on Approval".
		EXPECT_EQ(Log, (TArray<FString>{FString::Printf(TEXT("Changed %s on %s"), Case.FullName, *Name.Namespace.ToString())}));
	}
	// A name that addresses nothing is not an assignment anyone hears.
	Log.Reset();
	Globals->SetIntVariable(FArticyGvName(FName(TEXT("Approval.Nobody"))), 3);
	// This name does exist but holds a number, so writing a flag to it must go unheard too.
	Globals->SetBoolVariable(FArticyGvName(FName(TEXT("Approval.Oriel"))), true);
	EXPECT_TRUE(Log.IsEmpty());
}

TEST_F(FStoryTest, TwoStoryStatesKeepTheirOwnValues)
{
	UCorvaneGlobalVariables* Other = MakeGlobals();
	// Only the world's state is listened to, while the writes below go to the other one; an entry
	// in the log would mean that the two share a set or a variable.
	ListenToEverySet(Globals);
	Other->SetIntVariable(FArticyGvName(FName(TEXT("Approval.Isolde"))), 7);
	Other->SetBoolVariable(FArticyGvName(FName(TEXT("Prompt.GroceryDone"))), true);
	EXPECT_EQ(Number(Other, TEXT("Approval.Isolde")), 7);
	// Zero is the starting value, so the 7 written to the other state has not reached this one.
	EXPECT_EQ(Number(Globals, TEXT("Approval.Isolde")), 0);
	EXPECT_FALSE(Flag(Globals, TEXT("Prompt.GroceryDone")));
	EXPECT_TRUE(Log.IsEmpty()) << "the other state's sets notify only their own listeners";
	// Different set objects are what keeps the values apart, and each set's variables point back
	// to their own state.
	EXPECT_NE(Other->Approval, Globals->Approval);
	EXPECT_EQ(Other->Approval->GetVariables()[0]->Store, Other);
}

TEST_F(FStoryTest, ReadsAndWritesByFullName)
{
	enum class EKind
	{
		Flag,
		Number,
		Text
	};
	struct FCase
	{
		const TCHAR* FullName;
		EKind Kind;
		// False for names that address no variable: an unknown variable, an unknown set, a name
		// without a dot and an empty name.
		bool bExists;
	};
	const FCase Cases[] = {
		{TEXT("Approval.Oriel"), EKind::Number, true},
		{TEXT("Prompt.Oriel"), EKind::Flag, true},
		{TEXT("Prompt.Elections"), EKind::Flag, true},
		{TEXT("L20_OpenCity.Evaluation"), EKind::Flag, true},
		{TEXT("Tests.NewVariable"), EKind::Flag, true},
		{TEXT("DLC_L07.NewVariable"), EKind::Flag, true},
		{TEXT("ProgrammingTests.GV_TEST_STRING"), EKind::Text, true},
		{TEXT("L12_MQ.L12_MQ_BossFight_CorvaneKillsPolice"), EKind::Flag, true},
		{TEXT("Approval.Nobody"), EKind::Number, false},
		{TEXT("Elections.Anything"), EKind::Flag, false},
		{TEXT("Evaluation"), EKind::Flag, false},
		{TEXT(""), EKind::Number, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FullName);
		const FArticyGvName Name{FName(Case.FullName)};
		bool bFlag = false, bNumber = false, bText = false;
		// Only the success flags are checked here, so the returned values are ignored. Each read
		// has its own flag, which shows exactly which kind succeeded.
		Globals->GetBoolVariable(Name, bFlag);
		Globals->GetIntVariable(Name, bNumber);
		Globals->GetStringVariable(Name, bText);
		// Only the variable's own kind reads; a wrong kind fails like a missing name.
		EXPECT_EQ(bFlag, Case.bExists && Case.Kind == EKind::Flag);
		EXPECT_EQ(bNumber, Case.bExists && Case.Kind == EKind::Number);
		EXPECT_EQ(bText, Case.bExists && Case.Kind == EKind::Text);

		// Taken anew for each case, because the writes of earlier cases stay in the state: after
		// the first one Approval.Oriel remains -4.
		const TMap<FString, FString> Before = Snapshot(Globals);
		// All three writers run on the same name and at most one may take effect. For
		// Approval.Oriel only the -4 may land; for Approval.Nobody nothing may.
		Globals->SetBoolVariable(Name, true);
		Globals->SetIntVariable(Name, -4);
		Globals->SetStringVariable(Name, TEXT("written"));
		TMap<FString, FString> Expected = Before;
		if (Case.bExists)
		{
			// The index operator requires an existing key, so it is reached only for names that
			// exist.
			Expected[Case.FullName] = Case.Kind == EKind::Flag ? TEXT("true") : Case.Kind == EKind::Number ? TEXT("-4") : TEXT("\"written\"");
		}
		// Comparing whole snapshots also catches a write that landed on some other variable.
		EXPECT_TRUE(Snapshot(Globals).OrderIndependentCompareEqual(Expected));
	}
	// Same short names, different variables.
	EXPECT_EQ(Number(Globals, TEXT("Approval.Oriel")), -4);
	// Both values are left over from the first two cases of the loop, so this check depends on
	// having run after it.
	EXPECT_TRUE(Flag(Globals, TEXT("Prompt.Oriel")));
	EXPECT_NE(Globals->FindVariableObject(FArticyGvName(FName(TEXT("Tests.NewVariable")))),
		Globals->FindVariableObject(FArticyGvName(FName(TEXT("DLC_L07.NewVariable")))));

	// A full name is split at its first dot.
	const FArticyGvName Split(FName(TEXT("L12_MQ.L12_MQ_BossFight_CorvaneKillsPolice")));
	// The variable's own name repeats the set's name followed by an underscore; only the dot
	// separates, so the repeated part stays in the variable half.
	EXPECT_EQ(Split.Namespace, FName(TEXT("L12_MQ")));
	EXPECT_EQ(Split.Variable, FName(TEXT("L12_MQ_BossFight_CorvaneKillsPolice")));
	// The other direction: a name built from its two halves must join them with a dot.
	const FArticyGvName Parts(FName(TEXT("Approval")), FName(TEXT("Isolde")));
	EXPECT_EQ(Parts.FullName, FName(TEXT("Approval.Isolde")));
}

TEST_F(FStoryTest, TheDefaultGlobalVariablesAreTheWorldsRunningOnes)
{
	// The same object must be found through the base class with a world and through the derived
	// class with the game state as context; a null context yields null.
	EXPECT_EQ(Globals, UArticyGlobalVariables::GetDefault(World->GetWorld()));
	EXPECT_EQ(UCorvaneGlobalVariables::GetDefault(State), Globals);
	EXPECT_EQ(UCorvaneGlobalVariables::GetDefault(nullptr), nullptr);
	EXPECT_EQ(Database->GetGVs(), Globals);
}
