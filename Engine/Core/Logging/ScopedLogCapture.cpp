/*
 * Registers itself with GLog for its whole lifetime and appends each line it receives to a list.
 * Writers and readers share one mutex, so lines may arrive while another thread queries.
 */
#include "Logging/ScopedLogCapture.h"

#include "Misc/OutputDeviceRedirector.h"

#include <cstring>

FScopedLogCapture::FScopedLogCapture()
{
	GLog->AddOutputDevice(this);
}

FScopedLogCapture::~FScopedLogCapture()
{
	// Runs before Mutex and Lines are destroyed, so the device is unregistered while they still
	// exist.
	GLog->RemoveOutputDevice(this);
}

void FScopedLogCapture::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	FCapturedLogLine Line;
	Line.Category = Category;
	// Flag bits are stripped so that the exact comparisons in Count and Contains work on the plain
	// level.
	Line.Verbosity = static_cast<ELogVerbosity::Type>(Verbosity & ELogVerbosity::VerbosityMask);
	Line.Message = V ? V : TEXT("");
	// Locked only once the line is built, which keeps the hold short.
	std::lock_guard<std::mutex> Guard(Mutex);
	Lines.Add(std::move(Line));
}

TArray<FCapturedLogLine> FScopedLogCapture::GetLines() const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	return Lines;
}

int32 FScopedLogCapture::Num() const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	return Lines.Num();
}

int32 FScopedLogCapture::Count(ELogVerbosity::Type Verbosity) const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	int32 Result = 0;
	for (const FCapturedLogLine& Line : Lines)
	{
		Result += Line.Verbosity == Verbosity ? 1 : 0;
	}
	return Result;
}

bool FScopedLogCapture::Contains(const TCHAR* Text) const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	for (const FCapturedLogLine& Line : Lines)
	{
		// An empty Text matches any captured line; Text must not be null.
		if (std::strstr(*Line.Message, Text) != nullptr)
		{
			return true;
		}
	}
	return false;
}

bool FScopedLogCapture::Contains(ELogVerbosity::Type Verbosity, const TCHAR* Text) const
{
	std::lock_guard<std::mutex> Guard(Mutex);
	for (const FCapturedLogLine& Line : Lines)
	{
		if (Line.Verbosity == Verbosity && std::strstr(*Line.Message, Text) != nullptr)
		{
			return true;
		}
	}
	return false;
}

void FScopedLogCapture::Clear()
{
	std::lock_guard<std::mutex> Guard(Mutex);
	Lines.Empty();
}
