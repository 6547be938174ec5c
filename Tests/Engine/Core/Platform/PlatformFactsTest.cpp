/*
 * Checks what the platform layer reports about the machine and that a test can replace it. One
 * table of facts drives both the check of real values and the check of override and restore.
 * Overrides are process-wide, so they are removed again after use. Locale is tested through
 * environment variables held by a scoped guard, and memory figures have an override of their own.
 */
#include "HAL/PlatformMemory.h"
#include "HAL/PlatformMisc.h"
#include "HAL/PlatformProcess.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

namespace
{
	// Pairs the key used for overriding a fact with the call that reads it, so facts read through
	// FPlatformMisc and FPlatformProcess can share one loop. Name labels failures and becomes part
	// of the pretend value.
	struct FFactQuery
	{
		EPlatformFact Fact;
		const char* Name;
		std::function<FString()> Query;
	};

	const FFactQuery FactQueries[] = {
		{ EPlatformFact::CPUBrand, "CPUBrand", [] { return FPlatformMisc::GetCPUBrand(); } },
		{ EPlatformFact::CPUVendor, "CPUVendor", [] { return FPlatformMisc::GetCPUVendor(); } },
		{ EPlatformFact::PrimaryGPUBrand, "PrimaryGPUBrand", [] { return FPlatformMisc::GetPrimaryGPUBrand(); } },
		{ EPlatformFact::DefaultLocale, "DefaultLocale", [] { return FPlatformMisc::GetDefaultLocale(); } },
		{ EPlatformFact::MacAddress, "MacAddress", [] { return FPlatformMisc::GetMacAddressString(); } },
		{ EPlatformFact::ComputerName, "ComputerName", [] { return FPlatformProcess::ComputerName(); } },
	};

	// Puts an environment variable back as it was.
	struct FScopedEnv
	{
		std::string Name;
		// Tells a variable that was unset from one that was set to an empty text, which Previous
		// alone cannot do.
		bool bHad = false;
		std::string Previous;

		FScopedEnv(const char* InName, const char* Value) : Name(InName)
		{
			if (const char* Old = std::getenv(InName))
			{
				bHad = true;
				// Copied, because a later setenv may invalidate the pointer from getenv.
				Previous = Old;
			}
			// Null removes the variable, while "" sets it to an empty value; the locale table
			// relies on both.
			if (Value != nullptr)
			{
				setenv(InName, Value, 1);
			}
			else
			{
				unsetenv(InName);
			}
		}
		~FScopedEnv()
		{
			if (bHad)
			{
				setenv(Name.c_str(), Previous.c_str(), 1);
			}
			else
			{
				unsetenv(Name.c_str());
			}
		}
	};
}

TEST(PlatformFacts, EveryFactIsReportedAndTrimmed)
{
	for (const FFactQuery& Query : FactQueries)
	{
		SCOPED_TRACE(Query.Name);
		const FString Value = Query.Query();
		EXPECT_FALSE(Value.IsEmpty());
		EXPECT_EQ(Value, Value.TrimStartAndEnd());
	}
	EXPECT_STREQ(*FPlatformMisc::GetPrimaryGPUBrand(), "Unknown");

	// Twelve hex digits, lower case, from a real interface (never the loopback's zeros).
	const std::string Mac = FPlatformMisc::GetMacAddressString().ToStdString();
	// Twelve characters leaves no room for separators such as colons.
	EXPECT_EQ(Mac.size(), 12u);
	EXPECT_EQ(Mac.find_first_not_of("0123456789abcdef"), std::string::npos);
	EXPECT_NE(Mac, "000000000000");
}

TEST(PlatformFacts, EachFactCanBeOverriddenAndRestored)
{
	for (const FFactQuery& Query : FactQueries)
	{
		SCOPED_TRACE(Query.Name);
		// Read before overriding, so the last step of the loop can show that the real value
		// returns.
		const FString Real = Query.Query();
		FPlatformMisc::SetPlatformFactOverride(Query.Fact, FString(TEXT("pretend ")) + Query.Name);
		EXPECT_STREQ(*Query.Query(), *(FString(TEXT("pretend ")) + Query.Name));
		// An empty override is a fact too: the machine that cannot tell.
		FPlatformMisc::SetPlatformFactOverride(Query.Fact, FString());
		EXPECT_TRUE(Query.Query().IsEmpty());
		// An unset optional lifts the override, unlike the empty string set just before, which is
		// itself reported.
		FPlatformMisc::SetPlatformFactOverride(Query.Fact, TOptional<FString>());
		EXPECT_STREQ(*Query.Query(), *Real);
	}
	FPlatformMisc::SetPlatformFactOverride(EPlatformFact::CPUBrand, FString(TEXT("a")));
	FPlatformMisc::SetPlatformFactOverride(EPlatformFact::ComputerName, FString(TEXT("b")));
	// One call must clear facts read through both classes.
	FPlatformMisc::ClearPlatformFactOverrides();
	EXPECT_STRNE(*FPlatformMisc::GetCPUBrand(), "a");
	EXPECT_STRNE(*FPlatformProcess::ComputerName(), "b");
}

TEST(PlatformFacts, LocaleComesFromTheEnvironment)
{
	struct FCase
	{
		const char* LcAll;
		const char* Lang;
		const char* Locale;
	};
	// LC_ALL wins over LANG unless it is empty. The encoding after a dot and the modifier after @
	// are dropped and the underscore becomes a hyphen, so sr_RS@latin gives sr-RS. C, POSIX or no
	// setting at all give en-US.
	const FCase Cases[] = {
		{ nullptr, "de_DE.UTF-8", "de-DE" },
		{ "fr_CA.UTF-8", "de_DE.UTF-8", "fr-CA" },
		{ "", "pt_BR", "pt-BR" },
		{ nullptr, "sr_RS@latin", "sr-RS" },
		{ nullptr, "C.UTF-8", "en-US" },
		{ "POSIX", nullptr, "en-US" },
		{ nullptr, nullptr, "en-US" },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Locale);
		// Both variables are set or removed for each row, so the environment of the machine
		// running the test cannot leak in. The locale must be read anew on each call for the rows
		// to differ.
		FScopedEnv LcAll("LC_ALL", Case.LcAll);
		FScopedEnv Lang("LANG", Case.Lang);
		EXPECT_STREQ(*FPlatformMisc::GetDefaultLocale(), Case.Locale);
	}
}

TEST(PlatformFacts, MemoryStatsAreConsistentAndOverridable)
{
	const FPlatformMemoryStats Stats = FPlatformMemory::GetStats();
	EXPECT_GT(Stats.TotalPhysical, 0u);
	EXPECT_GT(Stats.AvailablePhysical, 0u);
	EXPECT_GT(Stats.UsedPhysical, 0u);
	EXPECT_LE(Stats.AvailablePhysical, Stats.TotalPhysical);
	EXPECT_LT(Stats.UsedPhysical, Stats.TotalPhysical);

	FPlatformMemoryStats Pretend;
	// The shifts give 8 GiB, 3 GiB and 512 MiB. Available and used do not add up to the total, so
	// a GetStats that recomputed one from the others would be noticed.
	Pretend.TotalPhysical = 8ull << 30;
	Pretend.AvailablePhysical = 3ull << 30;
	Pretend.UsedPhysical = 512ull << 20;
	FPlatformMemory::SetStatsOverride(Pretend);
	const FPlatformMemoryStats Overridden = FPlatformMemory::GetStats();
	EXPECT_EQ(Overridden.TotalPhysical, Pretend.TotalPhysical);
	EXPECT_EQ(Overridden.AvailablePhysical, Pretend.AvailablePhysical);
	EXPECT_EQ(Overridden.UsedPhysical, Pretend.UsedPhysical);
	FPlatformMemory::SetStatsOverride(TOptional<FPlatformMemoryStats>());
	// Just the total is compared, because available and used memory can change between two calls.
	EXPECT_EQ(FPlatformMemory::GetStats().TotalPhysical, Stats.TotalPhysical);
}
