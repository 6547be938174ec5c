// The program itself on the walking development map: the character's walk is logged from its
// path to its end within the seconds given.

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <regex>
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
	const int ExitCode = RunProgram({"-map=/Game/Maps/Dev/MAP_DevWalk", "-seconds=20"}, LogFile);
	const std::string Log = ReadTextFile(LogFile);
	std::filesystem::remove_all(Folder);
	ASSERT_EQ(ExitCode, 0) << Log;

	std::smatch Match;
	ASSERT_TRUE(std::regex_search(Log, Match, std::regex("walks a path of ([0-9]+) points"))) << Log;
	const int Points = std::stoi(Match[1].str());
	EXPECT_GE(Points, 4) << Log;
	// Every point after the start is passed in turn, then the end is reached near the goal.
	for (int Index = 1; Index < Points - 1; ++Index)
	{
		EXPECT_NE(Log.find("passes path point " + std::to_string(Index) + " at"), std::string::npos) << Index << "\n" << Log;
	}
	ASSERT_TRUE(std::regex_search(Log, Match, std::regex("reached the end of its path at .*, ([0-9.]+) from the goal"))) << Log;
	EXPECT_LT(std::stod(Match[1].str()), 60.0) << Log;
}
