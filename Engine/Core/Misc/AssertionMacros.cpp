/*
 * Prints failed assertions to stderr, then either aborts the program or returns false to the
 * caller.
 */
#include "Misc/AssertionMacros.h"

#include <cstdio>
#include <cstdlib>

namespace AssertionDetail
{
void Fail(const char* Expr, const char* File, int Line, const char* Message)
{
	std::fprintf(stderr, "Assertion failed: %s [%s:%d] %s\n", Expr, File, Line, Message ? Message : "");
	// Flushed explicitly because abort need not flush open streams.
	std::fflush(stderr);
	std::abort();
}

bool EnsureFailed(const char* Expr, const char* File, int Line, const char* Message)
{
	std::fprintf(stderr, "Ensure failed: %s [%s:%d] %s\n", Expr, File, Line, Message ? Message : "");
	return false;
}
}
