// The dialogue-scene editor's host and main widget in a running world: the editor made once on
// the editor map's game mode, the opened dialogue's sequences, speakers and scene settings, the
// detail pages per selected block, the camera list of a camera shot, camera flight and the exit.

#include "Blueprint/WidgetTree.h"
#include "Camera/CameraComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/Button.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/ScrollBox.h"
#include "Components/SpinBox.h"
#include "Core/Framework/MyGameState.h"
#include "GameFramework/Pawn.h"
#include "DialogueEditorFixture.h"
#include "Input/Events.h"
#include "InputCoreTypes.h"

using namespace EditorFixtures;

namespace DialogueEditorTestsPrivate
{
// Copies the entries in list order, so a test can compare content, order and count at once. An
// empty box gives an empty array.
TArray<FString> Options(UComboBoxString* Box)
{
	TArray<FString> Result;
	for (int32 Index = 0; Index < Box->GetOptionCount(); ++Index)
	{
		Result.Add(Box->GetOptionAtIndex(Index));
	}
	return Result;
}

// Searches the widget's own tree, not those of nested user widgets. A missing name or a widget of
// another type gives null.
template<typename T>
T* Child(UUserWidget* Widget, const TCHAR* Name)
{
	return Widget->WidgetTree->FindWidget<T>(FName(Name));
}

// The text box must exist: the lookup result is used without a check.
FString Text(UUserWidget* Widget, const TCHAR* Name)
{
	return Child<UEditableTextBox>(Widget, Name)->GetText().ToString();
}
}

using namespace DialogueEditorTestsPrivate;

// Walks through three phases: no widget class, a class that appears while the game runs, and
// further frames after the editor was made.
TEST_F(DialogueEditorTest, GameModeMakesTheEditorOnceAndRetriesWithoutAClass)
{
	ADialogueGameMode* GameMode = World->GetWorld()->GetAuthGameMode<ADialogueGameMode>();
	ASSERT_NE(GameMode, nullptr);
	UEditorTestListener* Listener = NewObject<UEditorTestListener>();
	// Bound before a class is available, so the very first creation is already counted.
	GameMode->OnDialogueEditorCreated.AddDynamic(Listener, &UEditorTestListener::OnCreated);

	// With no class to create, several frames must pass without an editor and without a
	// notification.
	World->Step(5);
	EXPECT_EQ(GameMode->GetDialogueEditor(), nullptr);
	EXPECT_EQ(Listener->Count, 0);

	// One frame is enough after this, which shows that the game mode asks for the class again and
	// does not give up after the first failure.
	EditorWidgetClass() = UEditorTestEditorWidget::StaticClass();
	World->Step();
	UUserWidget* Editor = GameMode->GetDialogueEditor();
	ASSERT_NE(Editor, nullptr);
	EXPECT_EQ(Editor->GetFName(), FName(TEXT("DialogueEditor")));
	EXPECT_EQ(Editor->GetOwningPlayer(), Player);
	EXPECT_TRUE(Editor->IsInViewport());
	EXPECT_EQ(Listener->Count, 1);
	// Recorded inside the notification, so it proves the order: first into the viewport, then the
	// broadcast.
	EXPECT_TRUE(Listener->bWasInViewport);

	World->Step(5);
	// The same pointer and an unchanged count together rule out both a second editor and a
	// repeated notification for the first.
	EXPECT_EQ(GameMode->GetDialogueEditor(), Editor);
	EXPECT_EQ(Listener->Count, 1);
	EXPECT_FALSE(GameMode->HasDialogueEditorUnsavedChanges());
	EXPECT_EQ(GameMode->AddNewDialogue(), nullptr);
}

TEST_F(DialogueEditorTest, OpeningADialogueFillsSequencesSpeakersAndSceneSettings)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	ASSERT_NE(Editor->CurrentDialogueInstance, nullptr);
	// The editor works on the class default object and not on a spawned actor, so settings the
	// test stores through this pointer are stored in that object.
	EXPECT_EQ(Editor->CurrentDialogueInstance, AEditorTestDialogue::StaticClass()->GetDefaultObject());

	// The later sequence's line wins the slot it shares.
	const TMap<EDialogueSpeaker::Type, int32> ExpectedSlots = {{EDialogueSpeaker::VE_Player, 1}, {EDialogueSpeaker::VE_NPC, 57}, {EDialogueSpeaker::VE_NPC2, 12}};
	// The count is checked as well because FindRef looks up expected slots and would not reveal an
	// extra one. VE_NPC2 is 58 in "Intro" and 12 in "Middle"; 12 has to remain.
	EXPECT_EQ(Editor->GetSpeakerIdsBySlot().Num(), ExpectedSlots.Num());
	for (const TPair<EDialogueSpeaker::Type, int32>& Entry : ExpectedSlots)
	{
		EXPECT_EQ(Editor->GetSpeakerIdsBySlot().FindRef(Entry.Key), Entry.Value) << int32(Entry.Key);
	}

	UComboBoxString* Sequences = Child<UComboBoxString>(Editor, TEXT("DialogueSequencesComboBox"));
	EXPECT_EQ(Options(Sequences), (TArray<FString>{TEXT("Intro"), TEXT("Middle"), TEXT("Outro")}));
	EXPECT_EQ(Sequences->GetSelectedOption(), TEXT("Intro"));

	// No stored settings: the dialogue's defaults, every fade flag set.
	const TPair<const TCHAR*, const TCHAR*> Times[] = {{TEXT("FadeInTransitionTextBox"), TEXT("0.25")}, {TEXT("FadeInBlackScreenTextBox"), TEXT("2.00")},
		{TEXT("FadeInBlackToNormalTextBox"), TEXT("1.125")}, {TEXT("FadeOutTransitionTextBox"), TEXT("1.50")}, {TEXT("FadeOutBlackScreenTextBox"), TEXT("0.50")},
		{TEXT("FadeOutBlackToNormalTextBox"), TEXT("0.50")}};
	// Shows the number format too: 2 becomes "2.00", while 1.125 keeps its third decimal. The last
	// two times are not set by the fixture dialogue, so they check defaults.
	for (const TPair<const TCHAR*, const TCHAR*>& Entry : Times)
	{
		EXPECT_EQ(Text(Editor, Entry.Key), Entry.Value) << Entry.Key;
	}
	for (const TCHAR* Name : {TEXT("ShouldUseDefaultFadeOptions"), TEXT("FadeInStartCheckBox"), TEXT("FadeInEndCheckBox"), TEXT("FadeOutStartCheckBox"),
			 TEXT("FadeOutEndCheckBox"), TEXT("HideHUDAtEndDialogueCheckBox")})
	{
		EXPECT_TRUE(Child<UCheckBox>(Editor, Name)->IsChecked()) << Name;
	}
	UComboBoxString* Style = Child<UComboBoxString>(Editor, TEXT("DialogueStyleComboBox"));
	EXPECT_EQ(Style->GetSelectedOption(), TEXT("FPP"));

	// A stored record shows as it is; switching many times keeps the style list whole.
	FDialogueSceneSave Stored;
	// The stored values differ from those shown so far, 3.75 against 0.25 for instance, so the
	// checks below cannot pass on leftovers from the defaults.
	Stored.FadeInTransitionTime = 3.75f;
	Stored.bUseDefaultFadeOptions = false;
	Stored.bUseEndDialogueFadeOut = false;
	Stored.DialogueCameraStyle = EDialogueCameraStyle::None;
	Editor->CurrentDialogueInstance->SequenceSavedSceneSettings.Add(TEXT("Middle"), Stored);
	FName Middle(TEXT("Middle"));
	// Repeats the switch to catch a list that grows: adding three styles per switch without
	// clearing would turn 3 entries into 39 after 12 rounds.
	for (int32 Round = 0; Round < 12; ++Round)
	{
		Editor->OnSequenceChanged(Middle);
	}
	EXPECT_EQ(Options(Style), (TArray<FString>{TEXT("None"), TEXT("FPP"), TEXT("TPP")}));
	EXPECT_EQ(Style->GetSelectedOption(), TEXT("None"));
	EXPECT_EQ(Text(Editor, TEXT("FadeInTransitionTextBox")), TEXT("3.75"));
	EXPECT_FALSE(Child<UCheckBox>(Editor, TEXT("ShouldUseDefaultFadeOptions"))->IsChecked());
	// This flag was not touched in the stored record, so its tick comes from the record's own
	// default, next to two flags that were cleared.
	EXPECT_TRUE(Child<UCheckBox>(Editor, TEXT("FadeInStartCheckBox"))->IsChecked());
	EXPECT_FALSE(Child<UCheckBox>(Editor, TEXT("FadeOutEndCheckBox"))->IsChecked());
}

TEST_F(DialogueEditorTest, APlayerOnlyDialogueOffersOnlyThePlayer)
{
	UEditorTestEditorWidget* Editor = OpenEditor(AEditorTestPlayerOnlyDialogue::StaticClass());
	// Both lines of the dialogue name player id 1, and the duplicate must not make a second slot.
	// The test stops here on failure, since the checks below build on the single slot.
	ASSERT_EQ(Editor->GetSpeakerIdsBySlot().Num(), 1);
	EXPECT_EQ(Editor->GetSpeakerIdsBySlot().FindRef(EDialogueSpeaker::VE_Player), 1);
	// Takes fields from different places, the animation page, the camera page and the nested
	// look-at panel, since each fills its own speaker list.
	for (USpeakerIDFieldBase* Field : {Editor->WB_AnimEventID.Get(), Editor->WB_CameraTargetIDField.Get(), Editor->LookAtConfigPanelWidget->LookAtToWidget.Get()})
	{
		EXPECT_EQ(Options(Field->ComboBoxString_Speaker), TArray<FString>{TEXT("Player")});
	}
	// The preview page gives the player slot id 1, and the assignment lands in the dialogue.
	EXPECT_EQ(Editor->CurrentDialogueInstance->EditorPreviewSpeakerSlots.FindRef(1), EDialogueSpeaker::VE_Player);
}

TEST_F(DialogueEditorTest, NothingHappensWithoutADialogueClass)
{
	UEditorTestEditorWidget* Editor = OpenEditor(nullptr);
	// Covers no class at all and a class that is valid but not a dialogue. The cast gives both
	// list entries the same type, which the loop's initializer list needs.
	for (UClass* Class : {static_cast<UClass*>(nullptr), AActor::StaticClass()})
	{
		Editor->SetCurrentDialogueInstance(Class);
		EXPECT_EQ(Editor->CurrentDialogueInstance, nullptr);
		// Called with no dialogue set: it must neither crash nor fill anything.
		Editor->InitEditorValues();
		EXPECT_EQ(Editor->GetSpeakerIdsBySlot().Num(), 0);
		EXPECT_EQ(Child<UComboBoxString>(Editor, TEXT("DialogueSequencesComboBox"))->GetOptionCount(), 0);
	}
	// Without a dialogue to look in, the request is answered with a default record, compared here
	// by one of its fields.
	EXPECT_EQ(Editor->GetSequenceSceneSave(TEXT("Intro")).FadeInBlackScreenTime, FDialogueSceneSave().FadeInBlackScreenTime);
}

TEST_F(DialogueEditorTest, SelectedBlockShowsItsDetailsPage)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	Editor->OpenEventSettings();
	EXPECT_EQ(Editor->ScrollBox_EventSettings->GetVisibility(), ESlateVisibility::Visible);
	EXPECT_EQ(Editor->ScrollBox_PreviewSettings->GetVisibility(), ESlateVisibility::Collapsed);
	// Set once before the loop and checked after each selection, so it shows that selecting a
	// block leaves this page's visibility alone.
	Editor->DetailsPanelVisibility.OtherSettingsVisibility = ESlateVisibility::Visible;

	struct FCase
	{
		ETimelineType Type;
		ESlateVisibility Camera;
		ESlateVisibility LookAt;
		ESlateVisibility Voice;
	};
	constexpr ESlateVisibility V = ESlateVisibility::Visible;
	constexpr ESlateVisibility C = ESlateVisibility::Collapsed;
	const FCase Cases[] = {
		{ETimelineType::Camera, V, C, C},
		{ETimelineType::LookAt, C, V, C},
		{ETimelineType::Sound, C, C, V},
		{ETimelineType::Text, C, C, C},
		{ETimelineType::Animation, C, C, C},
	};
	// The order matters: a selection must also hide what the previous one showed. Going from
	// Camera to LookAt, the camera page has to collapse, and after Sound the Text case must
	// collapse the voice page.
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(int32(Case.Type));
		Panel->CallOnBlockSelectedWrapper(Track(Case.Type), 0, 0);
		EXPECT_EQ(Editor->DetailsPanelVisibility.CameraSettingsVisibility, Case.Camera);
		EXPECT_EQ(Editor->DetailsPanelVisibility.LookAtSettingsVisibility, Case.LookAt);
		EXPECT_EQ(Editor->DetailsPanelVisibility.VoiceGeneratorSettingsVisibility, Case.Voice);
		EXPECT_EQ(Editor->DetailsPanelVisibility.OtherSettingsVisibility, V);
	}
	// The last case left the three pages collapsed, so a camera shot is selected again to give
	// ClearDetailsPanel something to hide.
	Panel->CallOnBlockSelectedWrapper(Track(ETimelineType::Camera), 0, 0);
	Editor->ClearDetailsPanel();
	EXPECT_EQ(Editor->DetailsPanelVisibility.CameraSettingsVisibility, C);
	EXPECT_EQ(Editor->DetailsPanelVisibility.OtherSettingsVisibility, V);
	// The event and preview pages exclude each other: opening this one must also collapse the page
	// opened at the start.
	Editor->OpenPreviewSettings();
	EXPECT_EQ(Editor->ScrollBox_EventSettings->GetVisibility(), C);
	EXPECT_EQ(Editor->ScrollBox_PreviewSettings->GetVisibility(), V);
}

TEST_F(DialogueEditorTest, AnimationAndLookAtBlocksFillTheirFields)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	USingleTimelineWidgetBase* Animation = Track(ETimelineType::Animation);

	// Second move of the first animation track: stops at its end, played by Mara.
	Panel->CallOnBlockSelectedWrapper(Animation, 1, 1);
	// The move that starts at 2.5 is the one with the stop flag, so a tick here also proves that
	// the index led to the second move and not the first.
	EXPECT_TRUE(Editor->CheckBox_ShouldStopAnim->IsChecked());
	EXPECT_EQ(Editor->WB_AnimEventID->ComboBoxString_Speaker->GetSelectedOption(), TEXT("Mara"));

	// Editing the fields writes the selected move.
	Editor->CheckBox_ShouldStopAnim->SetIsChecked(false);
	// Setting the text from code is not a commit, so the next line broadcasts the commit that
	// pressing Enter would cause.
	Editor->WB_AnimEventID->EditableTextBox_ID->SetText(FText::FromString(TEXT("12")));
	Editor->WB_AnimEventID->EditableTextBox_ID->OnTextCommitted.Broadcast(FText::FromString(TEXT("12")), ETextCommit::OnEnter);
	// Refers to the panel's working copy itself, not to a copy of the move, so it shows what the
	// fields have just written.
	const FDialogueTimelineAnimEvent& Move = Panel->CurrentTimeline.AnimEvents[0].Timeline[1];
	EXPECT_FALSE(Move.bStopAnimOnEventEnd);
	EXPECT_EQ(Move.SpeakerID, 12);
	// Entering an id also moves the slot: 12 belongs to VE_NPC2, because "Middle" was the last
	// sequence to fill it.
	EXPECT_EQ(Editor->WB_AnimEventID->GetDialogueSpeakerType(), EDialogueSpeaker::VE_NPC2);

	// A block past the track's end changes no field, only the page shown.
	Editor->DetailsPanelVisibility.LookAtSettingsVisibility = ESlateVisibility::Visible;
	// The move was last written with the flag off, so ticking the box makes a difference that a
	// mistaken reload would erase. Index 7 lies beyond the track's two moves.
	Editor->CheckBox_ShouldStopAnim->SetIsChecked(true);
	Panel->CallOnBlockSelectedWrapper(Animation, 1, 7);
	EXPECT_TRUE(Editor->CheckBox_ShouldStopAnim->IsChecked());
	EXPECT_EQ(Editor->WB_AnimEventID->EditableTextBox_ID->GetText().ToString(), TEXT("12"));
	// The page was made visible on purpose; its collapse proves that the selection was handled
	// although the index matched no move.
	EXPECT_EQ(Editor->DetailsPanelVisibility.LookAtSettingsVisibility, ESlateVisibility::Collapsed);

	// The look-at shot: Mara looks at the player; the page shows the pair.
	ULookAtConfigPanelWidgetBase* LookAt = Editor->LookAtConfigPanelWidget;
	Panel->CallOnBlockSelectedWrapper(Track(ETimelineType::LookAt), 0, 0);
	EXPECT_EQ(LookAt->LookAtFromWidget->GetSelectedSpeakerName(), TEXT("Mara"));
	EXPECT_EQ(LookAt->LookAtToWidget->GetSelectedSpeakerName(), TEXT("Player"));
	// An ordinary look-at needs both speakers, so the "to" field is shown and the field for reset
	// events stays hidden.
	EXPECT_FALSE(LookAt->CheckBox_IsResetEvent->IsChecked());
	EXPECT_EQ(LookAt->LookAtResetWidget->GetVisibility(), ESlateVisibility::Collapsed);
	EXPECT_EQ(LookAt->LookAtToWidget->GetVisibility(), ESlateVisibility::Visible);
}

TEST_F(DialogueEditorTest, TimeOffsetShiftsTheWorkingCopyAndRedraws)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	// A negative offset that reaches below zero, with the cursor at 1: events that start before
	// the cursor keep their place, later ones move and are held at zero.
	Editor->SpinBox_AdditionalOffset->SetValue(-3.f);
	Editor->SpinBox_CursorPosition->SetValue(1.f);
	Editor->Button_AddTimeOffset->OnPressed.Broadcast();
	const FDialogueTimeline& Timeline = Panel->CurrentTimeline;
	// The line at 0 stays; the one at 1 is clamped to 0 and keeps its second; the one at 2 too.
	EXPECT_FLOAT_EQ(Timeline.TextEvents[0].TimeStart, 0.f);
	EXPECT_FLOAT_EQ(Timeline.TextEvents[1].TimeStart, 0.f);
	EXPECT_FLOAT_EQ(Timeline.TextEvents[1].TimeEnd, 1.f);
	// The second shot lands on zero without being cut: 3 - 3 = 0 for the start and 5 - 3 = 2 for
	// the end. The line at 1 would reach -2 and is raised to 0, but still lasts one second.
	EXPECT_FLOAT_EQ(Timeline.CameraEvents[1].TimeStart, 0.f);
	EXPECT_FLOAT_EQ(Timeline.CameraEvents[1].TimeEnd, 2.f);
	// The sequence keeps its length even though its events moved forward.
	EXPECT_FLOAT_EQ(Timeline.Length, 6.f);
	// Compares the whole log, so the shift must cause exactly one redraw, and opening the editor
	// must have left no entry behind.
	EXPECT_EQ(Log(), TArray<FString>{TEXT("SetTimeline 6.00")});
}

TEST_F(DialogueEditorTest, CameraShotListsTheSceneCameras)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	UTimelineBlockWidgetBase* Block = AddBlock(ETimelineType::Camera);
	FDialogueTimelineCameraEvent Shot = Panel->CurrentTimeline.CameraEvents[0];
	// The block gets its own copy of the shot, which is what the track hands out below as the
	// active block's event data.
	Block->InitCameraEventData(Shot);

	// No cameras of the event's own: those the scene gives its speaker (the NPC's two).
	Panel->CallOnBlockSelectedWrapper(Track(ETimelineType::Camera), 3, 0);
	// A reference to the editor's own list, so the checks after the click see the rows as they are
	// then. The size is asserted first because rows are indexed directly.
	const TArray<TObjectPtr<UActiveCameraSettingsWidgetBase>>& Rows = Editor->GetActiveCameraWidgets();
	ASSERT_EQ(Rows.Num(), 3);
	// Gives the names of the ticked rows in row order, read anew on each call.
	auto Checked = [&Rows]() {
		TArray<FString> Names;
		for (UActiveCameraSettingsWidgetBase* Row : Rows)
		{
			if (Row->GetIsActiveCheckBox()->IsChecked())
			{
				Names.Add(Row->CameraName);
			}
		}
		return Names;
	};
	EXPECT_EQ(Rows[0]->CameraName, TEXT("CamA"));
	EXPECT_EQ(Rows[0]->CameraID, 1);
	// The shot is of VE_NPC and names no cameras, so the two tagged "npc1" are ticked and the
	// player's CamA is not.
	EXPECT_EQ(Checked(), (TArray<FString>{TEXT("CamB"), TEXT("CamC")}));
	EXPECT_EQ(Editor->WB_CameraTargetIDField->GetSelectedSpeakerName(), TEXT("Mara"));
	EXPECT_EQ(Options(Child<UComboBoxString>(Editor, TEXT("CurrentCamerasComboBox"))), (TArray<FString>{TEXT("CamA"), TEXT("CamB"), TEXT("CamC")}));

	// Clicking a name keeps that camera alone and leaves the default set-up. Picking it in the
	// combo box from code selects it once more, as a pick by hand would.
	Editor->CheckBox_DefaultCameraSetup->SetIsChecked(true);
	// Clears what opening and selecting logged, so the comparison below covers the click alone.
	Log().Reset();
	Child<UButton>(Rows[2], TEXT("CameraButton"))->OnClicked.Broadcast();
	EXPECT_EQ(Checked(), TArray<FString>{TEXT("CamC")});
	EXPECT_FALSE(Editor->CheckBox_DefaultCameraSetup->IsChecked());
	// The cast is unchecked and holds only because a camera block is active on this track. The
	// pointer is kept and read again after later edits.
	const FDialogueTimelineCameraEvent* Edited = static_cast<FDialogueTimelineCameraEvent*>(Track(ETimelineType::Camera)->GetActiveBlockEventData());
	EXPECT_EQ(Edited->CameraIDToUse.Array(), TArray<int32>{3});
	EXPECT_EQ(Edited->CameraIDSelected, 3);
	EXPECT_EQ(Scene->ActiveCamera.CameraID, 3);
	// Fixes the order as well as the content: camera 3 is selected, an update with no cameras and
	// -1 as the picked camera follows, then 3 is selected again. The last line must restore the
	// choice, or the click would end with nothing picked.
	EXPECT_EQ(FString::Join(Log(), TEXT("\n")), TEXT("UpdateCameraEventData -1 {3} selected 3 speaker 57 manual 1\nUpdateCameraEventData 0 {} selected -1 speaker 57 manual 1\n")
										   TEXT("UpdateCameraEventData -1 {3} selected 3 speaker 57 manual 1"));

	// Unticking a row takes its id away and forgets the picked camera.
	Rows[1]->SetActiveCheckBox(true);
	// The broadcast stands in for a click by hand. After it the shot holds 2 and 3, so taking away
	// 3 in the next step has to leave 2.
	Rows[1]->GetIsActiveCheckBox()->OnCheckStateChanged.Broadcast(true);
	Rows[2]->GetIsActiveCheckBox()->OnCheckStateChanged.Broadcast(false);
	EXPECT_EQ(Edited->CameraIDToUse.Array(), TArray<int32>{2});
	// Camera 2 is still allowed, but it does not take over as the picked one; -1 means none is
	// picked.
	EXPECT_EQ(Edited->CameraIDSelected, -1);
}

TEST_F(DialogueEditorTest, StoredCameraSettingsDecideTheirRows)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	FDialogueSceneSave Stored;
	// The keys differ from the camera names "CamA" and "CamB" in letter case alone and must still
	// match them.
	Stored.AvaiableCamerasForTextWithIDMap.Add(TEXT("cama")).AvailableInDialoguesWithIDArray = {1};
	Stored.AvaiableCamerasForTextWithIDMap.Add(TEXT("CAMB")).AvailableInDialoguesWithIDArray = {0};
	Editor->CurrentDialogueInstance->SequenceSavedSceneSettings.Add(TEXT("Intro"), Stored);
	// The stored settings are kept by shot index, and this is the index the editor's getter
	// reports. It has to agree with the block selected below.
	SelectedCameraBlock() = 1;
	Panel->CurrentTimeline.CameraEvents[1].CameraIDToUse = {3};
	Panel->CallOnBlockSelectedWrapper(Track(ETimelineType::Camera), 3, 1);
	const TArray<TObjectPtr<UActiveCameraSettingsWidgetBase>>& Rows = Editor->GetActiveCameraWidgets();
	ASSERT_EQ(Rows.Num(), 3);
	// CamA is stored for shot 1, CamB only for shot 0; CamC has no entry and follows the event.
	EXPECT_TRUE(Rows[0]->GetIsActiveCheckBox()->IsChecked());
	EXPECT_FALSE(Rows[1]->GetIsActiveCheckBox()->IsChecked());
	EXPECT_TRUE(Rows[2]->GetIsActiveCheckBox()->IsChecked());
}

TEST_F(DialogueEditorTest, ASceneWithoutCamerasLeavesTheListAsItWas)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	Panel->CallOnBlockSelectedWrapper(Track(ETimelineType::Camera), 3, 0);
	ASSERT_EQ(Editor->GetActiveCameraWidgets().Num(), 3);
	// Swapped in after the list was filled, so the test can tell a list left alone from one that
	// was never built.
	Editor->CurrentDialogueScene = World->Spawn<AEditorTestBareScene>();
	// Selects a different shot, so the editor has a reason to refresh the list and must still keep
	// the three old rows.
	Panel->CallOnBlockSelectedWrapper(Track(ETimelineType::Camera), 3, 1);
	EXPECT_EQ(Editor->GetActiveCameraWidgets().Num(), 3);
	EXPECT_EQ(Child<UComboBoxString>(Editor, TEXT("CurrentCamerasComboBox"))->GetOptionCount(), 3);
}

TEST_F(DialogueEditorTest, EditorCameraFliesAndTurnsWithinThePitchLimits)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	Editor->bEnableCameraModifications = true;
	// Not the view target yet: nothing to fly.
	World->Step();
	// The editor camera counts as active only while the player looks through the scene, so an edit
	// before that finds no camera and must not mark the settings dirty.
	EXPECT_EQ(Editor->GetEditorCamera(), nullptr);
	Editor->UpdateActiveCameraRotPitch(30.f, false);
	EXPECT_FALSE(Editor->bAreCameraSettingsDirty);

	Player->SetViewTarget(Scene);
	// The new view target is picked up in the editor's frame update, so a frame has to pass before
	// the camera is asked for.
	World->Step();
	USceneComponent* Camera = Editor->GetEditorCamera();
	ASSERT_NE(Camera, nullptr);
	EXPECT_EQ(Editor->CurrentCameraName, TEXT("EditorCamera"));
	EXPECT_EQ(Editor->CurrentViewTargetName, Scene->GetName());

	Editor->UpdateActiveCameraRotPitch(100.f, false);
	// The pitch stops just short of straight up: 100 is held at 89.9, and the values the editor
	// displays follow at once, without a frame in between.
	EXPECT_NEAR(Camera->GetComponentRotation().Pitch, 89.9, 1e-3);
	EXPECT_NEAR(Editor->CurrentViewTargetRotation.Pitch, 89.9, 1e-3);

	// A delta edit landing on the limit changes nothing but marks the settings dirty.
	Editor->UpdateActiveCameraRotPitch(0.f, false);
	// Cleared because the absolute edit above may have set it; otherwise the check below would
	// prove nothing about the relative edit.
	Editor->bAreCameraSettingsDirty = false;
	Editor->UpdateActiveCameraRotPitch(-89.9f, true);
	EXPECT_NEAR(Camera->GetComponentRotation().Pitch, 0.0, 1e-6);
	EXPECT_TRUE(Editor->bAreCameraSettingsDirty);
	// A relative yaw edit is expected to turn the other way: from 0, a change of -20 ends at 20.
	Editor->UpdateActiveCameraRotYaw(-20.f, true);
	EXPECT_NEAR(Camera->GetComponentRotation().Yaw, 20.0, 1e-3);

	// Forward at 200 units per second times the speed factor; W and S together stay put.
	Editor->UpdateActiveCameraRotYaw(0.f, false);
	// With pitch and yaw back at 0, forward is the X axis, so the distance can be read from X
	// alone.
	Editor->SetCameraSpeedFactor(2.f);
	const FVector Start = Camera->GetComponentLocation();
	const FGeometry Geometry;
	static_cast<UWidget*>(Editor)->HandleKeyDown(Geometry, FKeyEvent(EKeys::W, FModifierKeysState(), 0, false));
	World->Step(30);
	// The distance comes from the frame time: at 1/60 second, 30 frames would give 2 * 200 * 0.5 =
	// 200 units.
	EXPECT_NEAR((Camera->GetComponentLocation() - Start).X, 2.0 * 200.0 * 30.0 * World->GetFrameSeconds(), 1e-2);
	const FVector Moved = Camera->GetComponentLocation();
	// W was never released, so both keys are held from here on and their directions cancel.
	static_cast<UWidget*>(Editor)->HandleKeyDown(Geometry, FKeyEvent(EKeys::S, FModifierKeysState(), 0, false));
	Editor->bAreCameraSettingsDirty = false;
	World->Step(10);
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Moved, 1e-6));
	// Held movement keys mark the settings dirty even when the camera ends up where it was.
	EXPECT_TRUE(Editor->bAreCameraSettingsDirty);
	static_cast<UWidget*>(Editor)->HandleFocusLost(FFocusEvent());
	World->Step(10);
	EXPECT_TRUE(Camera->GetComponentLocation().Equals(Moved, 1e-6));

	// Mouse look needs the right button.
	const FRotator Before = Camera->GetComponentRotation();
	// The cursor moves from (10, 10) to (15, 10.5), but no button is held, so the rotation must
	// not change.
	static_cast<UWidget*>(Editor)->HandleMouseMove(Geometry, FPointerEvent(0, 0, FVector2D(15.0, 10.5), FVector2D(10.0, 10.0), TSet<FKey>(), EKeys::Invalid, 0.f, FModifierKeysState()));
	EXPECT_TRUE(Camera->GetComponentRotation().Equals(Before, 1e-6));
	static_cast<UWidget*>(Editor)->HandleMouseMove(Geometry, FPointerEvent(0, 0, FVector2D(15.0, 10.5), FVector2D(10.0, 10.0), TSet<FKey>{EKeys::RightMouseButton}, EKeys::Invalid, 0.f, FModifierKeysState()));
	// The same move of 5 across and 0.5 down now turns the camera by 1 in yaw and -0.5 in pitch.
	// The horizontal step arrives reduced, and pitch falls because screen Y grows downwards.
	EXPECT_NEAR(Camera->GetComponentRotation().Yaw, Before.Yaw + 1.0, 1e-3);
	EXPECT_NEAR(Camera->GetComponentRotation().Pitch, Before.Pitch - 0.5, 1e-3);

	// The flight was level, so the camera is still at height 0 and the relative edit of 500 is
	// also the final height.
	Editor->UpdateActiveCameraLocZ(500.f, true);
	EXPECT_NEAR(Camera->GetComponentLocation().Z, 500.0, 1e-3);
	EXPECT_NEAR(Editor->CurrentViewTargetLocation.Z, 500.0, 1e-3);
}

TEST_F(DialogueEditorTest, ExitRemovesTheSceneAndEveryDialogueInstance)
{
	UEditorTestEditorWidget* Editor = OpenEditor();
	AMyGameState* State = World->GetWorld()->GetGameState<AMyGameState>();
	// Runs the exit twice, with and without a current scene, since dialogue instances and the view
	// have to be cleaned up in both cases.
	for (const bool bWithScene : {true, false})
	{
		SCOPED_TRACE(bWithScene);
		// Moves the view away from the pawn first, so that its return after the exit can be seen.
		Player->SetViewTarget(Scene);
		Editor->CurrentDialogueScene = bWithScene ? Scene : nullptr;
		AEditorTestDialogue* Instance = World->Spawn<AEditorTestDialogue>();
		// The instance list is checked only if the world has this kind of game state; the other
		// checks hold without it.
		if (State)
		{
			State->DialogueInstances.Add(Instance);
		}
		Editor->Button_Exit->OnClicked.Broadcast();
		World->Step();
		// Accepts an actor already gone or one still being destroyed. The order matters: the actor
		// is questioned only if it is still valid.
		EXPECT_TRUE(!IsValid(Instance) || Instance->IsActorBeingDestroyed());
		if (State)
		{
			EXPECT_EQ(State->DialogueInstances.Num(), 0);
		}
		EXPECT_EQ(Player->GetViewTarget(), static_cast<AActor*>(Player->GetPawn()));
		if (bWithScene)
		{
			EXPECT_TRUE(!IsValid(Scene) || Scene->IsActorBeingDestroyed());
			// The exit destroyed the scene, and the second round needs a live one as view target,
			// so a new one takes its place.
			Scene = World->Spawn<AEditorTestScene>();
		}
	}
}
