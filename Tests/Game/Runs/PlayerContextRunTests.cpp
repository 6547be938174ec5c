// The program itself on the starting map (run with the save runs' helpers): the controller's
// player context manager is switched on by the first possession, and the player wears the skin
// the user settings select (the first one on a first run).

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
// The line of the log that starts with Marker, without its line end; empty without one.
std::string ContextLineWith(const std::string& Log, const std::string& Marker)
{
	const size_t At = Log.find(Marker);
	return At == std::string::npos ? std::string() : Log.substr(At, Log.find('\n', At) - At);
}
} // namespace

TEST(PlayerContextRun, TheFirstPossessionSwitchesTheContextOnAndThePlayerIsDressed)
{
	const SaveRun::FTempFolder Folder("playercontext");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-frames=3", "-saved=" + (Folder.GetPath() / "Saved").string()}, Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;
	EXPECT_EQ(Log.find("Error:"), std::string::npos) << Log;

	const size_t Possessed = Log.find("Player character BP_PlayerCharacter_C_0 possessed by MyPlayerController_0");
	const size_t Active = Log.find("Player context manager of MyPlayerController_0 active for BP_PlayerCharacter_C_0");
	ASSERT_NE(Possessed, std::string::npos) << Log;
	ASSERT_NE(Active, std::string::npos) << Log;
	EXPECT_LT(Possessed, Active) << "the manager waits for the possession";
	EXPECT_EQ(ContextLineWith(Log, "BP_PlayerCharacter_C_0 wears the player skin "),
		"BP_PlayerCharacter_C_0 wears the player skin \"Field Operative\" (SK_DevWalker on CharacterMesh0)") << Log;
}
