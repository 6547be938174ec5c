// The story development map as content: its runner plays the story export through the game's
// story classes on the first frame, and the story state it leaves is what the scripts say.

#include "Dev/DevStoryRunner.h"
#include "Dev/DevStoryUIManager.h"
#include "EngineUtils.h"
#include "HUD/UIFunctionLibrary.h"
#include "StoryTestScene.h"

using namespace StoryTestScene;

TEST(StoryDevMap, RunsTheStoryExportOnItsFirstFrame)
{
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevStory");
	FTestWorld TestWorld(Options);
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	EXPECT_NE(Cast<ADevStoryUIManager>(UUIFunctionLibrary::GetUIManager(TestWorld.GetWorld())), nullptr);
	TActorIterator<ADevStoryRunner> Runner(TestWorld.GetWorld());
	ASSERT_TRUE(Runner);
	TestWorld.Step(2);

	EXPECT_EQ(Runner->ConditionsRun, 7);
	EXPECT_EQ(Runner->InstructionsRun, 9);
	// Every instruction changed one variable and was heard once.
	EXPECT_EQ(Runner->NotificationsHeard, 9);
	const UCorvaneGlobalVariables* Globals = UCorvaneGlobalVariables::GetDefault(TestWorld.GetWorld());
	ASSERT_NE(Globals, nullptr);
	EXPECT_EQ(Number(Globals, TEXT("DLC_L02.FanserviceQuiz")), 2);
	EXPECT_EQ(Number(Globals, TEXT("L03_EV_Grocery.PunkChoice")), 2);
	EXPECT_EQ(Number(Globals, TEXT("Approval.Isolde")), -2);
	EXPECT_EQ(Number(Globals, TEXT("Approval.PublicTrust")), 1);
	EXPECT_TRUE(Flag(Globals, TEXT("Prompt.OrielComfort")));
	EXPECT_TRUE(Flag(Globals, TEXT("Prompt.FenwickGrateful")));
	EXPECT_TRUE(Flag(Globals, TEXT("Prompt.GroceryDone")));

	// Once only.
	TestWorld.Step(2);
	EXPECT_EQ(Runner->InstructionsRun, 9);
	EXPECT_EQ(Number(Globals, TEXT("DLC_L02.FanserviceQuiz")), 2);
}
