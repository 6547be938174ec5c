// The program itself with cheats on its command line (run with the save runs' helpers): a script
// of the saved-data folder runs line by line, and what the commands report shows in the output.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

TEST(CheatsRun, TheProgramRunsCheatsAndPrintsTheirMessages)
{
	const SaveRun::FTempFolder Folder("cheats");
	const std::filesystem::path Saved = Folder.GetPath() / "Saved";
	std::filesystem::create_directories(Saved);
	std::ofstream(Saved / "cheats.txt") << "Money 500\n\nAdd 2 B_NoSuchItem\nExp 100\n";
	std::ofstream(Folder.GetPath() / "secret.txt") << "Money 1\n";

	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-frames=3", "-saved=" + Saved.string(),
		"-ExecCmds=LoadFile cheats.txt, LoadFile ../secret.txt, Add 1 B_Nonsense, Chip Fast, Money 250"},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;

	// The script's two commands and the one it names wrongly, in its order; the empty line is skipped.
	const size_t Money = Log.find("LoadFile cheats.txt: Money 500");
	const size_t Unknown = Log.find("There's no defined alias: B_NoSuchItem");
	const size_t Exp = Log.find("LoadFile cheats.txt: Exp 100");
	ASSERT_NE(Money, std::string::npos) << Log;
	ASSERT_NE(Unknown, std::string::npos) << Log;
	ASSERT_NE(Exp, std::string::npos) << Log;
	EXPECT_LT(Money, Unknown);
	EXPECT_LT(Unknown, Exp);
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "LoadFile cheats.txt: "), 3) << Log;

	// Nothing outside the saved-data folder runs.
	EXPECT_NE(Log.find("There's no file in directory Saved/: ../secret.txt"), std::string::npos) << Log;
	EXPECT_EQ(Log.find("Money 1\n"), std::string::npos) << Log;
	EXPECT_NE(Log.find("There's no defined alias: B_Nonsense"), std::string::npos) << Log;
	// The chip resolves through the game state blueprint's names: nothing to report.
	EXPECT_EQ(Log.find("There's no defined alias: B_BXQ_Chip"), std::string::npos) << Log;
}
