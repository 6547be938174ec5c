// The program itself on the AI teams development map: every AI character is possessed with its
// tuning record's team, and the report lists each pawn's team and how each regards every other;
// each AI's components run as one, its blackboard holds its tuning and its tree runs, and the enemy
// the report kills has its AI switched off for that death.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <string>

TEST(AITeamsRun, EveryPawnHasItsTeamAndEveryPairItsAttitude)
{
	const SaveRun::FTempFolder Folder("aiteams");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevAITeams", "-frames=3", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;

	const char* const Teams[] = {
		"AllyNorth is on team FRIENDLY_AI, possessed by FriendlyAIController_",
		"AllySouth is on team FRIENDLY_AI, possessed by FriendlyAIController_",
		"EnemyNorth is on team ENEMY_AI, possessed by BP_AIController_C_",
		"EnemySouth is on team ENEMY_AI, possessed by BP_AIController_C_",
		"BP_PlayerCharacter_C_0 is on team PLAYER, possessed by MyPlayerController_0",
	};
	for (const char* Team : Teams)
	{
		EXPECT_NE(Log.find(Team), std::string::npos) << Team << "\n" << Log;
	}
	// Five pawns: twenty ordered pairs, each with the fixed rules' answer.
	EXPECT_EQ(SaveRun::CountOccurrences(Log, " towards "), 20) << Log;
	const char* const Attitudes[] = {
		"AllyNorth towards AllySouth: Friendly",
		"AllyNorth towards BP_PlayerCharacter_C_0: Friendly",
		"AllyNorth towards EnemyNorth: Hostile",
		"BP_PlayerCharacter_C_0 towards EnemySouth: Hostile",
		"BP_PlayerCharacter_C_0 towards AllySouth: Friendly",
		"EnemyNorth towards EnemySouth: Friendly",
		"EnemySouth towards BP_PlayerCharacter_C_0: Hostile",
		"EnemySouth towards AllyNorth: Hostile",
	};
	for (const char* Attitude : Attitudes)
	{
		EXPECT_NE(Log.find(Attitude), std::string::npos) << Attitude << "\n" << Log;
	}
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "BP_DevEnemyAI_C: 2"), 1) << Log;
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "BP_DevAllyAI_C: 2"), 1) << Log;

	const char* const Controllers[] = {
		"EnemyNorth's AI is active: 9 of 9 control components on",
		"EnemySouth's AI is active: 9 of 9 control components on",
		"AllyNorth's AI is active: 9 of 9 control components on",
		"EnemyNorth's blackboard: TooCloseDist 150, DistanceToHostile 400, AlertPatrolTimeLimit 10, WaypointSystem EMPTY",
		"EnemyNorth's tree runs BT_AIController",
		"EnemySouth died: its AI is deactivated (CharacterDeath)",
	};
	for (const char* Line : Controllers)
	{
		EXPECT_NE(Log.find(Line), std::string::npos) << Line << "\n" << Log;
	}
}
