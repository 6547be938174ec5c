/*
 * Hands formatted lines to GLog under their category's name; the fatal path also writes to stderr
 * and ends the process.
 */
#include "Logging/LogMacros.h"

#include "Misc/OutputDeviceRedirector.h"

#include <cstdio>
#include <cstdlib>

namespace LogPrivate
{
void LogMessage(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message)
{
	GLog->Serialize(*Message, Verbosity, Category.GetCategoryName());
}

void LogFatalMessage(const FLogCategoryBase& Category, const char* File, int32 Line, const FString& Message)
{
	GLog->Serialize(*Message, ELogVerbosity::Fatal, Category.GetCategoryName());
	// Must precede abort, which runs no destructors or exit handlers.
	GLog->Flush();
	std::fprintf(stderr, "Fatal error: [%s:%d] %s\n", File, Line, *Message);
	std::fflush(stderr);
	std::abort();
}
}
