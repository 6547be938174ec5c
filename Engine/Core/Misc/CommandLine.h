#pragma once

// The process command line, as one string that FParse reads options from.

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

struct CORE_API FCommandLine
{
	/** Replaces the command line; always succeeds. */
	static bool Set(const TCHAR* NewCommandLine);

	/** The current command line; "" before Set. The text stays valid and unchanged for the life of the program, also while another thread calls Set or Append. */
	static const TCHAR* Get();

	/** Adds text at the end, with a separating space when neither side has one. */
	static void Append(const TCHAR* AppendString);

	static bool IsInitialized();

	/** Joins program arguments into one line, quoting arguments with spaces so FParse reads them back whole. */
	static FString BuildFromArgV(const TCHAR* Prefix, int32 ArgC, TCHAR** ArgV, const TCHAR* Suffix);
};
