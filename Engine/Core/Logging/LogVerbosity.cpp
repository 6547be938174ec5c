/*
 * Maps verbosity values to their names and back, with parsing built on the same name table that
 * printing uses.
 */
#include "Logging/LogVerbosity.h"

#include "Containers/UnrealString.h"

const TCHAR* ToString(ELogVerbosity::Type Verbosity)
{
	// Masking drops flag bits such as BreakOnLog, so 0x83 still prints as "Warning".
	switch (Verbosity & ELogVerbosity::VerbosityMask)
	{
	case ELogVerbosity::NoLogging: return TEXT("NoLogging");
	case ELogVerbosity::Fatal: return TEXT("Fatal");
	case ELogVerbosity::Error: return TEXT("Error");
	case ELogVerbosity::Warning: return TEXT("Warning");
	case ELogVerbosity::Display: return TEXT("Display");
	case ELogVerbosity::Log: return TEXT("Log");
	case ELogVerbosity::Verbose: return TEXT("Verbose");
	case ELogVerbosity::VeryVerbose: return TEXT("VeryVerbose");
	default: return TEXT("UnknownVerbosity");
	}
}

ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString)
{
	const FString Trimmed = VerbosityString.TrimStartAndEnd();
	// "All" shares its value with VeryVerbose, so ToString never yields it and the loop below
	// could not match it.
	if (Trimmed == TEXT("All"))
	{
		return ELogVerbosity::All;
	}
	for (uint8 Value = ELogVerbosity::Fatal; Value <= ELogVerbosity::VeryVerbose; ++Value)
	{
		const ELogVerbosity::Type Verbosity = static_cast<ELogVerbosity::Type>(Value);
		if (Trimmed == ToString(Verbosity))
		{
			return Verbosity;
		}
	}
	return ELogVerbosity::NoLogging;
}
