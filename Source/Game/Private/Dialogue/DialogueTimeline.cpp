/*
 * Seeds new timelines and flattens their separately typed event lists into one array of base
 * pointers, so callers can treat events alike.
 */
#include "Dialogue/DialogueTimeline.h"

// A timeline starts with one default subtitle and one empty track of each kind.
FDialogueTimeline::FDialogueTimeline()
{
	TextEvents.AddDefaulted();
	AudioEvents.AddDefaulted();
	AnimEvents.AddDefaulted();
}

const FDialogueTimeline& FDialogueTimeline::GetDefaultTimeline()
{
	static const FDialogueTimeline Timeline;
	return Timeline;
}

TArray<FDialogueTimelineEvent*> FDialogueTimeline::GetAllEvents()
{
	// These pointers aim into the timeline's own arrays, so adding or removing events, or
	// destroying the timeline, can leave them dangling.
	TArray<FDialogueTimelineEvent*> Events;
	for (FDialogueTimelineTextEvent& Event : TextEvents)
	{
		Events.Add(&Event);
	}
	for (FDialogueTimelineAudioEventArray& Track : AudioEvents)
	{
		for (FDialogueTimelineAudioEvent& Event : Track.Timeline)
		{
			Events.Add(&Event);
		}
	}
	for (FDialogueTimelineAnimEventArray& Track : AnimEvents)
	{
		for (FDialogueTimelineAnimEvent& Event : Track.Timeline)
		{
			Events.Add(&Event);
		}
	}
	for (FDialogueTimelineHeadAnimEvent& Event : AnimFaceEvents)
	{
		Events.Add(&Event);
	}
	for (FDialogueTimelineCustomEvent& Event : CustomEvents)
	{
		Events.Add(&Event);
	}
	for (FDialogueTimelineCameraEvent& Event : CameraEvents)
	{
		Events.Add(&Event);
	}
	for (FDialogueTimelineLookAtEvent& Event : LookAtEvents)
	{
		Events.Add(&Event);
	}
	// Grouped by kind, not sorted by TimeStart; a fresh timeline yields one entry, its default
	// subtitle, because its tracks are empty.
	return Events;
}
