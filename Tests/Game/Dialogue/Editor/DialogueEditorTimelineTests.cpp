// The timeline panel of the dialogue-scene editor: events shifted in time, the free space around
// a time, track names, speaker names, look-at tooltips, skip methods, edits written into the
// selected events and the preview that plays the active tracks through the dialogue player.

#include "Blueprint/WidgetTree.h"
#include "Components/CheckBox.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Dialogue/DialoguePlayerComponent.h"
#include "DialogueEditorFixture.h"
#include "GameFramework/GameModeBase.h"

using namespace EditorFixtures;

namespace DialogueEditorTimelineTestsPrivate
{
// Only the times matter to the shift, so the rest of the event keeps its defaults.
FDialogueTimelineTextEvent Line(float Start, float End)
{
	FDialogueTimelineTextEvent Event;
	Event.TimeStart = Start;
	Event.TimeEnd = End;
	return Event;
}

FDialogueTimelineCameraEvent Shot(float Start, float End)
{
	FDialogueTimelineCameraEvent Event;
	Event.TimeStart = Start;
	Event.TimeEnd = End;
	return Event;
}
}

using namespace DialogueEditorTimelineTestsPrivate;

// ShiftEventsAfter goes by where an event starts, and one helper row holds a line, a shot and a
// move so that a kind left out of the shift shows up. An event that starts exactly at the cursor
// moves; one that began earlier stays, even when it is still running at the cursor.
TEST_F(DialogueEditorTest, ShiftingMovesEventsAfterTheCursorOnly)
{
	OpenEditor(nullptr);
	struct FCase
	{
		float Cursor;
		float Offset;
		// Start and end of a line, a shot and a move (animation track 0), before and after.
		float Before[3][2];
		// The rows follow the order of Before, and the Events array below has to list the kinds in
		// that same order.
		float After[3][2];
		float LengthBefore;
		float LengthAfter;
	};
	// In the first case the line at 5 to 6 moves to 7 to 8, so the length grows from 7 to 8, while
	// the shot at 4 to 6 spans the cursor and stays. In the second, 2 to 4 shifted by -3 would
	// start at -1; it is held at 0 and ends at 2, still two long, and 5 to 6 becomes 2 to 3.
	const FCase Cases[] = {
		// Ends past the length lengthen the timeline; an event before the cursor stays.
		{5.f, 2.f, {{5.f, 6.f}, {4.f, 6.f}, {4.5f, 5.5f}}, {{7.f, 8.f}, {4.f, 6.f}, {4.5f, 5.5f}}, 7.f, 8.f},
		// Moving back never goes before 0 (the event keeps its length) and never shortens.
		{1.f, -3.f, {{2.f, 4.f}, {5.f, 6.f}, {0.5f, 1.f}}, {{0.f, 2.f}, {2.f, 3.f}, {0.5f, 1.f}}, 7.f, 7.f},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Offset);
		// A reference, not a copy: the shift works on the panel's own timeline, and its results
		// are read back through this name.
		FDialogueTimeline& Timeline = Panel->CurrentTimeline;
		// Starting from a default timeline keeps the events and length of the previous case out of
		// this one. The default has to come with at least one animation track, since AnimEvents[0]
		// is filled without adding one.
		Timeline = FDialogueTimeline();
		Timeline.TextEvents = {Line(Case.Before[0][0], Case.Before[0][1])};
		Timeline.CameraEvents = {Shot(Case.Before[1][0], Case.Before[1][1])};
		FDialogueTimelineAnimEvent Move;
		Move.TimeStart = Case.Before[2][0];
		Move.TimeEnd = Case.Before[2][1];
		Timeline.AnimEvents[0].Timeline = {Move};
		Timeline.Length = Case.LengthBefore;

		Panel->ShiftEventsAfter(Case.Cursor, Case.Offset);
		// The pointers are taken after the shift, so they point at the events as the call left
		// them. The common base type lets one loop check all three kinds.
		const FDialogueTimelineEvent* Events[] = {&Timeline.TextEvents[0], &Timeline.CameraEvents[0], &Timeline.AnimEvents[0].Timeline[0]};
		for (int32 Index = 0; Index < 3; ++Index)
		{
			EXPECT_FLOAT_EQ(Events[Index]->TimeStart, Case.After[Index][0]) << Index;
			EXPECT_FLOAT_EQ(Events[Index]->TimeEnd, Case.After[Index][1]) << Index;
		}
		EXPECT_FLOAT_EQ(Timeline.Length, Case.LengthAfter);
	}
}

// GetEventSpace gives two answers for a time: how much is free from there to the next block, and
// the index a new block would take among those already on the track.
TEST_F(DialogueEditorTest, EventSpaceIsTheFreeTimeBeforeTheNextBlock)
{
	OpenEditor(nullptr);
	USingleTimelineWidgetBase* Text = Track(ETimelineType::Text);
	// Each vector is one occupied interval, X its start and Y its end. The track is thus free up
	// to 1, from 2 to 4, and from 6 on.
	TrackIntervals().Add(Text, {FVector2D(1.0, 2.0), FVector2D(4.0, 6.0)});
	struct FCase
	{
		float Position;
		float Space;
		int32 NewPos;
	};
	// At 3 the next block starts at 4, so 1 is free and the index is 1, after the first block. A
	// block's start counts as occupied (1 gives 0) but its end as free (6 gives 4). Past the last
	// block the space runs to 10: 7 leaves 3 and 6 leaves 4.
	const FCase Cases[] = {{0.f, 1.f, 0}, {1.5f, 0.f, 0}, {1.f, 0.f, 0}, {3.f, 1.f, 1}, {7.f, 3.f, 2}, {6.f, 4.f, 2}};
	for (const FCase& Case : Cases)
	{
		// No case expects -1, so a result that the call leaves unwritten fails the check.
		float Space = -1.f;
		int32 NewPos = -1;
		Text->GetEventSpace(Case.Position, Space, NewPos);
		EXPECT_FLOAT_EQ(Space, Case.Space) << Case.Position;
		EXPECT_EQ(NewPos, Case.NewPos) << Case.Position;
	}
}

// Text and look-at tracks go by their kind alone, while animation and sound tracks carry a number
// after it. The created name and the stored one must agree.
TEST_F(DialogueEditorTest, TracksAreNamedByKindAndId)
{
	OpenEditor(nullptr);
	const TPair<ETimelineType, const TCHAR*> Cases[] = {
		{ETimelineType::Text, TEXT("Text")}, {ETimelineType::Animation, TEXT("Animation0")}, {ETimelineType::Sound, TEXT("Sound1")}, {ETimelineType::LookAt, TEXT("LookAt")}};
	for (const TPair<ETimelineType, const TCHAR*>& Case : Cases)
	{
		USingleTimelineWidgetBase* Owner = Track(Case.Key);
		EXPECT_EQ(Owner->CreateTimelineName(), FName(Case.Value));
		EXPECT_EQ(Owner->GetTimelineName(), FName(Case.Value));
	}
	USingleTimelineWidgetBase* Text = Track(ETimelineType::Text);
	Text->BlockTimeline(true);
	EXPECT_EQ(Text->BlockImage->GetVisibility(), ESlateVisibility::Visible);
	Text->BlockTimeline(false);
	EXPECT_EQ(Text->BlockImage->GetVisibility(), ESlateVisibility::Hidden);
	// Blocking only toggles an image over the track, but a track that is not visualized is
	// collapsed, so it takes no room in the layout, unlike a hidden widget.
	Text->VisualizeTimeline(false);
	EXPECT_EQ(Text->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_FALSE(Text->IsTimelineVisible());
}

TEST_F(DialogueEditorTest, SpeakersAreNamedFromTheDialogueOrTheTable)
{
	OpenEditor(nullptr);
	AEditorTestDialogue* Dialogue = World->Spawn<AEditorTestDialogue>();
	// The array is found by its name through reflection, so renaming the property still compiles
	// and only the assert below catches it.
	FArrayProperty* Property = CastField<FArrayProperty>(AInteractiveDialogueData::StaticClass()->FindPropertyByName(TEXT("MapActorNameToIdPreview")));
	ASSERT_NE(Property, nullptr);
	// ContainerPtrToValuePtr does not check the type it is given; the element type here must match
	// the property's declaration.
	TArray<FDialogueAdditionalSpeaker>& Speakers = *Property->ContainerPtrToValuePtr<TArray<FDialogueAdditionalSpeaker>>(Dialogue);
	Speakers.Reset();
	// The three entries cover a name of its own (3), an empty name that the table fills (12) and
	// an empty name that the table cannot fill (7). Id 99 is left out of the list on purpose, to
	// separate an unlisted speaker from a listed one without a name.
	for (const TPair<int32, const TCHAR*>& Entry : {TPair<int32, const TCHAR*>(3, TEXT("Guide")), TPair<int32, const TCHAR*>(12, TEXT("")), TPair<int32, const TCHAR*>(7, TEXT(""))})
	{
		FDialogueAdditionalSpeaker& Speaker = Speakers.AddDefaulted_GetRef();
		Speaker.AdditionalActorId = Entry.Key;
		Speaker.SpeakerName = FText::FromString(Entry.Value);
	}
	Panel->InitTimeline(Dialogue);
	EXPECT_EQ(Panel->CurrentDialogueData, Dialogue);
	EXPECT_EQ(Panel->GetNameBasedOnSpeakerID(3), TEXT("Guide"));
	EXPECT_EQ(Panel->GetNameBasedOnSpeakerID(12), TEXT("Tomas"));
	EXPECT_EQ(Panel->GetNameBasedOnSpeakerID(7), TEXT("Missing name, ID: 7"));
	EXPECT_EQ(Panel->GetNameBasedOnSpeakerID(99), TEXT("None"));

	// A look-at block takes the panel's names when it is first filled.
	UTimelineBlockWidgetBase* Block = AddBlock(ETimelineType::LookAt);
	FDialogueTimelineLookAtEvent Look;
	// An unlisted speaker gives "None", which the tooltip then uses like any other name.
	Look.SpeakerID = 99;
	Look.bIsLookAtStopEvent = true;
	Block->InitLookAtEventData(Look);
	EXPECT_TRUE(Block->bWasInitialized);
	EXPECT_EQ(Block->GetEventType(), ETimelineEventType::VE_LookAt);
	EXPECT_EQ(Block->TextBlock_EventTooltip->GetText().ToString(), TEXT("Reset None look at"));
	Look.SpeakerID = 12;
	Look.SpeakerDialogueIDToLookAt = 3;
	Look.bIsLookAtStopEvent = false;
	// Setting the data again rebuilds the tooltip: 12 is named by the table and 3 by the dialogue,
	// and without the stop flag the text names both the one who looks and the target.
	Block->SetLookAtEventData(Look);
	EXPECT_EQ(Block->TextBlock_EventTooltip->GetText().ToString(), TEXT("Tomas look at Guide"));
	// Its kind stays that of its first init.
	FDialogueTimelineTextEvent Text;
	Block->InitTextEventData(Text);
	EXPECT_EQ(Block->GetEventType(), ETimelineEventType::VE_LookAt);
}

TEST_F(DialogueEditorTest, SkipMethodIsSetByName)
{
	OpenEditor(nullptr);
	// "Sideways" is no known method and ends at Hold. None and Press each differ from the value
	// before them, so their rows pass only if the call changes the method.
	const TPair<const TCHAR*, EDialogueSkipMethod> Cases[] = {
		{TEXT("Hold"), EDialogueSkipMethod::Hold}, {TEXT("Sideways"), EDialogueSkipMethod::Hold}, {TEXT("None"), EDialogueSkipMethod::None}, {TEXT("Press"), EDialogueSkipMethod::Press}};
	for (const TPair<const TCHAR*, EDialogueSkipMethod>& Case : Cases)
	{
		Panel->SetSkipMethod(Case.Key);
		EXPECT_EQ(Panel->CurrentTimeline.DialogueSkipMethod, Case.Value) << Case.Key;
	}
	Panel->SetTimelineLength(12.5f);
	EXPECT_FLOAT_EQ(Panel->CurrentTimeline.Length, 12.5f);
}

TEST_F(DialogueEditorTest, LookAtPageEditsTheActiveLookAtBlock)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	UTimelineBlockWidgetBase* Block = AddBlock(ETimelineType::LookAt);
	// This is a copy, so an edit made through the page is visible only in the panel's array, which
	// is read again further down.
	FDialogueTimelineLookAtEvent Look = Panel->CurrentTimeline.LookAtEvents[0];
	Block->InitLookAtEventData(Look);

	ULookAtConfigPanelWidgetBase* Page = Editor->LookAtConfigPanelWidget;
	// SetIsChecked does not fire OnCheckStateChanged. The box and the speaker are therefore set
	// first and the event is broadcast by hand, so the handler finds both values in place.
	Page->CheckBox_IsResetEvent->SetIsChecked(true);
	Page->LookAtResetWidget->SetSpeakerID(12);
	Page->CheckBox_IsResetEvent->OnCheckStateChanged.Broadcast(true);
	const FDialogueTimelineLookAtEvent& Event = Panel->CurrentTimeline.LookAtEvents[0];
	EXPECT_TRUE(Event.bIsLookAtStopEvent);
	EXPECT_EQ(Event.SpeakerID, 12);
	// The dialogue's class defaults name no speaker, so the block knows no names.
	EXPECT_EQ(Block->TextBlock_EventTooltip->GetText().ToString(), TEXT("Reset None look at"));
	EXPECT_EQ(Page->LookAtResetWidget->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_EQ(Page->LookAtFromWidget->GetVisibility(), ESlateVisibility::Collapsed);
}

TEST_F(DialogueEditorTest, PreviewPlaysTheActiveTracksThroughTheDialoguePlayer)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	// The slots turn speaker ids into the roles the player works with: id 57 speaks as the NPC and
	// id 1 as the player.
	Editor->CurrentDialogueInstance->EditorPreviewSpeakerSlots = {{57, EDialogueSpeaker::VE_NPC}, {1, EDialogueSpeaker::VE_Player}};
	FDialogueTimeline& Timeline = Panel->CurrentTimeline;
	// The preview is built from the blocks on the tracks, so the timeline's events need blocks
	// filled with their data before they can be played.
	for (FDialogueTimelineTextEvent& Event : Timeline.TextEvents)
	{
		AddBlock(ETimelineType::Text)->InitTextEventData(Event);
	}
	for (FDialogueTimelineCameraEvent& Event : Timeline.CameraEvents)
	{
		AddBlock(ETimelineType::Camera)->InitCameraEventData(Event);
	}
	AddBlock(ETimelineType::LookAt)->InitLookAtEventData(Timeline.LookAtEvents[0]);
	// An empty block and an inactive track stay out.
	AddBlock(ETimelineType::Animation);
	Track(ETimelineType::LookAt)->SetTimelineActive(false);

	// Playing back fills a new timeline for the player instead of handing over the panel's own,
	// which is why the checks compare two timelines.
	Panel->PlayTimelineBack(0.f);
	UDialoguePlayerComponent* Player = World->GetWorld()->GetAuthGameMode()->FindComponentByClass<UDialoguePlayerComponent>();
	ASSERT_NE(Player, nullptr);
	const FDialogueTimeline& Played = Player->CurrentTimeline;
	// One default line plus the three from the blocks. The assert stops the test before the loop
	// indexes up to 3.
	ASSERT_EQ(Played.TextEvents.Num(), 4);
	// After the new timeline's own default line, the lines with the slots of the preview.
	const EDialogueSpeaker::Type Speakers[] = {EDialogueSpeaker::VE_NPC, EDialogueSpeaker::VE_Player, EDialogueSpeaker::VE_Previous};
	for (int32 Index = 0; Index < 3; ++Index)
	{
		EXPECT_EQ(Played.TextEvents[Index + 1].Speaker, Speakers[Index]) << Index;
		EXPECT_FLOAT_EQ(Played.TextEvents[Index + 1].TimeStart, Timeline.TextEvents[Index].TimeStart);
	}
	// The look-at block was filled with a real event, so only its inactive track can keep it out.
	EXPECT_EQ(Played.LookAtEvents.Num(), 0);
	ASSERT_EQ(Played.CameraEvents.Num(), 2);
	EXPECT_EQ(Played.CameraEvents[0].Speaker, EDialogueSpeaker::VE_NPC);
	EXPECT_FLOAT_EQ(Played.CameraEvents[1].TimeStart, 3.f);
	EXPECT_EQ(Played.AnimEvents[0].Timeline.Num() + Played.AnimEvents[1].Timeline.Num(), 0);
	// AudioEvents and AnimEvents hold tracks, not events: both animation tracks are there although
	// the sum above shows them empty.
	EXPECT_EQ(Played.AudioEvents.Num(), 2);
	EXPECT_EQ(Played.AnimEvents.Num(), 2);
	EXPECT_EQ(Played.Name, Timeline.Name);
	EXPECT_FLOAT_EQ(Played.Length, Timeline.Length);
	EXPECT_TRUE(Player->IsPlaying());
}

// A filled text block is placed first, so a single line in the result shows that the inactive
// track was skipped, not that there was nothing to play.
TEST_F(DialogueEditorTest, PreviewOfInactiveTracksHoldsOnlyTheDefaultLine)
{
	OpenEditor();
	AddBlock(ETimelineType::Text)->InitTextEventData(Panel->CurrentTimeline.TextEvents[0]);
	for (USingleTimelineWidgetBase* Owner : Panel->GetTimelineWidgets())
	{
		Owner->SetTimelineActive(false);
	}
	Panel->PlayTimelineBack(0.f);
	const FDialogueTimeline& Played = World->GetWorld()->GetAuthGameMode()->FindComponentByClass<UDialoguePlayerComponent>()->CurrentTimeline;
	EXPECT_EQ(Played.TextEvents.Num(), 1);
	EXPECT_EQ(Played.AudioEvents.Num(), 2);
	EXPECT_EQ(Played.AudioEvents[0].Timeline.Num() + Played.AudioEvents[1].Timeline.Num(), 0);
	// Counts cannot be negative, so a sum of 0 means that each of the three lists is empty.
	EXPECT_EQ(Played.LookAtEvents.Num() + Played.CustomEvents.Num() + Played.AnimFaceEvents.Num(), 0);
}
