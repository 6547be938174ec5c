#include "Misc/OutputDeviceConsole.h"

#include <cstdio>

std::atomic<uint8> FOutputDeviceConsole::MinimumVerbosity{ELogVerbosity::Display};

FOutputDeviceConsole* FOutputDeviceConsole::Get()
{
	static FOutputDeviceConsole* const Singleton = new FOutputDeviceConsole();
	return Singleton;
}

void FOutputDeviceConsole::SetMinimumVerbosity(ELogVerbosity::Type Verbosity)
{
	MinimumVerbosity.store(Verbosity & ELogVerbosity::VerbosityMask, std::memory_order_relaxed);
}

ELogVerbosity::Type FOutputDeviceConsole::GetMinimumVerbosity()
{
	return static_cast<ELogVerbosity::Type>(MinimumVerbosity.load(std::memory_order_relaxed));
}

void FOutputDeviceConsole::Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category)
{
	const uint8 Level = Verbosity & ELogVerbosity::VerbosityMask;
	if (Level == ELogVerbosity::NoLogging || Level > MinimumVerbosity.load(std::memory_order_relaxed))
	{
		return;
	}
	const FString Line = FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V);
	std::FILE* Stream = Level <= ELogVerbosity::Warning ? stderr : stdout;
	std::fputs(*Line, Stream);
	std::fputc('\n', Stream);
}

void FOutputDeviceConsole::Flush()
{
	std::fflush(stdout);
	std::fflush(stderr);
}
