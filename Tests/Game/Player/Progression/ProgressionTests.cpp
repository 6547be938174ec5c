// The player's progression in a running game: experience and levels with the player's bonuses,
// skill points, objective rewards, approval through the story variables and the name tables, skill
// levels mirrored into the story and the secondary skill curves.

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Dialogue/ArticyCharacterMappingsRow.h"
#include "GameFramework/PlayerController.h"
#include "HUD/ArticyApprovalLocalizationRow.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectivesManager.h"
#include "ObjectivesTestTable.h"
#include "ProgressionTestTypes.h"
#include "Logging/ScopedLogCapture.h"
#include "Online/GameStatistics.h"
#include "Player/Progression/SkillsBranch.h"
#include "ProgressionTestScene.h"

namespace ProgressionTestsPrivate
{
using Attributes = UAttributeSetBase;
}

using namespace ProgressionTestsPrivate;

// ---- Experience and levels ----

TEST_F(FProgressionTest, ExperienceCrossesLevelsAndKeepsTheRemainder)
{
	// Level, Points and SkillPoints are the state after the gain, and Heard is the full list of
	// events in order.
	struct FCase
	{
		const TCHAR* Name;
		TArray<int32> Table;
		int32 StartLevel;
		int32 StartPoints;
		int32 Gain;
		int32 Level;
		int32 Points;
		int32 SkillPoints;
		TArray<FString> Heard;
	};
	// Each table entry is the cost of leaving one level, starting with level 1, so two entries
	// make level 3 the maximum. In the third case 350 pays 100 and then 200, which leaves 50 on
	// level 3 and gives two skill points. The gain is announced once, ahead of a single LevelUp
	// that names only the final level. At the maximum the points already gathered stay as they are
	// and nothing is announced.
	const TArray<FCase> Cases = {
		{TEXT("below the threshold"), {100, 200}, 1, 0, 50, 1, 50, 0, {TEXT("Exp 50 1")}},
		{TEXT("exactly the threshold"), {100, 200}, 1, 0, 100, 2, 0, 1, {TEXT("Exp 100 1"), TEXT("LevelUp 2")}},
		{TEXT("two levels at once, to the maximum"), {100, 200}, 1, 0, 350, 3, 50, 2, {TEXT("Exp 350 1"), TEXT("LevelUp 3")}},
		{TEXT("from points already gathered"), {100, 200}, 2, 150, 100, 3, 50, 1, {TEXT("Exp 100 1"), TEXT("LevelUp 3")}},
		{TEXT("at the maximum level"), {100, 200}, 3, 7, 40, 3, 7, 0, {}},
		{TEXT("an empty table is the maximum from the start"), {}, 1, 0, 10, 1, 0, 0, {}},
	};
	UGameStatistics* Statistics = State->GameStatistics;
	ASSERT_NE(Statistics, nullptr);
	for (const FCase& Case : Cases)
	{
		// All state the gain touches is set again for each case, because the cases share one
		// manager.
		Progression->ExpToAchieveNextLevel = Case.Table;
		Progression->ExpLevel = Case.StartLevel;
		Progression->ExpPointsOnCurrentLevel = Case.StartPoints;
		Progression->FreeSkillPoints = 0;
		Listener->Heard.Reset();
		// The statistic keeps growing from case to case, so only the difference is compared.
		const int32 StatisticsBefore = Statistics->GlobalStats.ExpGained;

		// The last argument is the forced flag, which comes back as the 1 in the expected event
		// text.
		UGlobalFunctionLibrary::AddExpPoints(Player, Case.Gain, EExpType::Default, true);

		EXPECT_EQ(Progression->ExpLevel, Case.Level) << Case.Name;
		EXPECT_EQ(Progression->ExpPointsOnCurrentLevel, Case.Points) << Case.Name;
		EXPECT_EQ(Progression->FreeSkillPoints, Case.SkillPoints) << Case.Name;
		EXPECT_EQ(Listener->Heard, Case.Heard) << Case.Name;
		// The statistic also rises at the maximum level, where the manager itself takes no points.
		EXPECT_EQ(Statistics->GlobalStats.ExpGained - StatisticsBefore, Case.Gain) << Case.Name << ": counted in every case";
	}
}

TEST_F(FProgressionTest, TheNextThresholdAndTheMaximumFollowTheLevel)
{
	Progression->ExpToAchieveNextLevel = {100, 200};
	// The threshold for a level is the entry at level minus one: level 2 reads 200. Level 3 is
	// past the end of the table, so it needs 0 and counts as the maximum.
	const TArray<TTuple<int32, int32, bool>> Cases = {{1, 100, false}, {2, 200, false}, {3, 0, true}};
	for (const TTuple<int32, int32, bool>& Case : Cases)
	{
		Progression->ExpLevel = Case.Get<0>();
		EXPECT_EQ(Progression->GetExpToNextLevel(), Case.Get<1>()) << Case.Get<0>();
		EXPECT_EQ(Progression->IsAtMaxLevel(), Case.Get<2>()) << Case.Get<0>();
	}
	// A level the table no longer reaches (a save from longer content) needs nothing more.
	Progression->ExpLevel = 7;
	EXPECT_EQ(Progression->GetExpToNextLevel(), 0);
}

TEST_F(FProgressionTest, TheBonusesOfThePlayerScaleTheGain)
{
	// One very high threshold keeps every gain within level 1, so the points on the level equal
	// the scaled gain.
	Progression->ExpToAchieveNextLevel = {100000};
	// The manager is told which attributes hold the bonuses, and the two SetBase calls then give
	// them values.
	Progression->DeductionAttribute = Attributes::GetSkillBonusDeductionExpAttribute();
	Progression->GeneralBonusExpAttribute = Attributes::GetGeneralExpBoostAttribute();
	SetBase(Attributes::GetSkillBonusDeductionExpAttribute(), 0.25f);
	SetBase(Attributes::GetGeneralExpBoostAttribute(), 0.1f);

	// Deduction gets its own bonus and the general one: 10 points with 0.25 and 0.1 come to 13.5,
	// and 13 is kept, so the fraction is dropped. The other types get only the general bonus, 10 *
	// 1.1 = 11. For 3 points the sum is 4.05, kept as 4.
	const TArray<TTuple<EExpType, int32, int32>> Cases = {
		{EExpType::Deduction, 10, 13},
		{EExpType::Technology, 10, 11},
		{EExpType::Default, 10, 11},
		{EExpType::Deduction, 3, 4},
	};
	for (const TTuple<EExpType, int32, int32>& Case : Cases)
	{
		Progression->ExpPointsOnCurrentLevel = 0;
		Listener->Heard.Reset();
		Progression->AddExpPoints(Case.Get<1>(), Case.Get<0>(), false);
		EXPECT_EQ(Progression->ExpPointsOnCurrentLevel, Case.Get<2>()) << int32(Case.Get<0>()) << " " << Case.Get<1>();
		// The event carries the scaled gain, not the base points, and the 0 is the forced flag
		// passed as false.
		EXPECT_EQ(Listener->Heard, (TArray<FString>{FString::Printf(TEXT("Exp %d 0"), Case.Get<2>())}));
	}
}

TEST_F(FProgressionTest, TheDebugTextTellsTheGainOrTheMaximum)
{
	Progression->bShowDebugExpGained = true;
	Progression->GeneralBonusExpAttribute = Attributes::GetGeneralExpBoostAttribute();
	SetBase(Attributes::GetGeneralExpBoostAttribute(), 0.5f);
	// With a single entry level 1 can still gain and level 2 is already the maximum, which the
	// second half of the test uses.
	Progression->ExpToAchieveNextLevel = {1000};
	{
		// The block ends this capture before the next one begins, so the second check sees only
		// its own output.
		FScopedLogCapture Log;
		Progression->AddExpPoints(20, EExpType::Default, false);
		// The total follows from the numbers before it: 20 * (1 + 0.5) = 30. The ability bonus is
		// 0 because the Default type has none here.
		EXPECT_TRUE(Log.Contains(TEXT("Exp Base: 20 \n Ability Bonus: 0.000000 \n Global Bonus: 0.500000 \n Exp Gained Total: 30")));
	}
	Progression->ExpLevel = 2;
	FScopedLogCapture Log;
	Progression->AddExpPoints(20, EExpType::Default, false);
	EXPECT_TRUE(Log.Contains(TEXT("Exp not added, max level reached!")));
}

// Spending is a plain decrement: from 0 it goes to -1, and two additions bring it back to 1.
// Setting replaces the count whatever it was.
TEST_F(FProgressionTest, SkillPointsAreAddedSpentAndSet)
{
	Progression->FreeSkillPoints = 0;
	Progression->ConsumeSkillPoint();
	EXPECT_EQ(Progression->FreeSkillPoints, -1) << "no lower bound";
	Progression->AddSkillPoint();
	Progression->AddSkillPoint();
	EXPECT_EQ(Progression->FreeSkillPoints, 1);
	Progression->SetSkillPoints(9);
	EXPECT_EQ(Progression->FreeSkillPoints, 9);
}

// ---- Objective rewards ----

TEST_F(FProgressionTest, ACompletedObjectiveGrantsItsRewards)
{
	// Exp and Skill are what the objective offers, and the two expected fields are what the player
	// really receives.
	struct FCase
	{
		const TCHAR* Name;
		bool bActivate;
		bool bAddExperience;
		int32 Exp;
		int32 Skill;
		int32 ExpectedExp;
		int32 ExpectedSkill;
	};
	// The experience switch holds back only the experience: with it off, 40 points are withheld
	// but the 2 skill points still arrive. An objective completed without having been activated
	// grants nothing.
	const TArray<FCase> Cases = {
		{TEXT("experience and points"), true, true, 40, 2, 40, 2},
		{TEXT("points only"), true, false, 40, 2, 0, 2},
		{TEXT("nothing to give"), true, true, 0, 0, 0, 0},
		{TEXT("never active"), false, true, 40, 2, 0, 0},
	};
	UObjectivesManager* Objectives = State->ObjectivesManager;
	ASSERT_NE(Objectives, nullptr);
	// The threshold lies far above the 40 points on offer, so no level-up adds a skill point to
	// the objective's own.
	Progression->ExpToAchieveNextLevel = {1000};
	Objectives->ObjectivesDataTable = MakeObjectivesTestTable({{AProgressionTestObjective::StaticClass()}});
	for (const FCase& Case : Cases)
	{
		// Emptying the list makes the next lookup create a new objective, instead of finding the
		// one the previous case completed.
		Objectives->Objectives.Reset();
		Progression->ExpPointsOnCurrentLevel = 0;
		Progression->FreeSkillPoints = 0;
		AObjective* Objective = Objectives->FindOrCreateObjective(AProgressionTestObjective::StaticClass());
		ASSERT_NE(Objective, nullptr);
		// The rewards are written onto the live objective before it is activated and completed, so
		// they replace whatever its table row supplied.
		Objective->ObjectiveData.bAddExperienceAfterQuestCompletion = Case.bAddExperience;
		Objective->ObjectiveData.ExpPoints = Case.Exp;
		Objective->ObjectiveData.SkillPoints = Case.Skill;
		if (Case.bActivate)
		{
			Objectives->ActivateObjective(AProgressionTestObjective::StaticClass());
		}
		Objectives->CompleteObjective(AProgressionTestObjective::StaticClass());
		EXPECT_EQ(Progression->ExpPointsOnCurrentLevel, Case.ExpectedExp) << Case.Name;
		EXPECT_EQ(Progression->FreeSkillPoints, Case.ExpectedSkill) << Case.Name;
	}
}

// ---- Approval ----

class FProgressionApprovalTest : public FProgressionTest
{
protected:
	void SetUp() override
	{
		FProgressionTest::SetUp();
		// A failed assertion in the base SetUp returns only from that function, so without this
		// check the code below would run on pointers that may be null.
		if (HasFatalFailure())
		{
			return;
		}
		UDataTable* Characters = MakeTable(FArticyCharacterMappingsRow::StaticStruct());
		FArticyCharacterMappingsRow Character;
		// The id links the two tables: 12 leads from the display name Captain Bastian to the
		// approval row named Bastian. Id 30 deliberately gets no approval row.
		Character.UniqueId = 12;
		Character.CharacterName = FText::FromString(TEXT("Captain Bastian"));
		Characters->AddRow(TEXT("Bastian"), Character);
		// The same local row can be reused because AddRow copies its content into the table.
		Character.UniqueId = 30;
		Character.CharacterName = FText::FromString(TEXT("The Stranger"));
		Characters->AddRow(TEXT("Stranger"), Character);
		UDataTable* Approvals = MakeTable(FArticyApprovalLocalizationRow::StaticStruct());
		FArticyApprovalLocalizationRow Approval;
		Approval.CharacterName = FText::FromString(TEXT("Bastian"));
		Approval.AssociatedCharacterID = 12;
		Approvals->AddRow(TEXT("Bastian"), Approval);
		State->DataTableStore->ArticyCharacterMappings = Characters;
		State->DataTableStore->ArticyApprovalLocalization = Approvals;
		// What the player's default attributes give.
		SetBase(Attributes::GetApprovalMultiplierAttribute(), 1.f);
	}
};

TEST_F(FProgressionApprovalTest, PointsGoToTheStoryNameOfTheCharacterAndAreShown)
{
	// Isolde and Bastian are the stored values after the call, while Notices holds what the player
	// was shown.
	struct FCase
	{
		const TCHAR* NPC;
		int32 Points;
		float Multiplier;
		int32 Isolde;
		int32 Bastian;
		TArray<FString> Notices;
	};
	// The display name is matched without regard to case, so "captain bastian" reaches the
	// variable Approval.Bastian. Stored points are scaled and cut toward zero: 3 * 1.5 = 4.5 is
	// stored as 4, and -4.5 as -4. The notice shows the unscaled points. A name that leads to no
	// story variable changes nothing and shows no notice.
	const TArray<FCase> Cases = {
		{TEXT("Isolde"), 2, 1.f, 2, 0, {TEXT("Isolde 2")}},
		{TEXT("captain bastian"), 3, 1.f, 0, 3, {TEXT("Bastian 3")}},
		{TEXT("Bastian"), 3, 1.5f, 0, 4, {TEXT("Bastian 3")}},
		{TEXT("Isolde"), -3, 1.5f, -4, 0, {TEXT("Isolde -3")}},
		// Mapped, but without an approval row: the name stays and the story knows no such variable.
		{TEXT("The Stranger"), 2, 1.f, 0, 0, {}},
		{TEXT("Nobody"), 2, 1.f, 0, 0, {}},
		{TEXT(""), 2, 1.f, 0, 0, {}},
	};
	for (const FCase& Case : Cases)
	{
		// Points add to what is stored, so both variables go back to 0 before each case.
		Globals->Approval->Isolde->Set(0);
		Globals->Approval->Bastian->Set(0);
		UIManager->Notices.Reset();
		SetBase(Attributes::GetApprovalMultiplierAttribute(), Case.Multiplier);

		Progression->AddApprovalRatingPoints(Case.NPC, Case.Points);

		EXPECT_EQ(Globals->Approval->Isolde->Get(), Case.Isolde) << Case.NPC;
		EXPECT_EQ(Globals->Approval->Bastian->Get(), Case.Bastian) << Case.NPC;
		EXPECT_EQ(UIManager->Notices, Case.Notices) << Case.NPC;
	}
}

// Adding points to Captain Bastian would reach Approval.Bastian, but reading uses the name exactly
// as given. It therefore finds 5 under Bastian and 0 under the display name, the same 0 as for an
// unknown name.
TEST_F(FProgressionApprovalTest, ReadingNeverMapsTheName)
{
	Globals->Approval->Bastian->Set(5);
	EXPECT_EQ(Progression->GetApprovalRatingPoints(TEXT("Bastian")), 5);
	EXPECT_EQ(Progression->GetApprovalRatingPoints(TEXT("Captain Bastian")), 0);
	EXPECT_EQ(Progression->GetApprovalRatingPoints(TEXT("Nobody")), 0);
}

TEST_F(FProgressionApprovalTest, WithoutTheNameTablesTheCallerNameIsUsed)
{
	// Only the character mappings are removed. The approval rows stay, but without an id from the
	// first table the display name can't be turned into a story name.
	State->DataTableStore->ArticyCharacterMappings = nullptr;
	Progression->AddApprovalRatingPoints(TEXT("Captain Bastian"), 3);
	EXPECT_EQ(Globals->Approval->Bastian->Get(), 0);
	Progression->AddApprovalRatingPoints(TEXT("Bastian"), 3);
	EXPECT_EQ(Globals->Approval->Bastian->Get(), 3);
	// One notice in the list also shows that the first call, which found no variable, displayed
	// nothing.
	EXPECT_EQ(UIManager->Notices, (TArray<FString>{TEXT("Bastian 3")}));
}

TEST_F(FProgressionTest, TheApprovalMultiplierIsThePlayersAttributeOrOne)
{
	// A value other than 1 is set first, so the fallback results below can't be mistaken for the
	// attribute.
	SetBase(Attributes::GetApprovalMultiplierAttribute(), 2.5f);
	EXPECT_FLOAT_EQ(UPlayerProgressionManager::GetBonusApprovalMultiplier(State), 2.5f);
	EXPECT_FLOAT_EQ(UPlayerProgressionManager::GetBonusApprovalMultiplier(nullptr), 1.f);
	// The game state is still valid after this. Only the pawn that carries the attribute can no
	// longer be reached through the controller.
	World->GetPlayerController()->UnPossess();
	EXPECT_FLOAT_EQ(UPlayerProgressionManager::GetBonusApprovalMultiplier(State), 1.f) << "no player pawn";
}

// ---- Skill levels in the story ----

TEST_F(FProgressionTest, SkillLevelsAreWrittenToTheStoryRoundedUp)
{
	UDataTable* Tree = MakeTable(FSkillsBranch::StaticStruct());
	FSkillsBranch Branch;
	// The branch ties an attribute to a story variable, and the manager follows it when that
	// attribute changes.
	Branch.ArticySkillName = TEXT("Skills.Weapons");
	Branch.AttributeReference = Attributes::GetWeaponsLevelAttribute();
	Tree->AddRow(TEXT("WeaponsLevel"), Branch);
	State->DataTableStore->SkillTree = Tree;

	// The level is scaled by one plus the bonus and then rounded up: 3 * 1.25 = 3.75 gives 4, and
	// 2 * 1.6 = 3.2 also gives 4. Level 0 stays 0 whatever the bonus.
	const TArray<TTuple<float, float, int32>> Cases = {{3.f, 0.25f, 4}, {3.f, 0.f, 3}, {2.f, 0.6f, 4}, {0.f, 0.5f, 0}};
	for (const TTuple<float, float, int32>& Case : Cases)
	{
		// The bonus is set before the level, because the story value is worked out at the moment
		// the level changes.
		SetBase(Attributes::GetSkillBonusSpeechExpAttribute(), Case.Get<1>());
		// Moving to 99 first makes the next write a real change with a known old value. Without it
		// the second case would set 3 over 3.
		SetBase(Attributes::GetWeaponsLevelAttribute(), 99.f);
		// Cleared here so that the bonus change and the step to 99 are left out of the comparison.
		Listener->Heard.Reset();
		SetBase(Attributes::GetWeaponsLevelAttribute(), Case.Get<0>());
		EXPECT_EQ(Globals->Skills->Weapons->Get(), Case.Get<2>()) << Case.Get<0>() << " " << Case.Get<1>();
		EXPECT_EQ(Listener->Heard, (TArray<FString>{FString::Printf(TEXT("WeaponsLevel 99 -> %g"), Case.Get<0>())}));
	}

	// An attribute without a branch is only announced.
	Globals->Skills->Speech->Set(7);
	Listener->Heard.Reset();
	SetBase(Attributes::GetSpeechLevelAttribute(), 2.f);
	EXPECT_EQ(Globals->Skills->Speech->Get(), 7);
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("SpeechLevel 0 -> 2")}));
}

TEST_F(FProgressionTest, SecondarySkillValuesComeFromTheKeysOfTheCurve)
{
	UCurveTable* Weapons = NewObject<UCurveTable>(State);
	// The row name matters: the second table holds its key under another row name and yields 0 in
	// the cases below.
	FRichCurve& Curve = Weapons->AddRichCurve(TEXT("Curve"));
	Curve.AddKey(1.f, 0.05f);
	Curve.AddKey(2.f, 0.1f);
	Curve.AddKey(3.f, 0.2f);
	UCurveTable* OtherRow = NewObject<UCurveTable>(State);
	OtherRow->AddRichCurve(TEXT("Values")).AddKey(1.f, 5.f);
	UCurveTable* Empty = NewObject<UCurveTable>(State);
	// The first key differs from the attribute's name only in case and is still found.
	// HealingLevel has no entry at all.
	Progression->BonusSkills = {{TEXT("weaponslevel"), Weapons}, {TEXT("ArmorLevel"), OtherRow}, {TEXT("VisionLevel"), Empty}};

	// A value is returned only when a key sits exactly at the level. Level 4 lies past the last
	// key and gives 0, where evaluating the curve would by default hold the last value, 0.2. Level
	// 0, before the first key, gives 0 as well, as do an empty table and an attribute without one.
	const TArray<TTuple<FGameplayAttribute, int32, float>> Cases = {
		{Attributes::GetWeaponsLevelAttribute(), 2, 0.1f},
		{Attributes::GetWeaponsLevelAttribute(), 3, 0.2f},
		{Attributes::GetWeaponsLevelAttribute(), 4, 0.f},
		{Attributes::GetWeaponsLevelAttribute(), 0, 0.f},
		{Attributes::GetArmorLevelAttribute(), 1, 0.f},
		{Attributes::GetVisionLevelAttribute(), 1, 0.f},
		{Attributes::GetHealingLevelAttribute(), 1, 0.f},
	};
	for (const TTuple<FGameplayAttribute, int32, float>& Case : Cases)
	{
		EXPECT_FLOAT_EQ(Progression->CalculateSecondarySkillValue(Case.Get<0>(), Case.Get<1>()), Case.Get<2>())
			<< *Case.Get<0>().GetName() << " " << Case.Get<1>();
	}
}

// The stage is stored as given, and the event carries no value, so a listener has to read the new
// stage from the manager.
TEST_F(FProgressionTest, TheSkinStageIsKeptAndAnnounced)
{
	Progression->ChangePlayerSkinStoryProgression(3);
	EXPECT_EQ(Progression->PlayerSkinStoryProgression, 3);
	EXPECT_EQ(Listener->Heard, (TArray<FString>{TEXT("Skin")}));
}
