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
