// The video manager with the video plugin's players: a playing video is left alone, the game's
// pause holds only the videos that were playing, and a video held by someone else stays held.

#include "CutsceneTestTypes.h"

#include "BinkMediaPlayer.h"
#include "BinkMediaTexture.h"
#include "Core/Framework/MyGameState.h"
#include "LevelFlow/Cutscenes/BinkManagerComponent.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace BinkManagerTests
{
class FBinkManagerTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options;
		Options.GameModeClass = ACutsceneTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		const AMyGameState* GameState = World->GetWorld()->GetGameState<AMyGameState>();
		ASSERT_TRUE(GameState && GameState->BinkManagerComponent);
		Manager = GameState->BinkManagerComponent;
	}

	void TearDown() override { World.Reset(); }

	UBinkMediaPlayer* MakeVideo(const TCHAR* Url)
	{
		UBinkMediaPlayer* Video = NewObject<UBinkMediaPlayer>(Manager);
		Video->URL = Url;
		Video->SetDuration(10.0);
		return Video;
	}

	TUniquePtr<FTestWorld> World;
	UBinkManagerComponent* Manager = nullptr;
};

TEST_F(FBinkManagerTest, PlayBinkStartsAVideoFromItsStartAndLeavesAPlayingOneAlone)
{
	UBinkMediaPlayer* Video = MakeVideo(TEXT("Movies/Briefing.bk2"));
	UBinkMediaTexture* Texture = NewObject<UBinkMediaTexture>(Manager);
	Manager->PlayBink(Video, Texture);
	EXPECT_TRUE(Video->IsPlaying());
	EXPECT_EQ(Texture->GetMediaPlayer(), Video);
	EXPECT_EQ(Manager->GetBinkVideos().FindRef(Video), false);
	World->AdvanceSeconds(2.0);
	EXPECT_NEAR(Video->GetTime().GetTotalSeconds(), 2.0, 0.05);

	UBinkMediaTexture* Other = NewObject<UBinkMediaTexture>(Manager);
	Manager->PlayBink(Video, Other);
	EXPECT_EQ(Other->GetMediaPlayer(), nullptr) << "not even the texture changes";
	EXPECT_NEAR(Video->GetTime().GetTotalSeconds(), 2.0, 0.05) << "no restart";

	// A stopped video starts over; no video at all is nothing.
	Video->Pause();
	Manager->PlayBink(Video, nullptr);
	EXPECT_TRUE(Video->IsPlaying());
	EXPECT_NEAR(Video->GetTime().GetTotalSeconds(), 0.0, 1e-6);
	Manager->PlayBink(nullptr, Texture);
	EXPECT_EQ(Manager->GetBinkVideos().Num(), 1);
}

TEST_F(FBinkManagerTest, TheGamesPauseHoldsOnlyTheVideosThatWerePlaying)
{
	UBinkMediaPlayer* Playing = MakeVideo(TEXT("Movies/Playing.bk2"));
	UBinkMediaPlayer* HeldBefore = MakeVideo(TEXT("Movies/HeldBefore.bk2"));
	Manager->PlayBink(Playing, nullptr);
	Manager->PlayBink(HeldBefore, nullptr);
	World->Step(2);
	HeldBefore->Pause();

	World->SetPaused(true);
	EXPECT_FALSE(Playing->IsPlaying());
	EXPECT_TRUE(Manager->GetBinkVideos().FindRef(Playing));
	EXPECT_FALSE(Manager->GetBinkVideos().FindRef(HeldBefore));

	// Started during the pause: it plays, and the manager does not hold it until the next pause.
	UBinkMediaPlayer* DuringPause = MakeVideo(TEXT("Movies/DuringPause.bk2"));
	Manager->PlayBink(DuringPause, nullptr);
	EXPECT_TRUE(DuringPause->IsPlaying());
	EXPECT_FALSE(Manager->GetBinkVideos().FindRef(DuringPause));

	World->SetPaused(false);
	EXPECT_TRUE(Playing->IsPlaying());
	EXPECT_FALSE(HeldBefore->IsPlaying()) << "paused by someone else before: it stays paused";
	EXPECT_TRUE(DuringPause->IsPlaying());
	EXPECT_FALSE(Manager->GetBinkVideos().FindRef(Playing));

	World->SetPaused(true);
	EXPECT_FALSE(DuringPause->IsPlaying());
	World->SetPaused(false);
	EXPECT_TRUE(DuringPause->IsPlaying());
}
} // namespace BinkManagerTests
