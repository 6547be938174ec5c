/*
 * Keeps the display answer in one process-wide flag, false at start, which the setter writes and
 * the getter reads.
 */
#include "HeadMountedDisplay/HeadMountedDisplayFunctionLibrary.h"

namespace HeadMountedDisplayPrivate
{
bool bDisplayEnabled = false;
}

bool UHeadMountedDisplayFunctionLibrary::IsHeadMountedDisplayEnabled()
{
	return HeadMountedDisplayPrivate::bDisplayEnabled;
}

void UHeadMountedDisplayFunctionLibrary::SetHeadMountedDisplayEnabled(bool bEnabled)
{
	HeadMountedDisplayPrivate::bDisplayEnabled = bEnabled;
}
