#pragma once

// Swallows everything; for callers that must pass a device but want no output.

#include "Misc/OutputDevice.h"

class FOutputDeviceNull : public FOutputDevice
{
public:
	void Serialize(const TCHAR*, ELogVerbosity::Type, const FName&) override {}
	bool CanBeUsedOnMultipleThreads() const override { return true; }
};
