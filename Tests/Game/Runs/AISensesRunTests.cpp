// The program itself on the senses development map: the watching enemy, in a threat area, hears the
// range's first shots, its sound alert rises and it becomes AWARE (its tree takes that state's
// branch); it sees the player walk into view through its sight sense, its attention rises to 100
// and the player becomes its spotted enemy; behind the wall it loses eye contact, and once its
// attention has faded its target; a shot then hits it and it becomes INTRIGUED.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(AISensesRun, TheWatcherHearsShotsSpotsThePlayerLosesItAndIsHit)
{
	const SaveRun::FTempFolder Folder("aisenses");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevAISenses", "-seconds=32", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;

	// In this order: the shots are heard, the attention grows (and with it the AI state), the player is spotted, seen no
	// longer, then lost; then the hit.
	const char* const Steps[] = {
		"Following the targets of Watcher",
		"Watcher's tree runs Idling",
		"Watcher stands in a threat area",
		// The shots are heard from afar, weakened with the distance: points, no alert level.
		"Watcher's sound alert",
		"Watcher pays attention 10 to BP_PlayerCharacter_C_0",
		"Watcher's AI state IDLE -> AWARE",
		"Watcher pays attention 50 to BP_PlayerCharacter_C_0",
		"Watcher's tree runs LookingAround",
		"Watcher spotted BP_PlayerCharacter_C_0",
		"Watcher pays attention 100 to BP_PlayerCharacter_C_0",
		"Watcher lost eye contact with BP_PlayerCharacter_C_0",
		"BP_PlayerCharacter_C_0 arrived at",
		"Watcher lost its target",
		"Watcher pays attention 0 to BP_PlayerCharacter_C_0",
		"Watcher hit by BP_DevRangeCarbine_C_0",
		"Watcher's AI state AWARE -> INTRIGUED",
		"Watcher's tree runs Investigating",
	};
	size_t At = 0;
	for (const char* Step : Steps)
	{
		const size_t Found = Log.find(Step, At);
		ASSERT_NE(Found, std::string::npos) << Step << "\n" << Log;
		At = Found;
	}
	EXPECT_EQ(SaveRun::CountOccurrences(Log, " spotted BP_PlayerCharacter_C_0"), 1) << Log;
	EXPECT_EQ(SaveRun::CountOccurrences(Log, " lost eye contact "), 1) << Log;
	EXPECT_EQ(SaveRun::CountOccurrences(Log, " lost its target"), 1) << Log;
}
