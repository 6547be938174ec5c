#pragma once

// Writes log lines to the terminal: warnings and errors to stderr, the rest to stdout.

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

#include <atomic>

class CORE_API FOutputDeviceConsole : public FOutputDevice
{
public:
	// The device GLog starts with.
	static FOutputDeviceConsole* Get();

	// Lines less important than this stay off the terminal (default Display, so Log lines are quiet).
	static void SetMinimumVerbosity(ELogVerbosity::Type Verbosity);
	static ELogVerbosity::Type GetMinimumVerbosity();

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	void Flush() override;
	bool CanBeUsedOnMultipleThreads() const override { return true; }

private:
	static std::atomic<uint8> MinimumVerbosity;
};
