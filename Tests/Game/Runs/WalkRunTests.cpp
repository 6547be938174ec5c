// The program itself on the walking development map (run with the save runs' helpers): the
// character's walk is logged from its path, past each path point with its footsteps, to its end
// within the seconds given.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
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
}

TEST(WalkRun, TheProgramWalksTheCharacterToTheEndOfItsPath)
{
	const SaveRun::FTempFolder Folder("walk");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevWalk", "-seconds=20", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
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
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "plays SW_DevFootstep at"), Sounds) << Log;
}
