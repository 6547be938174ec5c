/*
 * Drives the dialogue-scene editor widget: it caches the controls the blueprint hands over, fills
 * them from the opened dialogue, and passes edits on to the timeline panel. NativeConstruct must
 * run first, since the other methods use its cached pointers and bindings;
 * SetCurrentDialogueInstance then picks the dialogue, and InitEditorValues fills the pages from
 * it. After that the flow is event driven: selecting a timeline block loads its values into a
 * detail page, and a change on the page goes back through TimelinesPanel. NativeTick follows the
 * view target, so the camera state matches the scene being looked at.
 */
#include "Dialogue/Editor/DialogueEditorWidgetBase.h"

#include "CineCamera/CineCameraComponent.h"
#include "Components/Button.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/EditableTextBox.h"
#include "Components/ScrollBox.h"
#include "Components/SpinBox.h"
#include "Core/Framework/MyGameState.h"
#include "Camera/PlayerCameraManager.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/Editor/LookAtConfigPanelWidgetBase.h"
#include "Dialogue/Editor/PreviewSettingsWidgetBase.h"
#include "Dialogue/Editor/SingleTimelineWidgetBase.h"
#include "Dialogue/Editor/SpeakerIDFieldBase.h"
#include "Dialogue/Editor/TimelineWidgetBase.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "UObject/Class.h"

// Caches the blueprint's controls, then binds the handlers. Unreal can construct the same widget
// again when it is re-added to the screen, so the bindings use AddUniqueDynamic, which keeps a
// handler from being bound twice. Controls may be absent, hence the null check around each
// binding.
void UDialogueEditorWidgetBase::NativeConstruct()
{
	Super::NativeConstruct();
	if (APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0))
	{
		CameraManager = Controller->PlayerCameraManager;
	}

	// The order is a contract with LoadSequenceSceneSettings, which addresses these boxes by
	// index: 0 to 4 match its Flags array and 5 is the HUD box. Reordering the list would silently
	// show values in the wrong boxes.
	SceneCheckBoxes = {GetShouldUseDefaultFadeOptions(), GetFadeInStartCheckBox(), GetFadeInEndCheckBox(), GetFadeOutStartCheckBox(),
		GetFadeOutEndCheckBox(), GetHideHUDAtEndDialogueCheckBox()};
	DialogueStyleComboBox = GetDialogueStyleComboBox();
	DialogueSequencesComboBox = GetDialogueSequencesComboBox();
	CurrentCamerasComboBox = GetCurrentCamerasComboBox();
	PlayerSnapStyleComboBox = GetPlayerSnapStyleComboBox();
	// Same index contract as the check boxes: the three fade-in times, then the three fade-out
	// times, in the order of the Times array in LoadSequenceSceneSettings.
	FadeTextBoxes = {GetFadeInTransitionTextBox(), GetFadeInBlackScreenTextBox(), GetFadeInBlackToNormalTextBox(), GetFadeOutTransitionTextBox(),
		GetFadeOutBlackScreenTextBox(), GetFadeOutBlackToNormalTextBox()};
	ActiveCamerasScrollBox = GetActiveCamerasScrollBox();
	// Has to be cached before the bindings below, which test TimelinesPanel and bind to it.
	TimelinesPanel = GetTimelinesPanelWidget();

	if (SpeakersDataTable && LookAtConfigPanelWidget)
	{
		for (USpeakerIDFieldBase* Field : {LookAtConfigPanelWidget->LookAtResetWidget.Get(), LookAtConfigPanelWidget->LookAtFromWidget.Get(), LookAtConfigPanelWidget->LookAtToWidget.Get()})
		{
			if (Field)
			{
				Field->FillSpeakerNames(SpeakersDataTable);
			}
		}
		LookAtConfigPanelWidget->OnLookAtConfigChanged.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnLookAtEventDataChanged);
	}
	if (WB_AnimEventID)
	{
		WB_AnimEventID->FillSpeakerNames(SpeakersDataTable);
		WB_AnimEventID->OnSpeakerIDChanged.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnAnimationDataChanged);
	}
	if (WB_CameraTargetIDField)
	{
		WB_CameraTargetIDField->FillSpeakerNames(SpeakersDataTable);
		WB_CameraTargetIDField->OnSpeakerIDChanged.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnCameraDataChanged);
	}
	if (TimelinesPanel)
	{
		if (CheckBox_DefaultCameraSetup)
		{
			// Bound straight to the timeline panel rather than to this widget, so the box needs
			// both objects to exist before it can be hooked up.
			CheckBox_DefaultCameraSetup->OnCheckStateChanged.AddUniqueDynamic(TimelinesPanel.Get(), &UTimelineWidgetBase::UpdateCameraDefaultSetupData);
		}
		TimelinesPanel->OnBlockSelected.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnTimelineBlockSelected);
	}
	if (Button_PreviewConfig)
	{
		Button_PreviewConfig->OnPressed.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OpenPreviewSettings);
	}
	if (Button_EventConfig)
	{
		Button_EventConfig->OnPressed.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OpenEventSettings);
	}
	if (Button_AddTimeOffset)
	{
		Button_AddTimeOffset->OnPressed.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::AddTimelineTimeOffset);
	}
	if (Button_Exit)
	{
		Button_Exit->OnClicked.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnExitButtonClicked);
	}
	if (CheckBox_ShouldStopAnim)
	{
		CheckBox_ShouldStopAnim->OnCheckStateChanged.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnIsLoopedCheckBoxChanged);
	}
}

// Resolves the class to its default object, creating that object if it does not exist yet, so no
// actor is spawned for editing. A null class clears CurrentDialogueInstance, and the methods that
// need a dialogue then return early or skip their work.
void UDialogueEditorWidgetBase::SetCurrentDialogueInstance(TSubclassOf<AInteractiveDialogueData> Dialogue)
{
	UClass* DialogueClass = Dialogue.Get();
	CurrentDialogueInstance = DialogueClass && DialogueClass->IsChildOf(AInteractiveDialogueData::StaticClass())
		? Cast<AInteractiveDialogueData>(DialogueClass->GetDefaultObject(true))
		: nullptr;
}

// Rebuilds the speaker map, the sequence list, the scene settings and the speaker pickers from
// CurrentDialogueInstance. The order matters: the ID set comes from the finished speaker map, and
// the preview panels must be built before their assignment is collected at the end.
void UDialogueEditorWidgetBase::InitEditorValues()
{
	if (!CurrentDialogueInstance)
	{
		return;
	}
	SpeakerIdsBySlot.Reset();
	const TArray<FDialogueTimeline> Sequences = CurrentDialogueInstance->GetAllSequences();
	for (const FDialogueTimeline& Sequence : Sequences)
	{
		// The player slot has the fixed ID 1, whatever its lines say. As this sits inside the
		// loop, a dialogue without sequences leaves the map empty.
		SpeakerIdsBySlot.Add(EDialogueSpeaker::VE_Player, 1);
		for (const FDialogueTimelineTextEvent& Line : Sequence.TextEvents)
		{
			if (Line.Speaker != EDialogueSpeaker::VE_Player)
			{
				// Add replaces the value of an existing key, so a slot holds the ID of its last
				// line: lines with IDs 4 and then 9 for one slot leave 9.
				SpeakerIdsBySlot.Add(Line.Speaker.GetValue(), Line.AdditionalActorID);
			}
		}
	}
	if (DialogueSequencesComboBox)
	{
		DialogueSequencesComboBox->ClearOptions();
		for (const FName& Name : CurrentDialogueInstance->GetSequencesNames())
		{
			DialogueSequencesComboBox->AddOption(Name.ToString());
		}
		DialogueSequencesComboBox->SetSelectedOption(CurrentDialogueInstance->GetFirstSequence().ToString());
	}
	LoadSequenceSceneSettings(CurrentDialogueInstance->GetFirstSequence());

	// A set, because two slots may share an actor ID and the pickers should be offered that ID
	// once.
	TSet<int32> Ids;
	for (const TPair<EDialogueSpeaker::Type, int32>& Entry : SpeakerIdsBySlot)
	{
		Ids.Add(Entry.Value);
	}
	if (LookAtConfigPanelWidget)
	{
		for (USpeakerIDFieldBase* Field : {LookAtConfigPanelWidget->LookAtResetWidget.Get(), LookAtConfigPanelWidget->LookAtFromWidget.Get(), LookAtConfigPanelWidget->LookAtToWidget.Get()})
		{
			if (Field)
			{
				Field->OfferSpeakerIDs(Ids);
			}
		}
	}
	if (WB_AnimEventID)
	{
		WB_AnimEventID->OfferSpeakerIDs(Ids);
	}
	if (WB_PreviewSettings)
	{
		WB_PreviewSettings->BuildReferencePanels(SpeakersDataTable, Ids);
	}
	if (WB_CameraTargetIDField)
	{
		WB_CameraTargetIDField->OfferSpeakerIDs(Ids);
	}
	// Runs last because it reads the assignment back from the panels that BuildReferencePanels has
	// just set up.
	RefreshPreviewSettings();
}

FString UDialogueEditorWidgetBase::FormatTime(float Seconds)
{
	FString Text = FString::Printf(TEXT("%.6f"), Seconds);
	const int32 Point = Text.Find(TEXT("."));
	int32 Keep = Text.Len();
	while (Keep > Point + 3 && Text[Keep - 1] == TEXT('0'))
	{
		--Keep;
	}
	return Text.Left(Keep);
}

// Looks up a sequence in three steps: no dialogue or no name gives a default-constructed save, a
// stored entry is returned as a copy, and otherwise a save is assembled from the dialogue's
// defaults. The assembled save is not written back to the dialogue, so merely viewing a sequence
// adds no entry to it.
FDialogueSceneSave UDialogueEditorWidgetBase::GetSequenceSceneSave(FName SequenceName) const
{
	if (!CurrentDialogueInstance || SequenceName.IsNone())
	{
		return FDialogueSceneSave();
	}
	if (const FDialogueSceneSave* Stored = CurrentDialogueInstance->SequenceSavedSceneSettings.Find(SequenceName))
	{
		return *Stored;
	}
	const AInteractiveDialogueData& Data = *CurrentDialogueInstance;
	FDialogueSceneSave Save;
	Save.DialogueScene = Data.DialogueScene;
	Save.DialogueCameraStyle = Data.DefaultDialogueCameraStyle;
	// A sequence without stored settings starts with the default fade options and the four fades
	// switched on, and takes its times from the dialogue.
	Save.bUseDefaultFadeOptions = true;
	Save.bUseStartDialogueFadeIn = true;
	Save.bUseStartDialogueFadeOut = true;
	Save.bUseEndDialogueFadeIn = true;
	Save.bUseEndDialogueFadeOut = true;
	Save.FadeInTransitionTime = Data.DefaultFadeInTransitionTime;
	Save.FadeInBlackScreenTime = Data.DefaultFadeInBlackScreenTime;
	Save.FadeInBlackScreenToNormalTime = Data.DefaultFadeInBlackScreenToNormalTime;
	Save.FadeOutTransitionTime = Data.DefaultFadeOutTransitionTime;
	Save.FadeOutBlackScreenTime = Data.DefaultFadeOutBlackScreenTime;
	Save.FadeOutBlackScreenToNormalTime = Data.DefaultFadeOutBlackScreenToNormalTime;
	Save.bDontShowHUDWhenDialogueEnd = false;
	return Save;
}

// Shows one sequence's settings in the cached controls. Without a dialogue the check boxes keep
// their state, while the fade times and camera style still come from a default-constructed save.
void UDialogueEditorWidgetBase::LoadSequenceSceneSettings(FName SequenceName)
{
	// The HUD box reflects a flag of the whole dialogue, not of the sequence, so it is handled
	// apart from the five flags below.
	if (SceneCheckBoxes.IsValidIndex(5) && SceneCheckBoxes[5] && CurrentDialogueInstance)
	{
		SceneCheckBoxes[5]->SetIsChecked(CurrentDialogueInstance->bHideHUDOnDialogueEnd);
	}
	const FDialogueSceneSave Save = GetSequenceSceneSave(SequenceName);
	if (CurrentDialogueInstance)
	{
		// Position in this array decides which check box shows the flag; it must stay in step with
		// the list built in NativeConstruct.
		const bool Flags[] = {Save.bUseDefaultFadeOptions, Save.bUseStartDialogueFadeIn, Save.bUseStartDialogueFadeOut, Save.bUseEndDialogueFadeIn, Save.bUseEndDialogueFadeOut};
		for (int32 Index = 0; Index < 5; ++Index)
		{
			if (SceneCheckBoxes.IsValidIndex(Index) && SceneCheckBoxes[Index])
			{
				SceneCheckBoxes[Index]->SetIsChecked(Flags[Index]);
			}
		}
	}
	const float Times[] = {Save.FadeInTransitionTime, Save.FadeInBlackScreenTime, Save.FadeInBlackScreenToNormalTime, Save.FadeOutTransitionTime,
		Save.FadeOutBlackScreenTime, Save.FadeOutBlackScreenToNormalTime};
	for (int32 Index = 0; Index < 6; ++Index)
	{
		if (FadeTextBoxes.IsValidIndex(Index) && FadeTextBoxes[Index])
		{
			FadeTextBoxes[Index]->SetText(FText::FromString(FormatTime(Times[Index])));
		}
	}
	if (DialogueStyleComboBox)
	{
		DialogueStyleComboBox->ClearOptions();
		const UEnum* Styles = StaticEnum<EDialogueCameraStyle>();
		// NumEnums also counts the _MAX entry that Unreal's reflection appends, and the minus one
		// leaves it out: with three styles it returns 4 and the loop adds indices 0 to 2.
		for (int32 Index = 0; Index < Styles->NumEnums() - 1; ++Index)
		{
			DialogueStyleComboBox->AddOption(Styles->GetNameStringByIndex(Index));
		}
		// Uses the enum value as the list index, which holds as long as the styles are numbered
		// from 0 without gaps.
		DialogueStyleComboBox->SetSelectedIndex(int32(Save.DialogueCameraStyle));
	}
}

// Rebuilds the names alone; unlike InitEditorValues it selects no sequence and loads no scene
// settings. Without a dialogue the list ends up empty.
void UDialogueEditorWidgetBase::RefreshDialogueSequencesComboBox()
{
	if (!DialogueSequencesComboBox)
	{
		return;
	}
	DialogueSequencesComboBox->ClearOptions();
	if (CurrentDialogueInstance)
	{
		for (const FName& Name : CurrentDialogueInstance->GetSequencesNames())
		{
			DialogueSequencesComboBox->AddOption(Name.ToString());
		}
	}
}

// Copies the speaker choice of the preview page into the dialogue being edited. It does nothing
// unless both the page and a dialogue exist.
void UDialogueEditorWidgetBase::RefreshPreviewSettings()
{
	if (WB_PreviewSettings && CurrentDialogueInstance)
	{
		CurrentDialogueInstance->EditorPreviewSpeakerSlots = WB_PreviewSettings->CollectPreviewAssignment();
	}
}

void UDialogueEditorWidgetBase::OpenEventSettings()
{
	if (ScrollBox_EventSettings)
	{
		ScrollBox_EventSettings->SetVisibility(ESlateVisibility::Visible);
	}
	if (ScrollBox_PreviewSettings)
	{
		ScrollBox_PreviewSettings->SetVisibility(ESlateVisibility::Collapsed);
	}
}

void UDialogueEditorWidgetBase::OpenPreviewSettings()
{
	if (ScrollBox_EventSettings)
	{
		ScrollBox_EventSettings->SetVisibility(ESlateVisibility::Collapsed);
	}
	if (ScrollBox_PreviewSettings)
	{
		ScrollBox_PreviewSettings->SetVisibility(ESlateVisibility::Visible);
	}
}

// Loads the selected block's event into the controls of its track type, then switches the details
// page. Indices are checked before use, so a block that has no matching event leaves the controls
// as they were, though the page still switches.
void UDialogueEditorWidgetBase::OnTimelineBlockSelected(USingleTimelineWidgetBase* TimelineWidget, int32 /*TimelineID*/, int32 BlockID)
{
	if (!TimelineWidget)
	{
		return;
	}
	FDialogueTimeline* Timeline = TimelinesPanel ? &TimelinesPanel->CurrentTimeline : nullptr;
	switch (TimelineWidget->TimelineType)
	{
	case ETimelineType::Animation:
	{
		// Animation events are nested: the sub ID picks the animation track and BlockID the event
		// within it. Camera and look-at events are flat arrays indexed by BlockID alone.
		const int32 SubID = TimelineWidget->GetSubID();
		if (Timeline && Timeline->AnimEvents.IsValidIndex(SubID) && Timeline->AnimEvents[SubID].Timeline.IsValidIndex(BlockID))
		{
			const FDialogueTimelineAnimEvent& Event = Timeline->AnimEvents[SubID].Timeline[BlockID];
			if (CheckBox_ShouldStopAnim)
			{
				CheckBox_ShouldStopAnim->SetIsChecked(Event.bStopAnimOnEventEnd);
			}
			if (WB_AnimEventID)
			{
				WB_AnimEventID->SetSpeakerID(Event.SpeakerID);
			}
		}
		break;
	}
	case ETimelineType::Camera:
		if (Timeline && Timeline->CameraEvents.IsValidIndex(BlockID))
		{
			// Taken as a copy, so RefreshCameraPanel works from the values read here whatever the
			// controls set in between do to the timeline.
			const FDialogueTimelineCameraEvent Event = Timeline->CameraEvents[BlockID];
			if (WB_CameraTargetIDField)
			{
				WB_CameraTargetIDField->SetSpeakerID(Event.SpeakerID);
			}
			if (CheckBox_DefaultCameraSetup)
			{
				// The box is the inverse of the stored flag: a manually edited event shows as
				// unchecked.
				CheckBox_DefaultCameraSetup->SetIsChecked(!Event.bIsManuallyEdited);
			}
			RefreshCameraPanel(Event);
		}
		break;
	case ETimelineType::LookAt:
		if (Timeline && Timeline->LookAtEvents.IsValidIndex(BlockID) && LookAtConfigPanelWidget)
		{
			const FDialogueTimelineLookAtEvent& Event = Timeline->LookAtEvents[BlockID];
			ULookAtConfigPanelWidgetBase* Panel = LookAtConfigPanelWidget;
			if (Panel->LookAtResetWidget)
			{
				// The reset and from fields get the same speaker, since the event stores a single
				// source speaker for both its forms; the stop flag then goes to ApplyResetMode.
				Panel->LookAtResetWidget->SetSpeakerID(Event.SpeakerID);
			}
			if (Panel->LookAtFromWidget)
			{
				Panel->LookAtFromWidget->SetSpeakerID(Event.SpeakerID);
			}
			if (Panel->LookAtToWidget)
			{
				Panel->LookAtToWidget->SetSpeakerID(Event.SpeakerDialogueIDToLookAt);
			}
			if (Panel->CheckBox_IsResetEvent)
			{
				Panel->CheckBox_IsResetEvent->SetIsChecked(Event.bIsLookAtStopEvent);
			}
			Panel->ApplyResetMode(Event.bIsLookAtStopEvent);
		}
		break;
	default:
		break;
	}
	DetailsPanelVisibility.Apply(TimelineWidget->TimelineType);
}

// Collects the animation page's values and hands them to the timeline panel together, whichever
// control changed. A missing check box counts as unchecked and a missing ID field as -1.
void UDialogueEditorWidgetBase::OnAnimationDataChanged()
{
	if (!TimelinesPanel)
	{
		return;
	}
	const bool bStop = CheckBox_ShouldStopAnim && CheckBox_ShouldStopAnim->IsChecked();
	const int32 Id = WB_AnimEventID ? WB_AnimEventID->GetSpeakerID() : -1;
	if (WB_AnimEventID)
	{
		// Reverse lookup from actor ID to slot, so the field's slot follows the ID picked. If
		// several slots share the ID, the first one the map yields wins; if none has it, the slot
		// stays untouched.
		for (const TPair<EDialogueSpeaker::Type, int32>& Entry : SpeakerIdsBySlot)
		{
			if (Entry.Value == Id)
			{
				WB_AnimEventID->SetSpeakerSlot(Entry.Key);
				break;
			}
		}
	}
	TimelinesPanel->SetAnimationEventSettings(bStop, Id);
}

// Adapter for the check box delegate, which passes a bool that OnAnimationDataChanged does not
// take; that method reads the box itself.
void UDialogueEditorWidgetBase::OnIsLoopedCheckBoxChanged(bool /*bNewLooped*/)
{
	OnAnimationDataChanged();
}

void UDialogueEditorWidgetBase::OnLookAtEventDataChanged(const FDialogueTimelineLookAtEvent& NewEventData)
{
	if (TimelinesPanel)
	{
		TimelinesPanel->ApplyLookAtEvent(NewEventData);
	}
}

// Shifts events by the offset from the cursor position on. Without a cursor box the cursor counts
// as 0.
void UDialogueEditorWidgetBase::AddTimelineTimeOffset()
{
	if (!SpinBox_AdditionalOffset)
	{
		return;
	}
	const float Offset = SpinBox_AdditionalOffset->GetValue();
	const float Cursor = SpinBox_CursorPosition ? SpinBox_CursorPosition->GetValue() : 0.f;
	if (TimelinesPanel)
	{
		TimelinesPanel->ShiftEventsAfter(Cursor, Offset);
		// The blueprint redraws from the timeline passed here, so this must follow the shift or
		// the tracks would show the old times.
		SetTimeline(TimelinesPanel->CurrentTimeline);
	}
}

// Reacts to a cine camera component whose outer is a dialogue scene; other objects, null included,
// are ignored. The camera is looked up by component name and activated if the scene knows it, and
// the combo box is refreshed either way.
void UDialogueEditorWidgetBase::OnObjectSelectedInEditor(UObject* Object)
{
	UCineCameraComponent* Camera = Cast<UCineCameraComponent>(Object);
	ADialogueScene* Scene = Camera ? Cast<ADialogueScene>(Camera->GetOuter()) : nullptr;
	if (!Scene)
	{
		return;
	}
	if (const FSingleCineCamera* Found = Scene->FindSceneCameraByName(Camera->GetName()))
	{
		for (FSingleCineCamera Entry : Scene->GetAllSceneCameras())
		{
			// Compares speaker, camera and ID together, so entries that share one or two of these
			// are not mistaken for the one found.
			if (Entry.DialogueSpeaker == Found->DialogueSpeaker && Entry.Camera == Found->Camera && Entry.CameraID == Found->CameraID)
			{
				Scene->ActivateCamera(Entry);
				break;
			}
		}
	}
	UpdateCameraComboBoxInEditorMode();
}

// Takes the editing session down: the scene goes first, then the view returns to the player's
// pawn, then the spawned dialogue actors are destroyed.
void UDialogueEditorWidgetBase::OnExitButtonClicked()
{
	if (CurrentDialogueScene)
	{
		// Has to come before Destroy, while the scene can still act on its editor actors.
		CurrentDialogueScene->ShowEditorActors();
		CurrentDialogueScene->Destroy();
	}
	if (APlayerController* Controller = GetOwningPlayer())
	{
		Controller->SetViewTarget(Controller->GetPawn());
	}
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	if (AMyGameState* State = World->GetGameState<AMyGameState>())
	{
		for (AInteractiveDialogueData* Instance : State->DialogueInstances)
		{
			if (Instance)
			{
				Instance->Destroy();
			}
		}
		// Drops the pointers to the destroyed actors, so the game state does not keep listing
		// them.
		State->DialogueInstances.Empty();
		return;
	}
	// Reached when the world has no AMyGameState to list the instances, so the world's actors are
	// searched by class instead.
	for (TActorIterator<AInteractiveDialogueData> It(World); It; ++It)
	{
		It->Destroy();
	}
}

// Refreshes the camera state from the current view target before flying, so UpdateCameraFlight
// works with this frame's camera rather than the last one.
void UDialogueEditorWidgetBase::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	Super::NativeTick(MyGeometry, InDeltaTime);
	AActor* ViewTarget = CameraManager.IsValid() ? CameraManager->GetViewTarget() : nullptr;
	CurrentViewTargetName = ViewTarget ? ViewTarget->GetName() : FString();
	const ADialogueScene* Scene = Cast<ADialogueScene>(ViewTarget);
	// Null whenever the view target is not a dialogue scene, which also makes CanEditCamera false.
	// Location, rotation and camera name then keep their last values, while the view target name
	// is still updated.
	EditorCamera = Scene ? Scene->GetEditorCamera() : nullptr;
	if (USceneComponent* Camera = EditorCamera.Get())
	{
		CurrentViewTargetLocation = Camera->GetComponentLocation();
		CurrentViewTargetRotation = Camera->GetComponentRotation();
		CurrentCameraName = Camera->GetName();
	}
	if (bEnableCameraModifications)
	{
		UpdateCameraFlight();
	}
}
