#pragma once

// IPlatformFeaturesModule: the platform's optional services; here, its save-game system.

#include "CoreMinimal.h"

class ISaveGameSystem;

class IPlatformFeaturesModule
{
public:
	virtual ~IPlatformFeaturesModule() = default;

	// The process-wide module.
	static IPlatformFeaturesModule& Get();

	// The save-game system; never null on desktop.
	virtual ISaveGameSystem* GetSaveGameSystem();
};
