/*
 * Only passes the object initializer on to the user widget base.
 */
#include "HUD/SignalTracker.h"

USignalTracker::USignalTracker(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
