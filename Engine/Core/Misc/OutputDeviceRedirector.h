#pragma once

// The global log: fans every message out to the registered output devices. GLog points at it.

#include "CoreTypes.h"
#include "Misc/OutputDevice.h"

#include <mutex>
#include <vector>

class CORE_API FOutputDeviceRedirector : public FOutputDevice
{
public:
	FOutputDeviceRedirector() = default;

	// The process-wide log; made on first use and never destroyed, so static destructors may log.
	static FOutputDeviceRedirector* Get();

	// Adding a device twice has no effect.
	void AddOutputDevice(FOutputDevice* OutputDevice);

	// Once this returns, no thread writes to the device any more.
	void RemoveOutputDevice(FOutputDevice* OutputDevice);

	bool IsRedirectingTo(FOutputDevice* OutputDevice) const;

	// Writes the message to every device, one message at a time whatever thread it comes from.
	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;

	void Flush() override;

	// Tears down and forgets every device.
	void TearDown() override;

	bool CanBeUsedOnMultipleThreads() const override { return true; }

private:
	std::vector<FOutputDevice*> Snapshot() const;
	bool Contains(FOutputDevice* OutputDevice) const;

	// Recursive, so a device may log from inside Serialize.
	mutable std::recursive_mutex Mutex;
	std::vector<FOutputDevice*> OutputDevices;
};

#define GLog (FOutputDeviceRedirector::Get())
