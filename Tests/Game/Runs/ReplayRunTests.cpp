// The program on the replay map (run with the save runs' helpers): the map's recorded run plays
// back to its end, and a brief performance test writes its row of "stats.csv".

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

TEST(ReplayRun, TheRecordedRunPlaysBackToItsEndAndABriefTestWritesItsRow)
{
	const SaveRun::FTempFolder Folder("replay");
	const std::filesystem::path Saved = Folder.GetPath() / "Saved";
	// Both runs below share this folder, so the file read at the end is the one the second run
	// leaves in it.
	std::filesystem::create_directories(Saved);

	std::string Log;
	int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevReplay", "-seconds=4", "-saved=" + Saved.string(), "-ExecCmds=PlayReplay"},
		Folder.GetPath() / "replay.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;
	const size_t Replaying = Log.find("Replaying...");
	const size_t Ended = Log.find("Replay ended after 180 frames: player at X=");
	ASSERT_NE(Replaying, std::string::npos) << Log;
	ASSERT_NE(Ended, std::string::npos) << Log;
	EXPECT_LT(Replaying, Ended);
	EXPECT_EQ(Log.find("Could not find a file with replays..."), std::string::npos) << Log;

	ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevReplay", "-seconds=10", "-saved=" + Saved.string(),
		"-ExecCmds=PerformOneTest BRIEF 0"}, Folder.GetPath() / "brief.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;
	EXPECT_NE(Log.find("Testing level 1 of 2: L_DevPerfA"), std::string::npos) << Log;
	const size_t Row = Log.find("stats.csv: 1,L_DevPerfA,");
	ASSERT_NE(Row, std::string::npos) << Log;
	// Binary mode keeps the "\r\n" line ends as they are on disk; text mode on Windows would turn
	// them into "\n" and neither comparison below could match.
	std::ifstream Stats(Saved / "stats.csv", std::ios::binary);
	std::stringstream Text;
	Text << Stats.rdbuf();
	const std::string Header = "Lp, Level Name, Loading Time [s],FPS, Frame [ms], Game [ms], Draw [ms], GPU [ms], Memory Used [MB], "
							   "Memory Available [MB], Lighting Unbuilt Objects,\r\n";
	// Searching backwards from position 0 can only match at the very start, so this is a prefix
	// test. It has to stop the test on failure, because substr throws when the text is shorter
	// than the header.
	ASSERT_EQ(Text.str().rfind(Header, 0), 0u) << Text.str();
	const std::string FileRow = Text.str().substr(Header.size());
	const size_t LineEnd = Log.find('\n', Row);
	// The 11 skips "stats.csv: ", so the logged part starts at "1,L_DevPerfA,". Everything after
	// the header is compared, so a second row in the file would fail too.
	EXPECT_EQ(FileRow, Log.substr(Row + 11, LineEnd - Row - 11) + "\r\n") << "the row printed is the row written";
	EXPECT_FALSE(std::filesystem::exists(Saved / "UnfinishedTests"));
}
