/*
 * Declares the editor widget as a meeting point of blueprint and native code. Bound child widgets
 * and getter events bring the controls in, BlueprintCallable operations let content drive the
 * editor, and UFUNCTION handlers receive the children's events. Native code caches what the
 * getters return and keeps the speaker map and the camera state in private members. Content is
 * expected to choose a dialogue before initialising the editor values, and the camera members are
 * refreshed on tick.
 */
#pragma once

// UDialogueEditorWidgetBase: the main widget of the dialogue-scene editor. Its blueprint lays the
// editor out and hands its pages to native code through the getter events; native code keeps
// the edited dialogue, the detail pages, the timeline panel and the scene cameras in step, and
// flies the editor camera. It edits the class defaults of the opened dialogue; saving belongs to
// content.

#include "CoreMinimal.h"
#include "Dialogue/DialogueSceneSave.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/Editor/DetailsPanelVisibility.h"
#include "HUD/Menus/MenuWindowUserWidget.h"
#include "Templates/SubclassOf.h"
#include "Types/SlateEnums.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "DialogueEditorWidgetBase.generated.h"

class ADialogueScene;
class AInteractiveDialogueData;
class APlayerCameraManager;
class UActiveCameraSettingsWidgetBase;
class UButton;
class UCheckBox;
class UComboBoxString;
class UDataTable;
class UEditableTextBox;
class ULookAtConfigPanelWidgetBase;
class UPreviewSettingsWidgetBase;
class USceneComponent;
class UScrollBox;
class USingleTimelineWidgetBase;
class USpeakerIDFieldBase;
class USpinBox;
class UTimelineWidgetBase;

// Children marked BindWidgetOptional are matched to blueprint widgets by name and stay null when
// the blueprint has none of that name, so code must check them before use. Renaming such a member
// breaks the match without a compile error.
UCLASS(Blueprintable)
class UDialogueEditorWidgetBase : public UMenuWindowUserWidget
{
	GENERATED_BODY()

public:
	// ---- State content reads ----

	UPROPERTY(BlueprintReadWrite, Category = "Dialogue Editor|Camera")
	FVector CurrentViewTargetLocation = FVector::ZeroVector;

	// Copied from the scene's editor camera on tick. When the view target is not a dialogue scene
	// it keeps the last value, as do the location and the camera name.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue Editor|Camera")
	FRotator CurrentViewTargetRotation = FRotator::ZeroRotator;

	// Name of the actor being viewed, refreshed on tick; empty when there is no view target.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor|Camera")
	FString CurrentViewTargetName;

	// Name of the camera component, not of the scene actor that owns it; that one is in
	// CurrentViewTargetName.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor|Camera")
	FString CurrentCameraName;

	// Set whenever the editor camera moves or turns; content clears it.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue Editor|Camera")
	bool bAreCameraSettingsDirty = false;

	// The scene being edited. OnExitButtonClicked restores its editor actors and destroys it, so
	// content should not count on it after leaving the editor.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue Editor")
	TObjectPtr<ADialogueScene> CurrentDialogueScene;

	// Camera flight, mouse look and the camera number fields.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor|Camera")
	bool bEnableCameraModifications = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor|Camera")
	TSubclassOf<UActiveCameraSettingsWidgetBase> CameraActiveBlockWidgetClass;

	// Holds three speaker fields that are filled from SpeakersDataTable, and reports edits through
	// OnLookAtConfigChanged.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<ULookAtConfigPanelWidgetBase> LookAtConfigPanelWidget;

	// Supplies the speaker assignment that RefreshPreviewSettings stores in the dialogue; its
	// panels are built in InitEditorValues.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UPreviewSettingsWidgetBase> WB_PreviewSettings;

	// Speaker of the selected animation event. It is written when a block is selected and read
	// back when the animation page changes.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpeakerIDFieldBase> WB_AnimEventID;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpeakerIDFieldBase> WB_CameraTargetIDField;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UButton> Button_PreviewConfig;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UButton> Button_EventConfig;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UButton> Button_AddTimeOffset;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UButton> Button_Exit;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UScrollBox> ScrollBox_EventSettings;

	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UScrollBox> ScrollBox_PreviewSettings;

	// Shows bStopAnimOnEventEnd of the selected animation event; a toggle is sent on together with
	// the speaker ID.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UCheckBox> CheckBox_ShouldStopAnim;

	// Checked means the selected camera event has not been edited by hand, the opposite of its
	// bIsManuallyEdited flag. Its change event goes directly to the timeline panel.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<UCheckBox> CheckBox_DefaultCameraSetup;

	// Amount by which AddTimelineTimeOffset shifts events; without this box that operation does
	// nothing.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpinBox> SpinBox_AdditionalOffset;

	// Point in time from which the shift applies; read as 0 when the box is missing.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor", meta = (BindWidgetOptional))
	TObjectPtr<USpinBox> SpinBox_CursorPosition;

	// The class defaults of the opened dialogue.
	UPROPERTY(BlueprintReadOnly, Category = "Dialogue Editor")
	TObjectPtr<AInteractiveDialogueData> CurrentDialogueInstance;

	// Rows of FArticyCharacterMappingsRow.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Dialogue Editor")
	TObjectPtr<UDataTable> SpeakersDataTable;

	// Decides which detail page is shown, keyed by the type of the selected timeline.
	UPROPERTY(BlueprintReadWrite, Category = "Dialogue Editor")
	FDetailsPanelVisibility DetailsPanelVisibility;

	// ---- Operations ----

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void InitEditorValues();

	// Applies the None type, which stands for no selected track, instead of keeping a separate
	// cleared state.
	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void ClearDetailsPanel() { DetailsPanelVisibility.Apply(ETimelineType::None); }

	// For use after the dialogue's set of sequences changes. It clears the options first, so a
	// caller has to select a sequence again afterwards.
	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void RefreshDialogueSequencesComboBox();

	// Call it after the preview assignment changes; the dialogue's EditorPreviewSpeakerSlots is
	// replaced as a whole.
	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void RefreshPreviewSettings();

	// UPARAM(ref) makes the name an input pin in blueprints; a plain non-const reference would
	// appear as an output. It reloads the scene settings but does not touch the timeline or the
	// combo box selection.
	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void OnSequenceChanged(UPARAM(ref) FName& SequenceName) { LoadSequenceSceneSettings(SequenceName); }

	// Selects the dialogue but fills no controls; follow it with InitEditorValues, which returns
	// at once when no dialogue is set.
	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void SetCurrentDialogueInstance(TSubclassOf<AInteractiveDialogueData> Dialogue);

	// Saving belongs to content.
	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor")
	void SaveScene(AInteractiveDialogueData* /*DialogueData*/, ADialogueScene* /*DialogueScene*/) {}

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void SetCameraSpeedFactor(float NewSpeedFactor) { CameraSpeedFactor = NewSpeedFactor; }

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void UpdateActiveCameraLocX(float NewX, bool bManuallyCommited);

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void UpdateActiveCameraLocY(float NewY, bool bManuallyCommited);

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void UpdateActiveCameraLocZ(float NewZ, bool bManuallyCommited);

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void UpdateActiveCameraRotPitch(float NewPitch, bool bCountDelta);

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void UpdateActiveCameraRotRoll(float NewRoll, bool bCountDelta);

	UFUNCTION(BlueprintCallable, Category = "Dialogue Editor|Camera")
	void UpdateActiveCameraRotYaw(float NewYaw, bool bCountDelta);

	// ---- Handlers of the children ----

	UFUNCTION()
	void AddTimelineTimeOffset();

	// The handlers carry UFUNCTION because dynamic delegates find their target by name through
	// reflection; without it the binding would fail.
	UFUNCTION()
	void OnAnimationDataChanged();

	// The argument goes unused: the handler is bound to CheckBox_ShouldStopAnim and leads to
	// OnAnimationDataChanged, which reads the box directly.
	UFUNCTION()
	void OnIsLoopedCheckBoxChanged(bool bNewLooped);

	// Passes the whole event on to the timeline panel, so the look-at page has to supply complete
	// event data and not just the changed field.
	UFUNCTION()
	void OnLookAtEventDataChanged(const FDialogueTimelineLookAtEvent& NewEventData);

	UFUNCTION()
	void OnObjectSelectedInEditor(UObject* Object);

	// BlockID is an index into the event array of the widget's track type; TimelineID is not used.
	// A null widget is ignored and leaves the details page as it is.
	UFUNCTION()
	void OnTimelineBlockSelected(USingleTimelineWidgetBase* TimelineWidget, int32 TimelineID, int32 BlockID);

	// Shows the event page and collapses the preview page; OpenPreviewSettings does the reverse,
	// so at most one of them takes up space once either has run.
	UFUNCTION()
	void OpenEventSettings();

	UFUNCTION()
	void OpenPreviewSettings();

	// Destroys the dialogue instances as well as the scene, then leaves removing the widget itself
	// to others.
	UFUNCTION()
	void OnExitButtonClicked();

	UFUNCTION()
	void OnCameraActiveChanged(bool bNewIsActive, FString CameraName);

	UFUNCTION()
	void OnCameraButtonClicked(FString CameraNamePressed);

	UFUNCTION()
	void OnCameraDataChanged();

	UFUNCTION()
	void OnCameraSelectionChanged(FString CameraNamePressed, ESelectInfo::Type SelectInfo);

	// ---- What the blueprint supplies ----

	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UScrollBox* GetActiveCamerasScrollBox();
	// The control getters are called in NativeConstruct and their results cached, so a control the
	// blueprint swaps later is not picked up until the widget is constructed again. An event the
	// blueprint leaves unimplemented returns null.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UComboBoxString* GetCurrentCamerasComboBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UComboBoxString* GetDialogueSequencesComboBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UComboBoxString* GetDialogueStyleComboBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UComboBoxString* GetPlayerSnapStyleComboBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UEditableTextBox* GetFadeInTransitionTextBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UEditableTextBox* GetFadeInBlackScreenTextBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UEditableTextBox* GetFadeInBlackToNormalTextBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UEditableTextBox* GetFadeOutTransitionTextBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UEditableTextBox* GetFadeOutBlackScreenTextBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UEditableTextBox* GetFadeOutBlackToNormalTextBox();
	// This getter and the five after it fill SceneCheckBoxes, whose order
	// LoadSequenceSceneSettings relies on; the pairing is by index, not by name.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetShouldUseDefaultFadeOptions();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetFadeInStartCheckBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetFadeInEndCheckBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetFadeOutStartCheckBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetFadeOutEndCheckBox();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UCheckBox* GetHideHUDAtEndDialogueCheckBox();
	// Gives the panel that holds the timeline being edited. With null, block selection is not
	// bound and edits on the detail pages have nowhere to go.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	UTimelineWidgetBase* GetTimelinesPanelWidget();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	FName GetCurrentSequenceID();
	// The selected block of the camera track.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	int32 GetSelectedBlockID();
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	TSubclassOf<ADialogueScene> GetSelectedScene();
	// The non-const set reference appears as an output pin in the blueprint, so content can fill
	// it for the native caller.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	void RefreshSelectedCameraSelectionHUD(int32 SelectedCameraID, TSet<int32>& SelectedCameraIDSelectionToUse);
	// Content redraws the tracks from it.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Dialogue Editor")
	void SetTimeline(UPARAM(ref) FDialogueTimeline& Timeline);
	// Called after a camera is picked in the editor, so content can bring its combo box in line
	// with the scene.
	UFUNCTION(BlueprintImplementableEvent, Category = "Dialogue Editor")
	void UpdateCameraComboBoxInEditorMode();

	// ---- Native reading ----

	// A time as the fade boxes show it: trailing zeros dropped, at least two decimals ("1.50").
	static FString FormatTime(float Seconds);
	// The stored settings of a sequence, or the dialogue's defaults for it.
	FDialogueSceneSave GetSequenceSceneSave(FName SequenceName) const;
	// Lists the scene's cameras for a camera event: the combo box and one row per camera.
	void RefreshCameraPanel(const FDialogueTimelineCameraEvent& Event);
	// One actor ID for each dialogue slot, as gathered by the last InitEditorValues; empty before
	// that.
	const TMap<EDialogueSpeaker::Type, int32>& GetSpeakerIdsBySlot() const { return SpeakerIdsBySlot; }
	const TArray<TObjectPtr<UActiveCameraSettingsWidgetBase>>& GetActiveCameraWidgets() const { return ActiveCameraWidgets; }
	// Null while the player is not looking through a dialogue scene, and also once the component
	// has been destroyed.
	USceneComponent* GetEditorCamera() const { return EditorCamera.Get(); }
	float GetCameraSpeedFactor() const { return CameraSpeedFactor; }

	float CameraMoveSpeed = 200.0f;
	// Kept just inside 90 degrees either way, since at exactly 90 yaw and roll turn about the same
	// axis and the view can flip.
	float MaxCameraPitch = 89.9f;
	float MinCameraPitch = -89.9f;

protected:
	void NativeConstruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;
	FReply NativeOnKeyDown(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnKeyUp(const FGeometry& InGeometry, const FKeyEvent& InKeyEvent) override;
	FReply NativeOnMouseMove(const FGeometry& InGeometry, const FPointerEvent& InMouseEvent) override;
	void NativeOnFocusLost(const FFocusEvent& InFocusEvent) override;

private:
	// Shared by InitEditorValues, for the first sequence, and OnSequenceChanged, for later ones,
	// so both show settings by the same rules.
	void LoadSequenceSceneSettings(FName SequenceName);
	void SelectCameraByName(const FString& CameraName);
	// The camera track's selected block's event when it is a camera event.
	FDialogueTimelineCameraEvent* FindSelectedCameraEvent() const;
	// Clears the default set-up box and tells the timeline the event is set by hand.
	void LeaveDefaultCameraSetup();
	int32 SavedCameraIdFor(const FString& CameraName) const;
	void UpdateCameraFlight();
	// Sets held flags from W, S, D, A, E and Q.
	void SetMovementKey(const FKey& Key, bool bDown);
	void SetCameraRotation(const FRotator& Rotation, bool bCopy);
	void SetCameraLocationAxis(int32 Axis, float Value, bool bManuallyCommited);
	// Needs both a live camera and the switch. The camera is set on tick, so this stays false
	// until a tick has found a dialogue scene as the view target.
	bool CanEditCamera() const { return EditorCamera.IsValid() && bEnableCameraModifications; }

	// Weak, because the player controller owns the manager and this widget must not keep it alive;
	// NativeTick checks it before use.
	TWeakObjectPtr<APlayerCameraManager> CameraManager;
	// Assigned anew on tick from the view target. Being weak, it reads as null if the scene is
	// destroyed between two ticks.
	TWeakObjectPtr<USceneComponent> EditorCamera;
	float CameraSpeedFactor = 1.0f;
	bool bMoveForward = false;
	bool bMoveBackward = false;
	bool bMoveRight = false;
	bool bMoveLeft = false;
	bool bMoveUp = false;
	bool bMoveDown = false;
	bool bCameraSelectionBound = false;

	// The UPROPERTY on this and the cached controls below lets the garbage collector see the
	// references; Transient keeps them out of saved data.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UActiveCameraSettingsWidgetBase>> ActiveCameraWidgets;

	// Holds plain values, so it needs no UPROPERTY. Built from the text events of the sequences: a
	// dialogue where slot A speaks with ID 7 gives the player slot mapped to 1 and A mapped to 7.
	TMap<EDialogueSpeaker::Type, int32> SpeakerIdsBySlot;

	// Index 0 is the default-fade switch, 1 to 4 the single fades and 5 the HUD box. Entries may
	// be null, so both index and pointer are checked before use.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UCheckBox>> SceneCheckBoxes;
	UPROPERTY(Transient)
	TObjectPtr<UComboBoxString> DialogueStyleComboBox;
	UPROPERTY(Transient)
	TObjectPtr<UComboBoxString> DialogueSequencesComboBox;
	UPROPERTY(Transient)
	TObjectPtr<UComboBoxString> CurrentCamerasComboBox;
	UPROPERTY(Transient)
	TObjectPtr<UComboBoxString> PlayerSnapStyleComboBox;
	// Six entries, fade-in times at 0 to 2 and fade-out times at 3 to 5, each group running
	// transition, black screen, back to normal.
	UPROPERTY(Transient)
	TArray<TObjectPtr<UEditableTextBox>> FadeTextBoxes;
	UPROPERTY(Transient)
	TObjectPtr<UScrollBox> ActiveCamerasScrollBox;
	// Owner of CurrentTimeline, the working data that block selection reads and the page handlers
	// change; this widget keeps no second copy.
	UPROPERTY(Transient)
	TObjectPtr<UTimelineWidgetBase> TimelinesPanel;
};
