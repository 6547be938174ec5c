// Level sequences played in a test world: events on the way, camera cuts, bindings, the end.

#include "SequenceTestTypes.h"

#include "Camera/CameraActor.h"
#include "Camera/CameraComponent.h"
#include "Content/ContentLoader.h"
#include "GameFramework/PlayerController.h"
#include "LevelSequence/LevelSequence.h"
#include "LevelSequence/LevelSequenceActor.h"
#include "LevelSequence/LevelSequencePlayer.h"
#include "LevelSequence/MovieScene.h"
#include "LevelSequence/MovieSceneCameraCutTrack.h"
#include "LevelSequence/MovieScenePropertyTrack.h"
#include "Misc/PackageName.h"
#include "TestWorld.h"
#include "ScopedMountPoint.h"

#include <functional>
#include <gtest/gtest.h>

namespace LevelSequenceTests
{
// Mounts on every call, so tests without a fixture can use it too. A failed load is left for the
// caller to assert on.
ULevelSequence* LoadSequence(const TCHAR* Path)
{
	MountTestFixtureContent();
	return FContentLoader::Get().LoadAsset<ULevelSequence>(Path);
}

// Puts the actors that the sequence looks up by tag into the world, then creates the player over
// them. The tags have to match those in the asset, or the bindings find nothing.
class FLevelSequenceTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Sequence = LoadSequence(TEXT("/Test/Sequences/LS_Walkthrough"));
		ASSERT_NE(Sequence, nullptr);
		// The log is reached through the class and not through an instance, so entries from an
		// earlier test would still be in it.
		ASequenceEventReceiver::Log().Reset();

		Receiver = World.Spawn<ASequenceEventReceiver>();
		Receiver->Tags.Add(TEXT("SeqReceiver"));
		CamA = SpawnCamera(TEXT("CamA"));
		CamB = SpawnCamera(TEXT("CamB"));

		// SequenceActor is filled in by this call, which is why it is asserted before its first
		// use.
		Player = ULevelSequencePlayer::CreateLevelSequencePlayer(World.GetWorld(), Sequence, FMovieSceneSequencePlaybackSettings(), SequenceActor);
		ASSERT_NE(Player, nullptr);
		ASSERT_NE(SequenceActor, nullptr);
		// This list is how OnMaster reaches the receiver; OnMark and OnLate come through its
		// binding. The binding test empties the list, and OnMaster drops out of its log.
		SequenceActor->AdditionalEventReceivers.Add(Receiver);

		Listener = NewObject<USequenceTestListener>();
		Listener->AddToRoot();
		Player->OnFinished.AddDynamic(Listener, &USequenceTestListener::HandleFinished);
		Player->OnStop.AddDynamic(Listener, &USequenceTestListener::HandleStop);
		Player->OnCameraCut.AddDynamic(Listener, &USequenceTestListener::HandleCameraCut);
	}

	void TearDown() override
	{
		// Still null when SetUp stopped at one of its assertions.
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
	}

	ACameraActor* SpawnCamera(const TCHAR* Tag)
	{
		ACameraActor* Camera = World.Spawn<ACameraActor>();
		Camera->Tags.Add(Tag);
		return Camera;
	}

	// Steps whole frames until the sequence reaches Frame (display frames at 30 fps; the world runs 60).
	void StepToFrame(int32 Frame)
	{
		// The test for playing also ends the loop when the sequence finishes first; without it, a
		// frame past the end would never be reached and the loop would not return.
		while (Player->IsPlaying() && Player->GetCurrentTime().Time.GetFrame().Value < Frame)
		{
			World.Step();
		}
	}

	FTestWorld World;
	ULevelSequence* Sequence = nullptr;
	ALevelSequenceActor* SequenceActor = nullptr;
	ULevelSequencePlayer* Player = nullptr;
	ASequenceEventReceiver* Receiver = nullptr;
	ACameraActor* CamA = nullptr;
	ACameraActor* CamB = nullptr;
	USequenceTestListener* Listener = nullptr;
};

TEST(LevelSequenceContentTest, BuildsTimingBindingsAndTracksAndReportsBadEntries)
{
	ULevelSequence* Sequence = LevelSequenceTests::LoadSequence(TEXT("/Test/Sequences/LS_Walkthrough"));
	ASSERT_NE(Sequence, nullptr);
	const UMovieScene* MovieScene = Sequence->GetMovieScene();
	EXPECT_EQ(MovieScene->GetDisplayRate(), FFrameRate(30, 1));
	EXPECT_EQ(MovieScene->GetPlaybackDuration(), 60);
	ASSERT_EQ(MovieScene->GetBindings().Num(), 3);
	EXPECT_EQ(Sequence->FindBindingsByTag(TEXT("Cameras")).Num(), 2);
	ASSERT_NE(MovieScene->GetCameraCutTrack(), nullptr);
	EXPECT_EQ(MovieScene->GetCameraCutTrack()->GetAllSections().Num(), 2);

	const FMovieSceneBinding& ReceiverBinding = MovieScene->GetBindings()[0];
	const UMovieScenePropertyTrack* Speed = nullptr;
	for (const UMovieSceneTrack* Track : ReceiverBinding.GetTracks())
	{
		// Keeps the first property track and passes over tracks of other types, for which the cast
		// gives null.
		Speed = Speed ? Speed : Cast<UMovieScenePropertyTrack>(Track);
	}
	ASSERT_NE(Speed, nullptr);
	ASSERT_EQ(Speed->Keys.Num(), 2);
	// Key values are held as text, so this compares strings and not numbers.
	EXPECT_EQ(Speed->Keys[0].Value, TEXT("1.5"));
	EXPECT_EQ(Speed->Keys[1].Frame.Value, 30);

	// Every bad entry is named; what is good still loads.
	ULevelSequence* Broken = LevelSequenceTests::LoadSequence(TEXT("/Test/Sequences/LS_Broken"));
	ASSERT_NE(Broken, nullptr);
	EXPECT_EQ(Broken->GetMovieScene()->GetDisplayRate(), FFrameRate(30, 1));
	EXPECT_EQ(Broken->GetMovieScene()->GetBindings().Num(), 1);
	// The cut track itself exists, with no sections left in it.
	EXPECT_EQ(Broken->GetMovieScene()->GetCameraCutTrack()->GetAllSections().Num(), 0);
	EXPECT_EQ(FContentLoader::Get().GetLoadErrors(TEXT("/Test/Sequences/LS_Broken")).Num(), 7);
}

// Events fire when playback passes over them, in either direction, and not when JumpToFrame moves
// the position. Finished counts runs that reach their end, so a run cut short by Stop raises only
// the stop event.
TEST_F(FLevelSequenceTest, EventsFireWhenPlayedThroughAndNotWhenJumpedOver)
{
	struct FCase
	{
		const TCHAR* Name;
		std::function<void(ULevelSequencePlayer&, FTestWorld&)> Run;
		TArray<FString> ExpectedLog;
		int32 ExpectedFinished;
		int32 ExpectedStops;
	};
	const TArray<FCase> Cases = {
		{TEXT("played to the end"), [](ULevelSequencePlayer& P, FTestWorld& T) { P.Play(); T.AdvanceSeconds(2.2); },
			{TEXT("Receiver:OnMark"), TEXT("Receiver:OnMaster"), TEXT("Receiver:OnLate")}, 1, 1},
		{TEXT("jumped past the first two"), [](ULevelSequencePlayer& P, FTestWorld& T)
			{
				P.Play();
				// Two steps at 60 per second are one display frame, so the jump leaves from near
				// the start. From frame 40 the remaining 20 frames take 0.67 s, well within the
				// second that follows.
				T.Step(2);
				P.JumpToFrame(FFrameTime(40));
				T.AdvanceSeconds(1.0);
			},
			{TEXT("Receiver:OnLate")}, 1, 1},
		{TEXT("skipped to the last frame with play, then stopped"), [](ULevelSequencePlayer& P, FTestWorld&)
			{
				P.Play();
				// The fraction is the largest float below 1, so the position stays inside frame 59
				// without reaching 60, the end. The Play method makes the events in between fire,
				// where a jump would pass over them.
				FMovieSceneSequencePlaybackParams Params(FFrameTime(FFrameNumber(59), 0.99999994f), EUpdatePositionMethod::Play);
				P.SetPlaybackPosition(Params);
				P.Stop();
			},
			{TEXT("Receiver:OnMark"), TEXT("Receiver:OnMaster"), TEXT("Receiver:OnLate")}, 0, 1},
		{TEXT("jumped to the end while stopped"), [](ULevelSequencePlayer& P, FTestWorld&) { P.JumpToFrame(FFrameTime(59)); },
			{}, 0, 0},
		{TEXT("played in reverse from the end"), [](ULevelSequencePlayer& P, FTestWorld& T)
			{
				P.JumpToFrame(FFrameTime(50));
				P.PlayReverse();
				T.AdvanceSeconds(2.0);
			},
			{TEXT("Receiver:OnLate"), TEXT("Receiver:OnMaster"), TEXT("Receiver:OnMark")}, 1, 1},
		{TEXT("looped once more"), [](ULevelSequencePlayer& P, FTestWorld& T) { P.PlayLooping(1); T.AdvanceSeconds(4.2); },
			{TEXT("Receiver:OnMark"), TEXT("Receiver:OnMaster"), TEXT("Receiver:OnLate"),
			 TEXT("Receiver:OnMark"), TEXT("Receiver:OnMaster"), TEXT("Receiver:OnLate")}, 1, 1},
	};
	// One player serves all the cases, so each starts by undoing the last. The looped case asks
	// for one repeat: two runs of 2.0 s fit into its 4.2 s, and its single finish comes after the
	// second.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		ASequenceEventReceiver::Log().Reset();
		Listener->Finished = 0;
		Listener->Stopped = 0;
		// Stopping can raise the stop event itself, so that count is cleared again afterwards.
		// LoopCount is put back because a looping case changes it, and the jump to 0 adds nothing
		// to the log that was just emptied.
		Player->Stop();
		Player->PlaybackSettings.LoopCount.Value = 0;
		Listener->Stopped = 0;
		Player->JumpToFrame(FFrameTime(0));

		Case.Run(*Player, World);

		EXPECT_EQ(ASequenceEventReceiver::Log(), Case.ExpectedLog);
		EXPECT_EQ(Listener->Finished, Case.ExpectedFinished);
		EXPECT_EQ(Listener->Stopped, Case.ExpectedStops);
		if (Case.ExpectedStops > 0)
		{
			EXPECT_FALSE(Player->IsPlaying());
		}
	}
}

// 60 frames at 30 per second are 2.0 s. The sequence plays for 1.0 s, is held for 2.0 s by the
// paused game and plays 1.1 s more, so it ends only if the paused time was not counted.
TEST_F(FLevelSequenceTest, FinishesAfterItsDurationOnGameTimeAndPausesAtEndWhenAsked)
{
	EXPECT_EQ(Player->GetFrameDuration(), 60);
	EXPECT_DOUBLE_EQ(Player->GetDuration().AsSeconds(), 2.0);

	Player->Play();
	World.AdvanceSeconds(1.0);
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_NEAR(Player->GetCurrentTime().AsSeconds(), 1.0, 0.05);

	// A paused game holds the sequence.
	World.SetPaused(true);
	World.AdvanceSeconds(2.0);
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_EQ(Listener->Finished, 0);
	World.SetPaused(false);

	World.AdvanceSeconds(1.1);
	EXPECT_EQ(Listener->Finished, 1);
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_EQ(Player->GetCurrentTime().Time.GetFrame().Value, 0) << "stopping goes back to the start";

	Player->PlaybackSettings.bPauseAtEnd = true;
	Player->Play();
	World.AdvanceSeconds(2.2);
	EXPECT_EQ(Listener->Finished, 2);
	EXPECT_TRUE(Player->IsPaused());
	// Frames run from 0 to 59. With bPauseAtEnd the finished event still comes, but the position
	// rests on the last frame where the plain end went back to 0.
	EXPECT_EQ(Player->GetCurrentTime().Time.GetFrame().Value, 59);
}

// Needs a player controller in the test world, and remembers its view from before the sequence
// starts so that the return can be checked.
TEST_F(FLevelSequenceTest, CameraCutsChangeTheViewTargetAndHandItBack)
{
	APlayerController* PC = World.GetPlayerController(0);
	ASSERT_NE(PC, nullptr);
	AActor* GameplayView = PC->GetViewTarget();

	Player->Play();
	World.Step();
	EXPECT_EQ(PC->GetViewTarget(), CamA);
	StepToFrame(31);
	EXPECT_EQ(PC->GetViewTarget(), CamB);
	StepToFrame(51);
	EXPECT_EQ(PC->GetViewTarget(), GameplayView);
	// The last entry is null: handing the view back to gameplay is reported as a cut to no camera.
	const TArray<UCameraComponent*> ExpectedCuts = {CamA->GetCameraComponent(), CamB->GetCameraComponent(), nullptr};
	EXPECT_EQ(Listener->Cuts, ExpectedCuts);

	// With camera cuts disabled the view stays where gameplay put it.
	Player->Stop();
	// Cleared after the stop, so that a cut reported by stopping is not taken for one of the next
	// run.
	Listener->Cuts.Reset();
	Player->PlaybackSettings.bDisableCameraCuts = true;
	Player->Play();
	World.Step(3);
	EXPECT_EQ(PC->GetViewTarget(), GameplayView);
	EXPECT_TRUE(Listener->Cuts.IsEmpty());
}

TEST_F(FLevelSequenceTest, BindingsByTagReplaceTheLevelsActors)
{
	ASequenceEventReceiver* Stand = World.Spawn<ASequenceEventReceiver>();
	Stand->Label = TEXT("Stand");
	const FMovieSceneObjectBindingID ReceiverBinding = Sequence->FindBindingByTag(TEXT("Receivers"));
	ASSERT_TRUE(ReceiverBinding.IsValid());
	// With no override set, the tag lookup finds the actor the fixture placed in the level.
	EXPECT_EQ(Player->GetBoundObjects(ReceiverBinding), TArray<UObject*>({Receiver}));

	SequenceActor->AdditionalEventReceivers.Reset();
	// The last argument says whether the asset's own binding still counts. With false, Stand takes
	// the receiver's place instead of joining it.
	SequenceActor->AddBindingByTag(TEXT("Receivers"), Stand, false);
	EXPECT_EQ(Player->GetBoundObjects(ReceiverBinding), TArray<UObject*>({Stand}));
	EXPECT_EQ(Player->GetObjectBindings(Stand), TArray<FMovieSceneObjectBindingID>({ReceiverBinding}));

	Player->PlayToFrame(FFrameTime(50));
	// Receiver is now neither bound nor in the additional list, so it logs nothing. Stand gets the
	// two events that come through the binding, and OnMaster has nobody left to go to.
	EXPECT_EQ(ASequenceEventReceiver::Log(), TArray<FString>({TEXT("Stand:OnMark"), TEXT("Stand:OnLate")}));

	// Allowing the asset's bindings adds the level's actor back; a reset forgets the override.
	SequenceActor->SetBindingByTag(TEXT("Receivers"), {Stand}, true);
	// The order is part of the check: the override comes first, then the level's actor.
	EXPECT_EQ(Player->GetBoundObjects(ReceiverBinding), TArray<UObject*>({Stand, Receiver}));
	SequenceActor->ResetBindings();
	EXPECT_EQ(Player->GetBoundObjects(ReceiverBinding), TArray<UObject*>({Receiver}));
}
}
