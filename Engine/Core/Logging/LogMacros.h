#pragma once

// UE_LOG and the log category declaration macros.
//   DECLARE_LOG_CATEGORY_EXTERN(LogMyGame, Log, All);   in a header
//   DEFINE_LOG_CATEGORY(LogMyGame);                      in one source file
//   UE_LOG(LogMyGame, Warning, TEXT("Lost %d items"), Count);

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"

#include <type_traits>

namespace LogPrivate
{
// Sends a formatted line to GLog.
CORE_API void LogMessage(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const FString& Message);

// Sends the line, flushes every device and stops the program.
[[noreturn]] CORE_API void LogFatalMessage(const FLogCategoryBase& Category, const char* File, int32 Line, const FString& Message);

template<typename... Types>
void Logf(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const TCHAR* Format, Types... Args)
{
	LogMessage(Category, Verbosity, FString::Printf(Format, Args...));
}

template<typename... Types>
[[noreturn]] void LogFatalf(const FLogCategoryBase& Category, const char* File, int32 Line, const TCHAR* Format, Types... Args)
{
	LogFatalMessage(Category, File, Line, FString::Printf(Format, Args...));
}

// Compile-time verbosity of a category type; plain FLogCategoryBase objects allow everything.
template<typename CategoryType>
constexpr ELogVerbosity::Type CompileTimeVerbosityOf()
{
	if constexpr (requires { CategoryType::CompileTimeVerbosity; })
	{
		return CategoryType::CompileTimeVerbosity;
	}
	else
	{
		return ELogVerbosity::All;
	}
}
}

#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public ::FLogCategory<::ELogVerbosity::DefaultVerbosity, ::ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public ::FLogCategory<::ELogVerbosity::DefaultVerbosity, ::ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	} CategoryName;

// A category owned by a class; the inline member needs no separate definition.
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	struct FLogCategory##CategoryName : public ::FLogCategory<::ELogVerbosity::DefaultVerbosity, ::ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FLogCategory##CategoryName() \
			: FLogCategory(TEXT(#CategoryName)) \
		{ \
		} \
	}; \
	static inline FLogCategory##CategoryName CategoryName;

#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName)

// Fatal lines always go out and then stop the program; others go out unless the category drops them.
#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr ((::ELogVerbosity::Verbosity & ::ELogVerbosity::VerbosityMask) == ::ELogVerbosity::Fatal) \
		{ \
			::LogPrivate::LogFatalf(CategoryName, __FILE__, __LINE__, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
		else if constexpr ((::ELogVerbosity::Verbosity & ::ELogVerbosity::VerbosityMask) <= ::LogPrivate::CompileTimeVerbosityOf<std::remove_cvref_t<decltype(CategoryName)>>()) \
		{ \
			if (!(CategoryName).IsSuppressed(::ELogVerbosity::Verbosity)) \
			{ \
				::LogPrivate::Logf(CategoryName, ::ELogVerbosity::Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
			} \
		} \
	} while (false)

#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format __VA_OPT__(,) __VA_ARGS__); \
		} \
	} while (false)

#define UE_LOG_ACTIVE(CategoryName, Verbosity) (!(CategoryName).IsSuppressed(::ELogVerbosity::Verbosity))
#define UE_GET_LOG_VERBOSITY(CategoryName) ((CategoryName).GetVerbosity())
#define UE_SET_LOG_VERBOSITY(CategoryName, Verbosity) (CategoryName).SetVerbosity(::ELogVerbosity::Verbosity)

// The engine's own categories (LogTemp and friends) come with the macros, as every user wants them.
#include "Logging/CoreLogCategories.h"
