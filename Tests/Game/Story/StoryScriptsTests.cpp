// The story's compiled scripts: the script key, the two tables as the manifest lists them, every
// fragment held to its manifest line, the binding of the global variables for exactly one run,
// unknown keys, compound and signed tests, and the keys of one script agreeing.

#include "Misc/Crc.h"
#include "Story/Scripts/CorvaneMethodsProvider.h"
#include "StoryManifests.h"
#include "StoryScriptEffects.h"
#include "StoryTestScene.h"

using namespace StoryTestScene;
using namespace StoryScriptEffects;

namespace StoryScriptsTestsPrivate
{
// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a failed read the callers still loop over whatever was filled in.
TArray<FStoryScriptEntry> ReadScripts()
{
	TArray<FStoryScriptEntry> Scripts;
	FString Error;
	EXPECT_TRUE(ReadStoryScriptManifest(Scripts, Error)) << *Error;
	return Scripts;
}

// Eight hex digits with leading zeros, so keys compared as text also show up in hex in a failure
// message.
FString KeyText(uint32 Key)
{
	return FString::Printf(TEXT("0x%08X"), Key);
}
}

using namespace StoryScriptsTestsPrivate;

TEST(StoryScriptKey, IsTheCaseInsensitiveHashOfTheText)
{
	EXPECT_EQ(UArticyExpressoScripts::GetScriptKey(TEXT("abc")), 0xC05C9C7Bu);
	EXPECT_EQ(UArticyExpressoScripts::GetScriptKey(TEXT("ABC")), 0xC05C9C7Bu);
	EXPECT_EQ(UArticyExpressoScripts::GetScriptKey(TEXT("")), 0u);
	EXPECT_EQ(UArticyExpressoScripts::GetScriptKey(TEXT("skill.armor >= 4")), UArticyExpressoScripts::GetScriptKey(TEXT("Skill.Armor >= 4")));
	// Only case is ignored. Whitespace counts, so a second space makes another key.
	EXPECT_NE(UArticyExpressoScripts::GetScriptKey(TEXT("Skill.Armor  >= 4")), UArticyExpressoScripts::GetScriptKey(TEXT("Skill.Armor >= 4")));

	// Every text of the manifest has its key; those whose key the story export gives reproduce it.
	int32 ExportKeysReproduced = 0;
	for (const FStoryScriptEntry& Script : ReadScripts())
	{
		if (Script.bHasText)
		{
			EXPECT_EQ(KeyText(UArticyExpressoScripts::GetScriptKey(Script.Text)), KeyText(Script.Key)) << "manifest line " << Script.Line;
			ExportKeysReproduced += Script.bExportKey ? 1 : 0;
		}
		else
		{
			EXPECT_TRUE(Script.bExportKey) << "a script without its text must carry the export's key, line " << Script.Line;
		}
	}
	// A fixed count, so the loop above cannot pass quietly when entries lose their text or their
	// export mark.
	EXPECT_EQ(ExportKeysReproduced, 10);
}

TEST_F(FStoryTest, TheTablesHoldExactlyTheManifestsKeys)
{
	TSet<uint32> Conditions, Instructions;
	for (const FStoryScriptEntry& Script : ReadScripts())
	{
		bool bAlreadyThere = false;
		(Script.bCondition ? Conditions : Instructions).Add(Script.Key, &bAlreadyThere);
		// A repeated key would vanish in the set and make the counts below misleading, so it is
		// reported here.
		EXPECT_FALSE(bAlreadyThere) << "key used twice: " << *KeyText(Script.Key);
	}
	EXPECT_EQ(Conditions.Num(), 69);
	EXPECT_EQ(Instructions.Num(), 112);
	// The two kinds share no key, so a key alone tells whether it belongs to a condition or an
	// instruction.
	EXPECT_TRUE(Conditions.Intersect(Instructions).IsEmpty());

	const TArray<uint32> ConditionKeys = Scripts->GetConditionKeys();
	const TArray<uint32> InstructionKeys = Scripts->GetInstructionKeys();
	// Equal counts plus the one-way lookups below show that both sides hold the same keys, as long
	// as the tables list no key twice.
	EXPECT_EQ(ConditionKeys.Num(), Conditions.Num());
	EXPECT_EQ(InstructionKeys.Num(), Instructions.Num());
	for (const uint32 Key : ConditionKeys)
	{
		EXPECT_TRUE(Conditions.Contains(Key)) << "condition not in the manifest: " << *KeyText(Key);
	}
	for (const uint32 Key : InstructionKeys)
	{
		EXPECT_TRUE(Instructions.Contains(Key)) << "instruction not in the manifest: " << *KeyText(Key);
	}
	EXPECT_EQ(Scripts->GetUserMethodsInterface(), UCorvaneMethodsProvider::StaticClass());
}

TEST_F(FStoryTest, EveryConditionAnswersAsItsManifestLineSays)
{
	for (const FStoryScriptEntry& Script : ReadScripts())
	{
		if (!Script.bCondition)
		{
			continue;
		}
		// Each scenario sets every variable the effect names, so values left over from earlier
		// scripts cannot change the answer.
		for (const TArray<FAssignment>& Scenario : ConditionScenarios(Script.Effect))
		{
			Apply(Globals, Scenario);
			FString Values;
			for (const FAssignment& Assignment : Scenario)
			{
				Values += FString::Printf(TEXT(" %s=%d"), *Assignment.FullName, Assignment.Value);
			}
			// Taken after Apply, so that only writes made by the condition itself can show as a
			// difference.
			const TMap<FString, FString> Before = Snapshot(Globals);
			// C++ does not fix which of the two arguments is evaluated first. Either order gives
			// the same result as long as the condition writes nothing, which the next check
			// confirms.
			EXPECT_EQ(Scripts->RunCondition(Script.Key, Globals, nullptr), ExpectedCondition(Script.Effect, Globals))
				<< "line " << Script.Line << " " << *Script.Effect << " with" << *Values;
			EXPECT_TRUE(Snapshot(Globals).OrderIndependentCompareEqual(Before)) << "a condition wrote, line " << Script.Line;
		}
	}
}

TEST_F(FStoryTest, EveryInstructionMakesItsOneChangeThenItsCall)
{
	ListenToEverySet(Globals);
	// Must equal the multiplier SetUp gives the player, or the expected value of "scaled"
	// approvals would be off. With the start value 5 the expected result is 6.
	const float Multiplier = 1.f;
	for (const FStoryScriptEntry& Script : ReadScripts())
	{
		if (Script.bCondition)
		{
			continue;
		}
		SCOPED_TRACE(*FString::Printf(TEXT("line %d %s"), Script.Line, *Script.Effect));
		Apply(Globals, {InstructionStart(Script.Effect)});
		// Worked out between Apply and the run: an increment read after the run would expect 7
		// instead of 6.
		const FInstructionOutcome Expected = ExpectedInstruction(Script.Effect, Globals, Multiplier);
		TMap<FString, FString> ExpectedValues = Snapshot(Globals);
		// TMap's operator[] needs an existing key and asserts otherwise, so a name missing from
		// the snapshot stops here instead of adding an entry.
		ExpectedValues[Expected.FullName] = Expected.Value;
		// The listeners are already attached, so setting the start value may have logged a change;
		// only lines from the run may remain.
		Log.Reset();

		EXPECT_TRUE(Scripts->RunInstruction(Script.Key, Globals, nullptr));

		EXPECT_TRUE(Snapshot(Globals).OrderIndependentCompareEqual(ExpectedValues));
		// Already covered by the comparison above, but a failure here shows the two values of the
		// one variable.
		EXPECT_EQ(Snapshot(Globals).FindRef(Expected.FullName), Expected.Value);
		const FArticyGvName Name{FName(*Expected.FullName)};
		TArray<FString> ExpectedLog = {FString::Printf(TEXT("Changed %s on %s"), *Expected.FullName, *Name.Namespace.ToString())};
		if (!Expected.UserMethodCall.IsEmpty())
		{
			ExpectedLog.Add(Expected.UserMethodCall);
		}
		// Array equality checks order and count too: the variable's change must be logged before
		// the user method's call, and one extra write reported by a listener fails the test.
		EXPECT_EQ(Log, ExpectedLog);
	}
}

TEST_F(FStoryTest, UnknownKeysAnswerFalseAndChangeNothing)
{
	ListenToEverySet(Globals);
	const TMap<FString, FString> Before = Snapshot(Globals);
	// The last key is a real script text with a trailing space, which hashes to a different key.
	for (const uint32 Key : {0u, 0xDEADBEEFu, UArticyExpressoScripts::GetScriptKey(TEXT("Skill.Armor >= 4 "))})
	{
		EXPECT_FALSE(Scripts->RunCondition(Key, Globals, nullptr)) << *KeyText(Key);
		EXPECT_FALSE(Scripts->RunInstruction(Key, Globals, nullptr)) << *KeyText(Key);
	}
	// A condition's key is no instruction, and the other way round.
	EXPECT_FALSE(Scripts->RunInstruction(0x7BF017A8u, Globals, nullptr));
	EXPECT_FALSE(Scripts->RunCondition(0x4158C079u, Globals, nullptr));
	EXPECT_TRUE(Snapshot(Globals).OrderIndependentCompareEqual(Before));
	// An empty log shows that no listener heard a change and that no call reached the UI manager.
	EXPECT_TRUE(Log.IsEmpty());
}

TEST_F(FStoryTest, TheGlobalVariablesAreBoundForExactlyOneRun)
{
	// A state apart from the database's own, so the checks can tell which of the two a run used.
	UCorvaneGlobalVariables* Other = MakeGlobals();
	TArray<UArticyBaseVariableSet*> AliasesDuringRun;
	UArticyGlobalVariables* BoundDuringRun = nullptr;
	// Seen from inside the run: the user method's call reaches the UI manager mid-fragment.
	Log.Reset();
	// Cleared first, so that a value found afterwards must come from this run.
	UIManager->GlobalsSeen = nullptr;
	ASSERT_TRUE(Scripts->RunInstruction(0xBB439F9Fu, Other, nullptr));
	EXPECT_EQ(UIManager->GlobalsSeen.Get(), Other) << "the database answers the bound state while a script runs";
	// The change lands in the state passed to the run: Other goes to 1 while the game's own
	// Globals stay at 0.
	EXPECT_EQ(Number(Other, TEXT("Approval.Oriel")), 1);
	EXPECT_EQ(Number(Globals, TEXT("Approval.Oriel")), 0);

	// Bound by hand, as the runtime does on entry: alias i is set i of the bound state.
	Scripts->BindGlobals(Other);
	AliasesDuringRun = Scripts->GetNamespaceAliases();
	BoundDuringRun = Scripts->GetBoundGlobals();
	// Fatal on a mismatch, because the loop below indexes the array up to 41.
	ASSERT_EQ(AliasesDuringRun.Num(), 42);
	for (int32 Index = 0; Index < 42; ++Index)
	{
		EXPECT_EQ(AliasesDuringRun[Index], Other->GetVariableSets()[Index]) << Index;
	}
	EXPECT_EQ(BoundDuringRun, Other);
	// Binding by hand has no run that would end it, so it is undone here before the checks for
	// unbound state.
	Scripts->BindGlobals(nullptr);

	// After every run nothing is bound, whatever the run returned.
	for (const uint32 Key : {0x7BF017A8u, 0xDEADBEEFu})
	{
		// One key the tables know and one they do not: the early way out for an unknown key must
		// leave nothing bound either.
		Scripts->RunCondition(Key, Globals, nullptr);
		EXPECT_EQ(Scripts->GetBoundGlobals(), nullptr);
		for (const UArticyBaseVariableSet* Alias : Scripts->GetNamespaceAliases())
		{
			EXPECT_EQ(Alias, nullptr);
		}
	}
	// With nothing bound, the database answers with the game's own state again.
	EXPECT_EQ(Database->GetGVs(), Globals);
}

TEST_F(FStoryTest, GlobalVariablesOfAnotherClassClearEveryReference)
{
	// An object of the plain base class, not of the story's own UCorvaneGlobalVariables.
	UArticyGlobalVariables* Foreign = NewObject<UArticyGlobalVariables>(State);
	Scripts->BindGlobals(Globals);
	// Proves that something was bound first, so the null results below come from clearing and not
	// from a binding that never happened.
	ASSERT_EQ(Scripts->GetBoundGlobals(), Globals);
	Scripts->BindGlobals(Foreign);
	EXPECT_EQ(Scripts->GetBoundGlobals(), nullptr);
	EXPECT_FALSE(Scripts->BoundGlobals.IsValid());
	for (const UArticyBaseVariableSet* Alias : Scripts->GetNamespaceAliases())
	{
		EXPECT_EQ(Alias, nullptr);
	}

	// A run against them has nothing to read or write: conditions are false, instructions change
	// nothing and call nothing.
	ListenToEverySet(Globals);
	// These go into Globals, not Foreign: they are what a run would find if it still held a
	// reference to the earlier state.
	Apply(Globals, {{TEXT("Skill.Psychology"), false, 9}, {TEXT("L03_SQDrugDealer.ShiftyDealerIsDead"), true, 0}});
	const TMap<FString, FString> Before = Snapshot(Globals);
	// Drops the lines that Apply may have caused through the listeners attached above.
	Log.Reset();
	for (const uint32 Key : Scripts->GetConditionKeys())
	{
		EXPECT_FALSE(Scripts->RunCondition(Key, Foreign, nullptr)) << *KeyText(Key);
	}
	for (const uint32 Key : Scripts->GetInstructionKeys())
	{
		// True here means only that the key was found. An unknown key gives false, while a known
		// one gives true even though there is nothing to write.
		EXPECT_TRUE(Scripts->RunInstruction(Key, Foreign, nullptr)) << *KeyText(Key);
	}
	EXPECT_TRUE(Snapshot(Globals).OrderIndependentCompareEqual(Before));
	EXPECT_TRUE(Log.IsEmpty());
}

TEST_F(FStoryTest, CompoundTestsReadLeftToRight)
{
	// Each case assigns every variable its script reads, so the cases do not depend on their
	// order.
	struct FCase
	{
		uint32 Key;
		TArray<FAssignment> Values;
		bool bExpected;
	};
	const TCHAR* const Dead = TEXT("L03_SQDrugDealer.ShiftyDealerIsDead");
	const TCHAR* const Hospital = TEXT("L03_SQDrugDealer.ShiftyDealerHospital");
	// The four cases for this script are its full truth table; only both flags at 0 make it true.
	const uint32 NeitherDeadNorInHospital = UArticyExpressoScripts::GetScriptKey(
		TEXT("!(L03_SQDrugDealer.ShiftyDealerIsDead == true || L03_SQDrugDealer.ShiftyDealerHospital == true)"));
	const uint32 AllCatTalks = UArticyExpressoScripts::GetScriptKey(TEXT("DLC_L06.CatTalk1 == true && DLC_L06.CatTalk2 == true && DLC_L06.CatTalk3 == true"));
	// The approval cases try both sides of the limit: -7 passes, 3 fails because the test is
	// strict, and 2 passes the number test but fails on the flag.
	const uint32 BastianInside = UArticyExpressoScripts::GetScriptKey(TEXT("Approval.Bastian < 3 && L20_OpenCity.BastianInsideFishStore == true"));
	const FCase Cases[] = {
		{NeitherDeadNorInHospital, {{Dead, true, 0}, {Hospital, true, 0}}, true},
		{NeitherDeadNorInHospital, {{Dead, true, 1}, {Hospital, true, 0}}, false},
		{NeitherDeadNorInHospital, {{Dead, true, 0}, {Hospital, true, 1}}, false},
		{NeitherDeadNorInHospital, {{Dead, true, 1}, {Hospital, true, 1}}, false},
		{AllCatTalks, {{TEXT("DLC_L06.CatTalk1"), true, 1}, {TEXT("DLC_L06.CatTalk2"), true, 1}, {TEXT("DLC_L06.CatTalk3"), true, 1}}, true},
		{AllCatTalks, {{TEXT("DLC_L06.CatTalk1"), true, 0}, {TEXT("DLC_L06.CatTalk2"), true, 1}, {TEXT("DLC_L06.CatTalk3"), true, 1}}, false},
		{AllCatTalks, {{TEXT("DLC_L06.CatTalk1"), true, 1}, {TEXT("DLC_L06.CatTalk2"), true, 1}, {TEXT("DLC_L06.CatTalk3"), true, 0}}, false},
		{0x41F74F11u, {{TEXT("DLC_L03.ProphecyQuestionApartment"), true, 1}, {TEXT("DLC_L03.ProphecyQuestionHusband"), true, 1}, {TEXT("DLC_L03.ProphecyQuestionWork"), true, 1}}, true},
		{0x41F74F11u, {{TEXT("DLC_L03.ProphecyQuestionApartment"), true, 1}, {TEXT("DLC_L03.ProphecyQuestionHusband"), true, 0}, {TEXT("DLC_L03.ProphecyQuestionWork"), true, 1}}, false},
		{BastianInside, {{TEXT("Approval.Bastian"), false, -7}, {TEXT("L20_OpenCity.BastianInsideFishStore"), true, 1}}, true},
		{BastianInside, {{TEXT("Approval.Bastian"), false, 3}, {TEXT("L20_OpenCity.BastianInsideFishStore"), true, 1}}, false},
		{BastianInside, {{TEXT("Approval.Bastian"), false, 2}, {TEXT("L20_OpenCity.BastianInsideFishStore"), true, 0}}, false},
	};
	// All cases run on the same Globals, each overwriting the values of the one before.
	for (const FCase& Case : Cases)
	{
		Apply(Globals, Case.Values);
		FString Values;
		for (const FAssignment& Value : Case.Values)
		{
			Values += FString::Printf(TEXT(" %s=%d"), *Value.FullName, Value.Value);
		}
		EXPECT_EQ(Scripts->RunCondition(Case.Key, Globals, nullptr), Case.bExpected) << *KeyText(Case.Key) << *Values;
	}
}

TEST_F(FStoryTest, NumberTestsAreSignedWithANegativeApproval)
{
	// Read as unsigned, -2 would be 4294967294, so the ">=" tests on Isolde would pass and "<= 3"
	// would fail. The pair -1 and -2 catches a comparison by magnitude, where 1 against 2 would
	// turn the answer round.
	Apply(Globals, {{TEXT("Approval.Isolde"), false, -2}, {TEXT("Approval.PublicTrust"), false, -1}, {TEXT("Approval.UpholdLaw"), false, -2}});
	struct FCase
	{
		const TCHAR* Text;
		bool bExpected;
	};
	const FCase Cases[] = {
		{TEXT("Approval.Isolde >= 1"), false},
		{TEXT("Approval.Isolde >= 4"), false},
		{TEXT("Approval.Isolde >= 5"), false},
		{TEXT("Approval.Isolde >= 6"), false},
		{TEXT("Approval.Isolde <= 3"), true},
		{TEXT("Approval.PublicTrust >= Approval.UpholdLaw"), true},
		{TEXT("Approval.PublicTrust > Approval.UpholdLaw"), true},
	};
	for (const FCase& Case : Cases)
	{
		// Runs by script text instead of by key, so the text must match a table entry in
		// everything but case.
		EXPECT_EQ(Scripts->RunCondition(FString(Case.Text), Globals, nullptr), Case.bExpected) << Case.Text;
	}
}

TEST_F(FStoryTest, TheKeysOfOneScriptAgree)
{
	// Lines with the same effect are one script written twice.
	TMap<FString, TArray<FStoryScriptEntry>> Groups;
	for (const FStoryScriptEntry& Script : ReadScripts())
	{
		// The prefix keeps conditions and instructions apart even if their effect words were
		// equal.
		Groups.FindOrAdd((Script.bCondition ? TEXT("condition ") : TEXT("instruction ")) + Script.Effect).Add(Script);
	}
	int32 ConditionPairs = 0, InstructionPairs = 0;
	for (const auto& Group : Groups)
	{
		if (Group.Value.Num() < 2)
		{
			continue;
		}
		// First and Second cover the whole group only if it has exactly two lines; a third would
		// go unchecked.
		ASSERT_EQ(Group.Value.Num(), 2) << *Group.Key;
		const FStoryScriptEntry& First = Group.Value[0];
		const FStoryScriptEntry& Second = Group.Value[1];
		if (First.bCondition)
		{
			++ConditionPairs;
			for (const TArray<FAssignment>& Scenario : ConditionScenarios(First.Effect))
			{
				// One Apply serves both keys, since a condition must leave the variables as they
				// are.
				Apply(Globals, Scenario);
				EXPECT_EQ(Scripts->RunCondition(First.Key, Globals, nullptr), Scripts->RunCondition(Second.Key, Globals, nullptr)) << *Group.Key;
			}
		}
		else
		{
			++InstructionPairs;
			// Each key gets its own fresh state. On a shared one the second increment would start
			// from the first one's result and reach 7 where the first reached 6.
			UCorvaneGlobalVariables* A = MakeGlobals();
			UCorvaneGlobalVariables* B = MakeGlobals();
			Apply(A, {InstructionStart(First.Effect)});
			Apply(B, {InstructionStart(First.Effect)});
			// No listeners are attached in this test, so the log holds no change lines, only what
			// the runs' user methods write.
			Log.Reset();
			Scripts->RunInstruction(First.Key, A, nullptr);
			// A copy, because the log is emptied before the second run.
			const TArray<FString> FirstCalls = Log;
			Log.Reset();
			Scripts->RunInstruction(Second.Key, B, nullptr);
			EXPECT_TRUE(Snapshot(A).OrderIndependentCompareEqual(Snapshot(B))) << *Group.Key;
			EXPECT_EQ(Log, FirstCalls) << *Group.Key;
		}
	}
	// The armour and engineering thresholds; Isolde's +2 and -2, Greyholt's +1 and -1, and the
	// second confidence increment.
	EXPECT_EQ(ConditionPairs, 2);
	// Fixed pair counts catch an edited effect that no longer matches its twin: both lines would
	// become groups of one and be skipped without a failure.
	EXPECT_EQ(InstructionPairs, 5);
}
