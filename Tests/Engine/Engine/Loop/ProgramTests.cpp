// The program run as a separate process: its options, its account of the run and its exit codes.

#include "CoreMinimal.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace ProgramTestsPrivate
{
struct FRunResult
{
	int ExitCode = -1;
	std::string Output;
};

// Runs the program with Args (already shell-quoted), stdin from Input, stdout and stderr together.
FRunResult RunProgram(const std::string& Args, const std::string& Input = std::string())
{
	FRunResult Result;
	std::string Command = std::string("'") + CS_PROGRAM_PATH + "' " + Args + " 2>&1";
	if (Input.empty())
	{
		Command += " </dev/null";
	}
	else
	{
		Command = "printf '%b' '" + Input + "' | " + Command;
	}
	FILE* Pipe = popen(Command.c_str(), "r");
	if (!Pipe)
	{
		return Result;
	}
	char Buffer[4096];
	size_t Read = 0;
	while ((Read = fread(Buffer, 1, sizeof(Buffer), Pipe)) > 0)
	{
		Result.Output.append(Buffer, Read);
	}
	const int Status = pclose(Pipe);
	Result.ExitCode = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
	return Result;
}

bool Contains(const std::string& Text, const std::string& Part)
{
	return Text.find(Part) != std::string::npos;
}
}

// The default run boots into the bundled starting map and reports it.
TEST(EngineLoopProgram, DefaultRunPlaysStartingMap)
{
	using namespace ProgramTestsPrivate;
	const FRunResult Run = RunProgram("-frames=30");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "map: MAP_StartingMap")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "PlayerStart: 1")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "PlayerController: 1")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "frames: 30")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "game time: 0.500 s")) << Run.Output;
}

// "Name=Value" words reach the engine's command line for the game to read; the account names the
// player's objects that are not actors.
TEST(EngineLoopProgram, GameSwitchesAndThePlayersObjects)
{
	using namespace ProgramTestsPrivate;
	const FRunResult Run = RunProgram("-frames=2 SomeGameSwitch=4");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "frames: 2")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "local player: ")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "(viewport client ")) << Run.Output;
}

// -map= with URL options, -seconds=, and console lines from -ExecCmds (',' and ';') and stdin.
TEST(EngineLoopProgram, MapOptionsSecondsAndCommands)
{
	using namespace ProgramTestsPrivate;
	const FRunResult Run = RunProgram("'-map=/Game/Maps/MAP_StartingMap?BugLoc=1,2,3?Difficulty=2' -seconds=0.25 "
		"'-ExecCmds=NoSuchCommandOne, NoSuchCommandTwo;NoSuchCommandThree;NoSuchZażółć'");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "BugLoc=1,2,3")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "Difficulty=2")) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "frames: 15")) << Run.Output;
	for (const char* Command : {"NoSuchCommandOne", "NoSuchCommandTwo", "NoSuchCommandThree", "NoSuchZażółć"})
	{
		EXPECT_TRUE(Contains(Run.Output, std::string("> ") + Command)) << Run.Output;
		EXPECT_TRUE(Contains(Run.Output, std::string("Command not recognized: ") + Command)) << Run.Output;
	}

	// Each typed line runs and a frame passes; "exit" ends the session.
	const FRunResult Console = RunProgram("-frames=0 -console", "NotACommand\\n\\nexit\\nNeverRun\\n");
	ASSERT_EQ(Console.ExitCode, 0) << Console.Output;
	EXPECT_TRUE(Contains(Console.Output, "Command not recognized: NotACommand")) << Console.Output;
	EXPECT_FALSE(Contains(Console.Output, "NeverRun")) << Console.Output;
	EXPECT_TRUE(Contains(Console.Output, "frames: 1")) << Console.Output;
}

// Travel typed on the console lands on the next frame and the account names the new map.
TEST(EngineLoopProgram, OpenCommandTravels)
{
	using namespace ProgramTestsPrivate;
	const FRunResult Run = RunProgram("-frames=2 '-ExecCmds=open /Game/Maps/MAP_StartingMap?Visited=1'");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "url: /Game/Maps/MAP_StartingMap?Visited=1")) << Run.Output;
	// The new map ticks in the frame that loaded it.
	EXPECT_TRUE(Contains(Run.Output, "game time: 0.033 s")) << Run.Output;
}

// The saved-data folder is taken from -saved=: the account names it, and the saved config
// layer inside it is read (here it points the default map at one that does not exist).
TEST(EngineLoopProgram, SavedFolderOption)
{
	using namespace ProgramTestsPrivate;
	char Template[] = "/tmp/ProgramTestsSavedXXXXXX";
	ASSERT_NE(mkdtemp(Template), nullptr);
	const std::string Folder = Template;

	const FRunResult Run = RunProgram("-frames=1 '-saved=" + Folder + "'");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	EXPECT_TRUE(Contains(Run.Output, "saved: " + Folder)) << Run.Output;

	const std::string ConfigFolder = Folder + "/Config/Linux";
	ASSERT_EQ(std::system(("mkdir -p '" + ConfigFolder + "'").c_str()), 0);
	FILE* Ini = std::fopen((ConfigFolder + "/Engine.ini").c_str(), "w");
	ASSERT_NE(Ini, nullptr);
	std::fputs("[/Script/EngineSettings.GameMapsSettings]\nGameDefaultMap=/Game/Maps/MAP_FromSavedLayer\n", Ini);
	std::fclose(Ini);
	const FRunResult Layered = RunProgram("-frames=1 '-saved=" + Folder + "'");
	EXPECT_EQ(Layered.ExitCode, 2) << Layered.Output;
	EXPECT_TRUE(Contains(Layered.Output, "MAP_FromSavedLayer")) << Layered.Output;

	std::system(("rm -rf '" + Folder + "'").c_str());
}

// Every bad command line is refused with a message and exit code 2, before anything runs.
TEST(EngineLoopProgram, BadOptionsExitWithCode2)
{
	using namespace ProgramTestsPrivate;
	struct FCase
	{
		const char* Args;
		const char* Message;
	};
	const FCase Cases[] = {
		{"-bogus", "unknown option '-bogus'"},
		{"stray", "unknown option 'stray'"},
		{"-frames=abc", "bad -frames= value 'abc'"},
		{"-frames=-3", "bad -frames= value '-3'"},
		{"-frames=1.5", "bad -frames= value '1.5'"},
		{"-seconds=soon", "bad -seconds= value 'soon'"},
		{"-frames=1 -seconds=1", "not both"},
		{"-map=MAP_StartingMap", "bad -map= value 'MAP_StartingMap'"},
		{"-map=/Game/../../etc/passwd", "bad -map= value"},
		{"-saved=", "bad -saved= value"},
		{"-frames=100000001", "at most 100000000 frames"},
		{"-frames=99999999999999999999999", "at most 100000000 frames"},
		{"-seconds=1000000.5", "at most 1000000 seconds"},
		{"-ProjectDir=", "bad -ProjectDir= value: give the project folder"},
		{"-ProjectDir=/nonexistent/CsProject", "project folder '/nonexistent/CsProject' does not exist"},
		{"-map=/Game/Maps/MAP_Missing", "map '/Game/Maps/MAP_Missing' not found"},
		{"'-map=/Game/Maps/MAP_Missing?BugLoc=1,2,3'", "map '/Game/Maps/MAP_Missing' not found"},
		// A switch for the game never stands in for the program's own options.
		{"map=/Game/Maps/MAP_Missing", "unknown option 'map=/Game/Maps/MAP_Missing'"},
		{"Saved=/tmp", "unknown option 'Saved=/tmp'"},
		{"Bad-Name=1", "unknown option 'Bad-Name=1'"},
		{"=1", "unknown option '=1'"},
	};
	for (const FCase& Case : Cases)
	{
		const FRunResult Run = RunProgram(Case.Args);
		EXPECT_EQ(Run.ExitCode, 2) << Case.Args << "\n" << Run.Output;
		EXPECT_TRUE(Contains(Run.Output, Case.Message)) << Case.Args << "\n" << Run.Output;
		EXPECT_FALSE(Contains(Run.Output, "frames:")) << Case.Args << "\n" << Run.Output;
	}
}

// A project folder without its engine ini, or whose ini names no map, says which file to look at.
TEST(EngineLoopProgram, ProjectWithoutEngineIniOrMapNamesTheFile)
{
	using namespace ProgramTestsPrivate;
	char Template[] = "/tmp/ProgramTestsProjectXXXXXX";
	ASSERT_NE(mkdtemp(Template), nullptr);
	const std::string Folder = Template;

	const FRunResult Bare = RunProgram("-frames=1 '-ProjectDir=" + Folder + "' '-saved=" + Folder + "/Saved'");
	EXPECT_EQ(Bare.ExitCode, 2) << Bare.Output;
	EXPECT_TRUE(Contains(Bare.Output, "project folder '" + Folder + "' has no Config/DefaultEngine.ini")) << Bare.Output;
	EXPECT_FALSE(Contains(Bare.Output, "frames:")) << Bare.Output;

	ASSERT_EQ(std::system(("mkdir -p '" + Folder + "/Config'").c_str()), 0);
	FILE* Ini = std::fopen((Folder + "/Config/DefaultEngine.ini").c_str(), "w");
	ASSERT_NE(Ini, nullptr);
	std::fputs("[/Script/Engine.Engine]\n", Ini);
	std::fclose(Ini);
	const FRunResult NoMap = RunProgram("-frames=1 '-ProjectDir=" + Folder + "' '-saved=" + Folder + "/Saved'");
	EXPECT_EQ(NoMap.ExitCode, 2) << NoMap.Output;
	EXPECT_TRUE(Contains(NoMap.Output, "no map to play")) << NoMap.Output;
	EXPECT_TRUE(Contains(NoMap.Output, Folder + "/Config/DefaultEngine.ini")) << NoMap.Output;

	std::system(("rm -rf '" + Folder + "'").c_str());
}

// Temporaries of slot writes cut off by a kill are removed at start-up; finished slots stay, and so
// do the temporaries of a process still running (this test's, here).
TEST(EngineLoopProgram, StartUpRemovesStaleSlotTemporaries)
{
	using namespace ProgramTestsPrivate;
	char Template[] = "/tmp/ProgramTestsSavesXXXXXX";
	ASSERT_NE(mkdtemp(Template), nullptr);
	const std::string Folder = Template;
	const std::string Saves = Folder + "/SaveGames/";
	ASSERT_EQ(std::system(("mkdir -p '" + Saves + "Backup'").c_str()), 0);
	const std::string Live = "Live.sav.tmp" + std::to_string(getpid()) + "-1";
	const char* const Kept[] = {"Slot.sav", "Backup/Slot.sav", "Odd.sav.tmp999999999-1.sav", "Notes.txt"};
	const char* const Stale[] = {"Slot.sav.tmp999999999-1", "Backup/Slot.sav.tmp999999999-2.tmp-Ab12Cd"};
	auto Touch = [](const std::string& Path)
	{
		FILE* File = std::fopen(Path.c_str(), "w");
		ASSERT_NE(File, nullptr) << Path;
		std::fputs("data", File);
		std::fclose(File);
	};
	auto Exists = [](const std::string& Path) { return access(Path.c_str(), F_OK) == 0; };
	for (const char* Name : Kept)
	{
		Touch(Saves + Name);
	}
	for (const char* Name : Stale)
	{
		Touch(Saves + Name);
	}
	Touch(Saves + Live);

	const FRunResult Run = RunProgram("-frames=1 '-saved=" + Folder + "'");
	ASSERT_EQ(Run.ExitCode, 0) << Run.Output;
	for (const char* Name : Kept)
	{
		EXPECT_TRUE(Exists(Saves + Name)) << Name;
	}
	for (const char* Name : Stale)
	{
		EXPECT_FALSE(Exists(Saves + Name)) << Name;
	}
	EXPECT_TRUE(Exists(Saves + Live));

	std::system(("rm -rf '" + Folder + "'").c_str());
}
