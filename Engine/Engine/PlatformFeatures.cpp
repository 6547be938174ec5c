/*
 * Serves one process-wide module whose save system is picked anew on each call: the override if
 * set, else the generic one.
 */
#include "PlatformFeatures.h"

#include "SaveGameSystem.h"

#include <atomic>

namespace PlatformFeaturesPrivate
{
std::atomic<ISaveGameSystem*> SaveGameSystemOverride{nullptr};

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
	// Loaded once into a local, so the test and the return agree even if another thread changes
	// the override in between.
	ISaveGameSystem* Override = PlatformFeaturesPrivate::SaveGameSystemOverride.load();
	return Override ? Override : &FGenericSaveGameSystem::Get();
}

void IPlatformFeaturesModule::SetSaveGameSystemOverride(ISaveGameSystem* SaveGameSystem)
{
	PlatformFeaturesPrivate::SaveGameSystemOverride.store(SaveGameSystem);
}
