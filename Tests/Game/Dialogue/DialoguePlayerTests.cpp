// The dialogue player on a ticking world: starts and replacements, the moments' clock, generated
// camera shots, starting mid-line, skipping, hold-to-skip, pausing, the radio portrait and the
// latent variants.

#include "Components/AudioComponent.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/DialogueSequenceLatentAction.h"
#include "DialoguePlayerTestFixture.h"
#include "TestAnimationAssets.h"

namespace DialoguePlayerTestsPrivate
{
// Lines at 0-1, 1-2 and 2-3 of a 4-second sequence.
FDialogueTimeline ThreeLines()
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Three"), 4.f);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("One"));
	DialogueTest::AddLine(Timeline, 1.f, 2.f, TEXT("Two"), EDialogueSpeaker::VE_Player, 1);
	DialogueTest::AddLine(Timeline, 2.f, 3.f, TEXT("Three"));
	return Timeline;
}
}

TEST_F(DialoguePlayerTest, AnotherSpeakersStartCompletesAndInterruptsTheSameSpeakersReplacesSilently)
{
	using namespace DialoguePlayerTestsPrivate;
	AActor* A = World->Spawn<ADialogueTestCharacter>();
	AActor* B = World->Spawn<ADialogueTestCharacter>();
	Play(ThreeLines(), B);
	World->Step();
	TakeLog();

	Play(ThreeLines(), B);
	EXPECT_EQ(TakeLog(), TEXT("text ")) << "the same speaker: only the subtitle is cleared";
	Play(ThreeLines(), A);
	const FString Log = TakeLog();
	EXPECT_TRUE(Log.StartsWith(TEXT("text  | completed ") + B->GetName() + TEXT(" | interrupted ") + B->GetName())) << *Log;
	EXPECT_EQ(Player->CurrentSpeakerActor.Get(), A);
	EXPECT_TRUE(Player->IsPlaying());

	// Nothing for a timeline marked not found.
	FDialogueTimeline NotFound = ThreeLines();
	NotFound.bNotFound = true;
	Play(NotFound, B);
	EXPECT_EQ(Player->CurrentSpeakerActor.Get(), A);
	EXPECT_TRUE(TakeLog().IsEmpty());
}

TEST_F(DialoguePlayerTest, MomentsFireOnlyOnceTheClockIsPastThem)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Clock"), 1.f);
	DialogueTest::AddLine(Timeline, 0.f, 0.5f, TEXT("First"));
	// Equal times run in the order the events were added.
	for (const TCHAR* Name : {TEXT("b"), TEXT("a"), TEXT("c")})
	{
		FDialogueTimelineCustomEvent& Event = Timeline.CustomEvents.AddDefaulted_GetRef();
		Event.TimeStart = 0.25f;
		Event.EventName = Name;
	}
	Play(Timeline, nullptr);
	EXPECT_EQ(TakeLog(), TEXT("text ")) << "nothing shown before the first tick";
	World->Step();
	EXPECT_EQ(TakeLog(), TEXT("text First"));
	EXPECT_EQ(Player->GetCurrentText().Text.ToString(), TEXT("First"));
	EXPECT_TRUE(HUD->DialogueTextArbiter.HasSource(Player));
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(TakeLog(), TEXT("event b | event a | event c"));
	World->AdvanceSeconds(0.3);
	EXPECT_EQ(TakeLog(), TEXT("text First"));
	EXPECT_FALSE(HUD->DialogueTextArbiter.HasSource(Player));
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(TakeLog(), TEXT("text  | completed none"));
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_EQ(Player->CurrentTime, 1.f);
}

TEST_F(DialoguePlayerTest, ThreeLinesWithoutShotsGiveThreeGeneratedShots)
{
	using namespace DialoguePlayerTestsPrivate;
	ADialogueScene* Scene = World->Spawn<ADialogueScene>();
	Player->SetCurrentScene(Scene);
	AActor* Guard = World->Spawn<ADialogueTestCharacter>();
	FDialogueTimeline Timeline = ThreeLines();
	Timeline.TextEvents[2].AdditionalActorID = 5;
	Play(Timeline, nullptr, 0.f, {Speaking(Guard, 5, EDialogueSpeaker::VE_NPC3)});

	const TArray<FDialogueTimelineCameraEvent>& Shots = Player->CurrentTimeline.CameraEvents;
	ASSERT_EQ(Shots.Num(), 3);
	EXPECT_EQ(Shots[0].TimeEnd, 1.f);
	EXPECT_EQ(Shots[2].TimeStart, 2.f);
	EXPECT_EQ(Shots[2].TimeEnd, 4.f);
	EXPECT_EQ(Shots[1].Speaker, EDialogueSpeaker::VE_Player);
	EXPECT_EQ(Shots[2].Speaker, EDialogueSpeaker::VE_NPC3);
	EXPECT_FALSE(Shots[0].bIsManuallyEdited);

	World->AdvanceSeconds(2.5);
	ASSERT_EQ(Scene->GetCameraRequests().Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Scene->GetCameraRequests()[Index].SpeakerDialogueID, Index);
		EXPECT_TRUE(Scene->GetCameraRequests()[Index].bAutomatic);
	}
	EXPECT_EQ(Scene->GetCameraRequests()[2].SpeakerID, 5);
}

TEST_F(DialoguePlayerTest, AStartInsideALineRestoresItsSubtitleVoiceAndAnimations)
{
	using namespace DialoguePlayerTestsPrivate;
	ADialogueTestCharacter* Speaker = World->Spawn<ADialogueTestCharacter>();
	FDialogueTimeline Timeline = ThreeLines();
	FDialogueTimelineAudioEvent& Voice = Timeline.AudioEvents.AddDefaulted_GetRef().Timeline.AddDefaulted_GetRef();
	Voice.TimeStart = 1.f;
	Voice.TimeEnd = 2.f;
	Voice.Sound = DialogueTest::MakeSound(1.f);
	UAnimMontage* Ended = MakeTestMontage(0.5f);
	FDialogueTimelineAnimEvent& Early = Timeline.AnimEvents[0].Timeline.AddDefaulted_GetRef();
	Early.TimeStart = 0.f;
	Early.TimeEnd = 0.5f;
	Early.SpeakerID = 2;
	Early.Speaker = EDialogueSpeaker::VE_NPC;
	Early.Montage = Ended;
	Speaker->GetMesh()->GetAnimInstance()->Montage_Play(Ended);

	Play(Timeline, Speaker, 1.5f);
	EXPECT_EQ(TakeLog(), TEXT("text  | text Two"));
	ASSERT_EQ(Player->AudioComponents.Num(), 2);
	UAudioComponent* Playing = Player->AudioComponents[1];
	ASSERT_NE(Playing, nullptr);
	EXPECT_NEAR(Playing->GetPlaybackTime(), 0.5f, 1e-3f);
	// The body animation that ended before the start got its end.
	EXPECT_FALSE(Speaker->GetMesh()->GetAnimInstance()->Montage_IsPlaying(Ended));

	World->Step();
	EXPECT_EQ(TakeLog(), TEXT("")) << "the restored line is not shown twice";
	World->AdvanceSeconds(0.6);
	EXPECT_EQ(Player->AudioComponents[1].Get(), nullptr);
}

TEST_F(DialoguePlayerTest, SkipGoesToTheNextLineThenToTheEnd)
{
	using namespace DialoguePlayerTestsPrivate;
	FDialogueTimeline Timeline = ThreeLines();
	FDialogueTimelineCustomEvent& Between = Timeline.CustomEvents.AddDefaulted_GetRef();
	Between.TimeStart = 1.5f;
	Between.EventName = TEXT("Between");
	Play(Timeline, nullptr);
	World->AdvanceSeconds(0.5);
	TakeLog();

	// A restart at the next line's time: the moments from there on fire on the next tick.
	Player->Skip();
	EXPECT_EQ(TakeLog(), TEXT("text  | skipped line"));
	EXPECT_EQ(Player->CurrentTime, 1.f);
	World->Step();
	EXPECT_EQ(TakeLog(), TEXT("text One | text Two"));

	// The custom event on the way is still announced.
	Player->Skip();
	EXPECT_EQ(TakeLog(), TEXT("event Between | text  | skipped line"));
	World->Step();
	EXPECT_EQ(TakeLog(), TEXT("text Two | text Three"));
	Player->Skip();
	EXPECT_EQ(TakeLog(), TEXT("skipped sequence"));
	EXPECT_TRUE(Player->IsPlaying());
	World->Step();
	EXPECT_EQ(TakeLog(), TEXT("text  | completed none"));
	EXPECT_FALSE(Player->IsPlaying());

	// Disabled: skipping does nothing until the next start.
	Play(Timeline, nullptr);
	World->Step();
	Player->DisableSkipForCurrentSequence();
	TakeLog();
	Player->Skip();
	EXPECT_EQ(TakeLog(), TEXT(""));
	Play(Timeline, nullptr);
	EXPECT_FALSE(Player->IsSkipDisabled());
}

TEST_F(DialoguePlayerTest, HoldingSkipForTwoAndAHalfSecondsSkipsTwice)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Long"), 20.f);
	for (int32 Line = 0; Line < 5; ++Line)
	{
		DialogueTest::AddLine(Timeline, Line * 4.f, Line * 4.f + 3.f, *FString::Printf(TEXT("L%d"), Line));
	}
	Timeline.DialogueSkipMethod = EDialogueSkipMethod::Hold;
	EXPECT_EQ(Player->GetTimeToSkipLeft(), 0.f) << "not playing";
	Play(Timeline, nullptr);
	World->Step();
	EXPECT_EQ(Player->GetDialgoueSkipMethod(), EDialogueSkipMethod::Hold);
	EXPECT_EQ(Player->GetTimeToSkipLeft(), -1.f);
	TakeLog();

	Player->SkipPressed();
	EXPECT_NEAR(Player->GetTimeToSkipLeft(), 1.f, 1e-3f);
	World->AdvanceSeconds(0.5);
	EXPECT_NEAR(Player->GetTimeToSkipLeft(), 0.5f, 0.02f);
	World->AdvanceSeconds(2.0);
	Player->SkipReleased();
	EXPECT_EQ(Player->GetTimeToSkipLeft(), -1.f);
	const FString Log = TakeLog();
	int32 Skips = 0;
	for (int32 At = Log.Find(TEXT("skipped line")); At != INDEX_NONE; At = Log.Find(TEXT("skipped line"), ESearchCase::CaseSensitive, ESearchDir::FromStart, At + 1))
	{
		++Skips;
	}
	EXPECT_EQ(Skips, 2) << *Log;
	EXPECT_TRUE(Log.StartsWith(TEXT("hold start"))) << *Log;
	EXPECT_TRUE(Log.EndsWith(TEXT("hold end"))) << *Log;
	EXPECT_NEAR(Player->CurrentTime, 8.5f, 0.05f);

	// With skipping disabled the hold is still announced, and skips nothing.
	Player->DisableSkipForCurrentSequence();
	Player->SkipPressed();
	World->AdvanceSeconds(1.2);
	Player->SkipReleased();
	EXPECT_EQ(TakeLog(), TEXT("hold start | hold end"));
}

TEST_F(DialoguePlayerTest, PausingTheGamePausesThePlayingVoicesAndResumesExactlyThose)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Voices"), 5.f);
	Timeline.AudioEvents.SetNum(2);
	FDialogueTimelineAudioEvent& Voice = Timeline.AudioEvents[0].Timeline.AddDefaulted_GetRef();
	Voice.TimeEnd = 4.f;
	Voice.Sound = DialogueTest::MakeSound(4.f);
	Play(Timeline, nullptr);
	World->Step();
	UAudioComponent* Playing = Player->AudioComponents[0];
	ASSERT_NE(Playing, nullptr);
	ASSERT_TRUE(Playing->IsPlaying());

	World->SetPaused(true);
	EXPECT_EQ(Playing->GetPlayState(), EAudioComponentPlayState::Paused);
	World->SetPaused(false);
	EXPECT_TRUE(Playing->IsPlaying());

	// The dialogue's own hold keeps the clock and leaves the subtitle sources.
	const float Before = Player->CurrentTime;
	Player->PausePlayback();
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_EQ(Playing->GetPlayState(), EAudioComponentPlayState::Paused);
	World->AdvanceSeconds(0.5);
	EXPECT_EQ(Player->CurrentTime, Before);
	Player->ResumePlayback();
	EXPECT_TRUE(Player->IsPlaying());
	EXPECT_TRUE(Playing->IsPlaying());
	EXPECT_TRUE(HUD->DialogueTextArbiter.HasSource(Player));
}

TEST_F(DialoguePlayerTest, ARadioSequenceShowsThePortraitOfTheFirstRadioVoice)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Radio"), 1.f);
	DialogueTest::AddLine(Timeline, 0.f, 0.5f, TEXT("Mara here"), EDialogueSpeaker::VE_NPC, 2);
	DialogueTest::AddLine(Timeline, 0.5f, 0.9f, TEXT("Control here"), EDialogueSpeaker::VE_NPC, 3);
	Player->PlayRadioDialogueSequence(Timeline, FText::FromString(TEXT("Radio")), {}, ESoundEffectSourcePresetChainType::SEC_Radio);

	URadioMessage* Radio = HUD->GetRadioMessage();
	ASSERT_TRUE(Player->IsPlaying());
	EXPECT_EQ(Player->CurrentSoundSource.Get(), PlayerPawn->GetRootComponent());
	ASSERT_TRUE(Radio->IsShown());
	EXPECT_EQ(Radio->GetShownName().ToString(), TEXT("Overwatch"));
	EXPECT_EQ(Radio->GetShownRank().ToString(), TEXT("Sergeant"));

	// The radio voice's line talks over the message, a character's line does not.
	World->Step();
	EXPECT_FALSE(Radio->IsTalking());
	EXPECT_EQ(Player->GetCurrentText().Speaker.ToString(), TEXT("Mara"));
	World->AdvanceSeconds(0.6);
	EXPECT_TRUE(Radio->IsTalking());
	EXPECT_EQ(Player->GetCurrentText().Speaker.ToString(), TEXT("Overwatch"));
	EXPECT_EQ(Player->GetCurrentText().Color, FColor(0, 0, 255, 255));

	// Completed: the message goes after its delay.
	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(Player->IsPlaying());
	EXPECT_FALSE(Player->bRadioMessageShown);
	EXPECT_FALSE(Radio->IsTalking());
	EXPECT_TRUE(Radio->IsShown());
	World->AdvanceSeconds(1.1);
	EXPECT_FALSE(Radio->IsShown());
}

TEST_F(DialoguePlayerTest, LatentVariantsContinueWhenPlaybackStopsOrNeverStarts)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Short"), 0.5f);
	DialogueTest::AddLine(Timeline, 0.f, 0.4f, TEXT("Short"));
	Player->PlayDialogueSequenceDelay(Timeline, FText::GetEmpty(), {}, FLatentActionInfo(1, 1, TEXT("OnNodeDone"), Listener), nullptr, 0.f, 1.f,
		FLinearColor::White, nullptr, ESoundEffectSourcePresetChainType::SEC_None);
	EXPECT_EQ(Player->GetPriority(), 1);
	World->AdvanceSeconds(0.3);
	EXPECT_FALSE(Listener->Log.Contains(TEXT("node 1")));
	World->AdvanceSeconds(0.4);
	EXPECT_TRUE(Listener->Log.Contains(TEXT("node 1")));

	// Not started: done on its first update.
	TakeLog();
	Timeline.bNotFound = true;
	Player->PlayRadioDialogueSequenceDelay(Timeline, FText::GetEmpty(), FLatentActionInfo(2, 2, TEXT("OnNodeDone"), Listener), {},
		ESoundEffectSourcePresetChainType::SEC_None);
	World->Step(2);
	EXPECT_EQ(TakeLog(), TEXT("node 2"));

	// An NPC without name and colour plays nothing and holds no node; one with them plays as itself.
	Timeline.bNotFound = false;
	AActor* Plain = World->Spawn<ADialogueTestCharacter>();
	Player->PlayDialogueSequenceOnNPCDelayed(Plain, Timeline, {}, FLatentActionInfo(3, 3, TEXT("OnNodeDone"), Listener), 0.f, 1.f,
		ESoundEffectSourcePresetChainType::SEC_None);
	EXPECT_FALSE(Player->IsPlaying());
	ADialogueTestNPC* Npc = World->Spawn<ADialogueTestNPC>();
	Player->PlayDialogueSequenceOnNPC(Npc, Timeline, {}, 0.f, 1.f, ESoundEffectSourcePresetChainType::SEC_None, 4);
	ASSERT_TRUE(Player->IsPlaying());
	EXPECT_EQ(Player->GetCurrentSpeakerName().ToString(), TEXT("Ilse"));
	EXPECT_EQ(Player->GetCurrentColor(), FLinearColor(1.f, 0.f, 0.f, 1.f));
	EXPECT_EQ(Player->CurrentSoundSource.Get(), Npc->GetMesh());
	EXPECT_EQ(Player->GetPriority(), 4);
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(TakeLog().Contains(TEXT("node 3")));
}
