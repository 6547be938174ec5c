/*
 * Supplies assertion macros that evaluate their expression once and call into AssertionDetail only
 * when it is false, passing the expression's source text and location. The check family does not
 * return after a failure, while the ensure family yields a bool that can sit inside an if
 * condition.
 */
#pragma once

// check() stops the program on a broken invariant; ensure() reports once and lets the caller recover.

#include "HAL/Platform.h"

namespace AssertionDetail
{
[[noreturn]] void Fail(const char* Expr, const char* File, int Line, const char* Message);
bool EnsureFailed(const char* Expr, const char* File, int Line, const char* Message);
}

#define check(expr) ((expr) ? (void)0 : ::AssertionDetail::Fail(#expr, __FILE__, __LINE__, nullptr))
// The extra arguments are stringized, not evaluated, so the message shows their source text.
#define checkf(expr, ...) ((expr) ? (void)0 : ::AssertionDetail::Fail(#expr, __FILE__, __LINE__, #__VA_ARGS__))
#define checkNoEntry() ::AssertionDetail::Fail("checkNoEntry", __FILE__, __LINE__, nullptr)
#define checkSlow(expr) check(expr)
#define verify(expr) check(expr)
#define verifyf(expr, ...) checkf(expr, __VA_ARGS__)
#define ensure(expr) ((expr) ? true : ::AssertionDetail::EnsureFailed(#expr, __FILE__, __LINE__, nullptr))
#define ensureMsgf(expr, ...) ((expr) ? true : ::AssertionDetail::EnsureFailed(#expr, __FILE__, __LINE__, #__VA_ARGS__))
#define ensureAlways(expr) ensure(expr)
