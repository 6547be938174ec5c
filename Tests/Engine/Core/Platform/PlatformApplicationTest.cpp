// What the platform tells the game about its user and what the game sets on it: the preferred
// interface languages, the gamepad-detection switch and the monitor's work area.

#include "GenericPlatform/GenericApplication.h"
#include "HAL/PlatformMisc.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Converts to std::string so that comparisons are case-sensitive, unlike FString's own ==, and
// "pl-PL" cannot pass as "pl-pl".
std::vector<std::string> PreferredLanguages()
{
	std::vector<std::string> Result;
	for (const FString& Language : FPlatformMisc::GetPreferredLanguages())
	{
		Result.emplace_back(*Language);
	}
	return Result;
}

TArray<FString> Languages(std::initializer_list<const TCHAR*> Names)
{
	TArray<FString> Result;
	for (const TCHAR* Name : Names)
	{
		Result.Add(Name);
	}
	return Result;
}
}

TEST(PlatformApplication, PreferredLanguagesAreEnglishUnlessATestSaysOtherwise)
{
	// Overrides are static state, so the test first clears whatever may be set before it reads the
	// default.
	FPlatformMisc::ClearPlatformFactOverrides();
	EXPECT_EQ(PreferredLanguages(), std::vector<std::string>{ "en" });

	struct FCase
	{
		// The list does not own its strings. Its backing array lives as long as Cases because the
		// rows are aggregates initialised in place.
		std::initializer_list<const TCHAR*> Set;
		std::vector<std::string> Read;
	};
	const FCase Cases[] = {
		{ { TEXT("pl-PL"), TEXT("en-US") }, { "pl-PL", "en-US" } },
		{ { TEXT("ja") }, { "ja" } },
		// The system query failing.
		{ {}, {} },
	};
	for (const FCase& Case : Cases)
	{
		FPlatformMisc::SetPreferredLanguagesOverride(Languages(Case.Set));
		EXPECT_EQ(PreferredLanguages(), Case.Read);
	}

	// An unset optional removes the override and brings back English, whereas the empty list in
	// the table is an override that reports no languages.
	FPlatformMisc::SetPreferredLanguagesOverride(TOptional<TArray<FString>>());
	EXPECT_EQ(PreferredLanguages(), std::vector<std::string>{ "en" });
	FPlatformMisc::SetPreferredLanguagesOverride(Languages({ TEXT("de") }));
	// The general clear must drop the language override too, not just the facts set by
	// EPlatformFact.
	FPlatformMisc::ClearPlatformFactOverrides();
	EXPECT_EQ(PreferredLanguages(), std::vector<std::string>{ "en" });
}

TEST(PlatformApplication, GamepadDetectionRunsUntilTheGameStopsIt)
{
	GenericApplication& Application = GenericApplication::GetPlatformApplication();
	// One application object serves every caller, so a switch set through one reference is visible
	// through the next call.
	EXPECT_EQ(&Application, &GenericApplication::GetPlatformApplication());
	EXPECT_FALSE(Application.IsGamepadDetectionStopped());
	Application.SetGamepadDetectionStopped(true);
	EXPECT_TRUE(GenericApplication::GetPlatformApplication().IsGamepadDetectionStopped());
	// Switched back because the object outlives the test.
	Application.SetGamepadDetectionStopped(false);
	EXPECT_FALSE(GenericApplication::GetPlatformApplication().IsGamepadDetectionStopped());
}

TEST(PlatformApplication, WorkAreaIsTheHeadlessMonitorUnlessATestSetsOne)
{
	GenericApplication& Application = GenericApplication::GetPlatformApplication();
	const FPlatformRect Headless(0, 0, 1920, 1080);
	EXPECT_EQ(Application.GetWorkArea(FPlatformRect()), Headless);
	// One monitor: any window is on it.
	EXPECT_EQ(Application.GetWorkArea(FPlatformRect(100, 100, 900, 700)), Headless);

	// A task bar of 40 pixels along the bottom.
	Application.SetWorkAreaOverride(FPlatformRect(0, 0, 1920, 1040));
	// 1080 - 40 = 1040 for the bottom edge; the other edges stay.
	EXPECT_EQ(Application.GetWorkArea(FPlatformRect()), FPlatformRect(0, 0, 1920, 1040));
	// Without the reset the smaller area would remain on the shared application object.
	Application.ResetWorkAreaOverride();
	EXPECT_EQ(Application.GetWorkArea(FPlatformRect()), Headless);
}
