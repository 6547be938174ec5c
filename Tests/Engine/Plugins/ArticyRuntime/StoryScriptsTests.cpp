// The compiled scripts: keys from the script text, the scripts object of a database, and runs
// that bind their global variables for exactly their own length.

#include "ArticyDatabase.h"
#include "ArticyDatabaseSubsystem.h"
#include "Misc/Crc.h"
#include "StoryTestSettings.h"
#include "StoryTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace StoryScriptsTestsPrivate
{
// Each test gets its own playerless world whose database is the test class, with no story data
// loaded. SetUp resolves the database, its scripts object and its running globals, and stops the
// test if one is missing.
class StoryScriptsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Database = UArticyDatabase::Get(World.GetWorld());
		ASSERT_NE(Database, nullptr);
		// The cast yields null unless the database class named a scripts class, which
		// UStoryTestDatabase does in its constructor.
		Scripts = Cast<UStoryTestExpressoScripts>(Database->GetExpressoInstance());
		ASSERT_NE(Scripts, nullptr);
		Default = Cast<UStoryTestGlobalVariables>(Database->GetGVs());
		ASSERT_NE(Default, nullptr);
	}

	// Must stay declared above World. Members are built in order, so the test classes are in the
	// settings before the world starts, and destroyed in reverse, so the world is gone before the
	// old settings return.
	FScopedStorySettings Settings;
	FTestWorld World{FTestWorldOptions::WithoutPlayer()};
	UArticyDatabase* Database = nullptr;
	UStoryTestExpressoScripts* Scripts = nullptr;
	UStoryTestGlobalVariables* Default = nullptr;
};
} // namespace StoryScriptsTestsPrivate

using namespace StoryScriptsTestsPrivate;

TEST(StoryScriptKeys, TheKeyIsTheCaseInsensitiveHashOfTheText)
{
	struct FCase
	{
		const TCHAR* Text;
		uint32 Key;
	};
	const FCase Cases[] = {
		{TEXT("abc"), 0xC05C9C7Bu},
		{TEXT("ABC"), 0xC05C9C7Bu},
		{TEXT("aBc"), 0xC05C9C7Bu},
		{TEXT(""), 0u},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Text);
		EXPECT_EQ(UArticyExpressoScripts::GetScriptKey(Case.Text), Case.Key);
		// The engine's own hash is held to the same numbers, so a change in either function shows
		// up here.
		EXPECT_EQ(FCrc::Strihash_DEPRECATED(Case.Text), Case.Key);
	}
	EXPECT_NE(UArticyExpressoScripts::GetScriptKey(TEXT("abc ")), 0xC05C9C7Bu) << "only letter case folds";
}

TEST_F(StoryScriptsTest, TheScriptsObjectIsMadeOnceAndKnowsItsDatabase)
{
	EXPECT_EQ(Database->GetExpressoInstance(), Scripts);
	EXPECT_EQ(Scripts->GetOwningDatabase(), Database);
	EXPECT_EQ(Scripts->GetOuter(), Database);
	EXPECT_EQ(Scripts->GetWorld(), World.GetWorld()) << "user methods reach the game through the database's world";
	EXPECT_EQ(Scripts->GetUserMethodsInterface(), nullptr);
	EXPECT_EQ(Database->GetExpressoScriptsClass(), UStoryTestExpressoScripts::StaticClass());

	UArticyDatabase* Plain = NewObject<UArticyDatabase>();
	EXPECT_EQ(Plain->GetExpressoInstance(), nullptr) << "no scripts class, no scripts object";
}

TEST_F(StoryScriptsTest, ConditionsAndInstructionsRunByTheirTextAgainstTheGivenGlobals)
{
	UStoryTestGlobalVariables* Given = NewObject<UStoryTestGlobalVariables>();
	// Null Globals stands for a run without globals of its own, which falls back to the database's
	// running instance.
	struct FCase
	{
		const TCHAR* Name;
		UStoryTestGlobalVariables* Globals;
		int32 Isolde;
		bool bExpected;
	};
	const FCase Cases[] = {
		{TEXT("given globals, below"), Given, 3, false},
		{TEXT("given globals, at"), Given, 4, true},
		{TEXT("the database's, above"), nullptr, 8, true},
		{TEXT("the database's, negative"), nullptr, -2, false},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// The value goes into the object the run should read. Had the run picked the other one, it
		// would compare a value left by another case.
		UStoryTestGlobalVariables* Target = Case.Globals ? Case.Globals : Default;
		Target->Approval->Isolde->Set(Case.Isolde);
		// Two runs follow, and each calls BindGlobals twice: once with the globals and once to
		// clear them. That makes four, whatever the count was before this case.
		const int32 BindsBefore = Scripts->NumBinds;
		EXPECT_EQ(Scripts->RunCondition(UStoryTestExpressoScripts::IsoldeAtLeastFour, Case.Globals, Scripts), Case.bExpected);
		// The upper-case text finds the same fragment because the key ignores letter case. This
		// run also passes no methods provider.
		EXPECT_EQ(Scripts->RunCondition(FString(UStoryTestExpressoScripts::IsoldeAtLeastFour).ToUpper(), Case.Globals, nullptr), Case.bExpected);
		EXPECT_EQ(Scripts->NumBinds, BindsBefore + 4) << "bound on entry and unbound on exit, each run";
		EXPECT_EQ(Scripts->SeenDuringRun.Get(), Target) << "the database answers with the bound globals while a script runs";
		EXPECT_EQ(Scripts->GetBoundGlobals(), nullptr);
		EXPECT_EQ(Database->GetGVs(), Default) << "and with the running instance outside";
	}

	// Given still holds 4 from the second case, so adding 2 makes 6. Default holds -2 from the
	// last case and must keep it, which shows that the instruction touched only the globals it was
	// handed.
	EXPECT_TRUE(Scripts->RunInstruction(UStoryTestExpressoScripts::AddIsoldeTwo, Given, Database));
	EXPECT_EQ(Given->Approval->Isolde->Get(), 6);
	EXPECT_EQ(Scripts->ProviderSeenDuringRun.Get(), Database) << "the methods provider is in its slot during the run";
	EXPECT_EQ(Scripts->GetUserMethodsProviderObject(), nullptr) << "and cleared after it";
	EXPECT_EQ(Default->Approval->Isolde->Get(), -2);
}

TEST_F(StoryScriptsTest, AMissingKeyIsFalseAndChangesNothing)
{
	Default->Approval->Isolde->Set(9);
	// The first two differ from a known condition by a single space, which is enough to change the
	// key. The last is a registered script, but an instruction, so looking it up as a condition
	// must fail.
	const TCHAR* Unknown[] = {TEXT("Approval.Isolde >=4"), TEXT("Approval.Isolde >= 4 "), TEXT(""), UStoryTestExpressoScripts::SetGroceryDone};
	for (const TCHAR* Text : Unknown)
	{
		SCOPED_TRACE(Text);
		EXPECT_FALSE(Scripts->RunCondition(Text, nullptr, nullptr)) << "instructions are not conditions";
	}
	// The reverse mix-up: a condition's text is not found among the instructions.
	EXPECT_FALSE(Scripts->RunInstruction(UStoryTestExpressoScripts::IsoldeAtLeastFour, nullptr, nullptr));
	EXPECT_FALSE(Scripts->RunInstruction(TEXT("Prompt.GroceryDone = false"), nullptr, nullptr));
	EXPECT_EQ(Default->Approval->Isolde->Get(), 9);
	// The variable starts false, so it would read true here if SetGroceryDone had run in the loop
	// above.
	EXPECT_FALSE(Default->Prompt->GroceryDone->Get());
	EXPECT_EQ(Scripts->GetBoundGlobals(), nullptr);
}

TEST_F(StoryScriptsTest, AScriptRunFromInsideAnotherPutsTheOuterBindingBack)
{
	UStoryTestGlobalVariables* Outer = NewObject<UStoryTestGlobalVariables>();
	UStoryTestGlobalVariables* Inner = NewObject<UStoryTestGlobalVariables>();
	Inner->Approval->Isolde->Set(5);
	// The outer fragment takes the globals for its nested run from this field, so it has to be set
	// before the run starts.
	Scripts->NestedGlobals = Inner;
	EXPECT_TRUE(Scripts->RunInstruction(UStoryTestExpressoScripts::NestedRun, Outer, nullptr));
	// Only the inner condition records this. The NestedRun fragment does not call Observe itself,
	// so the value cannot come from the outer run.
	EXPECT_EQ(Scripts->SeenDuringRun.Get(), Inner) << "the inner run worked on its own globals";
	EXPECT_EQ(Scripts->SeenAfterNestedRun.Get(), Outer) << "the outer run has its globals back";
	// The outer fragment sets Oriel before it starts the nested run, so the write lands on Outer
	// and Inner stays false.
	EXPECT_TRUE(Outer->Prompt->Oriel->Get());
	EXPECT_FALSE(Inner->Prompt->Oriel->Get());
	EXPECT_EQ(Scripts->GetBoundGlobals(), nullptr);
	EXPECT_FALSE(Scripts->IsRunning());
}

TEST_F(StoryScriptsTest, ScriptObjectsRunThroughTheDatabaseOfTheirGlobalsWorld)
{
	UArticyScriptCondition* Condition = NewObject<UArticyScriptCondition>();
	Condition->Expression = UStoryTestExpressoScripts::IsoldeAtLeastFour;
	UArticyScriptInstruction* Instruction = NewObject<UArticyScriptInstruction>();
	Instruction->Expression = UStoryTestExpressoScripts::AddIsoldeTwo;
	EXPECT_EQ(Condition->GetExpressionKey(), UArticyExpressoScripts::GetScriptKey(UStoryTestExpressoScripts::IsoldeAtLeastFour));

	// Isolde starts at 0, so the condition fails at first. The two instructions below take it from
	// 0 to 2 to 4, and at 4 the same condition holds.
	EXPECT_FALSE(Condition->Evaluate(Default));
	EXPECT_TRUE(Instruction->Execute(Default));
	// Without globals the database is found through the world in the third argument, and its
	// running instance is changed: the same object as Default.
	EXPECT_TRUE(Instruction->Execute(nullptr, nullptr, World.GetWorld()));
	EXPECT_EQ(Default->Approval->Isolde->Get(), 4);
	EXPECT_TRUE(Condition->Evaluate(nullptr, nullptr, World.GetWorld()));
	EXPECT_FALSE(Condition->Evaluate()) << "no world to find a database in";

	// The instruction has already run with its earlier text. If it kept using that key, it would
	// still add 2 and leave 6; the new text has no compiled fragment, so the run fails and the
	// value stays 4.
	Instruction->Expression = TEXT("Approval.Isolde += 3");
	EXPECT_FALSE(Instruction->Execute(Default));
	EXPECT_EQ(Default->Approval->Isolde->Get(), 4);
}

TEST(StoryDatabase, ATornDownWorldsDatabaseAnswersNone)
{
	// Built before the world for the same reason as in the fixture, but with a story package, so
	// that there are objects to look up by name.
	FScopedStorySettings Settings({TEXT("/Test/Story/Story_Fixture")});
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UWorld* OldWorld = World.GetWorld();
	UArticyDatabase* Old = UArticyDatabase::Get(OldWorld);
	ASSERT_NE(Old->GetGVs(), nullptr);
	// The lookup has to succeed while the world lives; otherwise the null answer after teardown
	// would prove nothing.
	ASSERT_NE(Old->GetObjectByName(TEXT("Cond_IsoldeTrusts")), nullptr);
	// A weak pointer does not keep the database alive, so it can tell at the end whether the
	// object was collected.
	const TWeakObjectPtr<UArticyDatabase> WeakOld(Old);

	// Asked once the world's subsystems are gone, before anything is collected.
	struct FAnswers
	{
		// The other fields start null, which is also the expected answer. Without this flag a
		// callback that never ran would pass as a correct teardown.
		bool bAsked = false;
		UArticyGlobalVariables* Globals = nullptr;
		UArticyObject* Object = nullptr;
		UArticyExpressoScripts* Scripts = nullptr;
		UWorld* DatabaseWorld = nullptr;
	} Answers;
	// The delegate is raised for whichever world is cleaned up, hence the comparison with
	// OldWorld. The lambda captures locals by reference, so it must be removed before this test
	// returns.
	const FDelegateHandle Handle = FWorldDelegates::OnPostWorldCleanup.AddLambda([&](UWorld* Cleaned, bool, bool)
	{
		if (Cleaned == OldWorld)
		{
			Answers.bAsked = true;
			Answers.Globals = Old->GetGVs();
			Answers.Object = Old->GetObjectByName(TEXT("Cond_IsoldeTrusts"));
			Answers.Scripts = Old->GetExpressoInstance();
			Answers.DatabaseWorld = Old->GetWorld();
		}
	});
	World.Travel(TEXT("/Test/Story/MAP_StoryEmpty"));
	World.Step();
	FWorldDelegates::OnPostWorldCleanup.Remove(Handle);
	ASSERT_TRUE(Answers.bAsked);
	EXPECT_EQ(Answers.Globals, nullptr);
	EXPECT_EQ(Answers.Object, nullptr);
	EXPECT_EQ(Answers.Scripts, nullptr);
	EXPECT_EQ(Answers.DatabaseWorld, nullptr);
	// From here on Old may dangle; only the weak pointer may be asked about the old database.
	EXPECT_FALSE(WeakOld.IsValid()) << "gone with its world";

	// Looked up from World again because travelling replaced the world, and each world has a
	// database of its own.
	UArticyDatabase* Next = UArticyDatabase::Get(World.GetWorld());
	ASSERT_NE(Next, nullptr);
	EXPECT_NE(Next->GetObjectByName(TEXT("Cond_IsoldeTrusts")), nullptr) << "the next map's database loads the story again";
	EXPECT_NE(Next->GetExpressoInstance(), nullptr);
}
