#include "GenericPlatform/GenericApplication.h"

GenericApplication& GenericApplication::GetPlatformApplication()
{
	static GenericApplication Application;
	return Application;
}

FPlatformRect GenericApplication::GetWorkArea(const FPlatformRect& /*CurrentWindow*/) const
{
	return bHasWorkAreaOverride ? WorkAreaOverride : FPlatformRect(0, 0, 1920, 1080);
}
