// The dialogue shortcuts of the global function library, played through the game mode's real
// dialogue player on a ticking world.

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Dialogue/DialogueInteractiveComponent.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "DialogueShortcutsTestTypes.h"
#include "Engine/World.h"
#include "GameFramework/GameModeBase.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DialogueShortcutsTestsPrivate
{
const FName Briefing(TEXT("Briefing"));
const FName Blip(TEXT("Blip"));

FTestWorldOptions ShortcutsWorld()
{
	FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
	Options.GameModeClass = AShortcutsTestGameMode::StaticClass();
	return Options;
}
}

class DialogueShortcutsTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		World = MakeUnique<FTestWorld>(DialogueShortcutsTestsPrivate::ShortcutsWorld());
		ASSERT_TRUE(World->IsValid()) << *World->GetError();
		AMyGameMode* GameMode = Cast<AMyGameMode>(World->GetWorld()->GetAuthGameMode());
		ASSERT_NE(GameMode, nullptr);
		Player = GameMode->GetDialoguePlayer();
		ASSERT_NE(Player, nullptr);
		Actor = World->Spawn<AActor>();
		Listener = NewObject<UShortcutsLatentListener>();
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
	}

	UWorld* W() const { return World->GetWorld(); }
	const FDialogueSequencePlayback& Played() const { return Player->GetCurrentPlayback(); }

	TUniquePtr<FTestWorld> World;
	UDialoguePlayerComponent* Player = nullptr;
	AActor* Actor = nullptr;
	UShortcutsLatentListener* Listener = nullptr;
};

TEST_F(DialogueShortcutsTest, SpokenSequenceReachesThePlayerWithTheFixedValues)
{
	FDialogueAdditionalSpeaker Extra;
	Extra.AdditionalActorId = 7;
	Extra.SpeakerName = FText::FromString(TEXT("Guard"));

	// By friendly name: the data finds it under either name.
	UGlobalFunctionLibrary::PlayDialogueSequence(AShortcutsTestDialogue::StaticClass(), TEXT("Intro"), Actor, {Extra}, W());

	ASSERT_TRUE(Player->IsPlayingSequence());
	const FDialogueSequencePlayback& P = Played();
	EXPECT_EQ(P.Kind, EDialogueSequencePlayKind::Spoken);
	EXPECT_EQ(P.Timeline.Name, DialogueShortcutsTestsPrivate::Briefing);
	EXPECT_TRUE(P.SpeakerName.IsEmpty());
	ASSERT_EQ(P.AdditionalSpeakers.Num(), 1);
	EXPECT_EQ(P.AdditionalSpeakers[0].AdditionalActorId, 7);
	EXPECT_TRUE(P.AdditionalSpeakers[0].SpeakerName.EqualTo(Extra.SpeakerName));
	EXPECT_EQ(P.SpeakerActor.Get(), Actor);
	EXPECT_EQ(P.StartTime, 0.f);
	EXPECT_EQ(P.PlayRate, 1.f);
	EXPECT_EQ(P.SpeakerColor, FLinearColor(0.f, 0.f, 128.f, 1.f));
	EXPECT_EQ(P.SoundSource.Get(), nullptr);
	EXPECT_EQ(P.EffectChain, ESoundEffectSourcePresetChainType::SEC_None);
	EXPECT_EQ(P.Priority, 1);
	EXPECT_TRUE(P.bCanSkip);
}

TEST_F(DialogueShortcutsTest, AMissingPiecePlaysNothing)
{
	struct FCase
	{
		const char* What;
		TSubclassOf<AInteractiveDialogueData> Dialogue;
		FName Sequence;
		bool bWithActor;
	};
	const FCase Cases[] = {
		{"no play actor", AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Briefing, false},
		{"sequence None", AShortcutsTestDialogue::StaticClass(), NAME_None, true},
		{"sequence the data lacks", AShortcutsTestDialogue::StaticClass(), TEXT("Farewell"), true},
		{"no dialogue class", nullptr, DialogueShortcutsTestsPrivate::Briefing, true},
	};
	for (const FCase& Case : Cases)
	{
		AActor* PlayActor = Case.bWithActor ? Actor : nullptr;
		UGlobalFunctionLibrary::PlayDialogueSequence(Case.Dialogue, Case.Sequence, PlayActor, {}, W());
		UGlobalFunctionLibrary::PlayDialogueSequenceDelay(Case.Dialogue, Case.Sequence, PlayActor, {}, W(), FLatentActionInfo(1, 1, TEXT("OnNodeDone"), Listener));
		UGlobalFunctionLibrary::PlayRadioDialogueSequence(Case.Dialogue, 0, Case.Sequence, FText::GetEmpty(), W(), {}, true);
		UGlobalFunctionLibrary::PlayRadioDialogueSequenceDelay(Case.Dialogue, 0, Case.Sequence, FText::GetEmpty(), W(), FLatentActionInfo(2, 2, TEXT("OnNodeDone"), Listener), {}, true);
		UGlobalFunctionLibrary::PlayTextDialogueSequence(Case.Dialogue, Case.Sequence, {}, W());
		// Only the spoken variants need a play actor.
		const bool bRadioAndTextMayPlay = !Case.bWithActor;
		EXPECT_EQ(Player->IsPlayingSequence(), bRadioAndTextMayPlay) << Case.What;
		World->AdvanceSeconds(2.5);
		EXPECT_EQ(Listener->Fired.Num(), bRadioAndTextMayPlay ? 1 : 0) << Case.What;
		Listener->Fired.Reset();
	}
}

TEST(DialogueShortcutsOtherGameMode, NothingPlaysWithoutTheGamesGameMode)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid());
	AActor* Speaker = World.Spawn<AActor>();
	UShortcutsLatentListener* Listener = NewObject<UShortcutsLatentListener>();
	Listener->AddToRoot();

	UGlobalFunctionLibrary::PlayDialogueSequenceDelay(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Blip, Speaker, {},
		World.GetWorld(), FLatentActionInfo(1, 1, TEXT("OnNodeDone"), Listener));
	UGlobalFunctionLibrary::PlayRadioDialogueSequenceDelay(AShortcutsTestDialogue::StaticClass(), 0, DialogueShortcutsTestsPrivate::Blip,
		FText::GetEmpty(), World.GetWorld(), FLatentActionInfo(2, 2, TEXT("OnNodeDone"), Listener), {}, true);
	World.AdvanceSeconds(1.0);

	EXPECT_TRUE(Listener->Fired.IsEmpty());
	Listener->RemoveFromRoot();
}

TEST_F(DialogueShortcutsTest, LatentSpokenNodeContinuesWhenTheSequenceEnds)
{
	UGlobalFunctionLibrary::PlayDialogueSequenceDelay(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Blip, Actor, {}, W(),
		FLatentActionInfo(42, 3, TEXT("OnNodeDone"), Listener));
	ASSERT_TRUE(Player->IsPlayingSequence());
	EXPECT_EQ(Played().SpeakerColor, FLinearColor(0.f, 0.f, 128.f, 1.f));
	EXPECT_EQ(Played().SpeakerActor.Get(), Actor);
	EXPECT_EQ(Played().EffectChain, ESoundEffectSourcePresetChainType::SEC_None);

	// Blip lasts half a second of world time.
	World->AdvanceSeconds(0.4);
	EXPECT_TRUE(Listener->Fired.IsEmpty());
	EXPECT_TRUE(Player->IsPlayingSequence());

	World->AdvanceSeconds(0.2);
	EXPECT_FALSE(Player->IsPlayingSequence());
	ASSERT_EQ(Listener->Fired.Num(), 1);
	EXPECT_EQ(Listener->Fired[0], 42);

	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Listener->Fired.Num(), 1);
}

TEST_F(DialogueShortcutsTest, RadioSpeakersAreNamedAndColouredByTheirComponents)
{
	ANamedColouredSpeaker* Coloured = World->Spawn<ANamedColouredSpeaker>();
	ANamedSpeaker* NameOnly = World->Spawn<ANamedSpeaker>();
	const FLinearColor GivenColour(0.1f, 0.2f, 0.3f, 1.f);

	TArray<FDialogueAdditionalSpeaker> Speakers;
	for (AActor* SpeakerActor : TArray<AActor*>{Coloured, NameOnly, Actor, nullptr})
	{
		FDialogueAdditionalSpeaker& Entry = Speakers.AddDefaulted_GetRef();
		Entry.ActorReference = SpeakerActor;
		Entry.AdditionalActorId = Speakers.Num();
		Entry.SpeakerName = FText::FromString(TEXT("Given"));
		Entry.SpeakerColor = GivenColour;
	}

	UGlobalFunctionLibrary::PlayRadioDialogueSequence(AShortcutsTestDialogue::StaticClass(), 99, DialogueShortcutsTestsPrivate::Briefing,
		FText::FromString(TEXT("Command")), W(), Speakers, true);

	ASSERT_TRUE(Player->IsPlayingSequence());
	const FDialogueSequencePlayback& P = Played();
	EXPECT_EQ(P.Kind, EDialogueSequencePlayKind::Radio);
	EXPECT_EQ(P.EffectChain, ESoundEffectSourcePresetChainType::SEC_Radio);
	EXPECT_TRUE(P.SpeakerName.EqualTo(FText::FromString(TEXT("Command"))));
	ASSERT_EQ(P.AdditionalSpeakers.Num(), 4);

	struct FExpected
	{
		const TCHAR* Name;
		FLinearColor Colour;
	};
	// sRGB 255/128/0 decoded to linear, alpha 51/255.
	const FExpected Expected[] = {
		{TEXT("Kestrel"), FLinearColor(FColor(255, 128, 0, 51))},
		{TEXT("Wren"), GivenColour},
		{TEXT("Given"), GivenColour},
		{TEXT("Given"), GivenColour},
	};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		const FDialogueAdditionalSpeaker& Speaker = P.AdditionalSpeakers[Index];
		EXPECT_EQ(Speaker.SpeakerName.ToString(), FString(Expected[Index].Name)) << Index;
		EXPECT_TRUE(Speaker.SpeakerColor.Equals(Expected[Index].Colour, 1e-5f)) << Index;
		EXPECT_EQ(Speaker.AdditionalActorId, Index + 1) << Index;
	}
	EXPECT_NEAR(P.AdditionalSpeakers[0].SpeakerColor.A, 0.2f, 1e-6f);
	EXPECT_NEAR(P.AdditionalSpeakers[0].SpeakerColor.G, 0.2158605f, 1e-4f);
}

TEST_F(DialogueShortcutsTest, RadioSequenceSkipFollowsTheCanSkipFlag)
{
	for (const bool bCanSkip : {false, true})
	{
		UGlobalFunctionLibrary::PlayRadioDialogueSequenceDelay(AShortcutsTestDialogue::StaticClass(), 0, DialogueShortcutsTestsPrivate::Briefing,
			FText::GetEmpty(), W(), FLatentActionInfo(bCanSkip ? 2 : 1, bCanSkip ? 20 : 10, TEXT("OnNodeDone"), Listener), {}, bCanSkip);
		ASSERT_TRUE(Player->IsPlayingSequence());
		EXPECT_EQ(Played().bCanSkip, bCanSkip);

		EXPECT_EQ(Player->SkipCurrentSequence(), bCanSkip);
		EXPECT_EQ(Player->IsPlayingSequence(), !bCanSkip);
		World->Step();
		// A skipped sequence has ended: its node continues at once; an unskippable one plays on.
		EXPECT_EQ(Listener->Fired.Num(), bCanSkip ? 1 : 0) << bCanSkip;
		World->AdvanceSeconds(2.1);
		ASSERT_EQ(Listener->Fired.Num(), 1) << bCanSkip;
		EXPECT_EQ(Listener->Fired[0], bCanSkip ? 2 : 1);
		Listener->Fired.Reset();
	}
}

TEST_F(DialogueShortcutsTest, TextSequencePlaysOnlyTheSubtitles)
{
	FDialogueAdditionalSpeaker Extra;
	Extra.AdditionalActorId = 3;
	UGlobalFunctionLibrary::PlayTextDialogueSequence(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Briefing, {Extra}, W());

	ASSERT_TRUE(Player->IsPlayingSequence());
	const FDialogueSequencePlayback& P = Played();
	EXPECT_EQ(P.Kind, EDialogueSequencePlayKind::CustomText);
	EXPECT_EQ(P.Timeline.Name, DialogueShortcutsTestsPrivate::Briefing);
	EXPECT_TRUE(P.Timeline.AudioEvents.IsEmpty());
	EXPECT_TRUE(P.Timeline.AnimEvents.IsEmpty());
	EXPECT_TRUE(P.Timeline.AnimFaceEvents.IsEmpty());
	ASSERT_EQ(P.Timeline.TextEvents.Num(), 1);
	EXPECT_EQ(P.Timeline.TextEvents[0].Text.ToString(), TEXT("Hold the line."));
	ASSERT_EQ(P.AdditionalSpeakers.Num(), 1);
	EXPECT_EQ(P.AdditionalSpeakers[0].AdditionalActorId, 3);

	// The dialogue data keeps the whole sequence.
	const FDialogueTimeline Stored = UGlobalFunctionLibrary::GetDialogue(AShortcutsTestDialogue::StaticClass(), W())->GetSequenceByName(DialogueShortcutsTestsPrivate::Briefing);
	EXPECT_EQ(Stored.AudioEvents[0].Timeline.Num(), 1);
	EXPECT_EQ(Stored.AnimFaceEvents.Num(), 1);
}

TEST_F(DialogueShortcutsTest, DialogueComponentOwnerSpeaksInItsColour)
{
	ANamedColouredSpeaker* Speaker = World->Spawn<ANamedColouredSpeaker>();
	Speaker->Dialogue->PlayDialogueSequence(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Blip, {}, false);

	ASSERT_TRUE(Player->IsPlayingSequence());
	EXPECT_EQ(Played().SpeakerActor.Get(), Speaker);
	EXPECT_TRUE(Played().SpeakerColor.Equals(FLinearColor(FColor(255, 128, 0, 51)), 1e-5f));
	EXPECT_FALSE(Player->SkipCurrentSequence());
	World->AdvanceSeconds(0.6);
	EXPECT_FALSE(Player->IsPlayingSequence());
}
