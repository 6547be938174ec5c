// The program itself on the walking development map: the character's walk is logged from its
// path, past each path point with its footsteps, to its end within the seconds given.

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace
{
// Runs the program with Args, its output into LogFile; the exit code (-1: could not run or a signal ended it).
int RunProgram(const std::vector<std::string>& Args, const std::filesystem::path& LogFile)
{
	std::vector<std::string> Words{CS_PROGRAM_PATH};
	Words.insert(Words.end(), Args.begin(), Args.end());
	std::vector<char*> Argv;
	for (std::string& Word : Words)
	{
		Argv.push_back(Word.data());
	}
	Argv.push_back(nullptr);
	posix_spawn_file_actions_t Actions;
	posix_spawn_file_actions_init(&Actions);
	posix_spawn_file_actions_addopen(&Actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
	posix_spawn_file_actions_addopen(&Actions, STDOUT_FILENO, LogFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
	posix_spawn_file_actions_adddup2(&Actions, STDOUT_FILENO, STDERR_FILENO);
	pid_t Pid = -1;
	const int Error = posix_spawn(&Pid, Argv[0], &Actions, nullptr, Argv.data(), environ);
	posix_spawn_file_actions_destroy(&Actions);
	if (Error != 0)
	{
		return -1;
	}
	int Status = 0;
	if (waitpid(Pid, &Status, 0) != Pid || !WIFEXITED(Status))
	{
		return -1;
	}
	return WEXITSTATUS(Status);
}

// The number right after the first Marker in Text (or before it with bBefore); -1 without one.
double NumberBeside(const std::string& Text, const std::string& Marker, bool bBefore = false)
{
	const size_t At = Text.find(Marker);
	if (At == std::string::npos)
	{
		return -1.0;
	}
	size_t Start = At + Marker.size();
	if (bBefore)
	{
		Start = Text.find_last_not_of("0123456789.", At == 0 ? 0 : At - 1);
		Start = Start == std::string::npos ? 0 : Start + 1;
	}
	try
	{
		return std::stod(Text.substr(Start, 32));
	}
	catch (...)
	{
		return -1.0;
	}
}

std::string ReadTextFile(const std::filesystem::path& File)
{
	std::ifstream Stream(File, std::ios::binary);
	std::ostringstream Text;
	Text << Stream.rdbuf();
	return Text.str();
}
}

TEST(WalkRun, TheProgramWalksTheCharacterToTheEndOfItsPath)
{
	const std::filesystem::path Folder = std::filesystem::temp_directory_path() / ("walkrun_" + std::to_string(getpid()));
	std::filesystem::create_directories(Folder);
	const std::filesystem::path LogFile = Folder / "run.log";
	const int ExitCode = RunProgram({"-map=/Game/Maps/Dev/MAP_DevWalk", "-seconds=20", "-saved=" + (Folder / "Saved").string()}, LogFile);
	const std::string Log = ReadTextFile(LogFile);
	std::filesystem::remove_all(Folder);
	ASSERT_EQ(ExitCode, 0) << Log;

	const int Points = int(NumberBeside(Log, "walks a path of "));
	ASSERT_GE(Points, 4) << Log;
	// Every point after the start is passed in turn, then the end is reached near the goal.
	for (int Index = 1; Index < Points - 1; ++Index)
	{
		EXPECT_NE(Log.find("passes path point " + std::to_string(Index) + " at"), std::string::npos) << Index << "\n" << Log;
	}
	const size_t End = Log.find("reached the end of its path at");
	ASSERT_NE(End, std::string::npos) << Log;
	const std::string EndLine = Log.substr(End, Log.find('\n', End) - End);
	const double Miss = NumberBeside(EndLine, " from the goal", true);
	EXPECT_GE(Miss, 0.0) << EndLine;
	EXPECT_LT(Miss, 60.0) << EndLine;
	const int Sounds = int(NumberBeside(EndLine, " movement sounds", true));
	EXPECT_GE(Sounds, 10) << EndLine;
	int Logged = 0;
	for (size_t At = Log.find("plays SW_DevFootstep at"); At != std::string::npos; At = Log.find("plays SW_DevFootstep at", At + 1))
	{
		++Logged;
	}
	EXPECT_EQ(Logged, Sounds) << Log;
}
