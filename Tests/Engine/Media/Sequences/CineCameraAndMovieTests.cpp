// Cine-camera lenses and movie playback stand-ins.

#include "SequenceTestTypes.h"

#include "CineCamera/CineCameraActor.h"
#include "CineCamera/CineCameraComponent.h"
#include "MoviePlayer/FileMediaSource.h"
#include "MoviePlayer/MediaPlayer.h"
#include "MoviePlayer/MoviePlayer.h"
#include "Misc/PackageName.h"
#include "TestWorld.h"
#include "ScopedMountPoint.h"

#include <gtest/gtest.h>

namespace CineCameraAndMovieTests
{
// The expected angles follow 2 * atan(sensor / (2 * focal length)). A 36 mm wide sensor at 18 mm
// gives 2 * atan(1) = 90 degrees, and its 24 mm height gives 2 * atan(0.6667) = 67.38. In the last
// row the length is held at 4 mm, so the width gives 2 * atan(4.5) = 154.94.
TEST(CineCameraTest, FieldOfViewFollowsFocalLengthAndSensor)
{
	FTestWorld World;
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	ACineCameraActor* Actor = World.Spawn<ACineCameraActor>();
	ASSERT_NE(Actor, nullptr);
	UCineCameraComponent* Camera = Actor->GetCineCameraComponent();
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Actor->GetCameraComponent(), Camera) << "the actor looks through its cine camera";

	struct FCase
	{
		float SensorWidth;
		float SensorHeight;
		float FocalLength;
		float ExpectedHorizontal;
		float ExpectedVertical;
		float ExpectedFocalLength;
	};
	const FCase Cases[] = {
		{36.f, 24.f, 18.f, 90.f, 67.3801f, 18.f},
		{36.f, 24.f, 36.f, 53.1301f, 36.8699f, 36.f},
		{24.f, 24.f, 12.f, 90.f, 90.f, 12.f},
		// Below the lens's shortest focal length (4 mm) the lens stops it.
		{36.f, 24.f, 1.f, 154.9424f, 143.1301f, 4.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.FocalLength);
		FCameraFilmbackSettings Filmback;
		Filmback.SensorWidth = Case.SensorWidth;
		Filmback.SensorHeight = Case.SensorHeight;
		// One camera serves all rows, so both inputs are set each time and nothing carries over
		// from the row before.
		Camera->SetFilmback(Filmback);
		Camera->SetCurrentFocalLength(Case.FocalLength);
		EXPECT_FLOAT_EQ(Camera->CurrentFocalLength, Case.ExpectedFocalLength);
		EXPECT_NEAR(Camera->GetHorizontalFieldOfView(), Case.ExpectedHorizontal, 1e-3);
		EXPECT_NEAR(Camera->GetVerticalFieldOfView(), Case.ExpectedVertical, 1e-3);
		// The general camera field has to carry the horizontal angle as well, for code that does
		// not know about lenses.
		EXPECT_NEAR(Camera->FieldOfView, Case.ExpectedHorizontal, 1e-3);
		EXPECT_NEAR(Camera->Filmback.SensorAspectRatio, Case.SensorWidth / Case.SensorHeight, 1e-5);
	}

	// Manual focus settles on its distance plus the offset.
	FCameraFocusSettings Focus;
	Focus.FocusMethod = ECameraFocusMethod::Manual;
	Focus.ManualFocusDistance = 30000.f;
	Focus.FocusOffset = 50.f;
	Camera->SetFocusSettings(Focus);
	// A step lets the camera take up the new settings before the distance is read: 30000 + 50 =
	// 30050.
	World.Step();
	EXPECT_FLOAT_EQ(Camera->GetLastFocusDistance(), 30050.f);
}

// The world is a member, so it exists before SetUp and ends after TearDown, when the listener has
// already been unrooted.
class FMovieTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Listener = NewObject<USequenceTestListener>();
		Listener->AddToRoot();
	}

	void TearDown() override { Listener->RemoveFromRoot(); }

	FTestWorld World;
	USequenceTestListener* Listener = nullptr;
	const FString MoviePath = FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Sequences/Movies/Intro.mp4");
};

// The movie lasts 0.5 s. It plays 0.25 s under a paused game, is held for 1.0 s by its own pause,
// then plays 0.3 s more: 0.55 s in all, just past the end. If the player's pause did not hold, the
// finish would already be counted at the middle check.
TEST_F(FMovieTest, MediaPlayerReachesTheEndAfterTheMoviesDurationEvenWhilePaused)
{
	UMediaPlayer* Player = NewObject<UMediaPlayer>(Listener);
	Player->OnEndReached.AddDynamic(Listener, &USequenceTestListener::HandleFinished);
	UFileMediaSource* Source = NewObject<UFileMediaSource>(Listener);
	Source->SetFilePath(MoviePath);

	ASSERT_TRUE(Player->OpenSource(Source));
	// Nothing has called Play yet, so opening a source has to start it too.
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_DOUBLE_EQ(Player->GetDuration().GetTotalSeconds(), 0.5);

	// Video runs on while the game is paused; a paused player holds.
	World.SetPaused(true);
	World.AdvanceSeconds(0.25);
	EXPECT_TRUE(Player->IsPlaying());
	Player->Pause();
	World.AdvanceSeconds(1.0);
	EXPECT_TRUE(Player->IsPaused());
	EXPECT_EQ(Listener->Finished, 0);
	World.SetPaused(false);

	Player->Play();
	World.AdvanceSeconds(0.3);
	EXPECT_EQ(Listener->Finished, 1);
	EXPECT_FALSE(Player->IsPlaying());

	// Opening again starts over; a file that is not there cannot be opened.
	EXPECT_TRUE(Player->OpenUrl(Player->GetUrl()));
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_FALSE(Player->OpenUrl(MoviePath + TEXT(".missing")));
	// The player was running just before, so a failed open also has to end the current playback.
	EXPECT_FALSE(Player->IsPlaying());
}

TEST_F(FMovieTest, LoadingScreenReportsTheEndOfPlaybackOnce)
{
	IGameMoviePlayer* MoviePlayer = GetMoviePlayer();
	ASSERT_NE(MoviePlayer, nullptr);
	int32 Finished = 0;
	const FDelegateHandle Handle = MoviePlayer->OnMoviePlaybackFinished().AddLambda([&Finished]() { ++Finished; });

	FLoadingScreenAttributes Attributes;
	Attributes.MinimumLoadingScreenDisplayTime = 0.5f;
	Attributes.bAutoCompleteWhenLoadingCompletes = true;
	MoviePlayer->SetupLoadingScreen(Attributes);
	ASSERT_TRUE(MoviePlayer->PlayMovie());
	EXPECT_TRUE(MoviePlayer->IsMovieCurrentlyPlaying());

	// Loading is done at once, but the screen stays up for its minimum time.
	MoviePlayer->WaitForMovieToFinish();
	EXPECT_TRUE(MoviePlayer->IsMovieCurrentlyPlaying());
	World.AdvanceSeconds(0.6);
	EXPECT_FALSE(MoviePlayer->IsMovieCurrentlyPlaying());
	// More time after the end must not raise the event again, so the count stays at 1.
	World.AdvanceSeconds(0.5);
	EXPECT_EQ(Finished, 1);

	// A screen set up before a map load plays through it and ends when the map is in.
	FLoadingScreenAttributes MapScreen;
	MapScreen.MinimumLoadingScreenDisplayTime = 0.f;
	// PlayMovie is not called for this screen, so the travel has to start it. With a minimum time
	// of 0, only the map load keeps it up.
	MoviePlayer->SetupLoadingScreen(MapScreen);
	MountTestFixtureContent();
	World.Travel(TEXT("/Test/Sequences/MAP_SequenceRoom"));
	World.Step(2);
	EXPECT_FALSE(MoviePlayer->IsMovieCurrentlyPlaying());
	EXPECT_EQ(Finished, 2);
	// The lambda writes to a local of this test, while the movie player comes from a global
	// function and can outlive it, so the binding must not stay behind.
	MoviePlayer->OnMoviePlaybackFinished().Remove(Handle);
}
}
