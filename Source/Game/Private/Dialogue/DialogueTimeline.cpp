#include "Dialogue/DialogueTimeline.h"

// A timeline starts with one default subtitle and one empty track of each kind.
FDialogueTimeline::FDialogueTimeline()
{
	TextEvents.AddDefaulted();
	AudioEvents.AddDefaulted();
	AnimEvents.AddDefaulted();
}
