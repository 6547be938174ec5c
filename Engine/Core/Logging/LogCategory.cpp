/*
 * Sets a category's runtime verbosity, at construction and later, through one clamping path.
 */
#include "Logging/LogCategory.h"

FLogCategoryBase::FLogCategoryBase(const TCHAR* InCategoryName, ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity)
	: Verbosity(ELogVerbosity::NoLogging)
	, DefaultVerbosity(InDefaultVerbosity)
	, CompileTimeVerbosity(InCompileTimeVerbosity)
	, CategoryName(InCategoryName)
{
	ResetFromDefault();
}

void FLogCategoryBase::SetVerbosity(ELogVerbosity::Type NewVerbosity)
{
	const uint8 Masked = NewVerbosity & ELogVerbosity::VerbosityMask;
	// Bits outside the mask are already gone, so this compares plain levels and keeps the lower
	// one.
	const uint8 Clamped = Masked < CompileTimeVerbosity ? Masked : static_cast<uint8>(CompileTimeVerbosity);
	Verbosity.store(Clamped, std::memory_order_relaxed);
}
