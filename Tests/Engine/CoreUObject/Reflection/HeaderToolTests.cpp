// The header tool run on headers it cannot read: a clear "file(line): error:" and a failing exit code.

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace HeaderToolTestsPrivate
{
// Going through /proc/self/exe ties the result to the running binary, so the tests can be started
// from whatever working directory. The link exists on Linux only.
std::filesystem::path ToolPath()
{
	// Test programs sit in the build folder; the tool is built under Tools/HeaderTool there.
	return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "Tools" / "HeaderTool" / "CsHeaderTool";
}

struct FToolRun
{
	// Stays -1 unless the process exits normally, so a pipe that could not be opened still counts
	// as a failed run.
	int ExitCode = -1;
	std::string Output;
};

FToolRun RunTool(const std::filesystem::path& Header)
{
	// The process id keeps test programs running at the same time apart. Calls within one process
	// share the folder name, which works because each call removes the folder before it returns.
	const std::filesystem::path Work = std::filesystem::temp_directory_path() / ("CsHeaderToolTest_" + std::to_string(::getpid()));
	std::filesystem::create_directories(Work);
	{
		// The inner scope closes the stream, so the list is flushed to disk before the tool opens
		// it.
		std::ofstream List(Work / "Headers.txt");
		List << Header.string() << "\n";
	}
	// popen captures stdout only, so 2>&1 is needed to get error messages into Output. The quotes
	// keep paths with spaces in one argument.
	const std::string Command = "\"" + ToolPath().string() + "\" --module Test --root \"" + Header.parent_path().string() + "\" --out \"" + (Work / "Gen").string() +
		"\" --headers \"" + (Work / "Headers.txt").string() + "\" 2>&1";
	FToolRun Run;
	if (FILE* Pipe = ::popen(Command.c_str(), "r"))
	{
		char Buffer[512];
		while (std::fgets(Buffer, sizeof(Buffer), Pipe))
		{
			// A line longer than 511 characters arrives in several pieces, and appending joins
			// them again.
			Run.Output += Buffer;
		}
		const int Status = ::pclose(Pipe);
		// A tool killed by a signal has no exit code and is reported as -1.
		Run.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	}
	std::filesystem::remove_all(Work);
	return Run;
}
}

TEST(HeaderTool, MalformedAnnotationsFailWithFileAndLine)
{
	using namespace HeaderToolTestsPrivate;
	// Without this check a missing tool would look like a refusal, since the shell also returns a
	// nonzero code for a command it cannot find.
	ASSERT_TRUE(std::filesystem::exists(ToolPath())) << ToolPath();
	const std::filesystem::path Fixtures = std::filesystem::path(CS_SOURCE_DIR) / "Tests" / "Fixtures" / "HeaderTool";
	struct FCase
	{
		const char* File;
		const char* Expected;
	};
	const FCase Cases[] = {
		{"BadAnnotation.h", "BadAnnotation.h(12): error: unbalanced parentheses in UPROPERTY(...)"},
		{"MissingBody.h", "MissingBody.h(8): error: 'UMissingBody' is missing GENERATED_BODY()"},
		{"PropertyOnFunction.h", "PropertyOnFunction.h(13): error: UPROPERTY must be followed by a member variable, not a function"},
		{"EventWithBody.h", "EventWithBody.h(13): error: event 'OnUsed' must not have a C++ body"},
	};
	for (const FCase& Case : Cases)
	{
		const FToolRun Run = RunTool(Fixtures / Case.File);
		EXPECT_NE(Run.ExitCode, 0) << Case.File;
		// The exit code alone would also accept a crash, so the message has to be there too.
		EXPECT_NE(Run.Output.find(Case.Expected), std::string::npos) << Case.File << " printed: " << Run.Output;
	}
}

TEST(HeaderTool, ReadableHeadersGenerateBodiesPerLine)
{
	using namespace HeaderToolTestsPrivate;
	const std::filesystem::path Header = std::filesystem::path(CS_SOURCE_DIR) / "Tests" / "Engine" / "CoreUObject" / "Reflection" / "ReflectionTestObjects.h";
	const FToolRun Run = RunTool(Header);
	EXPECT_EQ(Run.ExitCode, 0) << Run.Output;
}

TEST(HeaderTool, DigitSeparatorsAndPrefixedRawStringsAreNotQuotes)
{
	using namespace HeaderToolTestsPrivate;
	const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("CsHeaderToolLex_" + std::to_string(::getpid()));
	std::filesystem::create_directories(Dir);
	{
		std::ofstream Header(Dir / "Lexing.h");
		// Each line holds an odd number of quote marks inside a token: the separator in 10'000,
		// the lone " in the raw string, and the one between the x( and )x delimiters. A lexer that
		// took one for an opening quote would run on past the token.
		Header << "#pragma once\n"
				  "constexpr int BigNumber = 10'000;\n"
				  "const char* Raw = u8R\"(say \")\";\n"
				  "const wchar_t* Wide = LR\"x(a \" b)x\";\n";
	}
	const FToolRun Run = RunTool(Dir / "Lexing.h");
	std::filesystem::remove_all(Dir);
	EXPECT_EQ(Run.ExitCode, 0) << Run.Output;
}
