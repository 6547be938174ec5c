// What each timeline event does on the dialogue player: voices per track and their effect chains,
// body and head animations, speaker resolution, camera requests, look-at, and the helper library.

#include "Animation/AnimInstance.h"
#include "Components/AudioComponent.h"
#include "Dialogue/DialogueLookAtComponent.h"
#include "Dialogue/DialogueScene.h"
#include "DialoguePlayerTestFixture.h"
#include "Enemies/HeadAnimInstance.h"
#include "Sound/SoundEffectSourcePresetChain.h"
#include "TestAnimationAssets.h"

// Two voices overlap on track 0, the first from 0 to 2.5 s and the second from 1 to 2.5 s. One
// step puts the first in the track's component slot. Once the clock passes 1 s, the second voice's
// start has stopped that component and left the slot null, so the second voice is not heard
// either.
TEST_F(DialoguePlayerTest, ASecondVoiceInOneTrackStopsTheFirstAndPlaysNothing)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Voices"), 3.f);
	// Both events end at 2.5 s and both sounds last 3 s, so at 1 s the first voice has reached
	// neither its event's end nor its sound's. If it is silent then, the second start is the
	// reason.
	for (const float Start : {0.f, 1.f})
	{
		FDialogueTimelineAudioEvent& Voice = Timeline.AudioEvents[0].Timeline.AddDefaulted_GetRef();
		Voice.TimeStart = Start;
		Voice.TimeEnd = 2.5f;
		Voice.Sound = DialogueTest::MakeSound(3.f);
	}
	Play(Timeline, nullptr);
	World->Step();
	// The pointer is kept because the slot is null by the end of the test; the stopped component
	// can then be asked directly whether it still plays.
	UAudioComponent* First = Player->AudioComponents[0];
	ASSERT_NE(First, nullptr);
	EXPECT_EQ(First->Sound.Get(), Timeline.AudioEvents[0].Timeline[0].Sound.Get());
	EXPECT_EQ(First->GetAttachParent(), PlayerPawn->GetRootComponent()) << "no speaker: the player's sound source";
	// The step above plus 1.0 s takes the clock just past the second voice's start and well short
	// of 2.5 s.
	World->AdvanceSeconds(1.0);
	EXPECT_FALSE(First->IsPlaying());
	EXPECT_EQ(Player->AudioComponents[0].Get(), nullptr);
}

// Each row plays one line and reads the effect chain from the component in track 0. The chain is
// expected when the chain speaker equals the line's speaker, or when the chain speaker is
// VE_Previous, which here stands for everyone. An NPC chain with a player line therefore gives no
// chain.
TEST_F(DialoguePlayerTest, VoiceChainsFollowTheChainSpeaker)
{
	USoundEffectSourcePresetChain* RadioChain = NewObject<USoundEffectSourcePresetChain>(Player);
	// Only SEC_Radio gets an entry in the map, so the SEC_None row finds no chain even though its
	// chain speaker admits every line.
	Player->SourceEffectsChain.Add(ESoundEffectSourcePresetChainType::SEC_Radio, RadioChain);
	struct FCase
	{
		const char* What;
		EDialogueSpeaker::Type ChainSpeaker;
		EDialogueSpeaker::Type LineSpeaker;
		ESoundEffectSourcePresetChainType Chain;
		bool bExpectChain;
	};
	const FCase Cases[] = {
		{"the chain's speaker", EDialogueSpeaker::VE_NPC, EDialogueSpeaker::VE_NPC, ESoundEffectSourcePresetChainType::SEC_Radio, true},
		{"the player in a radio sequence", EDialogueSpeaker::VE_NPC, EDialogueSpeaker::VE_Player, ESoundEffectSourcePresetChainType::SEC_Radio, false},
		{"every speaker", EDialogueSpeaker::VE_Previous, EDialogueSpeaker::VE_Player, ESoundEffectSourcePresetChainType::SEC_Radio, true},
		{"no chain of that type", EDialogueSpeaker::VE_Previous, EDialogueSpeaker::VE_NPC, ESoundEffectSourcePresetChainType::SEC_None, false},
	};
	for (const FCase& Case : Cases)
	{
		Player->SourceEffectsChainSpeaker = Case.ChainSpeaker;
		FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Chain"), 1.f);
		FDialogueTimelineAudioEvent& Voice = Timeline.AudioEvents[0].Timeline.AddDefaulted_GetRef();
		Voice.TimeEnd = 1.f;
		Voice.Speaker = Case.LineSpeaker;
		Voice.Sound = DialogueTest::MakeSound(1.f);
		// Called directly, not through the fixture's Play, so that each row can pass its own chain
		// type and a pitch of 1.5, which is read back from the component below.
		Player->PlayDialogueSequence(Timeline, FText::GetEmpty(), {}, nullptr, 0.f, 1.5f, FLinearColor::White, nullptr, Case.Chain, 1);
		World->Step();
		UAudioComponent* Audio = Player->AudioComponents[0];
		ASSERT_NE(Audio, nullptr) << Case.What;
		EXPECT_EQ(Audio->GetSourceEffectChain(), Case.bExpectChain ? RadioChain : nullptr) << Case.What;
		EXPECT_EQ(Audio->PitchMultiplier, 1.5f) << Case.What;
		// Ends this row's sequence, so the next row does not start on a player that is still busy
		// with the same track.
		Player->Stop();
	}
}

// One running dialogue answers all the lookups: Npc is its main NPC, and id 4 is listed twice as
// an additional speaker. The last part repeats the player lookup with a scene set, where the
// scene's actor takes the place of the pawn.
TEST_F(DialoguePlayerTest, SpeakerIdsResolveToActors)
{
	ADialogueTestCharacter* Npc = World->Spawn<ADialogueTestCharacter>();
	ADialogueTestCharacter* Extra = World->Spawn<ADialogueTestCharacter>();
	ADialogueTestCharacter* Later = World->Spawn<ADialogueTestCharacter>();
	ADialogueTestCharacter* StandIn = World->Spawn<ADialogueTestCharacter>();
	// Two entries of one id: the later is used.
	Play(DialogueTest::MakeTimeline(TEXT("Who"), 5.f), Npc, 0.f, {Speaking(Extra, 4), Speaking(Later, 4)});

	struct FCase
	{
		const char* What;
		int32 Id;
		EDialogueSpeaker::Type Speaker;
		AActor* Expected;
	};
	// Id and slot disagree in several rows on purpose, to show which one decides. Id 0 gives null
	// even with the player's slot, id 1 gives the pawn even with the NPC slot, and id 9 still
	// gives the pawn because of the player's slot. Id 2 gives Npc with VE_NPC but null with
	// VE_NPC2, so the id alone does not pick the main NPC.
	const FCase Cases[] = {
		{"id 0", 0, EDialogueSpeaker::VE_Player, nullptr},
		{"an additional speaker", 4, EDialogueSpeaker::VE_NPC5, Later},
		{"id 1", 1, EDialogueSpeaker::VE_NPC, PlayerPawn},
		{"the player's slot", 9, EDialogueSpeaker::VE_Player, PlayerPawn},
		{"the main NPC", 2, EDialogueSpeaker::VE_NPC, Npc},
		{"the previous speaker", 7, EDialogueSpeaker::VE_Previous, Npc},
		{"another slot", 2, EDialogueSpeaker::VE_NPC2, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Player->GetSpeakerActor(Case.Id, Case.Speaker), Case.Expected) << Case.What;
	}
	// With a scene, the player is the scene's stand-in.
	ADialogueScene* Scene = World->Spawn<ADialogueScene>();
	Scene->SetScenePlayerActor(StandIn);
	Player->SetCurrentScene(Scene);
	// The same question as the "id 1" row, which gave the pawn before the scene was set.
	EXPECT_EQ(Player->GetSpeakerActor(1, EDialogueSpeaker::VE_NPC), StandIn);
	EXPECT_EQ(Player->GetDialoguePlayerActor(), StandIn);
}

// The dialogue starts 2 s in, inside an animation event that runs from 0 to 3 s. The event asks
// for position 2 of a montage that lasts 0.5 s, so the montage is expected at 0.5. The second half
// plays the same event for a speaker that resolves to no actor.
TEST_F(DialoguePlayerTest, BodyAnimationsStartAtTheirOffsetClampedToTheirLength)
{
	ADialogueTestCharacter* Npc = World->Spawn<ADialogueTestCharacter>();
	UAnimMontage* Wave = MakeTestMontage(0.5f);
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Wave"), 5.f);
	// This reference is used again further down to change the speaker. That works because nothing
	// is added to the array after this line; another add could move the elements and leave the
	// reference dangling.
	FDialogueTimelineAnimEvent& Anim = Timeline.AnimEvents[0].Timeline.AddDefaulted_GetRef();
	Anim.TimeStart = 0.f;
	Anim.TimeEnd = 3.f;
	Anim.SpeakerID = 2;
	Anim.Speaker = EDialogueSpeaker::VE_NPC;
	Anim.Montage = Wave;
	Play(Timeline, Npc, 2.f);

	UAnimInstance* Body = Npc->GetMesh()->GetAnimInstance();
	ASSERT_NE(Body, nullptr);
	// Checked with no world step after Play: an event already under way at the start offset begins
	// inside the call.
	EXPECT_TRUE(Body->Montage_IsPlaying(Wave));
	EXPECT_NEAR(Body->Montage_GetPosition(Wave), 0.5f, 1e-4f);

	// An unknown speaker plays nothing.
	Anim.SpeakerID = 6;
	Anim.Speaker = EDialogueSpeaker::VE_NPC4;
	// Stops the montage of the first run with no blend-out. Without this it could still be
	// playing, and the last check could not tell whether the second Play had started it.
	Body->StopAllMontages(0.f);
	Play(Timeline, Npc, 1.f);
	EXPECT_FALSE(Body->Montage_IsPlaying(Wave));
}

// The head event lasts 1 s and its montage 2 s, so the montage has to be cut off by the event's
// end rather than run out. Blinking is off while the event is live and comes back on when it ends.
TEST_F(DialoguePlayerTest, HeadMontagesHoldTheBlinking)
{
	ADialogueTestCharacter* Npc = World->Spawn<ADialogueTestCharacter>();
	UAnimMontage* Talk = MakeTestMontage(2.f, 0.f);
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Face"), 2.f);
	FDialogueTimelineHeadAnimEvent& Face = Timeline.AnimFaceEvents.AddDefaulted_GetRef();
	Face.TimeStart = 0.f;
	Face.TimeEnd = 1.f;
	Face.SpeakerID = 2;
	Face.Speaker = EDialogueSpeaker::VE_NPC;
	Face.Montage = Talk;
	Play(Timeline, Npc);

	UHeadAnimInstance* Head = Cast<UHeadAnimInstance>(Npc->Head->GetAnimInstance());
	ASSERT_NE(Head, nullptr);
	World->Step();
	EXPECT_FALSE(Head->bBlinkingEnabled);
	EXPECT_TRUE(Head->Montage_IsPlaying(Talk));
	// Together with the step above, this passes the event's end at 1 s while the montage still has
	// about a second left.
	World->AdvanceSeconds(1.0);
	EXPECT_TRUE(Head->bBlinkingEnabled);
	EXPECT_FALSE(Head->Montage_IsPlaying(Talk));
}

// The same shot, due at 0.5 s, is played twice: first with no scene, where getting past 0.5 s is
// all that is asked, then with a scene, which must end up holding exactly one request with the
// event's fields copied over.
TEST_F(DialoguePlayerTest, CameraEventsBecomeRequestsToTheScene)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Shots"), 2.f);
	FDialogueTimelineCameraEvent& Shot = Timeline.CameraEvents.AddDefaulted_GetRef();
	Shot.TimeStart = 0.5f;
	Shot.SpeakerID = 8;
	Shot.SpeakerDialogueID = 3;
	Shot.CameraIDSelected = 2;
	Shot.CameraIDToUse = {2, 5};
	// Without a scene a shot does nothing.
	Play(Timeline, nullptr);
	World->AdvanceSeconds(1.0);

	ADialogueScene* Scene = World->Spawn<ADialogueScene>();
	Player->SetCurrentScene(Scene);
	AActor* Guard = World->Spawn<ADialogueTestCharacter>();
	// The event names speaker 8 but sets no slot. The slot in the request can therefore only come
	// from this entry, which ties id 8 to VE_NPC6.
	Play(Timeline, nullptr, 0.f, {Speaking(Guard, 8, EDialogueSpeaker::VE_NPC6)});
	World->AdvanceSeconds(1.0);
	// Fatal on failure, because the next line indexes the first request.
	ASSERT_EQ(Scene->GetCameraRequests().Num(), 1);
	const FDialogueCameraRequest& Request = Scene->GetCameraRequests()[0];
	EXPECT_EQ(Request.Speaker, EDialogueSpeaker::VE_NPC6) << "the additional speaker's slot";
	EXPECT_EQ(Request.SpeakerID, 8);
	EXPECT_EQ(Request.SpeakerDialogueID, 3);
	EXPECT_EQ(Request.CameraIDSelected, 2);
	EXPECT_EQ(Request.CameraIDToUse.Num(), 2);
	EXPECT_FALSE(Request.bAutomatic);
}

// Ids resolve as in the speaker lookup: 4 is Extra, 1 is the scene's StandIn and 2 is Npc. Extra
// is told to look at itself, StandIn at Extra and Npc at StandIn, and then Npc is told to stop.
TEST_F(DialoguePlayerTest, LookAtPointsSpeakersButNeverAtThemselves)
{
	ADialogueTestCharacter* Npc = World->Spawn<ADialogueTestCharacter>();
	ADialogueTestCharacter* Extra = World->Spawn<ADialogueTestCharacter>();
	ADialogueTestCharacter* StandIn = World->Spawn<ADialogueTestCharacter>();
	ADialogueScene* Scene = World->Spawn<ADialogueScene>();
	Scene->SetScenePlayerActor(StandIn);
	Player->SetCurrentScene(Scene);

	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Look"), 3.f);
	// Each call takes a fresh reference from the array, since an add may move the earlier
	// elements. All events have to be in place before Play is called.
	auto AddLook = [&Timeline](float Time, int32 Looker, int32 Target, bool bStop) {
		FDialogueTimelineLookAtEvent& Look = Timeline.LookAtEvents.AddDefaulted_GetRef();
		Look.TimeStart = Time;
		Look.SpeakerID = Looker;
		Look.SpeakerDialogueIDToLookAt = Target;
		Look.bIsLookAtStopEvent = bStop;
	};
	AddLook(0.1f, 4, 4, false);
	AddLook(0.2f, 1, 4, false);
	AddLook(0.3f, 2, 1, false);
	AddLook(1.0f, 2, -1, true);
	Play(Timeline, Npc, 0.f, {Speaking(Extra, 4)});

	// At 0.5 s the three looks at 0.1, 0.2 and 0.3 s have started and the stop at 1.0 s has not.
	// The later 0.6 s brings the clock to 1.1 s, past the stop.
	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(Extra->LookAt->IsLookingAtSomething()) << "its own target";
	EXPECT_TRUE(StandIn->LookAt->IsLookingAtSomething());
	EXPECT_TRUE(Npc->LookAt->IsLookingAtSomething());
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(Npc->LookAt->IsLookingAtSomething()) << "the stop event";

	// Ending a dialogue's look: at a given target, else back to the default look.
	Npc->LookAt->EndLookAtInDialogue(Extra, FVector::ZeroVector);
	EXPECT_TRUE(Npc->LookAt->IsLookingAtSomething());
	Npc->LookAt->EndLookAtInDialogue(nullptr, FVector::ZeroVector);
	EXPECT_FALSE(Npc->LookAt->IsLookingAtSomething());
}

// The edits work on a plain timeline value, so no world or fixture is needed. A default timeline
// has one audio and one animation track, as the checks on track 0 and on the count show. Wrong
// indices are ignored: nothing is clamped, and no missing track is added.
TEST(DialoguePlayerHelperLibrary, TrackEditsIgnoreTracksAndPositionsOutsideTheirArrays)
{
	using L = UDialoguePlayerHelperLibrary;
	FDialogueTimeline Timeline;
	FDialogueTimelineAudioEvent Voice;
	Voice.TimeStart = 1.f;
	FDialogueTimelineAnimEvent Anim;
	Anim.TimeStart = 2.f;

	L::InsertSequenceAudioTimelineElem(Timeline, 0, 0, Voice);
	// Position 1 equals the element count at this moment, which an insert accepts as an append.
	// Position 5, position -1 and track 1 in the next calls are refused, which leaves two
	// elements.
	L::InsertSequenceAudioTimelineElem(Timeline, 0, 1, Voice);
	L::InsertSequenceAudioTimelineElem(Timeline, 0, 5, Voice);
	L::InsertSequenceAudioTimelineElem(Timeline, 1, 0, Voice);
	L::InsertSequenceAudioTimelineElem(Timeline, 0, -1, Voice);
	EXPECT_EQ(Timeline.AudioEvents[0].Timeline.Num(), 2);
	EXPECT_EQ(Timeline.AudioEvents.Num(), 1);

	Voice.TimeStart = 7.f;
	L::SetSequenceAudioTimelineElem(Timeline, 0, 1, Voice);
	// Position 2 equals the count. An insert would take it, but a set needs an existing element,
	// so nothing changes.
	L::SetSequenceAudioTimelineElem(Timeline, 0, 2, Voice);
	L::SetSequenceAudioTimelineElem(Timeline, 3, 0, Voice);
	EXPECT_EQ(Timeline.AudioEvents[0].Timeline[0].TimeStart, 1.f);
	EXPECT_EQ(Timeline.AudioEvents[0].Timeline[1].TimeStart, 7.f);

	L::RemoveSequenceAudioTimelineElem(Timeline, 0, 4);
	L::RemoveSequenceAudioTimelineElem(Timeline, -1, 0);
	// Removes the element starting at 1 and moves the one starting at 7 down to position 0. The
	// two calls before it name a position and a track that do not exist.
	L::RemoveSequenceAudioTimelineElem(Timeline, 0, 0);
	ASSERT_EQ(Timeline.AudioEvents[0].Timeline.Num(), 1);
	EXPECT_EQ(Timeline.AudioEvents[0].Timeline[0].TimeStart, 7.f);

	L::InsertSequenceAnimTimelineElem(Timeline, 0, 0, Anim);
	L::InsertSequenceAnimTimelineElem(Timeline, 2, 0, Anim);
	// With one element in the track, position 1 is out of range for a set, just as position 3 is
	// for the removal that follows.
	L::SetSequenceAnimTimelineElem(Timeline, 0, 1, Anim);
	L::RemoveSequenceAnimTimelineElem(Timeline, 0, 3);
	ASSERT_EQ(Timeline.AnimEvents[0].Timeline.Num(), 1);
	L::RemoveSequenceAnimTimelineElem(Timeline, 0, 0);
	EXPECT_TRUE(Timeline.AnimEvents[0].Timeline.IsEmpty());
}

// The line runs from 0 to 0.5 s in a timeline of 3 s. The message is up and talking after one
// step, has stopped talking once the line is over, and is gone about a second later, all while the
// sequence goes on.
TEST_F(DialoguePlayerTest, ALineSaidAsRadioShowsTheMessageAndTakesItDownAfterwards)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Override"), 3.f);
	// AddLine hands back the line it added, so the radio flag is set in place before the timeline
	// is played.
	DialogueTest::AddLine(Timeline, 0.f, 0.5f, TEXT("Over the radio"), EDialogueSpeaker::VE_NPC, 2).bSayAsRadioOverride = true;
	Play(Timeline, nullptr);
	URadioMessage* Radio = HUD->GetRadioMessage();
	World->Step();
	EXPECT_TRUE(Radio->IsShown());
	EXPECT_TRUE(Radio->IsTalking());
	EXPECT_EQ(Radio->GetShownName().ToString(), TEXT("Mara"));
	World->AdvanceSeconds(0.5);
	EXPECT_FALSE(Radio->IsTalking());
	EXPECT_FALSE(Player->bRadioMessageShown);
	// The widget comes down after a delay, not with the line. The clock is now near 1.6 s, which
	// leaves the 3 s timeline still running for the last check.
	World->AdvanceSeconds(1.1);
	EXPECT_FALSE(Radio->IsShown());
	EXPECT_TRUE(Player->IsPlaying());
}
