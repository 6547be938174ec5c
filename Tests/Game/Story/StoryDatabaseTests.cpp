// The typed story database and the user methods: the database's scripts and global variables,
// approval instructions reaching the UI manager after their change (with the script's constant,
// the player's multiplier scaling only the change), prompt instructions showing the flag's full
// name and its text, and the quiet ends of the chain: another game mode, no UI manager.

#include "GameFramework/GameModeBase.h"
#include "GlobalVariables/ArticyAlternativeGlobalVariables.h"
#include "HUD/UIFunctionLibrary.h"
#include "Scripts/ArticyScriptInstruction.h"
#include "StoryTestScene.h"

using namespace StoryTestScene;

TEST_F(FStoryTest, TheDatabaseIsTheGamesWithItsScriptsAndGlobalVariables)
{
	// The typed getter and the runtime's getter must hand out the same object for one world; a
	// null context gives null instead of some other database.
	EXPECT_EQ(UCorvaneDatabase::Get(World->GetWorld()), UArticyDatabase::Get(World->GetWorld()));
	EXPECT_EQ(UCorvaneDatabase::Get(nullptr), nullptr);
	EXPECT_EQ(Database->GetExpressoScriptsClass().Get(), UCorvaneExpressoScripts::StaticClass());
	EXPECT_EQ(Scripts->GetOwningDatabase(), Database);
	EXPECT_EQ(Scripts->GetWorld(), World->GetWorld());
	// Through the runtime's own type too.
	const UArticyDatabase* AsRuntime = Database;
	EXPECT_EQ(AsRuntime->GetGVs(), Globals);

	UArticyAlternativeGlobalVariables* Chapter = NewObject<UArticyAlternativeGlobalVariables>(State);
	Chapter->IntVariables.Add(FName(TEXT("Approval.Isolde")), 5);
	Chapter->BoolVariables.Add(FName(TEXT("Prompt.Oriel")), true);
	// The copy takes its values from the alternative set, 5 and true, and must be a separate
	// object: the running set still reads 0 for the same variable afterwards.
	UCorvaneGlobalVariables* Copy = Database->GetRuntimeGVs(Chapter);
	ASSERT_NE(Copy, nullptr);
	EXPECT_NE(Copy, Globals);
	EXPECT_EQ(Number(Copy, TEXT("Approval.Isolde")), 5);
	EXPECT_TRUE(Flag(Copy, TEXT("Prompt.Oriel")));
	EXPECT_EQ(Number(Globals, TEXT("Approval.Isolde")), 0);
}

TEST_F(FStoryTest, SettingApprovalReportsTheScriptsConstantAfterTheChange)
{
	// From here each set writes a "Changed" line into the same log as the UI manager's calls, so
	// the order of the lines proves that the variable changed before the report went out.
	ListenToEverySet(Globals);
	Globals->SetIntVariable(FArticyGvName(FName(TEXT("Approval.Isolde"))), 5);
	// Drops whatever the preparing set to 5 logged, so that the comparison below sees the
	// instruction's lines alone.
	Log.Reset();
	ASSERT_TRUE(Scripts->RunInstruction(0x5B0B63F3u, Globals, nullptr));
	// The instruction assigns and does not add: from 5 the number ends at -2, where adding would
	// have left 3.
	EXPECT_EQ(Number(Globals, TEXT("Approval.Isolde")), -2);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Changed Approval.Isolde on Approval"), TEXT("Approval Isolde -2")}));
	// The sibling that sets 2 shows a gain of 2 whatever the number held.
	Log.Reset();
	// The number really rises by 4 here, from -2 to 2, yet the reported figure is the 2 written in
	// the script.
	ASSERT_TRUE(Scripts->RunInstruction(0x303CC5DAu, Globals, nullptr));
	EXPECT_EQ(Number(Globals, TEXT("Approval.Isolde")), 2);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Changed Approval.Isolde on Approval"), TEXT("Approval Isolde 2")}));
	EXPECT_EQ(UIManager->GlobalsSeen.Get(), Globals);
}

TEST_F(FStoryTest, PublicTrustGrowsByTheTruncatedMultiplierAndReportsOne)
{
	struct FCase
	{
		float Multiplier;
		int32 Start;
		int32 Expected;
	};
	// Expected is Start plus the multiplier cut to a whole number: 2.7 from 0 gives 2, 1.5 from 4
	// gives 5, and 0.5 from 1 adds nothing and stays 1. The report says 1 in each case, even where
	// the change was 2 or 0.
	const FCase Cases[] = {{2.7f, 0, 2}, {1.5f, 4, 5}, {2.0f, -3, -1}, {1.0f, 0, 1}, {0.5f, 1, 1}};
	for (const FCase& Case : Cases)
	{
		SetApprovalMultiplier(Case.Multiplier);
		Globals->SetIntVariable(FArticyGvName(FName(TEXT("Approval.PublicTrust"))), Case.Start);
		// Comes after the start value is set and before the instruction, so one report per case is
		// expected and nothing carries over from the case before.
		Log.Reset();
		ASSERT_TRUE(Scripts->RunInstruction(0x2B583454u, Globals, nullptr));
		EXPECT_EQ(Number(Globals, TEXT("Approval.PublicTrust")), Case.Expected) << Case.Multiplier;
		EXPECT_EQ(Log, (TArray<FString>{TEXT("Approval PublicTrust 1")})) << Case.Multiplier;
	}
}

TEST(StoryApproval, WithoutAPlayerPublicTrustGrowsByOne)
{
	// Built without the fixture because this world must have no player, and so no multiplier to
	// read; the change then falls back to 1. The game mode is still the story one, since it brings
	// the UI manager that logs.
	FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
	Options.GameModeClass = AStoryTestGameMode::StaticClass();
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UCorvaneDatabase* Database = UCorvaneDatabase::Get(TestWorld.GetWorld());
	ASSERT_NE(Database, nullptr);
	UCorvaneGlobalVariables* Globals = Database->GetGVs();
	AStoryTestUIManager* UIManager = Cast<AStoryTestUIManager>(UUIFunctionLibrary::GetUIManager(TestWorld.GetWorld()));
	ASSERT_TRUE(Globals && UIManager);
	TArray<FString> Log;
	UIManager->Log = &Log;
	ASSERT_TRUE(Database->GetExpressoInstance()->RunInstruction(0x2B583454u, Globals, nullptr));
	// Log is a local declared after TestWorld and so is destroyed before it; clearing the pointer
	// keeps the UI manager from holding a dead array while the world is torn down.
	UIManager->Log = nullptr;
	EXPECT_EQ(Number(Globals, TEXT("Approval.PublicTrust")), 1);
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Approval PublicTrust 1")}));
}

TEST_F(FStoryTest, APromptInstructionSetsItsFlagAndShowsItsFullName)
{
	ListenToEverySet(Globals);
	for (int32 Run = 0; Run < 2; ++Run)
	{
		// Run again, it assigns and shows again.
		Log.Reset();
		// Two records are kept apart: Log holds the variable change and the call to the UI
		// manager, NoticeCalls holds the text that finally reached the widget. The second pass
		// starts with the flag already true and still expects both.
		NoticeCalls().Reset();
		ASSERT_TRUE(Scripts->RunInstruction(0x4158C079u, Globals, nullptr));
		EXPECT_TRUE(Flag(Globals, TEXT("Prompt.GroceryDone")));
		EXPECT_EQ(Log, (TArray<FString>{TEXT("Changed Prompt.GroceryDone on Prompt"), TEXT("Prompt Prompt.GroceryDone")}));
		EXPECT_EQ(NoticeCalls(), (TArray<FString>{TEXT("AddInfo(The grocery will remember this.)")}));
	}
	// Through the story object's own text, as the dialogue flow runs it.
	Log.Reset();
	NoticeCalls().Reset();
	UArticyScriptInstruction* Script = NewObject<UArticyScriptInstruction>(State);
	// The assignment stands before the call, so the change is logged first. The quoted name
	// reaches the UI manager in full, prefix included, and the notice text is looked up from it.
	Script->Expression = TEXT("Prompt.OrielComfort = true; ShowPrompt(\"Prompt.OrielComfort\")");
	ASSERT_TRUE(Script->Execute(Globals, nullptr, State));
	EXPECT_EQ(Log, (TArray<FString>{TEXT("Changed Prompt.OrielComfort on Prompt"), TEXT("Prompt Prompt.OrielComfort")}));
	EXPECT_EQ(NoticeCalls(), (TArray<FString>{TEXT("AddInfo(Oriel will remember your kindness.)")}));
}

TEST_F(FStoryTest, PromptsShowTheTextOfTheirExactRow)
{
	// Each added row sets up one case below: an empty command that an empty name must not match, a
	// matching row whose text is empty, and a second row for a command that already has one, where
	// the earlier text must win.
	AddPrompt(TEXT("Empty"), TEXT(""), TEXT("An empty command"));
	AddPrompt(TEXT("Silent"), TEXT("Prompt.OrielScare"), TEXT(""));
	AddPrompt(TEXT("Second"), TEXT("Prompt.GroceryDone"), TEXT("A later row"));
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Shown;
	};
	// A null Shown means no notice at all. The lower-case name has to miss, which FString's ==
	// would not ensure because it ignores case; the name without its prefix has to miss too, so
	// partial matches do not count.
	const FCase Cases[] = {
		{TEXT("Prompt.GroceryDone"), TEXT("The grocery will remember this.")},
		{TEXT("prompt.grocerydone"), nullptr},
		{TEXT("GroceryDone"), nullptr},
		{TEXT(""), nullptr},
		{TEXT("Prompt.OrielScare"), nullptr},
		{TEXT("Prompt.Nothing"), nullptr},
	};
	for (const FCase& Case : Cases)
	{
		NoticeCalls().Reset();
		UIManager->ShowPromptUIText(Case.Name);
		EXPECT_EQ(NoticeCalls(), Case.Shown ? TArray<FString>{FString::Printf(TEXT("AddInfo(%s)"), Case.Shown)} : TArray<FString>{}) << Case.Name;
	}
	// Without the table, or without a HUD, nothing is shown and nothing fails.
	NoticeCalls().Reset();
	Controller->HUDObject->WB_ApprovalInfo = nullptr;
	UIManager->ShowPromptUIText(TEXT("Prompt.GroceryDone"));
	State->DataTableStore->UIPromptsDataTable = nullptr;
	UIManager->ShowPromptUIText(TEXT("Prompt.GroceryDone"));
	EXPECT_TRUE(NoticeCalls().IsEmpty());
}

TEST(StoryUserMethods, UnderAnotherGameModeTheChangeIsMadeAndNothingShown)
{
	FTestWorldOptions Options;
	// The engine's plain game mode brings no UI manager, so GetUIManager answers null and the user
	// methods have nobody to report to.
	Options.GameModeClass = AGameModeBase::StaticClass();
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	UCorvaneDatabase* Database = UCorvaneDatabase::Get(TestWorld.GetWorld());
	ASSERT_NE(Database, nullptr);
	UCorvaneGlobalVariables* Globals = Database->GetGVs();
	ASSERT_NE(Globals, nullptr);
	EXPECT_EQ(UUIFunctionLibrary::GetUIManager(TestWorld.GetWorld()), nullptr);
	EXPECT_EQ(UUIFunctionLibrary::GetUIManager(nullptr), nullptr);
	// No global variables are passed, so the instruction works on the world's running set; the
	// flag read from Globals below shows that. It must also return true although nothing could be
	// shown.
	ASSERT_TRUE(Database->GetExpressoInstance()->RunInstruction(0x4158C079u, nullptr, nullptr));
	EXPECT_TRUE(Flag(Globals, TEXT("Prompt.GroceryDone")));
	ASSERT_TRUE(Database->GetExpressoInstance()->RunInstruction(0xCD5A2133u, nullptr, nullptr));
	EXPECT_EQ(Number(Globals, TEXT("Approval.Isolde")), 1);
}

TEST_F(FStoryTest, InsideAScriptTheDatabaseAnswersTheBoundGlobalVariables)
{
	UCorvaneGlobalVariables* Other = MakeGlobals();
	// Cleared first, so the pointer compared below can only come from this run.
	UIManager->GlobalsSeen = nullptr;
	// Other is bound only while the instruction runs. The UI manager, called from inside it, must
	// see Other, and the flag must change there while the world's own set stays false.
	ASSERT_TRUE(Scripts->RunInstruction(0x4158C079u, Other, nullptr));
	EXPECT_EQ(UIManager->GlobalsSeen.Get(), Other);
	EXPECT_TRUE(Flag(Other, TEXT("Prompt.GroceryDone")));
	EXPECT_FALSE(Flag(Globals, TEXT("Prompt.GroceryDone")));
	// Outside a script, the world's running ones again.
	EXPECT_EQ(Database->GetGVs(), Globals);
	// The scripts object itself serves as the world context here, which is how a user method can
	// find the UI manager.
	EXPECT_EQ(UUIFunctionLibrary::GetUIManager(Scripts), UIManager);
}
