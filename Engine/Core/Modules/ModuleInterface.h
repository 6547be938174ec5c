#pragma once

// What every module implements: start-up and shut-down hooks the module manager calls.

#include "CoreTypes.h"

class CORE_API IModuleInterface
{
public:
	virtual ~IModuleInterface() = default;

	// Called once when the module is loaded; registrations go here.
	virtual void StartupModule() {}
	// Called before the module is unloaded, in reverse load order.
	virtual void PreUnloadCallback() {}
	virtual void ShutdownModule() {}

	virtual bool SupportsDynamicReloading() { return true; }
	virtual bool SupportsAutomaticShutdown() { return true; }
	virtual bool IsGameModule() const { return false; }
};

// A module with nothing to do at start-up.
class CORE_API FDefaultModuleImpl : public IModuleInterface
{
};

class CORE_API FDefaultGameModuleImpl : public FDefaultModuleImpl
{
public:
	bool IsGameModule() const override { return true; }
};
