#include "Online/ZelvanOSBlueprintLibrary.h"

namespace ZelvanOSBlueprintLibraryPrivate
{
int32 ShutdownCount = 0;
}

void UZelvanOSBlueprintLibrary::ShutdownZelvanOS()
{
	// No telemetry client is started on this platform, so there is nothing to destroy yet.
	++ZelvanOSBlueprintLibraryPrivate::ShutdownCount;
}

int32 UZelvanOSBlueprintLibrary::GetShutdownCount()
{
	return ZelvanOSBlueprintLibraryPrivate::ShutdownCount;
}
