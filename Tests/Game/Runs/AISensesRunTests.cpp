// The program itself on the senses development map: the watching enemy, in a threat area, hears the
// range's first shots, its sound alert rises and it becomes AWARE (its tree takes that state's
// branch); it sees the player walk into view through its sight sense, its attention rises to 100
// and the player becomes its spotted enemy; behind the wall it loses eye contact, and once its
// attention has faded its target; a shot then hits it and it becomes INTRIGUED. Beside it the
// walker's pawn sensing sees the player once and loses it once behind the wall, a caller radios
// for backup and the spawner hidden from the player brings the caller's group, and the player's
// shot is heard later than it is made, somewhere round the player rather than where it landed.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>

namespace
{
// The map is run once for the suite; each test reads the same output.
class AISensesRun : public ::testing::Test
{
protected:
	static void SetUpTestSuite()
	{
		Folder = std::make_unique<SaveRun::FTempFolder>("aisenses");
		Log = std::make_unique<std::string>();
		ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevAISenses", "-seconds=32", "-saved=" + (Folder->GetPath() / "Saved").string()},
			Folder->GetPath() / "run.log", *Log);
	}

	static void TearDownTestSuite()
	{
		Log.reset();
		Folder.reset();
	}

	void SetUp() override { ASSERT_EQ(ExitCode, 0) << *Log; }

	// Each step found after the one before.
	static void ExpectInOrder(std::initializer_list<const char*> Steps)
	{
		size_t At = 0;
		for (const char* Step : Steps)
		{
			const size_t Found = Log->find(Step, At);
			ASSERT_NE(Found, std::string::npos) << Step << "\n" << *Log;
			At = Found;
		}
	}

	static std::unique_ptr<SaveRun::FTempFolder> Folder;
	static std::unique_ptr<std::string> Log;
	static int ExitCode;
};

std::unique_ptr<SaveRun::FTempFolder> AISensesRun::Folder;
std::unique_ptr<std::string> AISensesRun::Log;
int AISensesRun::ExitCode = -1;

TEST_F(AISensesRun, TheWatcherHearsShotsSpotsThePlayerLosesItAndIsHit)
{
	// In this order: the shots are heard, the attention grows (and with it the AI state), the player is spotted, seen no
	// longer, then lost; then the hit.
	ExpectInOrder({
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
	});
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "Watcher spotted BP_PlayerCharacter_C_0"), 1) << *Log;
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "Watcher lost eye contact "), 1) << *Log;
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "Watcher lost its target"), 1) << *Log;
}

TEST_F(AISensesRun, TheWalkersPawnSensingSeesThePlayerOnceAndLosesItOnceBehindTheWall)
{
	ExpectInOrder({
		"Following the pawn sensing of Walker",
		"Walker's pawn sensing sees BP_PlayerCharacter_C_0",
		"Walker's pawn sensing lost eye contact with BP_PlayerCharacter_C_0",
		"BP_PlayerCharacter_C_0 arrived at",
	});
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "pawn sensing sees "), 1) << *Log;
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "pawn sensing lost eye contact "), 1) << *Log;
}

TEST_F(AISensesRun, ACallerRadiosAndTheSpawnerOutOfThePlayersViewBringsItsGroup)
{
	ExpectInOrder({
		"2.0 s: Caller radios for backup",
		"Message \"Enemy radio: calling for backup\"",
		"Caller's role icon blinks every 0.50 s",
		"Caller's role icon blinks every 0.20 s",
		"10.0 s: SpawnerBehindWall brings BP_DevBackupSoldier_C_0 for the backup (GROUP_Backup)",
		"Caller's backup call is through",
		"Message \"Enemy radio: backup is on its way\"",
		"Message \"Enemy radio: backup has arrived\"",
	});
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "SpawnerBehindWall brings "), 3) << *Log;
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "SpawnerInView brings "), 0) << "the spawner in view is passed over\n" << *Log;
	EXPECT_EQ(SaveRun::CountOccurrences(*Log, "backup call failed"), 0) << *Log;
}

// The player's first shot lands at the backstop; the watcher hears it after the sound's way,
// placed round the player (the landing is far from it and the shot no explosion).
TEST_F(AISensesRun, ThePlayersShotIsHeardAfterItsWayAndRoundThePlayer)
{
	const char* const Landed = "BP_PlayerCharacter_C_0's shot lands at ";
	const size_t LandedAt = Log->find(Landed);
	ASSERT_NE(LandedAt, std::string::npos) << *Log;
	const size_t HeardAt = Log->find("Watcher hears BP_PlayerCharacter_C_0 at ", LandedAt);
	ASSERT_NE(HeardAt, std::string::npos) << *Log;
	const auto LineOf = [](size_t At)
	{
		const size_t Start = Log->rfind('\n', At);
		return Log->substr(Start == std::string::npos ? 0 : Start + 1, Log->find('\n', At) - (Start == std::string::npos ? 0 : Start + 1));
	};
	const std::string Made = LineOf(LandedAt);
	const std::string Heard = LineOf(HeardAt);
	double MadeTime = 0.0, MadeX = 0.0, MadeY = 0.0, HeardTime = 0.0, HeardX = 0.0, HeardY = 0.0;
	ASSERT_EQ(std::sscanf(Made.c_str(), "LogDevRange: Display: %lf s: BP_PlayerCharacter_C_0's shot lands at (%lf, %lf)", &MadeTime, &MadeX, &MadeY), 3) << Made;
	ASSERT_EQ(std::sscanf(Heard.c_str(), "LogDevSenses: Display: %lf s: Watcher hears BP_PlayerCharacter_C_0 at (%lf, %lf)", &HeardTime, &HeardX, &HeardY), 3)
		<< Heard;
	// About 31 m from the watcher at 343 m/s: 0.09 s, to within a frame.
	EXPECT_NEAR(HeardTime - MadeTime, 0.09, 0.035) << Made << "\n" << Heard;
	EXPECT_GT(std::hypot(HeardX - MadeX, HeardY - MadeY), 500.0) << "not where it landed\n" << Made << "\n" << Heard;
	// The player stands at the corridor's end (1800, 1000); the blur is a box of 10 m round it.
	EXPECT_LE(std::abs(HeardX - 1800.0), 560.0) << Heard;
	EXPECT_LE(std::abs(HeardY - 1000.0), 510.0) << Heard;
}
}
