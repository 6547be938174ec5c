#include "PlatformFeatures.h"

#include "SaveGameSystem.h"

namespace PlatformFeaturesPrivate
{
class FDesktopPlatformFeatures : public IPlatformFeaturesModule
{
};
}

IPlatformFeaturesModule& IPlatformFeaturesModule::Get()
{
	static PlatformFeaturesPrivate::FDesktopPlatformFeatures Module;
	return Module;
}

ISaveGameSystem* IPlatformFeaturesModule::GetSaveGameSystem()
{
	return &FGenericSaveGameSystem::Get();
}
