// A console line reaches Exec functions with parsed arguments, then variables and commands, and
// anything else is reported as not recognised.
#include "ConsoleExecTestObjects.h"

#include "HAL/IConsoleManager.h"
#include "Misc/StringOutputDevice.h"
#include "UObject/ConsoleExec.h"
#include "UObject/UObjectGlobals.h"

#include <gtest/gtest.h>

namespace ConsoleExecTests
{
// Registered under this name when it is constructed, so the console can find it. It starts at 1,
// so reading 4 later shows that the console line set it.
TAutoConsoleVariable<int32> CVarExecTestLevel(TEXT("ExecTest.Level"), 1, TEXT("Level used by the console exec tests."));
}

TEST(ConsoleExec, DispatchOrderAndArguments)
{
	UConsoleExecTarget* Target = NewObject<UConsoleExecTarget>();
	const TArray<UObject*> ExecObjects = { Target };
	FStringOutputDevice Out;

	// The words are matched to the parameters in order: 30 becomes Amount and 0.5 becomes Scale.
	EXPECT_TRUE(ExecuteConsoleCommand(TEXT("GiveAmmo 30 0.5"), Out, nullptr, ExecObjects));
	EXPECT_EQ(Target->AmmoGiven, 30);
	EXPECT_FLOAT_EQ(Target->LastScale, 0.5f);

	// Function names are case-insensitive; the last string parameter takes the rest of the line.
	EXPECT_TRUE(ExecuteConsoleCommand(TEXT("say hello there"), Out, nullptr, ExecObjects));
	EXPECT_STREQ(*Target->LastMessage, "hello there");

	// The target has no Exec function of this name, so the line goes on to the console variable.
	EXPECT_TRUE(ExecuteConsoleCommand(TEXT("ExecTest.Level 4"), Out, nullptr, ExecObjects));
	EXPECT_EQ(ConsoleExecTests::CVarExecTestLevel.GetValueOnGameThread(), 4);
}

TEST(ConsoleExec, UnknownAndNonExecAreNotRecognized)
{
	UConsoleExecTarget* Target = NewObject<UConsoleExecTarget>();
	const TArray<UObject*> ExecObjects = { Target };

	// ResetProgress exists on the target but is not marked Exec, so it must be treated like a name
	// that does not exist.
	for (const TCHAR* Line : { TEXT("ResetProgress"), TEXT("NoSuchCommand 1 2") })
	{
		// A new device for each line, so the check cannot match text left by the line before.
		FStringOutputDevice Out;
		EXPECT_FALSE(ExecuteConsoleCommand(Line, Out, nullptr, ExecObjects));
		EXPECT_TRUE(Out.Contains(FString::Printf(TEXT("Command not recognized: %s"), Line))) << *Out;
	}
	EXPECT_FALSE(Target->bProgressReset);
}

TEST(ConsoleExec, BadArgumentLeavesStateAndSaysWhy)
{
	UConsoleExecTarget* Target = NewObject<UConsoleExecTarget>();
	FStringOutputDevice Out;
	// The word lots is not a number, so GiveAmmo must not run: a partly parsed call would have
	// changed the target. The device has to hold some message, whose wording is left open.
	ExecuteConsoleCommand(TEXT("GiveAmmo lots 1"), Out, nullptr, { Target });
	EXPECT_EQ(Target->AmmoGiven, 0);
	EXPECT_FALSE(Out.IsEmpty());
}
