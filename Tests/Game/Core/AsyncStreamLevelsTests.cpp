// The level-streaming action on the engine's streamed levels and latent actions: one completion
// event per list, levels strictly one after another, a dead context ending the chain.

#include "Core/AsyncStreamLevels.h"
#include "Engine/LevelStreaming.h"
#include "Kismet/GameplayStatics.h"
#include "ServicesTestTypes.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

// Gives each test three registered levels that nothing has requested yet, and one listener that
// counts completions for every action started in that test.
class AsyncStreamLevelsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>();
		ASSERT_TRUE(World->IsValid()) << TCHAR_TO_UTF8(*World->GetError());
		for (const TCHAR* Package : {TEXT("/Game/Maps/Section_A"), TEXT("/Game/Maps/Section_B"), TEXT("/Game/Maps/Section_C")})
		{
			ULevelStreaming* Level = NewObject<ULevelStreaming>(World->GetWorld());
			Level->SetWorldAssetByPackageName(FName(Package));
			World->GetWorld()->AddStreamingLevel(Level);
			Levels.Add(Level);
		}
		Listener = NewObject<UServicesTestListener>(GetTransientPackage());
		// The fixture is no UObject, so its plain pointer does not hold the listener; without the
		// root, CollectGarbage in the tests could take it.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		Listener->RemoveFromRoot();
		World.Reset();
	}

	UAsyncStreamLevels* Start(UObject* Context, const TArray<FName>& Names, bool bLoad)
	{
		UAsyncStreamLevels* Action = UAsyncStreamLevels::AsyncStreamLevels(Context, Names, bLoad);
		// Bound before Activate, because an empty list completes inside that call and a later
		// binding would miss the event.
		Action->LevelStreamingCompleted.AddDynamic(Listener, &UServicesTestListener::OnCompleted);
		Action->Activate();
		return Action;
	}

	TUniquePtr<FTestWorld> World;
	// In the order A, B, C; the world's list of streaming levels keeps them alive.
	TArray<ULevelStreaming*> Levels;
	UServicesTestListener* Listener = nullptr;
};

TEST_F(AsyncStreamLevelsTest, EmptyListCompletesAtOnce)
{
	const TWeakObjectPtr<UAsyncStreamLevels> Action = Start(World->GetWorld(), {}, true);
	EXPECT_EQ(Listener->Completions, 1);
	CollectGarbage();
	EXPECT_FALSE(Action.IsValid()) << "a finished action is left to the collector";
}

TEST_F(AsyncStreamLevelsTest, ThreeLevelsLoadInTurnWithOneCompletion)
{
	// The names come as a short name, a full package path and in lower case, and each has to find
	// its level.
	const TWeakObjectPtr<UAsyncStreamLevels> Action = Start(World->GetWorld(), {FName(TEXT("Section_A")), FName(TEXT("/Game/Maps/Section_B")), FName(TEXT("section_c"))}, true);
	EXPECT_TRUE(Levels[0]->IsLevelVisible()) << "loading blocks";
	EXPECT_FALSE(Levels[1]->ShouldBeLoaded()) << "the next waits for the previous";
	// One frame moves the chain on by one level: B is shown while C has not been requested.
	World->Step();
	EXPECT_TRUE(Levels[1]->IsLevelVisible());
	EXPECT_FALSE(Levels[2]->ShouldBeLoaded());
	EXPECT_EQ(Listener->Completions, 0);
	CollectGarbage();
	ASSERT_TRUE(Action.IsValid()) << "kept alive while it streams";

	// Stops at the first completion, so the five frames further down would reveal a second one.
	for (int32 Frame = 0; Frame < 10 && Listener->Completions == 0; ++Frame)
	{
		World->Step();
	}
	EXPECT_EQ(Listener->Completions, 1);
	for (ULevelStreaming* Level : Levels)
	{
		EXPECT_TRUE(Level->IsLevelLoaded() && Level->IsLevelVisible()) << *Level->GetWorldAssetPackageName();
	}
	World->Step(5);
	EXPECT_EQ(Listener->Completions, 1);

	// B is left out of the unload list and has to stay loaded. The count goes to 2 because the
	// listener is shared with the first action.
	Start(World->GetWorld(), {FName(TEXT("Section_A")), FName(TEXT("Section_C"))}, false);
	World->Step(10);
	EXPECT_EQ(Listener->Completions, 2);
	EXPECT_FALSE(Levels[0]->IsLevelLoaded());
	EXPECT_TRUE(Levels[1]->IsLevelLoaded());
	EXPECT_FALSE(Levels[2]->IsLevelLoaded());
}

TEST_F(AsyncStreamLevelsTest, DeadContextFinishesInsteadOfStreamingTheRest)
{
	// An actor as context can die while its world lives on.
	AServicesTestTickingActor* Context = World->Spawn<AServicesTestTickingActor>();
	Start(Context, {FName(TEXT("Section_A")), FName(TEXT("Section_B")), FName(TEXT("Section_C"))}, true);
	EXPECT_TRUE(Levels[0]->IsLevelLoaded());
	// A was loaded inside Start; the context dies before the frame that would request B, yet one
	// completion is still reported.
	Context->Destroy();
	World->Step(10);
	EXPECT_EQ(Listener->Completions, 1);
	EXPECT_FALSE(Levels[1]->IsLevelLoaded());
	EXPECT_FALSE(Levels[2]->IsLevelLoaded());
}

TEST_F(AsyncStreamLevelsTest, BlockTillLevelStreamingCompletedAppliesEveryRequest)
{
	// No frame is stepped here, so the blocking call alone has to load A and C and show A.
	Levels[0]->SetShouldBeLoaded(true);
	Levels[0]->SetShouldBeVisible(true);
	Levels[2]->SetShouldBeLoaded(true);
	World->GetWorld()->BlockTillLevelStreamingCompleted();
	EXPECT_FALSE(World->GetWorld()->IsAnyStreamingStatePending());
	EXPECT_TRUE(Levels[0]->IsLevelVisible());
	EXPECT_TRUE(Levels[2]->IsLevelLoaded());
	// The lookup ignores case and gives null for an unknown name.
	EXPECT_EQ(UGameplayStatics::GetStreamingLevel(World->GetWorld(), FName(TEXT("SECTION_B"))), Levels[1]);
	EXPECT_EQ(UGameplayStatics::GetStreamingLevel(World->GetWorld(), FName(TEXT("Missing"))), nullptr);
}
