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

	// Puts SaveGameSystem in the desktop one's place for every caller (null gives it back), so a
	// test can watch the slots being written. Safe to read from any thread.
	static void SetSaveGameSystemOverride(ISaveGameSystem* SaveGameSystem);
};
