// The camera side of the dialogue-scene editor: the scene cameras a camera event may use, and
// flying the editor camera with keys, mouse and number fields.

#include "Dialogue/Editor/DialogueEditorWidgetBase.h"

#include "CineCamera/CineCameraComponent.h"
#include "Components/CheckBox.h"
#include "Components/ComboBoxString.h"
#include "Components/ScrollBox.h"
#include "Components/TextBlock.h"
#include "Dialogue/DialogueScene.h"
#include "Dialogue/Editor/ActiveCameraSettingsWidgetBase.h"
#include "Dialogue/Editor/SingleTimelineWidgetBase.h"
#include "Dialogue/Editor/SpeakerIDFieldBase.h"
#include "Dialogue/Editor/TimelineWidgetBase.h"
#include "Dialogue/InteractiveDialogueData.h"
#include "Engine/World.h"
#include "InputCoreTypes.h"
#include "Kismet/GameplayStatics.h"

// Gives -1 when there is no scene or the name has no saved id.
int32 UDialogueEditorWidgetBase::SavedCameraIdFor(const FString& CameraName) const
{
	const int32* Id = CurrentDialogueScene ? CurrentDialogueScene->SavedCameraID.Find(CameraName) : nullptr;
	return Id ? *Id : -1;
}

// Rebuilds the camera list and the rows for one camera event. Without a scene or cameras it
// returns early and leaves the panel showing what it had.
void UDialogueEditorWidgetBase::RefreshCameraPanel(const FDialogueTimelineCameraEvent& Event)
{
	if (!CurrentDialogueScene)
	{
		return;
	}
	TArray<FSingleCineCamera> Cameras;
	// The scene groups its cameras by speaker; the rows need them in one flat list.
	for (const TPair<EDialogueSpeaker::Type, TArray<FSingleCineCamera>>& Entry : CurrentDialogueScene->GetSceneCameras())
	{
		Cameras.Append(Entry.Value);
	}
	if (Cameras.IsEmpty())
	{
		return;
	}
	if (CurrentCamerasComboBox)
	{
		if (!bCameraSelectionBound)
		{
			CurrentCamerasComboBox->OnSelectionChanged.AddUniqueDynamic(this, &UDialogueEditorWidgetBase::OnCameraSelectionChanged);
			bCameraSelectionBound = true;
		}
		CurrentCamerasComboBox->ClearOptions();
		for (const FSingleCineCamera& Camera : CurrentDialogueScene->GetAllSceneCameras())
		{
			if (Camera.Camera)
			{
				CurrentCamerasComboBox->AddOption(Camera.Camera->GetName());
			}
		}
	}
	if (!ActiveCamerasScrollBox)
	{
		return;
	}
	// Cleared together with the scroll box, so that ActiveCameraWidgets holds just the rows on
	// show.
	ActiveCameraWidgets.Reset();
	ActiveCamerasScrollBox->ClearChildren();
	const TSet<int32> SpeakerCameraIds = CurrentDialogueScene->GetCamerasIDForSpeaker(Event.Speaker);
	const FDialogueSceneSave* Saved = CurrentDialogueInstance ? CurrentDialogueInstance->SequenceSavedSceneSettings.Find(GetCurrentSequenceID()) : nullptr;
	for (const FSingleCineCamera& Camera : Cameras)
	{
		UClass* RowClass = CameraActiveBlockWidgetClass.Get();
		// Without a row class, or with one of another type, the camera gets no row.
		UActiveCameraSettingsWidgetBase* Row = RowClass ? Cast<UActiveCameraSettingsWidgetBase>(CreateWidget<UUserWidget>(UGameplayStatics::GetPlayerController(this, 0), RowClass)) : nullptr;
		if (!Row)
		{
			continue;
		}
		Row->CameraButtonClicked.AddUObject(this, &UDialogueEditorWidgetBase::OnCameraButtonClicked);
		Row->CameraActiveChanged.AddUObject(this, &UDialogueEditorWidgetBase::OnCameraActiveChanged);
		const FString Name = Camera.Camera ? Camera.Camera->GetName() : FString();

		const FSingleCameraSave* SavedCamera = nullptr;
		if (Saved)
		{
			for (const TPair<FString, FSingleCameraSave>& Entry : Saved->AvaiableCamerasForTextWithIDMap)
			{
				if (Entry.Key.Equals(Name, ESearchCase::IgnoreCase))
				{
					SavedCamera = &Entry.Value;
					break;
				}
			}
		}
		// A saved entry for this camera in the current sequence decides first, by whether it lists
		// the selected block. Otherwise the event's own ids count, and if it has none, the cameras
		// of its speaker. With no saved entry and ids 2 and 5 in the event, only the cameras saved
		// under 2 and 5 are ticked.
		bool bActive = false;
		if (SavedCamera)
		{
			bActive = SavedCamera->AvailableInDialoguesWithIDArray.Contains(GetSelectedBlockID());
		}
		else
		{
			const int32 Id = SavedCameraIdFor(Name);
			bActive = Event.CameraIDToUse.Num() > 0 ? Event.CameraIDToUse.Contains(Id) : SpeakerCameraIds.Contains(Id);
			if (Event.bIsManuallyEdited && Id == Event.CameraIDSelected && CurrentCamerasComboBox)
			{
				CurrentCamerasComboBox->SetSelectedOption(Name);
			}
		}

		Row->CameraID = Camera.CameraID;
		Row->CameraName = Name;
		if (UTextBlock* Text = Row->GetCameraNameTextBlock())
		{
			Text->SetText(FText::FromString(Name));
		}
		if (UCheckBox* Box = Row->GetIsActiveCheckBox())
		{
			Box->SetIsChecked(bActive);
			// Bound to the row, which adds its camera name and passes the change on to
			// OnCameraActiveChanged.
			Box->OnCheckStateChanged.AddUniqueDynamic(Row, &UActiveCameraSettingsWidgetBase::OnChangedCameraActive);
		}
		ActiveCameraWidgets.Add(Row);
		ActiveCamerasScrollBox->AddChild(Row);
	}
}

// Null unless the active block of the camera track really is a camera event; the type test is what
// makes the static cast valid. Callers write through the pointer and then hand the event to
// UpdateCameraEventData.
FDialogueTimelineCameraEvent* UDialogueEditorWidgetBase::FindSelectedCameraEvent() const
{
	USingleTimelineWidgetBase* Track = TimelinesPanel ? TimelinesPanel->FindTrackByType(ETimelineType::Camera) : nullptr;
	FDialogueTimelineEvent* Event = Track ? Track->GetActiveBlockEventData() : nullptr;
	return Event && Event->GetType() == ETimelineEventType::VE_Camera ? static_cast<FDialogueTimelineCameraEvent*>(Event) : nullptr;
}

// Choosing cameras by hand ends the default setup. SetIsChecked raises no change event, so the
// timelines panel is told directly.
void UDialogueEditorWidgetBase::LeaveDefaultCameraSetup()
{
	if (CheckBox_DefaultCameraSetup && CheckBox_DefaultCameraSetup->IsChecked())
	{
		CheckBox_DefaultCameraSetup->SetIsChecked(false);
		if (TimelinesPanel)
		{
			TimelinesPanel->UpdateCameraDefaultSetupData(false);
		}
	}
}

// Does two things in turn: shows the camera in the scene, then narrows the selected camera event
// to it. The first also works when no camera event is selected.
void UDialogueEditorWidgetBase::SelectCameraByName(const FString& CameraName)
{
	if (!CurrentDialogueScene)
	{
		return;
	}
	if (const FSingleCineCamera* Found = CurrentDialogueScene->FindSceneCameraByName(CameraName))
	{
		FSingleCineCamera Camera = *Found;
		CurrentDialogueScene->ActivateCamera(Camera);
		if (CurrentCamerasComboBox && Camera.Camera)
		{
			CurrentCamerasComboBox->SetSelectedOption(Camera.Camera->GetName());
		}
	}
	FDialogueTimelineCameraEvent* Event = CurrentDialogueInstance ? FindSelectedCameraEvent() : nullptr;
	if (!Event)
	{
		return;
	}
	const int32 Id = SavedCameraIdFor(CameraName);
	// Picking the camera with saved id 3 leaves 3 as the only usable id and as the selected one,
	// and below only the row with CameraID 3 stays ticked.
	Event->CameraIDToUse = {Id};
	Event->CameraIDSelected = Id;
	// TimelinesPanel needs no test here: a non-null event can only have come from it.
	TimelinesPanel->UpdateCameraEventData(*Event, -1);
	for (UActiveCameraSettingsWidgetBase* Row : ActiveCameraWidgets)
	{
		if (Row)
		{
			// Setting the tick from code does not raise OnCheckStateChanged, so this loop does not
			// run OnCameraActiveChanged for the rows.
			Row->SetActiveCheckBox(Row->CameraID == Id);
		}
	}
	LeaveDefaultCameraSetup();
}

void UDialogueEditorWidgetBase::OnCameraButtonClicked(FString CameraNamePressed)
{
	SelectCameraByName(CameraNamePressed);
}

void UDialogueEditorWidgetBase::OnCameraSelectionChanged(FString CameraNamePressed, ESelectInfo::Type /*SelectInfo*/)
{
	// An empty name means that nothing is selected, as after ClearSelection. Taken for a camera,
	// it would overwrite the event's ids.
	if (!CameraNamePressed.IsEmpty())
	{
		SelectCameraByName(CameraNamePressed);
	}
}

// Ticks widen or narrow the set of usable cameras instead of picking one. From ids {3} with 3
// selected, ticking camera 5 gives {3, 5} and a selected id of -1.
void UDialogueEditorWidgetBase::OnCameraActiveChanged(bool bNewIsActive, FString CameraName)
{
	FDialogueTimelineCameraEvent* Event = CurrentDialogueInstance ? FindSelectedCameraEvent() : nullptr;
	if (!Event)
	{
		return;
	}
	const int32 Id = SavedCameraIdFor(CameraName);
	if (bNewIsActive)
	{
		Event->CameraIDToUse.Add(Id);
	}
	else
	{
		Event->CameraIDToUse.Remove(Id);
	}
	Event->CameraIDSelected = -1;
	TimelinesPanel->UpdateCameraEventData(*Event, -1);
	if (CurrentCamerasComboBox)
	{
		// With no single camera selected any more, the combo box must not go on naming one.
		CurrentCamerasComboBox->ClearSelection();
	}
	LeaveDefaultCameraSetup();
}

void UDialogueEditorWidgetBase::OnCameraDataChanged()
{
	if (TimelinesPanel)
	{
		// Without the field widget the target id is sent as -1.
		TimelinesPanel->SetCameraEventSpeakerID(WB_CameraTargetIDField ? WB_CameraTargetIDField->GetSpeakerID() : -1);
	}
}

// ---- Flight ----

void UDialogueEditorWidgetBase::UpdateCameraFlight()
{
	USceneComponent* Camera = EditorCamera.Get();
	if (!Camera || !bEnableCameraModifications)
	{
		return;
	}
	const UWorld* World = GetWorld();
	// Scaling by the frame time keeps the speed independent of the frame rate: factor 2, speed 300
	// and a frame of 0.02 s give a step of 12 units.
	const double Step = double(CameraSpeedFactor) * double(CameraMoveSpeed) * double(World ? World->GetDeltaSeconds() : 0.f);
	// The directions are the camera's own axes, so flying forward while looking down also loses
	// height.
	const TPair<bool, FVector> Moves[] = {
		{bMoveForward, Camera->GetForwardVector()}, {bMoveBackward, -Camera->GetForwardVector()},
		{bMoveRight, Camera->GetRightVector()}, {bMoveLeft, -Camera->GetRightVector()},
		{bMoveUp, Camera->GetUpVector()}, {bMoveDown, -Camera->GetUpVector()},
	};
	FVector Location = Camera->GetComponentLocation();
	for (const TPair<bool, FVector>& Move : Moves)
	{
		if (Move.Key)
		{
			// Held keys add up: opposite ones cancel out, and two at right angles move about 1.41
			// steps, as the sum is not normalised.
			Location += Move.Value * Step;
			bAreCameraSettingsDirty = true;
		}
	}
	Camera->SetWorldLocation(Location);
}

// Only records which keys are held; UpdateCameraFlight does the moving. Other keys change nothing.
void UDialogueEditorWidgetBase::SetMovementKey(const FKey& Key, bool bDown)
{
	if (!bEnableCameraModifications)
	{
		return;
	}
	// The table points at the flags themselves, so one loop serves press and release alike.
	const TPair<FKey, bool*> Keys[] = {
		{EKeys::W, &bMoveForward}, {EKeys::S, &bMoveBackward}, {EKeys::D, &bMoveRight},
		{EKeys::A, &bMoveLeft}, {EKeys::E, &bMoveUp}, {EKeys::Q, &bMoveDown},
	};
	for (const TPair<FKey, bool*>& Entry : Keys)
	{
		if (Entry.Key == Key)
		{
			*Entry.Value = bDown;
		}
	}
}

FReply UDialogueEditorWidgetBase::NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	SetMovementKey(InKeyEvent.GetKey(), true);
	return Super::NativeOnKeyDown(InGeometry, InKeyEvent);
}

FReply UDialogueEditorWidgetBase::NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent)
{
	SetMovementKey(InKeyEvent.GetKey(), false);
	return Super::NativeOnKeyUp(InGeometry, InKeyEvent);
}

void UDialogueEditorWidgetBase::NativeOnFocusLost(const FFocusEvent& /*InFocusEvent*/)
{
	// Not passed on: losing focus only lets go of the held keys.
	if (bEnableCameraModifications)
	{
		// A key released after the focus has gone may not be reported to this widget, and the
		// camera would then fly on.
		bMoveForward = bMoveBackward = bMoveRight = bMoveLeft = bMoveUp = bMoveDown = false;
	}
}

FReply UDialogueEditorWidgetBase::NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent)
{
	USceneComponent* Camera = EditorCamera.Get();
	if (Camera && InMouseEvent.IsMouseButtonDown(EKeys::RightMouseButton) && bEnableCameraModifications)
	{
		// Held to one degree per mouse event, however far the cursor jumped.
		const double Dx = FMath::Clamp(double(InMouseEvent.GetCursorDelta().X), -1.0, 1.0);
		// Delta mode mirrors the value around the current yaw: at yaw 30 with Dx 1 it is passed 29
		// and turns the camera to 31.
		UpdateActiveCameraRotYaw(float(Camera->GetComponentRotation().Yaw - Dx), true);
		const double Dy = FMath::Clamp(double(InMouseEvent.GetCursorDelta().Y), -1.0, 1.0);
		// Read again after the yaw change; an older copy would undo that change when it is written
		// back.
		FRotator Rotation = Camera->GetComponentRotation();
		// The cursor's Y grows downwards, so moving the mouse up raises the pitch.
		const double Pitch = Rotation.Pitch - Dy;
		// A step that would leave the range is dropped, not clamped, and the pitch stays as it is.
		if (Pitch >= double(MinCameraPitch) && Pitch < double(MaxCameraPitch))
		{
			Rotation.Pitch = Pitch;
			Camera->SetWorldRotation(Rotation);
		}
		bAreCameraSettingsDirty = true;
	}
	return Super::NativeOnMouseMove(InGeometry, InMouseEvent);
}

// ---- Number fields ----

void UDialogueEditorWidgetBase::SetCameraLocationAxis(int32 Axis, float Value, bool bManuallyCommited)
{
	// The camera is used untested below, so this relies on CanEditCamera to rule out a missing
	// one.
	if (!CanEditCamera())
	{
		return;
	}
	USceneComponent* Camera = EditorCamera.Get();
	FVector Location = Camera->GetComponentLocation();
	// Axis is 0 for X, 1 for Y and 2 for Z.
	Location[Axis] = Value;
	Camera->SetWorldLocation(Location);
	bAreCameraSettingsDirty = true;
	if (bManuallyCommited)
	{
		// Only a committed value becomes the new view target; other changes move the camera and
		// leave the stored location alone.
		CurrentViewTargetLocation = Camera->GetComponentLocation();
	}
}

void UDialogueEditorWidgetBase::UpdateActiveCameraLocX(float NewX, bool bManuallyCommited)
{
	SetCameraLocationAxis(0, NewX, bManuallyCommited);
}

void UDialogueEditorWidgetBase::UpdateActiveCameraLocY(float NewY, bool bManuallyCommited)
{
	SetCameraLocationAxis(1, NewY, bManuallyCommited);
}

void UDialogueEditorWidgetBase::UpdateActiveCameraLocZ(float NewZ, bool bManuallyCommited)
{
	SetCameraLocationAxis(2, NewZ, bManuallyCommited);
}

// Expects the caller to have checked CanEditCamera, as the camera is not tested here. bCopy also
// stores the result as the view target's rotation.
void UDialogueEditorWidgetBase::SetCameraRotation(const FRotator& Rotation, bool bCopy)
{
	USceneComponent* Camera = EditorCamera.Get();
	Camera->SetWorldRotation(Rotation);
	if (bCopy)
	{
		CurrentViewTargetRotation = Camera->GetComponentRotation();
	}
}

// NewPitch is either the wanted angle or, with bCountDelta, a value whose distance from the
// current pitch is applied the other way round.
void UDialogueEditorWidgetBase::UpdateActiveCameraRotPitch(float NewPitch, bool bCountDelta)
{
	if (!CanEditCamera())
	{
		return;
	}
	bAreCameraSettingsDirty = true;
	FRotator Rotation = EditorCamera->GetComponentRotation();
	if (bCountDelta)
	{
		// At pitch 10, a NewPitch of 8 gives 10 + (10 - 8) = 12. Outside the limits the rotation
		// is left unchanged.
		const double Pitch = Rotation.Pitch + (Rotation.Pitch - double(NewPitch));
		if (Pitch >= double(MinCameraPitch) && Pitch < double(MaxCameraPitch))
		{
			Rotation.Pitch = Pitch;
			SetCameraRotation(Rotation, false);
		}
		return;
	}
	// An absolute value is clamped instead of refused: 120 becomes 89.9. Stopping short of 90
	// avoids the vertical, where yaw and roll turn about the same axis.
	Rotation.Pitch = FMath::Clamp(double(NewPitch), -89.9, 89.9);
	SetCameraRotation(Rotation, true);
}

void UDialogueEditorWidgetBase::UpdateActiveCameraRotRoll(float NewRoll, bool bCountDelta)
{
	if (!CanEditCamera())
	{
		return;
	}
	bAreCameraSettingsDirty = true;
	FRotator Rotation = EditorCamera->GetComponentRotation();
	// Roll has no limits. In delta mode, roll 5 with a NewRoll of 3 gives 7.
	Rotation.Roll = bCountDelta ? Rotation.Roll + (Rotation.Roll - double(NewRoll)) : double(NewRoll);
	SetCameraRotation(Rotation, !bCountDelta);
}

// Dragging with the right mouse button comes through here in delta mode.
void UDialogueEditorWidgetBase::UpdateActiveCameraRotYaw(float NewYaw, bool bCountDelta)
{
	if (!CanEditCamera())
	{
		return;
	}
	bAreCameraSettingsDirty = true;
	FRotator Rotation = EditorCamera->GetComponentRotation();
	Rotation.Yaw = bCountDelta ? Rotation.Yaw + (Rotation.Yaw - double(NewYaw)) : double(NewYaw);
	// Only an absolute yaw is copied to the view target; delta steps turn the camera alone.
	SetCameraRotation(Rotation, !bCountDelta);
}
