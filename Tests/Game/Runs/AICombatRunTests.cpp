// The program itself on the AI-combat development map: the forced-shooting rifleman and the
// deciders under their token limit still do what they did; the player aims at the dodger, which
// waits out the aiming time and dodges sideways, then cools down; the first grenadier's decision
// only queues the ally-safety test and its throw follows it, while the second waits out the global
// cooldown; the rocket machine's counted salvo ends on its last rocket with the "End" section; and
// every enemy carries a registered aim target.

#include "CoreMinimal.h"
#include "SaveRunSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace AICombatRunPrivate
{
// The seconds at the start of the log line holding Found ("… Display: 1.23 s …").
double TimeOfLine(const std::string& Log, size_t Found)
{
	const size_t LineStart = Log.rfind('\n', Found);
	const size_t Display = Log.find("Display: ", LineStart == std::string::npos ? 0 : LineStart);
	return Display == std::string::npos || Display > Found ? -1.0 : std::atof(Log.c_str() + Display + 9);
}

// Each step found after the one before it; the position of the last.
size_t ExpectInOrder(const std::string& Log, std::initializer_list<const char*> Steps)
{
	size_t At = 0;
	for (const char* Step : Steps)
	{
		const size_t Found = Log.find(Step, At);
		EXPECT_NE(Found, std::string::npos) << Step << "\n" << Log;
		if (Found == std::string::npos)
		{
			return std::string::npos;
		}
		At = Found;
	}
	return At;
}
} // namespace AICombatRunPrivate

TEST(AICombatRun, TheDodgerTheGrenadiersAndTheSalvoDecideAsTheMapShows)
{
	using namespace AICombatRunPrivate;
	const SaveRun::FTempFolder Folder("aicombat");
	std::string Log;
	const int ExitCode = SaveRun::RunProgram({"-map=/Game/Maps/Dev/MAP_DevAICombat", "-seconds=12", "-saved=" + (Folder.GetPath() / "Saved").string()},
		Folder.GetPath() / "run.log", Log);
	ASSERT_EQ(ExitCode, 0) << Log;

	// What the map showed before: the forced burst and reload, the token limit, the ally and the
	// wall in the line of fire, the death passing the token on.
	ExpectInOrder(Log, {"Rifleman fakes shooting at BP_PlayerCharacter_C_0", "burst 1 starts", "burst 1 ends", "reload starts"});
	ExpectInOrder(Log, {"DeciderFar WeaponComponent: LackOfShootingTokens", "DeciderNear WeaponComponent: AllyOnShootingLine",
		"DeciderNear WeaponComponent: EyesLineOfSightFailed", "DeciderNear dies", "DeciderFar gets its shooting token", "DeciderNear dropped its weapon as LootItemActor_"});

	// The dodge: only after the aiming time, sideways, then the local cooldown and back to checking.
	const size_t Aimed = Log.find("BP_PlayerCharacter_C_0 aims at Dodger");
	ASSERT_NE(Aimed, std::string::npos) << Log;
	const size_t Dodged = ExpectInOrder(Log, {"BP_PlayerCharacter_C_0 aims at Dodger", "Dodger's dodge Inactive -> CheckingDodgeConditions",
		"Dodger does not dodge: WaitingForAimingPrerequisite", "Dodger dodges sideways to the "});
	ExpectInOrder(Log, {"Dodger dodges sideways to the ", "Dodger's dodge CheckingDodgeConditions -> PerformingDodge", "Dodger's dodge PerformingDodge -> Cooldown",
		"Dodger's dodge Cooldown -> CheckingDodgeConditions"});
	ASSERT_NE(Dodged, std::string::npos);
	EXPECT_GE(TimeOfLine(Log, Dodged) - TimeOfLine(Log, Aimed), 0.5 - 0.03) << "the aiming time comes first";

	// Grenades: the safety test is queued first, the throw follows it; nobody else throws during the
	// global cooldown of 5 s.
	const size_t FirstThrow = ExpectInOrder(Log, {"GrenadierA takes BP_PlayerCharacter_C_0 as its target",
		"GrenadierA does not throw: CanHurtOtherAlliesByAccident (the safety test around BP_PlayerCharacter_C_0 is under way)",
		"GrenadierA throws a grenade at BP_PlayerCharacter_C_0 after the safety test (400 units round the target"});
	ExpectInOrder(Log, {"GrenadierA throws a grenade", "GrenadierB does not throw: GlobalCooldown", "GrenadierB throws a grenade"});
	ExpectInOrder(Log, {"GrenadierA throws a grenade", "GrenadierA does not throw: LocalCooldown"});
	const size_t SecondThrow = Log.find("GrenadierB throws a grenade");
	ASSERT_NE(FirstThrow, std::string::npos);
	ASSERT_NE(SecondThrow, std::string::npos) << Log;
	EXPECT_GE(TimeOfLine(Log, SecondThrow) - TimeOfLine(Log, FirstThrow), 5.0 - 0.03);

	// The salvo: four rockets, the last one ending it with the jump to "End".
	ExpectInOrder(Log, {"RocketMachine fires salvos of 4 rockets with AM_DevRocketsSalvo", "RocketMachine starts a salvo of 4 rockets (AM_DevRocketsSalvo playing)",
		"RocketMachine's pod is open", "rocket 1 of 4 leaves", "rocket 2 of 4 leaves", "rocket 3 of 4 leaves", "rocket 4 of 4 leaves",
		"RocketMachine's salvo ends on its last rocket (4 fired, 0 left): the montage plays its End section"});
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "'s salvo ends "), 1) << Log;
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "rocket 5 of"), 0) << Log;

	// Every enemy's aim target: the riflemen's five, the dodger, the grenadiers and the machine.
	EXPECT_EQ(SaveRun::CountOccurrences(Log, "'s aim target on CharacterMesh0, tested at "), 9) << Log;
	EXPECT_EQ(SaveRun::CountOccurrences(Log, ": active, registered"), 9) << Log;
}
