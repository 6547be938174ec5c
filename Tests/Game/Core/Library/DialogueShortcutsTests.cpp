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
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

namespace DialogueShortcutsTestsPrivate
{
const FName Briefing(TEXT("Briefing"));
const FName Blip(TEXT("Blip"));

// Sets only the game mode class and leaves the other options at their defaults, so the world still
// has a player whose pawn can be the sound source.
FTestWorldOptions ShortcutsWorld()
{
	FTestWorldOptions Options;
	Options.GameModeClass = AShortcutsTestGameMode::StaticClass();
	return Options;
}
}

class DialogueShortcutsTest : public ::testing::Test
{
protected:
	// Every step depends on the one before: the world must be valid before its game mode is read,
	// and the game mode must be an AMyGameMode to supply the dialogue player. A fatal assertion
	// stops here and the test body is not run.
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
		// The fixture's raw pointer does not keep the object alive for the garbage collector, and
		// the latent actions call it frames later. Rooting it holds it until TearDown.
		Listener->AddToRoot();
	}

	void TearDown() override
	{
		// TearDown runs even after a fatal failure in SetUp, when the listener may not have been
		// created.
		if (Listener)
		{
			Listener->RemoveFromRoot();
		}
	}

	UWorld* W() const { return World->GetWorld(); }
	// The player's sound source is the player character's root when none is given.
	USceneComponent* PlayerRoot() const
	{
		// Gives null when there is no controller or it has no pawn.
		const APawn* Pawn = World->GetPlayerController() ? World->GetPlayerController()->GetPawn() : nullptr;
		return Pawn ? Pawn->GetRootComponent() : nullptr;
	}

	TUniquePtr<FTestWorld> World;
	UDialoguePlayerComponent* Player = nullptr;
	AActor* Actor = nullptr;
	UShortcutsLatentListener* Listener = nullptr;
};

TEST_F(DialogueShortcutsTest, SpokenSequenceReachesThePlayerWithTheFixedValues)
{
	FDialogueAdditionalSpeaker Extra;
	Extra.ActorReference = World->Spawn<AActor>();
	// An id unlike the entry's index 0 shows that the player's map is keyed by id and not by
	// position.
	Extra.AdditionalActorId = 7;
	Extra.SpeakerName = FText::FromString(TEXT("Guard"));

	// By friendly name: the data finds it under either name.
	UGlobalFunctionLibrary::PlayDialogueSequence(AShortcutsTestDialogue::StaticClass(), TEXT("Intro"), Actor, {Extra}, W());

	ASSERT_TRUE(Player->IsPlaying());
	EXPECT_FALSE(Player->bRadioMessageShown);
	// The call asked for "Intro", yet the timeline carries its real name.
	EXPECT_EQ(Player->CurrentTimeline.Name, DialogueShortcutsTestsPrivate::Briefing);
	EXPECT_TRUE(Player->GetCurrentSpeakerName().IsEmpty());
	ASSERT_EQ(Player->CurrentAdditionalSpeakers.Num(), 1);
	ASSERT_TRUE(Player->CurrentAdditionalSpeakers.Contains(7));
	EXPECT_TRUE(Player->CurrentAdditionalSpeakers[7].SpeakerName.EqualTo(Extra.SpeakerName));
	EXPECT_EQ(Player->CurrentSpeakerActor.Get(), Actor);
	// No frame has been stepped since the call, so the time still stands at the start.
	EXPECT_EQ(Player->CurrentTime, 0.f);
	EXPECT_EQ(Player->GetCurrentRate(), 1.f);
	EXPECT_EQ(Player->GetCurrentColor(), FLinearColor(0.f, 0.f, 128.f, 1.f));
	EXPECT_EQ(Player->CurrentSoundSource.Get(), PlayerRoot());
	EXPECT_EQ(Player->GetCurrentSourceEffectChain(), ESoundEffectSourcePresetChainType::SEC_None);
	EXPECT_EQ(Player->GetPriority(), 1);
	EXPECT_FALSE(Player->IsSkipDisabled());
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
	// The first row is the only one with both a valid class and a valid sequence, and also the
	// only one without an actor. The loop relies on this when it derives from bWithActor whether
	// radio and text may play, so a new row must keep to that pattern or bring its own
	// expectation.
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
		// The two latent calls use different linkages and ids, (1, 1) and (2, 2), so they are
		// separate actions on the one listener.
		UGlobalFunctionLibrary::PlayDialogueSequenceDelay(Case.Dialogue, Case.Sequence, PlayActor, {}, W(), FLatentActionInfo(1, 1, TEXT("OnNodeDone"), Listener));
		UGlobalFunctionLibrary::PlayRadioDialogueSequence(Case.Dialogue, 0, Case.Sequence, FText::GetEmpty(), W(), {}, true);
		UGlobalFunctionLibrary::PlayRadioDialogueSequenceDelay(Case.Dialogue, 0, Case.Sequence, FText::GetEmpty(), W(), FLatentActionInfo(2, 2, TEXT("OnNodeDone"), Listener), {}, true);
		UGlobalFunctionLibrary::PlayTextDialogueSequence(Case.Dialogue, Case.Sequence, {}, W());
		// Only the spoken variants need a play actor.
		const bool bRadioAndTextMayPlay = !Case.bWithActor;
		EXPECT_EQ(Player->IsPlaying(), bRadioAndTextMayPlay) << Case.What;
		// Briefing lasts 2 s, so 2.5 s takes any playing sequence past its end. That lets a latent
		// node continue and also leaves the player idle for the next row, which expects silence.
		// In the first row the single output is the radio node's, as the spoken one had no actor.
		World->AdvanceSeconds(2.5);
		EXPECT_EQ(Listener->Fired.Num(), bRadioAndTextMayPlay ? 1 : 0) << Case.What;
		// The listener is shared by all rows, so its record must be emptied before the next count.
		Listener->Fired.Reset();
	}
}

// A plain test without the fixture, whose SetUp fails unless the world's game mode is an
// AMyGameMode.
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
	// Twice the length of Blip, so a sequence that had started would have ended by now. An empty
	// record then means that neither node continued, not that it was too early to tell.
	World.AdvanceSeconds(1.0);

	EXPECT_TRUE(Listener->Fired.IsEmpty());
	Listener->RemoveFromRoot();
}

TEST_F(DialogueShortcutsTest, LatentSpokenNodeContinuesWhenTheSequenceEnds)
{
	// The first number is the linkage handed to the callback and the second the action's id. As
	// they differ, finding 42 in the record shows that the linkage was passed on.
	UGlobalFunctionLibrary::PlayDialogueSequenceDelay(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Blip, Actor, {}, W(),
		FLatentActionInfo(42, 3, TEXT("OnNodeDone"), Listener));
	ASSERT_TRUE(Player->IsPlaying());
	EXPECT_EQ(Player->GetCurrentColor(), FLinearColor(0.f, 0.f, 128.f, 1.f));
	EXPECT_EQ(Player->CurrentSpeakerActor.Get(), Actor);
	EXPECT_EQ(Player->GetCurrentSourceEffectChain(), ESoundEffectSourcePresetChainType::SEC_None);

	// Blip lasts half a second of world time.
	World->AdvanceSeconds(0.4);
	EXPECT_TRUE(Listener->Fired.IsEmpty());
	EXPECT_TRUE(Player->IsPlaying());

	// 0.4 + 0.2 = 0.6 s, past Blip's 0.5 s by a margin that absorbs the frame steps.
	World->AdvanceSeconds(0.2);
	EXPECT_FALSE(Player->IsPlaying());
	ASSERT_EQ(Listener->Fired.Num(), 1);
	EXPECT_EQ(Listener->Fired[0], 42);

	// The node must continue once only, so a further second may add nothing.
	World->AdvanceSeconds(1.0);
	EXPECT_EQ(Listener->Fired.Num(), 1);
}

TEST_F(DialogueShortcutsTest, RadioSpeakersAreNamedAndColouredByTheirComponents)
{
	ANamedColouredSpeaker* Coloured = World->Spawn<ANamedColouredSpeaker>();
	ANamedSpeaker* NameOnly = World->Spawn<ANamedSpeaker>();
	const FLinearColor GivenColour(0.1f, 0.2f, 0.3f, 1.f);

	TArray<FDialogueAdditionalSpeaker> Speakers;
	// The four cases are name and colour from components, name only, no such component, and no
	// actor. The null comes last, so dropping it leaves ids 1 to 3 without a gap.
	for (AActor* SpeakerActor : TArray<AActor*>{Coloured, NameOnly, Actor, nullptr})
	{
		// The reference points into the array and holds only until the next add, which comes in
		// the next pass.
		FDialogueAdditionalSpeaker& Entry = Speakers.AddDefaulted_GetRef();
		Entry.ActorReference = SpeakerActor;
		// Num already counts the new entry, so the ids run from 1 to 4.
		Entry.AdditionalActorId = Speakers.Num();
		Entry.SpeakerName = FText::FromString(TEXT("Given"));
		Entry.SpeakerColor = GivenColour;
	}

	UGlobalFunctionLibrary::PlayRadioDialogueSequence(AShortcutsTestDialogue::StaticClass(), 99, DialogueShortcutsTestsPrivate::Briefing,
		FText::FromString(TEXT("Command")), W(), Speakers, true);

	ASSERT_TRUE(Player->IsPlaying());
	EXPECT_TRUE(Player->bRadioMessageShown);
	EXPECT_EQ(Player->GetCurrentSourceEffectChain(), ESoundEffectSourcePresetChainType::SEC_Radio);
	EXPECT_TRUE(Player->GetCurrentSpeakerName().EqualTo(FText::FromString(TEXT("Command"))));
	// The entry without an actor is not a speaker of the sequence.
	ASSERT_EQ(Player->CurrentAdditionalSpeakers.Num(), 3);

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
	};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		// TMap's operator[] asserts on a missing key, so the key is checked first.
		ASSERT_TRUE(Player->CurrentAdditionalSpeakers.Contains(Index + 1)) << Index;
		const FDialogueAdditionalSpeaker& Speaker = Player->CurrentAdditionalSpeakers[Index + 1];
		EXPECT_EQ(Speaker.SpeakerName.ToString(), FString(Expected[Index].Name)) << Index;
		EXPECT_TRUE(Speaker.SpeakerColor.Equals(Expected[Index].Colour, 1e-5f)) << Index;
	}
	// Literal numbers check the colour without relying on the conversion used in the table. Alpha
	// is scaled only, 51 / 255 = 0.2, while green is decoded from sRGB: 128 / 255 = 0.502 becomes
	// about 0.2159.
	EXPECT_NEAR(Player->CurrentAdditionalSpeakers[1].SpeakerColor.A, 0.2f, 1e-6f);
	EXPECT_NEAR(Player->CurrentAdditionalSpeakers[1].SpeakerColor.G, 0.2158605f, 1e-4f);
}

TEST_F(DialogueShortcutsTest, RadioSequenceSkipFollowsTheCanSkipFlag)
{
	for (const bool bCanSkip : {false, true})
	{
		// Each pass has its own linkage and id, 1 and 10, then 2 and 20, so the recorded value
		// tells which pass continued.
		UGlobalFunctionLibrary::PlayRadioDialogueSequenceDelay(AShortcutsTestDialogue::StaticClass(), 0, DialogueShortcutsTestsPrivate::Briefing,
			FText::GetEmpty(), W(), FLatentActionInfo(bCanSkip ? 2 : 1, bCanSkip ? 20 : 10, TEXT("OnNodeDone"), Listener), {}, bCanSkip);
		ASSERT_TRUE(Player->IsPlaying());
		EXPECT_EQ(Player->IsSkipDisabled(), !bCanSkip);

		// Past the only line, a skip goes to the end; the sequence ends on the next frame and its
		// node continues. An unskippable one plays on.
		World->Step();
		Player->Skip();
		World->Step(2);
		EXPECT_EQ(Player->IsPlaying(), !bCanSkip);
		EXPECT_EQ(Listener->Fired.Num(), bCanSkip ? 1 : 0) << bCanSkip;
		// For the unskippable pass this runs past the 2 s length to its natural end, where the
		// node continues at last. For the skipped one it shows that the node does not fire a
		// second time.
		World->AdvanceSeconds(2.1);
		ASSERT_EQ(Listener->Fired.Num(), 1) << bCanSkip;
		EXPECT_EQ(Listener->Fired[0], bCanSkip ? 2 : 1);
		Listener->Fired.Reset();
	}
}

TEST_F(DialogueShortcutsTest, TextSequencePlaysOnlyTheSubtitles)
{
	FDialogueAdditionalSpeaker Extra;
	Extra.ActorReference = World->Spawn<AActor>();
	Extra.AdditionalActorId = 3;
	UGlobalFunctionLibrary::PlayTextDialogueSequence(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Briefing, {Extra}, W());

	ASSERT_TRUE(Player->IsPlaying());
	const FDialogueTimeline& P = Player->CurrentTimeline;
	EXPECT_EQ(P.Name, DialogueShortcutsTestsPrivate::Briefing);
	// Briefing was built with audio, body and face entries, so these empty lists show that the
	// text variant removed them.
	EXPECT_TRUE(P.AudioEvents.IsEmpty());
	EXPECT_TRUE(P.AnimEvents.IsEmpty());
	EXPECT_TRUE(P.AnimFaceEvents.IsEmpty());
	ASSERT_EQ(P.TextEvents.Num(), 1);
	EXPECT_EQ(P.TextEvents[0].Text.ToString(), TEXT("Hold the line."));
	EXPECT_TRUE(Player->GetCurrentSpeakerName().IsEmpty());
	// A text sequence has no speaking actor, and its sound source falls back to the player's root.
	EXPECT_EQ(Player->CurrentSpeakerActor.Get(), nullptr);
	EXPECT_EQ(Player->CurrentSoundSource.Get(), PlayerRoot());
	ASSERT_EQ(Player->CurrentAdditionalSpeakers.Num(), 1);
	EXPECT_TRUE(Player->CurrentAdditionalSpeakers.Contains(3));

	// The dialogue data keeps the whole sequence.
	const FDialogueTimeline Stored = UGlobalFunctionLibrary::GetDialogue(AShortcutsTestDialogue::StaticClass(), W())->GetSequenceByName(DialogueShortcutsTestsPrivate::Briefing);
	// These are the entries added in the data's constructor. Had the text variant emptied the
	// stored sequence and not a copy, later spoken or radio plays would have lost their voice and
	// animation.
	EXPECT_EQ(Stored.AudioEvents[0].Timeline.Num(), 1);
	EXPECT_EQ(Stored.AnimFaceEvents.Num(), 1);
}

TEST_F(DialogueShortcutsTest, DialogueComponentOwnerPlaysOnItsOwnDialoguePlayer)
{
	// This class is used because ANamedSpeaker has no dialogue component to play through.
	ANamedColouredSpeaker* Speaker = World->Spawn<ANamedColouredSpeaker>();
	TArray<FDialogueAdditionalSpeaker> NoSpeakers;
	Speaker->Dialogue->PlayDialogueSequence(AShortcutsTestDialogue::StaticClass(), DialogueShortcutsTestsPrivate::Blip, NoSpeakers, false);

	// Beside the game mode's player, which stays free for the player's conversations.
	EXPECT_FALSE(Player->IsPlaying());
	const UDialoguePlayerComponent* Own = Speaker->Dialogue->DialoguePlayerComponent;
	ASSERT_NE(Own, nullptr);
	// The owner tells this player apart from the game mode's one.
	EXPECT_EQ(Own->GetOwner(), Speaker);
	EXPECT_EQ(Speaker->Dialogue->DialoguePlayType, EDialoguePlayType::BlueprintCustom);
}
