#pragma once

// USingleTimelineWidgetBase: one track of the dialogue-scene editor's timeline panel. A block's
// position in EventBlocks is its event's index in the timeline's matching array.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Dialogue/Editor/TimelineType.h"

#include "SingleTimelineWidgetBase.generated.h"

class UImage;
class UTimelineBlockWidgetBase;
struct FDialogueTimelineEvent;

UCLASS(Blueprintable)
class USingleTimelineWidgetBase : public UUserWidget
{
	GENERATED_BODY()

public:
	// Shown while the track is blocked.
	UPROPERTY(BlueprintReadOnly, Category = "Timeline", meta = (BindWidgetOptional))
	TObjectPtr<UImage> BlockImage;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Timeline")
	ETimelineType TimelineType = ETimelineType::None;

	// Takes part in preview playback.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Timeline")
	bool bIsTimelineActive = true;

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void AddEventBlock(UTimelineBlockWidgetBase* NewEventBlock);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void RemoveEventBlock(UTimelineBlockWidgetBase* RemoveEventBlock);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void BlockTimeline(bool bBlock);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void VisualizeTimeline(bool bVisualize);

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetTimelineActive(bool bNewActive) { bIsTimelineActive = bNewActive; }

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetActiveBlockID(int32 NewID) { ActiveBlockID = NewID; }

	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void SetTimelineID(int32 NewID) { TimelineID = NewID; }

	// The kind's name ("Camera"); sound and animation tracks add their id ("Sound1").
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	FName CreateTimelineName();

	// The free time before the next block at Position and that block's index; 0 and 0 inside a block.
	UFUNCTION(BlueprintCallable, Category = "Timeline")
	void GetEventSpace(float Position, float& ReturnSpace, int32& ReturnNewPos);

	UFUNCTION(BlueprintPure, Category = "Timeline")
	int32 GetTimelineID() const { return TimelineID; }

	UFUNCTION(BlueprintPure, Category = "Timeline")
	FName GetTimelineName() const { return TimelineName; }

	UFUNCTION(BlueprintPure, Category = "Timeline")
	bool IsTimelineBlocked() const { return bBlocked; }

	UFUNCTION(BlueprintPure, Category = "Timeline")
	bool IsTimelineVisible() const { return bVisualised; }

	// The occupied intervals in time order (X start, Y end).
	UFUNCTION(BlueprintImplementableEvent, Category = "Timeline")
	TArray<FVector2D> GetEventsSpaceArray() const;

	// The index of an animation track within the timeline's animation tracks.
	UFUNCTION(BlueprintImplementableEvent, Category = "Timeline")
	int32 GetSubID() const;

	UFUNCTION(BlueprintImplementableEvent, Category = "Timeline")
	float GetTimelineLength() const;

	// The active block's record; null when there is none.
	FDialogueTimelineEvent* GetActiveBlockEventData() const;

	int32 GetActiveBlockID() const { return ActiveBlockID; }
	const TArray<TObjectPtr<UTimelineBlockWidgetBase>>& GetEventBlocks() const { return EventBlocks; }

private:
	bool bBlocked = false;
	bool bVisualised = true;
	int32 ActiveBlockID = 0;
	int32 TimelineID = -1;
	FName TimelineName;
	UPROPERTY(Transient)
	TArray<TObjectPtr<UTimelineBlockWidgetBase>> EventBlocks;
};
