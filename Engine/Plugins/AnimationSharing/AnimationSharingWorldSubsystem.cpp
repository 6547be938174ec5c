/*
 * Lets go of the sharing manager when the world's subsystems shut down, leaving the object to
 * garbage collection.
 */
#include "AnimationSharingWorldSubsystem.h"

#include "AnimationSharingManager.h"

void UAnimationSharingWorldSubsystem::Deinitialize()
{
	Manager = nullptr;
	Super::Deinitialize();
}
