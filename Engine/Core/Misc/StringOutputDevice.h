#pragma once

// Collects what is written to it in the string it is; console commands reply through one.

#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

class FStringOutputDevice : public FString, public FOutputDevice
{
public:
	// Lines run together unless SetAutoEmitLineTerminator(true) asks for a newline after each.
	explicit FStringOutputDevice(const TCHAR* OutputDeviceName = TEXT(""))
		: FString(OutputDeviceName)
	{
		bAutoEmitLineTerminator = false;
	}

	void Serialize(const TCHAR* InData, ELogVerbosity::Type, const FName&) override
	{
		FString::operator+=(InData ? InData : TEXT(""));
		if (bAutoEmitLineTerminator)
		{
			FString::operator+=(TEXT("\n"));
		}
	}
};
