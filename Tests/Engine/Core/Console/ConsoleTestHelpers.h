#pragma once

// An output device that keeps each line the console writes.

#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/OutputDevice.h"

class FConsoleLines : public FOutputDevice
{
public:
	void Serialize(const TCHAR* V, ELogVerbosity::Type, const FName&) override
	{
		Lines.Add(FString(V ? V : TEXT("")));
	}

	FString Last() const { return Lines.Num() > 0 ? Lines[Lines.Num() - 1] : FString(); }

	TArray<FString> Lines;
};
