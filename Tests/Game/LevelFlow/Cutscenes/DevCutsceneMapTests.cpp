// The development cutscene map with the project's content and configuration: the player drops into
// the cutscene place and its cutscene runs with the configured widget and presets over a streamed
// sublevel, while the level's music goes to battle and back with the battle toggle.

#include "CutsceneTestTypes.h"

#include "Components/AudioComponent.h"
#include "Core/Framework/MyGameState.h"
#include "Dev/DevBattleToggle.h"
#include "Dev/DevCutsceneProp.h"
#include "Engine/LevelStreaming.h"
#include "EngineUtils.h"
#include "LevelFlow/Cutscenes/CutsceneTrigger.h"
#include "LevelFlow/Cutscenes/CutsceneTriggerBase.h"
#include "LevelFlow/Music/MusicManagerComponent.h"
#include "Sound/SoundBase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DevCutsceneMapTests
{
template<class T>
T* FindActor(UWorld* World)
{
	for (TActorIterator<T> It(World); It; ++It)
	{
		return *It;
	}
	return nullptr;
}

TEST(DevCutsceneMap, ThePlayerDropsIntoTheCutsceneAndTheMusicGoesToBattleAndBack)
{
	FCutsceneLogCapture Log;
	FTestWorldOptions Options;
	Options.MapPath = TEXT("/Game/Maps/Dev/MAP_DevCutscene");
	FTestWorld World(Options);
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	const ACutsceneTriggerBase* Place = FindActor<ACutsceneTriggerBase>(World.GetWorld());
	const ADevCutsceneProp* Prop = FindActor<ADevCutsceneProp>(World.GetWorld());
	const AMyGameState* GameState = World.GetWorld()->GetGameState<AMyGameState>();
	ASSERT_TRUE(Place && Prop && GameState && GameState->MusicManagerComponent);
	UCutsceneTrigger* Trigger = Place->CutsceneTrigger;
	const UMusicManagerComponent* Music = GameState->MusicManagerComponent;
	ASSERT_EQ(World.GetWorld()->GetStreamingLevels().Num(), 1);
	const ULevelStreaming* Stage = World.GetWorld()->GetStreamingLevels()[0];

	bool bStageLoaded = false;
	for (int32 Frame = 0; Frame < 600 && !Trigger->IsCutsceneTriggerUsed(); ++Frame)
	{
		World.Step(1);
		bStageLoaded |= Stage->IsLevelLoaded();
	}
	ASSERT_TRUE(Trigger->IsCutsceneTriggerUsed());
	EXPECT_TRUE(bStageLoaded) << "the stage was streamed in for the cutscene";
	EXPECT_FALSE(Stage->IsLevelLoaded()) << "and out again";
	EXPECT_EQ(Prop->GetEventsHeard(), 2);
	World.AdvanceSeconds(4.0);
	EXPECT_EQ(Log.PresetNames(), (TArray<FString>{TEXT("gameplay CP_CutsceneGameplay_C"), TEXT("UI UI_PreCutscene_C"), TEXT("UI UI_Cutscene_C"),
		TEXT("gameplay CP_PostCutsceneGameplay_C"), TEXT("UI UI_EndCutscene_C"), TEXT("UI UI_PostCutscene_C")}));
	bool bWidgetShown = false;
	for (const FString& Line : Log.Lines())
	{
		bWidgetShown |= Line.Contains(TEXT("widget WBP_CutscenePlayer_C"));
	}
	EXPECT_TRUE(bWidgetShown);

	ASSERT_NE(Music->MusicPlayer, nullptr);
	EXPECT_TRUE(Music->IsExplorationTrack(Music->MusicPlayer->Sound)) << "exploration music until the battle";
	// In battle at 9 s, battle music 3 s later; out at 17 s, the exploration track back 3 s later.
	World.AdvanceSeconds(12.5 - World.GetWorld()->GetTimeSeconds());
	EXPECT_EQ(Music->MusicPlayer->Sound->GetName(), TEXT("SW_DevBattle"));
	World.AdvanceSeconds(20.5 - World.GetWorld()->GetTimeSeconds());
	EXPECT_TRUE(Music->IsExplorationTrack(Music->MusicPlayer->Sound));
	EXPECT_EQ(Music->MusicPlayer->GetPlayState(), EAudioComponentPlayState::FadingIn) << "resumed where the battle cut it off";
}
} // namespace DevCutsceneMapTests
