// The video plugin's player: opening, playing on the game clock, the end of a video and the
// texture that shows it.

#include "BinkMediaPlayer.h"
#include "BinkMediaTexture.h"
#include "BinkTestTypes.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

class BinkMediaPlayerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		ASSERT_TRUE(World.IsValid()) << *World.GetError();
		Listener = NewObject<UBinkTestListener>();
		// The fixture's plain pointer is invisible to the garbage collector, so the root set keeps
		// the listener alive while the world runs.
		Listener->AddToRoot();
		Player = NewObject<UBinkMediaPlayer>(Listener);
		Player->OnMediaReachedEnd.AddDynamic(Listener, &UBinkTestListener::HandleReachedEnd);
	}

	void TearDown() override { Listener->RemoveFromRoot(); }

	FTestWorld World;
	UBinkTestListener* Listener = nullptr;
	UBinkMediaPlayer* Player = nullptr;
	// Its info file gives 0.5 seconds.
	const FString MoviePath = FString(CS_SOURCE_DIR) + TEXT("/Tests/Fixtures/Content/Sequences/Movies/Intro.mp4");
};

TEST_F(BinkMediaPlayerTest, ReachesItsEndOnTheGameClock)
{
	ASSERT_TRUE(Player->OpenUrl(MoviePath));
	EXPECT_EQ(Player->URL, MoviePath);
	EXPECT_DOUBLE_EQ(Player->GetDuration().GetTotalSeconds(), 0.5);
	EXPECT_FALSE(Player->IsPlaying()) << "opened paused";
	// Twice the video's length passes while it is paused, and still no end is raised.
	World.AdvanceSeconds(1.0);
	EXPECT_EQ(Listener->Ends, 0);

	ASSERT_TRUE(Player->Play());
	World.AdvanceSeconds(0.25);
	EXPECT_NEAR(Player->GetTime().GetTotalSeconds(), 0.25, 1e-3);
	// A paused game holds the video.
	World.SetPaused(true);
	World.AdvanceSeconds(1.0);
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_EQ(Listener->Ends, 0);
	World.SetPaused(false);

	// 0.25 and 0.3 seconds of play make 0.55, just past the 0.5 second length. The paused second
	// in between does not count, and the time stops at exactly 0.5 instead of overshooting.
	World.AdvanceSeconds(0.3);
	EXPECT_EQ(Listener->Ends, 1);
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_DOUBLE_EQ(Player->GetTime().GetTotalSeconds(), 0.5);
	World.AdvanceSeconds(0.5);
	EXPECT_EQ(Listener->Ends, 1) << "the end is raised once";

	// Playing an ended video starts it over.
	ASSERT_TRUE(Player->Play());
	// One step after the restart the time is near zero; resuming from the end would leave it at
	// 0.5.
	World.Step(1);
	EXPECT_LT(Player->GetTime().GetTotalSeconds(), 0.1);
}

TEST_F(BinkMediaPlayerTest, OpeningAgainStartsOverAndAnEmptyUrlChangesNothing)
{
	// No file behind the url: the duration a test gave.
	Player->SetDuration(2.0);
	ASSERT_TRUE(Player->OpenUrl(TEXT("./Movies/NoSuchVideo.bk2")));
	EXPECT_DOUBLE_EQ(Player->GetDuration().GetTotalSeconds(), 2.0);
	Player->Play();
	// A quarter of the 2 second length, so the video is still playing when the failed open below
	// is checked.
	World.AdvanceSeconds(0.5);
	EXPECT_NEAR(Player->GetTime().GetTotalSeconds(), 0.5, 1e-3);

	EXPECT_FALSE(Player->OpenUrl(FString()));
	EXPECT_EQ(Player->URL, TEXT("./Movies/NoSuchVideo.bk2"));
	EXPECT_TRUE(Player->IsPlaying()) << "a failed open leaves the video alone";

	// Opening the same url again is a full open: the time returns from 0.5 to 0 and the video
	// waits for Play.
	ASSERT_TRUE(Player->OpenUrl(Player->URL));
	EXPECT_DOUBLE_EQ(Player->GetTime().GetTotalSeconds(), 0.0);
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_TRUE(Player->Play());
	// Pause reports whether it stopped anything, so the first call succeeds and the second does
	// not.
	EXPECT_TRUE(Player->Pause());
	EXPECT_FALSE(Player->Pause()) << "it was not playing";

	// A fresh player is needed because Player has had a url since the first open.
	UBinkMediaPlayer* Closed = NewObject<UBinkMediaPlayer>(Listener);
	EXPECT_FALSE(Closed->Play()) << "nothing open";
}

TEST_F(BinkMediaPlayerTest, TextureKeepsThePlayerItShows)
{
	UBinkMediaTexture* Texture = NewObject<UBinkMediaTexture>(Listener);
	EXPECT_EQ(Texture->GetMediaPlayer(), nullptr);
	Texture->SetMediaPlayer(Player);
	EXPECT_EQ(Texture->GetMediaPlayer(), Player);
	// Null is a valid argument and detaches the player.
	Texture->SetMediaPlayer(nullptr);
	EXPECT_EQ(Texture->MediaPlayer, nullptr);
}
