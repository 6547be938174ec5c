#pragma once

// UDevDialogueTimelinePanel and UDevDialogueTimelineTrack: the timeline panel of the editor's
// development map and its tracks. What a panel blueprint draws, they build in code: a track per
// list of the shown timeline, a block per event, each logged.

#include "CoreMinimal.h"
#include "Dialogue/Editor/SingleTimelineWidgetBase.h"
#include "Dialogue/Editor/TimelineWidgetBase.h"

#include "DevDialogueTimelinePanel.generated.h"

UCLASS()
class UDevDialogueTimelineTrack : public USingleTimelineWidgetBase
{
	GENERATED_BODY()

public:
	// The block intervals and the length, answered for the track's blueprint events.
	TArray<FVector2D> Intervals;
	float Length = 0.f;
};

UCLASS()
class UDevDialogueTimelinePanel : public UTimelineWidgetBase
{
	GENERATED_BODY()

public:
	// Replaces the tracks with those of Timeline and logs them with their blocks.
	void BuildTracks(FDialogueTimeline& Timeline);

	// The blueprint events of the panel and its tracks, answered natively (once per class).
	static void RegisterHandlers(UClass* PanelClass);

protected:
	void NativeOnInitialized() override;

private:
	UDevDialogueTimelineTrack* AddTrack(ETimelineType Type, int32 Id, float Length);
	void LogTrack(const UDevDialogueTimelineTrack* Track) const;
};
