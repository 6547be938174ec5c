// Nothing draws the on-screen debug lines of a headless engine, so the engine logs them: once when
// a line appears, again only when a keyed line's text changes.

#include "TestWorld.h"

#include "Engine/Engine.h"
#include "Logging/OnScreenMessages.h"
#include "Logging/ScopedLogCapture.h"

#include <gtest/gtest.h>

namespace OnScreenLogTestsPrivate
{
TArray<FString> LoggedScreenLines(const FScopedLogCapture& Capture)
{
	TArray<FString> Lines;
	for (const FCapturedLogLine& Line : Capture.GetLines())
	{
		if (Line.Category == FName(TEXT("LogOnScreenDebug")))
		{
			EXPECT_EQ(Line.Verbosity, ELogVerbosity::Display);
			Lines.Add(Line.Message);
		}
	}
	return Lines;
}
}

TEST(EngineOnScreenLog, NewAndChangedLinesReachTheLogOnce)
{
	FTestWorld TestWorld(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(TestWorld.IsValid()) << *TestWorld.GetError();
	ASSERT_NE(GEngine, nullptr);
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();

	FScopedLogCapture Capture;
	GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::Red, TEXT("Falling Velocity: -900.000000"));
	GEngine->AddOnScreenDebugMessage(-1, 2.f, FColor::Red, TEXT("Falling Velocity: -900.000000"));
	// A keyed line posted every frame is logged when it appears and when its text changes.
	for (int32 Frame = 0; Frame < 5; ++Frame)
	{
		GEngine->AddOnScreenDebugMessage(uint64(77), 2.f, FColor::Green, TEXT("Health 100"));
		TestWorld.Step(1);
	}
	GEngine->AddOnScreenDebugMessage(int32(77), 2.f, FColor::Green, TEXT("Health 40"));

	EXPECT_EQ(OnScreenLogTestsPrivate::LoggedScreenLines(Capture),
		TArray<FString>({TEXT("Falling Velocity: -900.000000"), TEXT("Falling Velocity: -900.000000"), TEXT("Health 100"), TEXT("Health 40")}));
	// The lines are still kept for whatever would draw them.
	EXPECT_EQ(FOnScreenDebugMessages::Get().Num(), 3);
	FOnScreenDebugMessages::Get().ClearOnScreenDebugMessages();
}
