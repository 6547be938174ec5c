/*
 * Flips or sets plain flags and does nothing else, so a change takes effect only when some reader
 * next looks at the flag.
 */
#include "LevelFlow/Cutscenes/SkippingComponent.h"

void USkippingComponent::IgnoreCutsceneMovies()
{
	bIgnoreCutsceneMovies = !bIgnoreCutsceneMovies;
}

void USkippingComponent::IgnoreEndLevelPopup()
{
	bIgnoreEndLevelPopup = !bIgnoreEndLevelPopup;
}

void USkippingComponent::IgnoreHacking()
{
	bIgnoreHacking = !bIgnoreHacking;
}

void USkippingComponent::IgnoreLockpicking()
{
	bIgnoreLockpicking = !bIgnoreLockpicking;
}

void USkippingComponent::IgnoreSaving()
{
	bIgnoreSaving = !bIgnoreSaving;
}

void USkippingComponent::IgnoreTutorials()
{
	bIgnoreTutorials = !bIgnoreTutorials;
}

// Sets instead of flipping, so repeating a call changes nothing, and earlier single toggles are
// overwritten.
void USkippingComponent::IgnoreSideInteractions(bool bIgnore)
{
	bIgnoreCutsceneMovies = bIgnore;
	bIgnoreEndLevelPopup = bIgnore;
	bIgnoreLockpicking = bIgnore;
	bIgnoreTutorials = bIgnore;
	bIgnoreHacking = bIgnore;
}
