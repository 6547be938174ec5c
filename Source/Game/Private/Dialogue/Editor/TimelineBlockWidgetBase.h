#pragma once

// UTimelineBlockWidgetBase: one block of a track in the dialogue-scene editor: a copy of one
// timeline event. Its kind is fixed by its first initialisation; later inits and sets only
// change the record.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Dialogue/DialogueTimeline.h"

#include "TimelineBlockWidgetBase.generated.h"

class UTextBlock;

UCLASS(Blueprintable)
class UTimelineBlockWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Timeline")
	bool bWasInitialized = false;

	UPROPERTY(BlueprintReadOnly, Category = "Timeline", meta = (BindWidgetOptional))
	TObjectPtr<UTextBlock> TextBlock_EventTooltip;

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitTextEventData(UPARAM(ref) FDialogueTimelineTextEvent& NewEventData);
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitAudioEventData(UPARAM(ref) FDialogueTimelineAudioEvent& NewEventData);
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitAnimationEventData(UPARAM(ref) FDialogueTimelineAnimEvent& NewEventData);
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitFaceAnimationEventData(UPARAM(ref) FDialogueTimelineHeadAnimEvent& NewEventData);
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitCustomEventData(UPARAM(ref) FDialogueTimelineCustomEvent& NewEventData);
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitCameraEventData(UPARAM(ref) FDialogueTimelineCameraEvent& NewEventData);
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void InitLookAtEventData(UPARAM(ref) FDialogueTimelineLookAtEvent& NewEventData);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetTextEventData(UPARAM(ref) FDialogueTimelineTextEvent& NewEventData) { TextEvent = NewEventData; }
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetAudioEventData(UPARAM(ref) FDialogueTimelineAudioEvent& NewEventData) { AudioEvent = NewEventData; }
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetAnimationEventData(UPARAM(ref) FDialogueTimelineAnimEvent& NewEventData) { AnimEvent = NewEventData; }
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetFaceAnimationEventData(UPARAM(ref) FDialogueTimelineHeadAnimEvent& NewEventData) { HeadAnimEvent = NewEventData; }
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetCustomEventData(UPARAM(ref) FDialogueTimelineCustomEvent& NewEventData) { CustomEvent = NewEventData; }
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetCameraEventData(UPARAM(ref) FDialogueTimelineCameraEvent& NewEventData) { CameraEvent = NewEventData; }
	// Also writes the tooltip: who looks at whom, or whose look is reset.
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetLookAtEventData(UPARAM(ref) FDialogueTimelineLookAtEvent& NewEventData);

	ETimelineEventType::Type GetEventType() const { return EventType; }
	// The record of the block's kind; null before the block has a kind.
	FDialogueTimelineEvent* GetEventData();
	const TMap<int32, FString>& GetSpeakerNames() const { return SpeakerNames; }

private:
	// Fixes the kind on first use and takes the panel's speaker names.
	void FinishInit(ETimelineEventType::Type Type);
	FString NameOf(int32 Id) const;

	ETimelineEventType::Type EventType = ETimelineEventType::VE_None;
	FDialogueTimelineTextEvent TextEvent;
	FDialogueTimelineAudioEvent AudioEvent;
	FDialogueTimelineAnimEvent AnimEvent;
	FDialogueTimelineHeadAnimEvent HeadAnimEvent;
	FDialogueTimelineCustomEvent CustomEvent;
	FDialogueTimelineCameraEvent CameraEvent;
	FDialogueTimelineLookAtEvent LookAtEvent;
	TMap<int32, FString> SpeakerNames;
};
