#pragma once

// UTimelineWidgetBase: the timeline panel of the dialogue-scene editor. It holds the working copy
// of the edited sequence, names the speakers, reports block selection, shifts events in time,
// writes the detail pages' edits into the selected events and plays the tracks back.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Dialogue/DialogueTimeline.h"
#include "Dialogue/Editor/TimelineType.h"

#include "TimelineWidgetBase.generated.h"

class ADialogueScene;
class AInteractiveDialogueData;
class UDataTable;
class USingleTimelineWidgetBase;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FOnBlockSelectedDelegate, USingleTimelineWidgetBase*, TimelineWidget, int32, TimelineID, int32, SlectedBlockID);

UCLASS(Blueprintable)
class UTimelineWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintAssignable, Category = "Timeline")
	FOnBlockSelectedDelegate OnBlockSelected;

	// The working copy; content fills it.
	UPROPERTY(BlueprintReadWrite, Category = "Timeline")
	FDialogueTimeline CurrentTimeline;

	UPROPERTY(BlueprintReadOnly, Category = "Timeline")
	TObjectPtr<AInteractiveDialogueData> CurrentDialogueData;

	UPROPERTY(BlueprintReadWrite, Category = "Timeline")
	TObjectPtr<ADialogueScene> CurrentDialogueScene;

	// Rows of FArticyCharacterMappingsRow.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Timeline")
	TObjectPtr<UDataTable> SpeakersDataTable;

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void CallOnBlockSelectedWrapper(USingleTimelineWidgetBase* TimelineWidget, int32 TimelineID, int32 BlockID);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	FString GetNameBasedOnSpeakerID(int32 SpeakerID);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitTimeline(AInteractiveDialogueData* NewDialogueData);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void PlayTimelineBack(float StartTime);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetSkipMethod(const FString& NewSkipMethodEnumName);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetTimelineLength(const float& NewTime) { CurrentTimeline.Length = NewTime; }

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SynchroniseCameraSaveSystems(UPARAM(ref) FName& DialogueSequenceName);

	UFUNCTION()
	void UpdateCameraDefaultSetupData(bool bShouldUseDefault);

	UFUNCTION(BlueprintImplementableEvent, Category = "Timeline")
	TArray<USingleTimelineWidgetBase*> GetTimelineWidgets() const;

	// Content redraws the camera block from it.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, Category = "Timeline")
	void UpdateCameraEventData(FDialogueTimelineCameraEvent NewEventData, int32 EventArrayIndex);

	// ---- Used by the editor ----

	// Moves every event starting at or after Cursor by Offset, never before time 0.
	void ShiftEventsAfter(float Cursor, float Offset);
	void SetAnimationEventSettings(bool bStopAnimOnEventEnd, int32 SpeakerID);
	void SetCameraEventSpeakerID(int32 SpeakerID);
	void ApplyLookAtEvent(const FDialogueTimelineLookAtEvent& LookAtEvent);
	USingleTimelineWidgetBase* FindTrackByType(ETimelineType Type) const;

	const TMap<int32, FString>& GetSpeakerNames() const { return SpeakerNames; }
	int32 GetSelectedTrackID() const { return SelectedTrackID; }
	int32 GetSelectedBlockID() const { return SelectedBlockID; }
	int32 GetSelectedSubTrackID() const { return SelectedSubTrackID; }

private:
	int32 SelectedTrackID = -1;
	int32 SelectedBlockID = -1;
	int32 SelectedSubTrackID = -1;
	TMap<int32, FString> SpeakerNames;
};
