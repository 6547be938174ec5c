// The cutscene manager's announcements, the cutscene player's skip and the skipping switches of
// the game instance, also from the console.

#include "CutsceneTestTypes.h"

#include "Content/ContentLoader.h"
#include "Core/Framework/MyGameInstance.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "LevelFlow/Cutscenes/CutsceneManager.h"
#include "LevelFlow/Cutscenes/CutscenePlayer.h"
#include "LevelFlow/Cutscenes/SkippingComponent.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "LevelSequence/MovieScene.h"
#include "ScopedMountPoint.h"
#include "TestWorld.h"
#include "UObject/StrongObjectPtr.h"

#include <gtest/gtest.h>

namespace CutsceneManagerTests
{
// The test game mode names AMyGameState as its game state class, and the tests below reach the
// CutsceneManager through that state.
FTestWorldOptions GameWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = ACutsceneTestGameMode::StaticClass();
	return Options;
}

// The manager stores a new state after its broadcast and does not filter repeats. The listener
// notes the announced value and, at that same moment, the library's answer.
TEST(CutsceneManager, ListenersSeeTheOldStateDuringTheBroadcastAndEqualAnnouncementsGoOutAgain)
{
	FTestWorld World(GameWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const AMyGameState* GameState = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(GameState && GameState->CutsceneManager);
	UCutsceneManager* Manager = GameState->CutsceneManager;
	// A dynamic delegate holds its object weakly, so the strong pointer is what keeps the listener
	// from garbage collection during the test.
	TStrongObjectPtr<UCutsceneTestListener> Listener(NewObject<UCutsceneTestListener>());
	Listener->WorldContext = World.GetWorld();
	Manager->OnCutsceneStateChange.AddDynamic(Listener.Get(), &UCutsceneTestListener::OnCutsceneStateChange);

	EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(World.GetWorld()));
	for (const bool bState : {true, true, false, false})
	{
		Manager->NotifySubscribersAboutCutsceneState(bState);
	}
	// Traced: the first true arrives while the library still answers false, the second finds true
	// stored, the first false still sees true, and the last one sees false. An announcement
	// dropped as a repeat would leave fewer than four entries.
	EXPECT_EQ(Listener->States, (TArray<FString>{TEXT("true/false"), TEXT("true/true"), TEXT("false/true"), TEXT("false/false")}));
	EXPECT_FALSE(UGlobalFunctionLibrary::IsCutscenePlaying(World.GetWorld()));
	Manager->OnCutsceneStateChange.RemoveAll(Listener.Get());
}

// Plays a sequence in a real world and skips it through the widget. Sequence events and the
// player's stop go into one static log, so their order can be compared. That log outlives a test,
// which is why SetUp and TearDown both empty it.
class FCutsceneSkipTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		MountTestFixtureContent();
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		ACutsceneTestReceiver::Log().Reset();
		ACutsceneTestReceiver* Receiver = World.Spawn<ACutsceneTestReceiver>();
		ASSERT_NE(Receiver, nullptr);
		Receiver->Tags.Add(TEXT("CutsceneReceiver"));
		Listener.Reset(NewObject<UCutsceneTestListener>());
		Widget = NewObject<UCutscenePlayer>(World.GetWorld());
	}

	void TearDown() override
	{
		ACutsceneTestReceiver::Log().Reset();
	}

	// A player of Sequence, told of its stop, playing.
	ULevelSequencePlayer* Play(ULevelSequence* Sequence)
	{
		ALevelSequenceActor* Actor = nullptr;
		ULevelSequencePlayer* Player = ULevelSequencePlayer::CreateLevelSequencePlayer(World.GetWorld(), Sequence, FMovieSceneSequencePlaybackSettings(), Actor);
		// EXPECT rather than ASSERT, because a fatal gtest assertion cannot be used in a function
		// that returns a value. Callers assert on the returned pointer themselves.
		EXPECT_NE(Player, nullptr);
		if (Player)
		{
			// Bound before Play, so a stop that comes at once is logged too.
			Player->OnStop.AddDynamic(Listener.Get(), &UCutsceneTestListener::OnStop);
			Player->Play();
		}
		return Player;
	}

	// Built with default options, without the cutscene game mode. Members are destroyed in reverse
	// order, so the listener's strong reference is released before the world goes.
	FTestWorld World;
	TStrongObjectPtr<UCutsceneTestListener> Listener;
	UCutscenePlayer* Widget = nullptr;
};

// The log is compared whole: neither event may fire in the three frames before the skip, both must
// fire during it, and the stop must come last.
TEST_F(FCutsceneSkipTest, ASkipPlaysThroughToTheLastValidTimeFiringTheEventsOnTheWayThenStops)
{
	ULevelSequence* Sequence = FContentLoader::Get().LoadAsset<ULevelSequence>(TEXT("/Test/Sequences/LS_Cutscene"));
	ASSERT_NE(Sequence, nullptr);
	ULevelSequencePlayer* Player = Play(Sequence);
	ASSERT_NE(Player, nullptr);
	World.Step(3);
	ASSERT_TRUE(Player->IsPlaying());

	Widget->CutsceneSource = Player;
	Widget->SkipCurrentCutscene();
	// The last event sits on the last whole frame: only a target past it reaches it.
	EXPECT_EQ(ACutsceneTestReceiver::Log(), (TArray<FString>{TEXT("OnCutsceneMark"), TEXT("OnCutsceneLate"), TEXT("OnStop")}));
	EXPECT_FALSE(Player->IsPlaying());
}

// With start 12 the ranges are 12 to 12 and 12 to 13, the end excluded. In both cases the skip has
// to land on frame 12 and still stop the player, not move before the start.
TEST_F(FCutsceneSkipTest, ASequenceShorterThanAFrameSkipsToItsStartAndAWidgetWithoutASourceDoesNothing)
{
	struct FCase
	{
		const TCHAR* Name;
		int32 Start;
		int32 Duration;
	};
	const FCase Cases[] = {
		{TEXT("no frames"), 12, 0},
		{TEXT("one frame"), 12, 1},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ACutsceneTestReceiver::Log().Reset();
		ULevelSequence* Sequence = NewObject<ULevelSequence>(World.GetWorld());
		// Initialize creates the movie scene, so it has to come before the playback range is set.
		Sequence->Initialize();
		Sequence->GetMovieScene()->SetPlaybackRange(FFrameNumber(Case.Start), Case.Duration);
		ULevelSequencePlayer* Player = Play(Sequence);
		ASSERT_NE(Player, nullptr);
		Widget->CutsceneSource = Player;
		Widget->SkipCurrentCutscene();
		EXPECT_EQ(ACutsceneTestReceiver::Log(), TArray<FString>{TEXT("OnStop")});
		EXPECT_FALSE(Player->IsPlaying());
		EXPECT_EQ(Player->GetCurrentTime().Time.GetFrame().Value, Case.Start);
	}

	ACutsceneTestReceiver::Log().Reset();
	// A new widget, because the fixture's one still holds the player of the last case.
	UCutscenePlayer* Empty = NewObject<UCutscenePlayer>(World.GetWorld());
	Empty->SkipCurrentCutscene();
	EXPECT_TRUE(ACutsceneTestReceiver::Log().IsEmpty());
}

// The eight switches as they were before the test.
class FScopedSkippingFlags
{
public:
	// Saves the switches in the order of Flags() and turns them off, so a test starts from eight
	// zeros whatever was set before.
	explicit FScopedSkippingFlags(USkippingComponent* InSkipping) : Skipping(InSkipping)
	{
		for (bool USkippingComponent::* Flag : Flags())
		{
			Saved.Add(Skipping->*Flag);
			Skipping->*Flag = false;
		}
	}
	~FScopedSkippingFlags()
	{
		// Index walks Saved in step with Flags(), so this relies on the list having the same order
		// as in the constructor.
		int32 Index = 0;
		for (bool USkippingComponent::* Flag : Flags())
		{
			Skipping->*Flag = Saved[Index++];
		}
	}
	// Not copyable: a copy would write the saved values back a second time.
	FScopedSkippingFlags(const FScopedSkippingFlags&) = delete;
	FScopedSkippingFlags& operator=(const FScopedSkippingFlags&) = delete;

	// One list serves saving, restoring and On(), so a switch's place here is also its digit.
	// bIgnoreSaving is seventh, which gives "00000010" when it alone is on. Moving an entry
	// changes the expected texts below.
	static TArray<bool USkippingComponent::*> Flags()
	{
		return {&USkippingComponent::bIgnoreCutsceneMovies, &USkippingComponent::bIgnoreEndLevelPopup, &USkippingComponent::bIgnoreLockpicking,
			&USkippingComponent::bIgnoreTutorials, &USkippingComponent::bIgnoreHacking, &USkippingComponent::bIgnoreLootWindow,
			&USkippingComponent::bIgnoreSaving, &USkippingComponent::bDoNotWaitForPlayerInput};
	}

	// The switches that are on, by their order above.
	FString On() const
	{
		FString Text;
		for (bool USkippingComponent::* Flag : Flags())
		{
			Text += Skipping->*Flag ? TEXT("1") : TEXT("0");
		}
		return Text;
	}

private:
	USkippingComponent* Skipping = nullptr;
	TArray<bool> Saved;
};

// Comparing all eight digits also catches a command that touches a second switch. Each case ends
// with everything off, so the cases do not depend on one another.
TEST(Skipping, EachCommandTogglesItsSwitchFromCodeAndFromTheConsole)
{
	FTestWorld World(GameWorld());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	UMyGameInstance* GameInstance = Cast<UMyGameInstance>(World.GetGameInstance());
	ASSERT_TRUE(GameInstance && GameInstance->SkippingComponent);
	USkippingComponent* Skipping = GameInstance->SkippingComponent;
	// Declared after World, so it is destroyed first and writes the switches back while the game
	// instance still exists.
	FScopedSkippingFlags Flags(Skipping);
	EXPECT_EQ(Flags.On(), TEXT("00000000"));

	struct FCase
	{
		const TCHAR* Command;
		void (USkippingComponent::*Call)();
		const TCHAR* On;
	};
	// Order of the switches: movies, end-level pop-up, lock picking, tutorials, hacking, loot
	// window, saving, player input.
	const FCase Cases[] = {
		{TEXT("IgnoreCutsceneMovies"), &USkippingComponent::IgnoreCutsceneMovies, TEXT("10000000")},
		{TEXT("IgnoreEndLevelPopup"), &USkippingComponent::IgnoreEndLevelPopup, TEXT("01000000")},
		{TEXT("IgnoreLockpicking"), &USkippingComponent::IgnoreLockpicking, TEXT("00100000")},
		{TEXT("IgnoreTutorials"), &USkippingComponent::IgnoreTutorials, TEXT("00010000")},
		{TEXT("IgnoreHacking"), &USkippingComponent::IgnoreHacking, TEXT("00001000")},
		{TEXT("IgnoreSaving"), &USkippingComponent::IgnoreSaving, TEXT("00000010")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Command);
		(Skipping->*Case.Call)();
		EXPECT_EQ(Flags.On(), Case.On) << "from code";
		(Skipping->*Case.Call)();
		EXPECT_EQ(Flags.On(), TEXT("00000000")) << "a second call toggles it back";
		// The command text is the method's own name, and no object is given: the console has to
		// find the component by itself.
		World.ConsoleCommand(Case.Command);
		EXPECT_EQ(Flags.On(), Case.On) << "from the console";
		World.ConsoleCommand(Case.Command);
		EXPECT_EQ(Flags.On(), TEXT("00000000"));
	}

	// The five side interactions at once; saving keeps its own switch.
	World.ConsoleCommand(TEXT("IgnoreSaving"));
	World.ConsoleCommand(TEXT("IgnoreSideInteractions 1"));
	// The first five digits, movies to hacking, come from the side interactions and the seventh
	// from saving. The loot window's sixth digit and player input's eighth stay 0.
	EXPECT_EQ(Flags.On(), TEXT("11111010"));
	World.ConsoleCommand(TEXT("IgnoreSaving"));
	EXPECT_EQ(Flags.On(), TEXT("11111000"));
	Skipping->IgnoreSideInteractions(false);
	EXPECT_EQ(Flags.On(), TEXT("00000000"));
}
} // namespace CutsceneManagerTests
