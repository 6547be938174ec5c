// The program itself on the appearance development map (run with the save runs' helpers): every
// character is dressed from its set when the map starts, the fixed set always the same way, the
// random set from its lists, and the log names what each one got.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// The line of the log that starts with Marker, without its line end; empty without one.
std::string LineWith(const std::string& Log, const std::string& Marker)
{
	const size_t At = Log.find(Marker);
	return At == std::string::npos ? std::string() : Log.substr(At, Log.find('\n', At) - At);
}
}

TEST(AppearanceRun, EveryCharacterIsDressedFromItsSet)
{
	const SaveRun::FTempFolder Folder("appearance");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevAppearance", "-frames=3", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;
	// Content that fails to load would leave characters undressed without failing the run.
	EXPECT_EQ(Log.find("Error:"), std::string::npos) << Log;

	EXPECT_EQ(LineWith(Log, "Foreman wears "), "Foreman wears DA_DevBodyWorker, DA_DevHeadRound and DA_DevHairShort (set DA_DevSetForeman)") << Log;
	const std::set<std::string> Bodies = {"DA_DevBodyWorker", "DA_DevBodyGuard"};
	const std::set<std::string> Heads = {"DA_DevHeadRound", "DA_DevHeadLong"};
	const std::set<std::string> Hairs = {"DA_DevHairShort", "DA_DevHairTied"};
	for (const char* Name : {"Crowd1", "Crowd2", "Crowd3"})
	{
		const std::string Line = LineWith(Log, std::string(Name) + " wears ");
		ASSERT_FALSE(Line.empty()) << Name << "\n" << Log;
		EXPECT_NE(Line.find("(set DA_DevSetCrowd)"), std::string::npos) << Line;
		// Each part comes from the matching list of the random set.
		const auto Has = [&Line](const std::set<std::string>& Options)
		{
			for (const std::string& Option : Options)
			{
				if (Line.find(Option) != std::string::npos)
				{
					return true;
				}
			}
			return false;
		};
		EXPECT_TRUE(Has(Bodies) && Has(Heads) && Has(Hairs)) << Line;
	}
}
