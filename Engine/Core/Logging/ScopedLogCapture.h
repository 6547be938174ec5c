#pragma once

// Records every log line while it is alive, from any thread; tests read what was logged.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Logging/LogVerbosity.h"
#include "Misc/OutputDevice.h"
#include "UObject/NameTypes.h"

#include <mutex>

struct FCapturedLogLine
{
	FName Category;
	ELogVerbosity::Type Verbosity = ELogVerbosity::Log;
	FString Message;
};

class CORE_API FScopedLogCapture : public FOutputDevice
{
public:
	// Starts listening to GLog.
	FScopedLogCapture();
	~FScopedLogCapture() override;

	FScopedLogCapture(const FScopedLogCapture&) = delete;
	FScopedLogCapture& operator=(const FScopedLogCapture&) = delete;

	void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override;
	bool CanBeUsedOnMultipleThreads() const override { return true; }

	// A copy of the lines so far, in the order they arrived.
	TArray<FCapturedLogLine> GetLines() const;
	int32 Num() const;

	// Lines of exactly this verbosity.
	int32 Count(ELogVerbosity::Type Verbosity) const;

	// Whether any line's message contains the text (case-sensitive).
	bool Contains(const TCHAR* Text) const;
	bool Contains(ELogVerbosity::Type Verbosity, const TCHAR* Text) const;

	void Clear();

private:
	mutable std::mutex Mutex;
	TArray<FCapturedLogLine> Lines;
};
