#include "GenericPlatform/GenericApplication.h"

GenericApplication& GenericApplication::GetPlatformApplication()
{
	static GenericApplication Application;
	return Application;
}
