/*
 * Follows a log line from the macro to the devices: the category's verbosity decides whether it is
 * produced at all, a scoped capture records what gets through, and the console prints the part
 * that meets its own minimum. The UELog tests mostly open a capture, log, and inspect the captured
 * lines. The categories and the console setting are shared by the whole process, so a test that
 * changes one has to put it back before it ends.
 */
#include "CoreMinimal.h"
#include "Logging/ScopedLogCapture.h"
#include "Misc/OutputDeviceConsole.h"
#include "Misc/OutputDeviceRedirector.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogMacrosTestCategory, Log, All);
DEFINE_LOG_CATEGORY(LogMacrosTestCategory);
// The second value is the category's starting verbosity and the third the ceiling it is compiled
// with. Here the ceiling is the lower one, so the category never gets past Warning.
DEFINE_LOG_CATEGORY_STATIC(LogMacrosTestCapped, Log, Warning);
// The reverse case: compiled with everything, but starting at Warning, so a Log line is stopped by
// the runtime setting alone.
DEFINE_LOG_CATEGORY_STATIC(LogMacrosTestQuiet, Warning, All);

namespace LogMacrosTestPrivate
{
int32 GEvaluations = 0;

// Used as a log argument with a visible side effect: if a dropped line still evaluated its
// arguments, the counter would move.
int32 CountEvaluation()
{
	return ++GEvaluations;
}

class FClassWithCategory
{
public:
	DECLARE_LOG_CATEGORY_CLASS(LogOwnedByClass, Display, All);

	static void Report() { UE_LOG(LogOwnedByClass, Display, TEXT("from the class")); }
};

// Restores a category's verbosity when a test changed it.
struct FScopedVerbosity
{
	FScopedVerbosity(FLogCategoryBase& InCategory, ELogVerbosity::Type Verbosity)
		: Category(InCategory)
	{
		Category.SetVerbosity(Verbosity);
	}
	// Goes back to the category's default, not to the setting found on entry, so nesting two of
	// these on one category would lose the outer one's setting.
	~FScopedVerbosity() { Category.ResetFromDefault(); }

	FLogCategoryBase& Category;
};
}

TEST(LogCategory, VerbosityDecidesWhatIsSuppressed)
{
	struct FCase
	{
		ELogVerbosity::Type Setting;
		ELogVerbosity::Type Line;
		bool bSuppressed;
	};
	// A line passes when it is at least as severe as the setting: Error passes under Log, Verbose
	// does not. NoLogging stops even Error.
	const FCase Cases[] = {
		{ELogVerbosity::Log, ELogVerbosity::Error, false},
		{ELogVerbosity::Log, ELogVerbosity::Log, false},
		{ELogVerbosity::Log, ELogVerbosity::Verbose, true},
		{ELogVerbosity::Warning, ELogVerbosity::Display, true},
		{ELogVerbosity::Warning, ELogVerbosity::Warning, false},
		{ELogVerbosity::All, ELogVerbosity::VeryVerbose, false},
		{ELogVerbosity::NoLogging, ELogVerbosity::Error, true},
	};
	for (const FCase& Case : Cases)
	{
		// Lives for one iteration, so the category is back at its default before the next case and
		// before the GetVerbosity() check after the loop.
		LogMacrosTestPrivate::FScopedVerbosity Scoped(LogMacrosTestCategory, Case.Setting);
		EXPECT_EQ(LogMacrosTestCategory.IsSuppressed(Case.Line), Case.bSuppressed) << ToString(Case.Setting) << " / " << ToString(Case.Line);
	}

	EXPECT_EQ(LogMacrosTestCategory.GetCategoryName(), FName(TEXT("LogMacrosTestCategory")));
	EXPECT_EQ(LogMacrosTestCategory.GetVerbosity(), ELogVerbosity::Log);
	EXPECT_EQ(LogTemp.GetVerbosity(), ELogVerbosity::Log);
	EXPECT_EQ(LogStreaming.GetVerbosity(), ELogVerbosity::Display);

	// Never above what the category was compiled with.
	LogMacrosTestCapped.SetVerbosity(ELogVerbosity::All);
	EXPECT_EQ(LogMacrosTestCapped.GetVerbosity(), ELogVerbosity::Warning);
	LogMacrosTestCapped.ResetFromDefault();
}

TEST(LogCategory, VerbosityNamesRoundTrip)
{
	for (ELogVerbosity::Type Verbosity : {ELogVerbosity::Fatal, ELogVerbosity::Error, ELogVerbosity::Warning, ELogVerbosity::Display, ELogVerbosity::Log, ELogVerbosity::Verbose, ELogVerbosity::VeryVerbose})
	{
		EXPECT_EQ(ParseLogVerbosityFromString(FString(ToString(Verbosity))), Verbosity);
	}
	// Parsing ignores case and surrounding spaces. An unknown name gives NoLogging, so a caller
	// cannot tell a misspelling from a request for silence.
	EXPECT_EQ(ParseLogVerbosityFromString(TEXT(" warning ")), ELogVerbosity::Warning);
	EXPECT_EQ(ParseLogVerbosityFromString(TEXT("all")), ELogVerbosity::All);
	EXPECT_EQ(ParseLogVerbosityFromString(TEXT("Loud")), ELogVerbosity::NoLogging);
}

TEST(UELog, FormatsLikePrintfAndRecordsCategoryAndVerbosity)
{
	FScopedLogCapture Capture;
	const FString Name = TEXT("crate");
	UE_LOG(LogMacrosTestCategory, Warning, TEXT("%s broke after %d hits (%.1f)"), *Name, 3, 2.5);
	UE_LOG(LogTemp, Log, TEXT("plain"));

	const TArray<FCapturedLogLine> Lines = Capture.GetLines();
	ASSERT_EQ(Lines.Num(), 2);
	EXPECT_EQ(Lines[0].Category, FName(TEXT("LogMacrosTestCategory")));
	EXPECT_EQ(Lines[0].Verbosity, ELogVerbosity::Warning);
	EXPECT_EQ(Lines[0].Message, TEXT("crate broke after 3 hits (2.5)"));
	EXPECT_EQ(Lines[1].Category, FName(TEXT("LogTemp")));
	EXPECT_TRUE(Capture.Contains(ELogVerbosity::Log, TEXT("plain")));
	// Verbosity and text have to match on the same line: a Warning was captured and so was
	// "plain", but not together.
	EXPECT_FALSE(Capture.Contains(ELogVerbosity::Warning, TEXT("plain")));
	EXPECT_EQ(Capture.Count(ELogVerbosity::Warning), 1);

	LogMacrosTestPrivate::FClassWithCategory::Report();
	EXPECT_TRUE(Capture.Contains(ELogVerbosity::Display, TEXT("from the class")));
	EXPECT_EQ(Capture.GetLines().Last().Category, FName(TEXT("LogOwnedByClass")));
}

TEST(UELog, SuppressedLinesAreDroppedWithoutEvaluatingArguments)
{
	FScopedLogCapture Capture;
	LogMacrosTestPrivate::GEvaluations = 0;

	// Three separate reasons to drop a line: Verbose is beyond the category's Log setting, Log is
	// beyond the quiet category's Warning, and the last has a false condition although Error
	// itself would pass.
	UE_LOG(LogMacrosTestCategory, Verbose, TEXT("%d"), LogMacrosTestPrivate::CountEvaluation());
	UE_LOG(LogMacrosTestQuiet, Log, TEXT("%d"), LogMacrosTestPrivate::CountEvaluation());
	UE_CLOG(false, LogMacrosTestCategory, Error, TEXT("%d"), LogMacrosTestPrivate::CountEvaluation());
	EXPECT_EQ(LogMacrosTestPrivate::GEvaluations, 0);
	EXPECT_EQ(Capture.Num(), 0);

	// The counter still stands at 0, so the single evaluation prints 1; a macro that evaluated its
	// argument twice would print something else.
	UE_CLOG(true, LogMacrosTestQuiet, Error, TEXT("counted %d"), LogMacrosTestPrivate::CountEvaluation());
	EXPECT_TRUE(Capture.Contains(TEXT("counted 1")));

	{
		LogMacrosTestPrivate::FScopedVerbosity Raised(LogMacrosTestCategory, ELogVerbosity::Verbose);
		UE_LOG(LogMacrosTestCategory, Verbose, TEXT("now heard"));
		EXPECT_TRUE(UE_LOG_ACTIVE(LogMacrosTestCategory, Verbose));
	}
	EXPECT_TRUE(Capture.Contains(ELogVerbosity::Verbose, TEXT("now heard")));
	// Inactive again because the guard has restored the category's default at the end of the
	// block.
	EXPECT_FALSE(UE_LOG_ACTIVE(LogMacrosTestCategory, Verbose));

	// Compiled out: raising the runtime setting cannot bring these back.
	LogMacrosTestCapped.SetVerbosity(ELogVerbosity::All);
	UE_LOG(LogMacrosTestCapped, Display, TEXT("never"));
	EXPECT_FALSE(Capture.Contains(TEXT("never")));
	LogMacrosTestCapped.ResetFromDefault();
}

TEST(UELog, CaptureCollectsLinesFromManyThreadsAndStopsWhenGone)
{
	constexpr int32 NumThreads = 6;
	constexpr int32 PerThread = 300;
	{
		FScopedLogCapture Capture;
		std::vector<std::thread> Threads;
		for (int32 ThreadIndex = 0; ThreadIndex < NumThreads; ++ThreadIndex)
		{
			// ThreadIndex is captured by value, since the loop changes it while the workers are
			// already running.
			Threads.emplace_back([ThreadIndex]()
			{
				for (int32 Line = 0; Line < PerThread; ++Line)
				{
					UE_LOG(LogMacrosTestCategory, Log, TEXT("worker %d line %d"), ThreadIndex, Line);
				}
			});
		}
		for (std::thread& Thread : Threads)
		{
			Thread.join();
		}

		const TArray<FCapturedLogLine> Lines = Capture.GetLines();
		// Stops here if a line was lost or doubled: 6 * 300 = 1800 are expected.
		ASSERT_EQ(Lines.Num(), NumThreads * PerThread);
		// Every line whole and each worker's lines in its own order.
		TArray<int32> NextLine;
		NextLine.Init(0, NumThreads);
		for (const FCapturedLogLine& Line : Lines)
		{
			int32 Worker = -1;
			int32 Number = -1;
			// Both numbers must parse, which fails if lines from two threads were mixed into one
			// message. Worker is then checked as an index before it is used.
			ASSERT_EQ(std::sscanf(*Line.Message, "worker %d line %d", &Worker, &Number), 2) << *Line.Message;
			ASSERT_TRUE(NextLine.IsValidIndex(Worker));
			// Workers may interleave freely, so the order is tracked per worker: each one's next
			// line must carry the number after its last.
			EXPECT_EQ(Number, NextLine[Worker]++);
		}

		Capture.Clear();
		EXPECT_EQ(Capture.Num(), 0);
	}

	// Captures can be nested, and each sees every line logged during its lifetime. Outer ends with
	// 2 lines, while Inner saw only the first.
	FScopedLogCapture Outer;
	{
		FScopedLogCapture Inner;
		UE_LOG(LogTemp, Log, TEXT("both"));
		EXPECT_EQ(Inner.Num(), 1);
	}
	UE_LOG(LogTemp, Log, TEXT("outer only"));
	EXPECT_EQ(Outer.Num(), 2);
}

TEST(UELog, ConsoleShowsDisplayAndAboveWithEngineStylePrefix)
{
	// Log is the one level here whose name is left out of the prefix, and an empty category name
	// drops the category part.
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Warning, FName(TEXT("LogAI")), TEXT("lost target")), TEXT("LogAI: Warning: lost target"));
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Log, FName(TEXT("LogAI")), TEXT("tick")), TEXT("LogAI: tick"));
	EXPECT_EQ(FOutputDeviceHelper::FormatLogLine(ELogVerbosity::Display, NAME_None, TEXT("hello")), TEXT("Display: hello"));

	// The rest of the test relies on the console being attached and at its default minimum, so it
	// stops here if an earlier test left either changed.
	ASSERT_TRUE(GLog->IsRedirectingTo(FOutputDeviceConsole::Get()));
	ASSERT_EQ(FOutputDeviceConsole::GetMinimumVerbosity(), ELogVerbosity::Display);

	testing::internal::CaptureStdout();
	testing::internal::CaptureStderr();
	UE_LOG(LogMacrosTestCategory, Log, TEXT("quiet line"));
	UE_LOG(LogMacrosTestCategory, Display, TEXT("shown line"));
	UE_LOG(LogMacrosTestCategory, Error, TEXT("bad line"));
	FOutputDeviceConsole::SetMinimumVerbosity(ELogVerbosity::Log);
	UE_LOG(LogMacrosTestCategory, Log, TEXT("loud line"));
	FOutputDeviceConsole::SetMinimumVerbosity(ELogVerbosity::Display);
	// Pushes out pending output before the captured streams are read, so that the comparison does
	// not miss lines.
	GLog->Flush();
	const std::string Out = testing::internal::GetCapturedStdout();
	const std::string Err = testing::internal::GetCapturedStderr();

	// Errors go to stderr and the other lines to stdout. "quiet line" is missing because the
	// console minimum was still Display when it was logged, though the category let it through.
	EXPECT_EQ(Out, "LogMacrosTestCategory: Display: shown line\nLogMacrosTestCategory: loud line\n");
	EXPECT_EQ(Err, "LogMacrosTestCategory: Error: bad line\n");
}

TEST(UELogDeathTest, FatalLogsThenStops)
{
	// The statement runs in a child process, so the fatal stop does not end the test run. The text
	// is matched against the child's stderr.
	EXPECT_DEATH(UE_LOG(LogMacrosTestQuiet, Fatal, TEXT("reactor %d failed"), 7), "LogMacrosTestQuiet: Fatal: reactor 7 failed");
}
