#pragma once

// How important a log line is; a category passes lines at or above its verbosity (lower is more severe).

#include "CoreTypes.h"

class FString;

namespace ELogVerbosity
{
enum Type : uint8
{
	NoLogging = 0,
	Fatal,
	Error,
	Warning,
	Display,
	Log,
	Verbose,
	VeryVerbose,
	All = VeryVerbose,
	NumVerbosity,
	VerbosityMask = 0xf,
	SetColor = 0x40,
	BreakOnLog = 0x80
};
}

// "Warning", "Log", ...; as written in log lines and on command lines.
CORE_API const TCHAR* ToString(ELogVerbosity::Type Verbosity);

// Reads a verbosity name, case-insensitively; NoLogging when the text names none.
CORE_API ELogVerbosity::Type ParseLogVerbosityFromString(const FString& VerbosityString);
