/*
 * Supplies defaults for both forms of the sight test, so a target need override only one.
 */
#include "Perception/AISightTargetInterface.h"

bool IAISightTargetInterface::CanBeSeenFrom(const FVector& /*ObserverLocation*/, FVector& /*OutSeenLocation*/, int32& NumberOfLoSChecksPerformed, float& OutSightStrength,
	const AActor* /*IgnoreActor*/, const bool* /*bWasVisible*/, int32* /*UserData*/) const
{
	// Unless overridden, this form reports the target as unseen; sight still charges one trace for
	// asking.
	NumberOfLoSChecksPerformed = 0;
	OutSightStrength = 0.f;
	return false;
}

UAISense_Sight::EVisibilityResult IAISightTargetInterface::CanBeSeenFrom(const FCanBeSeenFromContext& Context, FVector& OutSeenLocation, int32& OutNumberOfLoSChecksPerformed,
	int32& OutNumberOfAsyncLosCheckRequested, float& OutSightStrength, int32* UserData) const
{
	OutNumberOfAsyncLosCheckRequested = 0;
	// The call is virtual, so a target that overrides just the older form is reached from here.
	return CanBeSeenFrom(Context.ObserverLocation, OutSeenLocation, OutNumberOfLoSChecksPerformed, OutSightStrength, Context.IgnoreActor, Context.bWasVisible, UserData)
		? UAISense_Sight::EVisibilityResult::Visible
		: UAISense_Sight::EVisibilityResult::NotVisible;
}
