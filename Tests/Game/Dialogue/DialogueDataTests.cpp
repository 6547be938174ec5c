// The dialogue data actor: sequences by name and friendly name, the derived lists and previews,
// the option and topic slots, the default timeline and the event records' defaults.

#include "Dialogue/InteractiveDialogueData.h"
#include "Dialogue/InteractiveDialogueTopicData.h"
#include "DialogueTestSupport.h"
#include "TestWorld.h"

#include <gtest/gtest.h>

// Checks a dialogue data actor in a real test world, mostly by storing hand-built timelines in it
// and comparing its lookups, derived lists and slots with exact values. GoogleTest builds a new
// fixture for each test, so every case starts with a newly spawned actor and nothing carries over.
// The Named helper makes small sequences for the lookup and removal cases, while the preview cases
// use the DialogueTest helpers and call the Rebuild functions before reading the result. A few
// cases need no stored sequence and look at timeline records, slots or plain defaults.
class DialogueDataTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		FTestWorldOptions Options = FTestWorldOptions::WithoutPlayer();
		Options.GameModeClass = ADialogueTestGameMode::StaticClass();
		World = MakeUnique<FTestWorld>(Options);
		// A fatal assertion in SetUp keeps the test body from running, so the tests can use World
		// and Data without checking them again.
		ASSERT_TRUE(World->IsValid());
		Data = World->Spawn<AInteractiveDialogueTopicData>();
		ASSERT_NE(Data, nullptr);
	}

	// Returns an otherwise default timeline, so it still carries the one default text line.
	// Without a second argument FriendlyName stays None, which lets a test cover sequences that
	// have only a key.
	FDialogueTimeline Named(const TCHAR* Name, const TCHAR* FriendlyName = nullptr)
	{
		FDialogueTimeline Timeline;
		Timeline.Name = FName(Name);
		if (FriendlyName)
		{
			Timeline.FriendlyName = FName(FriendlyName);
		}
		return Timeline;
	}

	TUniquePtr<FTestWorld> World;
	// A plain pointer to an actor living in World; use it only while World exists.
	AInteractiveDialogueTopicData* Data = nullptr;
};

TEST_F(DialogueDataTest, ANewTimelineAndNewEventsStartAsStored)
{
	const FDialogueTimeline Timeline;
	// ASSERT rather than EXPECT, because the lines below index element 0 and must not run on an
	// empty array.
	ASSERT_EQ(Timeline.TextEvents.Num(), 1);
	EXPECT_EQ(Timeline.TextEvents[0].SpeakerID, -1);
	EXPECT_EQ(Timeline.TextEvents[0].Speaker, EDialogueSpeaker::VE_Previous);
	EXPECT_EQ(Timeline.TextEvents[0].AdditionalActorID, -1);
	EXPECT_TRUE(Timeline.TextEvents[0].Text.IsEmpty());
	ASSERT_EQ(Timeline.AudioEvents.Num(), 1);
	EXPECT_TRUE(Timeline.AudioEvents[0].Timeline.IsEmpty());
	ASSERT_EQ(Timeline.AnimEvents.Num(), 1);
	EXPECT_TRUE(Timeline.AnimFaceEvents.IsEmpty() && Timeline.CustomEvents.IsEmpty() && Timeline.CameraEvents.IsEmpty() && Timeline.LookAtEvents.IsEmpty());
	EXPECT_TRUE(Timeline.Name.IsNone() && Timeline.FriendlyName.IsNone());
	EXPECT_FALSE(Timeline.bNotFound);
	EXPECT_EQ(Timeline.DialogueSkipMethod, EDialogueSkipMethod::Press);

	// A voice event's actor id is 0, a line's -1; animations stop at their end; a new shot counts as edited.
	EXPECT_EQ(FDialogueTimelineAudioEvent().AdditionalActorID, 0);
	EXPECT_TRUE(FDialogueTimelineAnimEvent().bStopAnimOnEventEnd);
	EXPECT_TRUE(FDialogueTimelineHeadAnimEvent().bStopAnimOnEventEnd);
	EXPECT_TRUE(FDialogueTimelineCameraEvent().bIsManuallyEdited);
	EXPECT_EQ(FDialogueTimelineCameraEvent().CameraIDSelected, -1);

	// Each record names its list.
	const ETimelineEventType::Type Types[] = {FDialogueTimelineEvent().GetType(), FDialogueTimelineTextEvent().GetType(),
		FDialogueTimelineAudioEvent().GetType(), FDialogueTimelineAnimEvent().GetType(), FDialogueTimelineHeadAnimEvent().GetType(),
		FDialogueTimelineCustomEvent().GetType(), FDialogueTimelineCameraEvent().GetType(), FDialogueTimelineLookAtEvent().GetType()};
	// The array follows the enum's numeric order, so this pins the values 0 to 7. Renumbering a
	// type also changes the digits expected in AllEventsComeInListOrder.
	for (int32 Index = 0; Index < 8; ++Index)
	{
		EXPECT_EQ(Types[Index], Index);
	}
}

TEST_F(DialogueDataTest, AllEventsComeInListOrder)
{
	FDialogueTimeline Timeline;
	Timeline.AudioEvents[0].Timeline.AddDefaulted();
	// Audio events nest: an outer record holds its own Timeline of events. This adds a second
	// record with one event, so audio contributes two entries, one from each record.
	Timeline.AudioEvents.AddDefaulted_GetRef().Timeline.AddDefaulted();
	Timeline.AnimEvents[0].Timeline.AddDefaulted();
	Timeline.AnimFaceEvents.AddDefaulted();
	Timeline.CustomEvents.AddDefaulted();
	Timeline.CameraEvents.AddDefaulted();
	Timeline.LookAtEvents.AddDefaulted();
	FString Order;
	for (const FDialogueTimelineEvent* Event : Timeline.GetAllEvents())
	{
		Order += FString::FromInt(Event->GetType());
	}
	// One digit per event: the default text line gives 1, the two audio records 2 and 2, then
	// animation 3, face 4, custom 5, camera 6 and look-at 7.
	EXPECT_EQ(Order, TEXT("12234567"));
}

TEST_F(DialogueDataTest, SequencesAreFoundByKeyBeforeFriendlyName)
{
	// "Beta" is one sequence's key and another's friendly name: the key wins.
	Data->ChangeOrAddSequence(Named(TEXT("Alpha"), TEXT("Beta")));
	Data->ChangeOrAddSequence(Named(TEXT("Beta")));
	Data->ChangeOrAddSequence(Named(TEXT("Gamma"), TEXT("Greeting")));

	// The list shows the friendly name where there is one and the key otherwise. Alpha therefore
	// appears as Beta, next to the real Beta, and duplicates are kept.
	EXPECT_EQ(Data->GetSequencesNames(), (TArray<FName>{TEXT("Beta"), TEXT("Beta"), TEXT("Greeting")}));
	EXPECT_EQ(Data->GetSequenceByName(FName(TEXT("Beta"))).Name, FName(TEXT("Beta")));
	// No key is called Greeting, so the search falls back to friendly names and returns the
	// sequence whose key is Gamma.
	EXPECT_EQ(Data->GetSequenceByName(FName(TEXT("Greeting"))).Name, FName(TEXT("Gamma")));
	EXPECT_TRUE(Data->ContainsSequence(TEXT("Gamma")));

	// Not found: the default timeline, with its one line.
	const FDialogueTimeline Missing = Data->GetSequenceByName(FName(TEXT("Nope")));
	EXPECT_TRUE(Missing.Name.IsNone());
	EXPECT_EQ(Missing.TextEvents.Num(), 1);
	EXPECT_EQ(Data->FindSequence(TEXT("Nope")), nullptr);

	const FName Gamma(TEXT("Gamma"));
	Data->ChangeSequenceName(Gamma, TEXT("Delta"));
	EXPECT_FALSE(Data->ContainsSequence(TEXT("Gamma")));
	ASSERT_NE(Data->FindSequence(TEXT("Delta")), nullptr);
	// A rename has to change both the key and the Name inside the stored timeline, or the two
	// would disagree.
	EXPECT_EQ(Data->FindSequence(TEXT("Delta"))->Name, FName(TEXT("Delta")));

	// The sequence is picked by its current friendly name; its key is Delta by now and plays no
	// part.
	Data->ChangeSequenceFriendlyName(FName(TEXT("Greeting")), TEXT("Hello"));
	EXPECT_TRUE(Data->GetSequencesNames().Contains(FName(TEXT("Hello"))));

	Data->SetStartingSequence(TEXT("Nope"));
	EXPECT_TRUE(Data->StartingSequence.IsNone());
	// The index counts into the displayed names, now Beta, Beta, Hello, so 2 stores the friendly
	// name Hello and not the key Delta.
	Data->SetStartingPhrase(2);
	EXPECT_EQ(Data->StartingSequence, FName(TEXT("Hello")));
	// With three sequences 7 is out of range, and the earlier choice must survive.
	Data->SetStartingPhrase(7);
	EXPECT_EQ(Data->StartingSequence, FName(TEXT("Hello")));
}

TEST_F(DialogueDataTest, RemovingASharedFriendlyNameRemovesEverySequenceOfIt)
{
	// With no sequences the result is the name none. FName comparison ignores case, so this equals
	// NAME_None.
	EXPECT_EQ(Data->GetFirstSequence(), FName(TEXT("none")));
	Data->ChangeOrAddSequence(Named(TEXT("One"), TEXT("Twin")));
	Data->ChangeOrAddSequence(Named(TEXT("Two"), TEXT("Twin")));
	Data->ChangeOrAddSequence(Named(TEXT("Three")));

	const FName Twin(TEXT("Twin"));
	// Twin is no key, so it matches as a friendly name and both One and Two go.
	Data->RemoveSequence(Twin);
	EXPECT_EQ(Data->GetSequencesNames(), TArray<FName>{TEXT("Three")});

	// A key removes only its own entry.
	Data->ChangeOrAddSequence(Named(TEXT("Four"), TEXT("Three")));
	const FName Three(TEXT("Three"));
	Data->RemoveSequence(Three);
	// The remaining Three is the friendly name of Four; the sequence with the key Three is gone.
	EXPECT_EQ(Data->GetSequencesNames(), TArray<FName>{TEXT("Three")});
	EXPECT_EQ(Data->GetFirstSequence(), FName(TEXT("Three")));
}

TEST_F(DialogueDataTest, PreviewsPrefixSpeakersAndWrapAtFiftyCharacters)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Talk"), 1.f);
	// Character 50 falls among the a's, so the break waits for the space after all 55. The
	// remainder is 65 characters long, and its own 50th falls among the b's, where no later space
	// allows a break.
	const FString Long = FString::ChrN(55, TEXT('a')) + TEXT(" tail ") + FString::ChrN(60, TEXT('b'));
	DialogueTest::AddLine(Timeline, 0.f, 1.f, *Long, EDialogueSpeaker::VE_NPC, 7);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("Yes."), EDialogueSpeaker::VE_Player, 1);
	FDialogueTimelineCustomEvent& Event = Timeline.CustomEvents.AddDefaulted_GetRef();
	Event.EventName = TEXT("OpenDoor");
	Data->ChangeOrAddSequence(Timeline);
	Data->RebuildDialoguesPreview();
	Data->RebuildEventsPreview();

	// The first piece of 50 runs on to the next space; the rest (no space follows) ends the line.
	const FString Expected = TEXT("NPC 7: ") + FString::ChrN(55, TEXT('a')) + TEXT(" \ntail ") + FString::ChrN(60, TEXT('b')) + TEXT("\nPlayer: Yes.");
	ASSERT_EQ(Data->DialoguesPreview.Num(), 1);
	EXPECT_EQ(Data->DialoguesPreview[0], Expected);
	ASSERT_EQ(Data->EventsPreview.Num(), 1);
	// The separator follows the event name even when it is the last one, so the trailing space
	// belongs to the expected text.
	EXPECT_EQ(Data->EventsPreview[0], TEXT("Talk: OpenDoor; "));

	// 120 characters without a space: one line with each character once.
	FDialogueTimeline Solid = DialogueTest::MakeTimeline(TEXT("Solid"), 1.f);
	DialogueTest::AddLine(Solid, 0.f, 1.f, *FString::ChrN(120, TEXT('c')));
	// Talk has to go first, since the preview holds one entry per sequence and the check below
	// expects Solid alone at index 0.
	Data->RemoveSequence(Timeline.Name);
	Data->ChangeOrAddSequence(Solid);
	Data->RebuildDialoguesPreview();
	ASSERT_EQ(Data->DialoguesPreview.Num(), 1);
	EXPECT_EQ(Data->DialoguesPreview[0], TEXT("NPC -1: ") + FString::ChrN(120, TEXT('c')));
}

TEST_F(DialogueDataTest, CharacterPreviewNamesTheLinesCharactersFromTheTable)
{
	DialogueTest::AddCharacterTable(World->GetWorld());
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Talk"), 1.f);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("a"), EDialogueSpeaker::VE_NPC, 3);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("b"), EDialogueSpeaker::VE_NPC, 0);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("c"), EDialogueSpeaker::VE_NPC, 2);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("d"), EDialogueSpeaker::VE_NPC, 3);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("e"), EDialogueSpeaker::VE_NPC, 9);
	Data->ChangeOrAddSequence(Timeline);
	Data->RebuildMapActorNameToId();

	// Five lines give two entries: the repeated 3 is listed once, and only one of the ids 0, 2 and
	// 9 yields another.
	ASSERT_EQ(Data->MapActorNameToIdPreview.Num(), 2);
	EXPECT_EQ(Data->MapActorNameToIdPreview[0].AdditionalActorId, 3);
	EXPECT_EQ(Data->MapActorNameToIdPreview[0].SpeakerName.ToString(), TEXT("Control"));
	// The lines were spoken as VE_NPC, yet the preview entry keeps VE_Previous as its type.
	EXPECT_EQ(Data->MapActorNameToIdPreview[0].SpeakerType, EDialogueSpeaker::VE_Previous);
	EXPECT_EQ(Data->MapActorNameToIdPreview[1].SpeakerName.ToString(), TEXT("Mara"));
}

TEST_F(DialogueDataTest, TimelineTextOutsideTheLinesIsEmptyAndUnchanged)
{
	FDialogueTimeline Timeline = DialogueTest::MakeTimeline(TEXT("Talk"), 1.f);
	DialogueTest::AddLine(Timeline, 0.f, 1.f, TEXT("Hello"));
	// One id below the range, one just past the single line, and one far beyond it.
	for (const int32 Id : {-1, 1, 5})
	{
		EXPECT_TRUE(Data->GetTimelineText(Timeline, Id).IsEmpty()) << Id;
		Data->SetTimelineText(Timeline, Id, FText::FromString(TEXT("x")));
	}
	// Writing to ids 1 and 5 must not grow the array to make room.
	ASSERT_EQ(Timeline.TextEvents.Num(), 1);
	// This timeline was never stored in Data, so both calls work on the object passed in.
	Data->SetTimelineText(Timeline, 0, FText::FromString(TEXT("Bye")));
	EXPECT_EQ(Data->GetTimelineText(Timeline, 0).ToString(), TEXT("Bye"));
}

TEST_F(DialogueDataTest, OptionAndTopicSlots)
{
	EXPECT_EQ(Data->OptionsAtSlots, (TArray<int32>{-1, -1, -1, -1, -1, -1}));
	// An option is stored in the slot of its own number, so 2 lands at index 2. The indices end at
	// 5, so 6 is ignored, as is clearing -1.
	Data->SetCurrentAvailableOption(2);
	Data->SetCurrentAvailableOption(6);
	Data->UnSetCurrentAvailableOption(-1);
	EXPECT_EQ(Data->OptionsAtSlots, (TArray<int32>{-1, -1, 2, -1, -1, -1}));

	struct FCase
	{
		const char* What;
		TArray<int32> Before;
		bool bAdd;
		int32 Topic;
		TArray<int32> After;
	};
	// Topics share the array with options but use only the first five slots. Removing 2 from 1, 2,
	// 3, 4, 5, 8 shifts 3, 4 and 5 up, frees index 4 with -1 and leaves the 8 at index 5 alone.
	const FCase Cases[] = {
		{"into the first free slot", {4, -1, -1, -1, -1, -1}, true, 7, {4, 7, -1, -1, -1, -1}},
		{"a topic already there", {4, 7, -1, -1, -1, -1}, true, 7, {4, 7, -1, -1, -1, -1}},
		{"all five taken (the sixth slot is no topic slot)", {1, 2, 3, 4, 5, -1}, true, 9, {1, 2, 3, 4, 5, -1}},
		{"removal moves the later ones up", {1, 2, 3, 4, 5, 8}, false, 2, {1, 3, 4, 5, -1, 8}},
		{"removing an absent topic", {1, 2, -1, -1, -1, -1}, false, 6, {1, 2, -1, -1, -1, -1}},
	};
	for (const FCase& Case : Cases)
	{
		// Replaces the whole array, so rows don't depend on each other and Before must list all
		// six slots.
		Data->OptionsAtSlots = Case.Before;
		Case.bAdd ? Data->AddAvailableTopic(Case.Topic) : Data->RemoveAvailableTopic(Case.Topic);
		EXPECT_EQ(Data->OptionsAtSlots, Case.After) << Case.What;
	}
}

TEST_F(DialogueDataTest, DefaultsOfAFreshDataActor)
{
	EXPECT_EQ(Data->GetPendingChosenOption(), -1);
	EXPECT_TRUE(Data->bAutoChooseWhenOneOption);
	EXPECT_EQ(Data->MinTextLenToPlayFaceAdditive, 60);
	EXPECT_EQ(Data->FaceAnim.AnimSlotName, FName(TEXT("FaceAnimSlot")));
	EXPECT_EQ(Data->FaceAnimAdd.AnimSlotName, FName(TEXT("AdditiveHeadSlot")));
	EXPECT_EQ(Data->IdleAnim.AnimSlotName, FName(TEXT("BaseLayer")));
	EXPECT_EQ(Data->FullBodyAnim.AnimSlotName, FName(TEXT("FullBody")));
	EXPECT_EQ(Data->FullBodyAnim.BlendInTime, 0.f);
	EXPECT_EQ(Data->FaceAnim.BlendOutTriggerTime, -1.f);
	// One entry per speaker value; the assertion also guards the index 5 used next.
	ASSERT_EQ(Data->SpeakerSnapSettings.Num(), EDialogueSpeaker::VE_MAX);
	EXPECT_EQ(Data->SpeakerSnapSettings[5].DialogEndStyle, EDialogueSpeakerSnapStyle::DontSnapSpeaker);
	EXPECT_EQ(Data->DefaultDialogueCameraStyle, EDialogueCameraStyle::TPP);
	const FDialogueSceneSave Save;
	EXPECT_EQ(Save.FadeInBlackScreenTime, 1.5f);
	EXPECT_EQ(Save.DialogueCameraStyle, EDialogueCameraStyle::TPP);
	EXPECT_TRUE(Data->bShouldAddLeaveDialogueIfSet);
	EXPECT_TRUE(Data->bIsSingleUseDialogue);
	// Matches the six entries of OptionsAtSlots, so the limit and the array size need to change
	// together.
	EXPECT_EQ(Data->GetMaxNumberOfOptions(), 6);
	EXPECT_FALSE(Data->IsGeneratingVoiceOver());
}
