#include "Misc/OutputDeviceRedirector.h"

#include "Misc/OutputDeviceConsole.h"

#include <algorithm>

FOutputDeviceRedirector* FOutputDeviceRedirector::Get()
{
	static FOutputDeviceRedirector* const Singleton = []()
	{
		FOutputDeviceRedirector* Redirector = new FOutputDeviceRedirector();
		Redirector->AddOutputDevice(FOutputDeviceConsole::Get());
		return Redirector;
	}();
	return Singleton;
}

void FOutputDeviceRedirector::AddOutputDevice(FOutputDevice* OutputDevice)
{
	if (OutputDevice == nullptr)
	{
		return;
	}
	std::lock_guard<std::recursive_mutex> Guard(Mutex);
	if (!Contains(OutputDevice))
	{
		OutputDevices.push_back(OutputDevice);
	}
}

void FOutputDeviceRedirector::RemoveOutputDevice(FOutputDevice* OutputDevice)
{
	std::lock_guard<std::recursive_mutex> Guard(Mutex);
	std::erase(OutputDevices, OutputDevice);
}

bool FOutputDeviceRedirector::IsRedirectingTo(FOutputDevice* OutputDevice) const
{
	std::lock_guard<std::recursive_mutex> Guard(Mutex);
	return Contains(OutputDevice);
}

void FOutputDeviceRedirector::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::lock_guard<std::recursive_mutex> Guard(Mutex);
	// A device may add or remove devices while it writes; removed ones get nothing more.
	for (FOutputDevice* Device : Snapshot())
	{
		if (Contains(Device))
		{
			Device->Serialize(V, Verbosity, Category);
		}
	}
}

void FOutputDeviceRedirector::Flush()
{
	std::lock_guard<std::recursive_mutex> Guard(Mutex);
	for (FOutputDevice* Device : Snapshot())
	{
		if (Contains(Device))
		{
			Device->Flush();
		}
	}
}

void FOutputDeviceRedirector::TearDown()
{
	std::lock_guard<std::recursive_mutex> Guard(Mutex);
	const std::vector<FOutputDevice*> Devices = Snapshot();
	OutputDevices.clear();
	for (FOutputDevice* Device : Devices)
	{
		Device->Flush();
		Device->TearDown();
	}
}

std::vector<FOutputDevice*> FOutputDeviceRedirector::Snapshot() const
{
	return OutputDevices;
}

bool FOutputDeviceRedirector::Contains(FOutputDevice* OutputDevice) const
{
	return std::find(OutputDevices.begin(), OutputDevices.end(), OutputDevice) != OutputDevices.end();
}
