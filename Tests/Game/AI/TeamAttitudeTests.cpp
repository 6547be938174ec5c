// How one pawn regards another, as the level's AI manager answers: the game's fixed rules over
// the families of teams, the level's table acting for one side only, pawns without a team, the
// AI side answering for the player, single-actor overrides, and the pawn library's question.

#include "AIPawnFixture.h"

#include "AI/Perception/AITargetsComponent.h"
#include "ScopedLayeredIni.h"

namespace
{
using T = EAITeamIdByType;
using E = ETeamAttitude::Type;
}

TEST_F(FAIPawnTest, TheFixedRulesOverTheTeamFamilies)
{
	struct FCase
	{
		T A;
		T B;
		E Expected;
	};
	// Each row asks in one direction only, how A regards B, so a pair that matters both ways needs
	// two rows, as PLAYER and FRIENDLY_AI have.
	const FCase Cases[] = {
		// The player's side.
		{T::PLAYER, T::PLAYER, E::Friendly}, {T::PLAYER, T::FRIENDLY_AI, E::Friendly}, {T::FRIENDLY_AI, T::PLAYER, E::Friendly},
		{T::PLAYER, T::ENEMY_AI, E::Hostile}, {T::FRIENDLY_AI, T::HOSTILE_TURRET, E::Hostile}, {T::PLAYER, T::SUICIDE_DRONE, E::Hostile},
		{T::PLAYER, T::CUSTOM_TEAM_1, E::Neutral}, {T::FRIENDLY_AI, T::RAT, E::Neutral}, {T::PLAYER, T::NOT_DEFINED, E::Neutral},
		// The enemy families, ENEMY_AI to HOSTILE_TURRET.
		{T::ENEMY_AI, T::PLAYER, E::Hostile}, {T::HOSTILE_TURRET, T::FRIENDLY_AI, E::Hostile}, {T::SPIDER, T::DRONE, E::Friendly},
		{T::ENEMY_AI, T::HOSTILE_TURRET, E::Friendly}, {T::M_62, T::M_62, E::Friendly}, {T::VORLIN, T::CUSTOM_TEAM_10, E::Neutral},
		{T::OBLIVAX, T::CONSTRUCTION_SPIDER, E::Neutral}, {T::SKARN_TANK, T::NOT_DEFINED, E::Neutral},
		// Custom teams: friendly to themselves only.
		{T::CUSTOM_TEAM_1, T::CUSTOM_TEAM_1, E::Friendly}, {T::CUSTOM_TEAM_1, T::CUSTOM_TEAM_2, E::Neutral},
		{T::CUSTOM_TEAM_10, T::ENEMY_AI, E::Neutral}, {T::CUSTOM_TEAM_5, T::PLAYER, E::Neutral},
		// Rats, construction spiders and no team: neutral to all, themselves included.
		{T::RAT, T::RAT, E::Neutral}, {T::CONSTRUCTION_SPIDER, T::CONSTRUCTION_SPIDER, E::Neutral}, {T::RAT, T::PLAYER, E::Neutral},
		{T::NOT_DEFINED, T::NOT_DEFINED, E::Neutral}, {T::NOT_DEFINED, T::ENEMY_AI, E::Neutral},
	};
	AAIPawnTestTeamPawn* A = World->Spawn<AAIPawnTestTeamPawn>();
	AAIPawnTestTeamPawn* B = World->Spawn<AAIPawnTestTeamPawn>();
	ASSERT_TRUE(A && B);
	const AAIManager* Manager = GetManager();
	for (const FCase& Case : Cases)
	{
		// The same two pawns serve all rows with their team ids rewritten, so the manager has to
		// answer from the current ids and not from an earlier answer for the pair.
		A->TeamID = FGenericTeamId(uint8(Case.A));
		B->TeamID = FGenericTeamId(uint8(Case.B));
		EXPECT_EQ(Manager->GetPawnTeamAttitude(A, B), Case.Expected) << int32(Case.A) << " towards " << int32(Case.B);
		// Both questions must give the same answer when each pawn carries its own team.
		EXPECT_EQ(Manager->GetGenericTeamAttitude(A, B), Case.Expected) << int32(Case.A) << " towards " << int32(Case.B);
	}
}

TEST_F(FAIPawnTest, ATableEntryActsForItsOwnTeamOnly)
{
	AAIManager* Manager = GetManager();
	ASSERT_TRUE(Manager->AITeamAttitudes.IsEmpty()) << "the game's config leaves the table empty";
	FAITeamAttitudeConfig Rats;
	// Only PLAYER is listed, so a rat asked about a spider falls through to the fixed rules and
	// stays neutral.
	Rats.Hostiles = {T::PLAYER};
	Manager->AITeamAttitudes.Add(T::RAT, Rats);
	FAITeamAttitudeConfig Turrets;
	// SPIDER stands in both lists on purpose, to show which is honoured first. PLAYER as a friend
	// contradicts the fixed rule that turrets are hostile to the player, so a friendly answer can
	// only come from the table.
	Turrets.Friendlies = {T::PLAYER, T::SPIDER};
	Turrets.Hostiles = {T::SPIDER};
	Manager->AITeamAttitudes.Add(T::HOSTILE_TURRET, Turrets);

	AAIPawnTestCharacter* Rat = SpawnAI(T::RAT, FVector(600.0, 0.0, 100.0));
	AAIPawnTestCharacter* Turret = SpawnAI(T::HOSTILE_TURRET, FVector(900.0, 0.0, 100.0));
	AAIPawnTestCharacter* Spider = SpawnAI(T::SPIDER, FVector(1200.0, 0.0, 100.0));
	ASSERT_TRUE(Rat && Turret && Spider);
	APawn* Player = GetPlayer();
	struct FCase
	{
		const char* What;
		APawn* From;
		APawn* To;
		E Expected;
	};
	// The pairs are asked both ways because an entry belongs to the team that regards. SPIDER has
	// no entry, so the spider still answers Friendly by the fixed rules to a turret that is
	// hostile to it.
	const FCase Cases[] = {
		{"rats hate the player", Rat, Player, E::Hostile},
		{"the player still ignores rats", Player, Rat, E::Neutral},
		{"rats stay neutral to others", Rat, Spider, E::Neutral},
		{"the turret likes the player", Turret, Player, E::Friendly},
		{"the player still hates the turret", Player, Turret, E::Hostile},
		{"hostility wins over friendship", Turret, Spider, E::Hostile},
		{"the spider keeps the rules", Spider, Turret, E::Friendly},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Manager->GetPawnTeamAttitude(Case.From, Case.To), Case.Expected) << Case.What;
		// The library is given no manager and has to find the level's own, so its answer must
		// match the one above.
		EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Case.From, Case.To), Case.Expected) << Case.What;
	}
}

TEST_F(FAIPawnTest, TheTableReadsAsTheGamesConfigWritesIt)
{
	// The section names the class without its A prefix, as Unreal's reflection does. The map is
	// written as a list of (key, (struct)) pairs. Ini has to stay in scope while the manager loads
	// from it.
	FScopedLayeredIni Ini(TEXT("AITeams"),
		TEXT("[/Script/Game.AIManager]\nAITeamAttitudes=((RAT,(Hostiles=(PLAYER,FRIENDLY_AI),Friendlies=())),(CUSTOM_TEAM_1,(Hostiles=(),Friendlies=(PLAYER))))\n"));
	ASSERT_TRUE(Ini.IsValid());
	AAIManager* Manager = GetManager();
	// A null class means the object's own class, and the explicit name makes it read the test's
	// ini instead of the class's usual config file. The load fills the live manager, so the
	// attitudes asked below already use it.
	Manager->LoadConfig(nullptr, *Ini.GetName());
	ASSERT_EQ(Manager->AITeamAttitudes.Num(), 2);
	const FAITeamAttitudeConfig* Rats = Manager->AITeamAttitudes.Find(T::RAT);
	ASSERT_NE(Rats, nullptr);
	EXPECT_EQ(Rats->Hostiles, (TArray<T>{T::PLAYER, T::FRIENDLY_AI}));
	EXPECT_TRUE(Rats->Friendlies.IsEmpty());
	AAIPawnTestCharacter* Custom = SpawnAI(T::CUSTOM_TEAM_1);
	ASSERT_NE(Custom, nullptr);
	EXPECT_EQ(Manager->GetPawnTeamAttitude(Custom, GetPlayer()), E::Friendly);
	// The entry of CUSTOM_TEAM_1 does not speak for the player, who keeps the fixed neutral
	// answer.
	EXPECT_EQ(Manager->GetPawnTeamAttitude(GetPlayer(), Custom), E::Neutral);
}

TEST_F(FAIPawnTest, WithoutATeamAgentEverybodyIsNeutral)
{
	AAIManager* Manager = GetManager();
	FAITeamAttitudeConfig Everything;
	// The enemies are made hostile to NOT_DEFINED, so if a pawn without a team agent were treated
	// as having that team, the answer for it below would be Hostile.
	Everything.Hostiles = {T::NOT_DEFINED};
	Manager->AITeamAttitudes.Add(T::ENEMY_AI, Everything);
	AAIPawnTestCharacter* Enemy = SpawnAI(T::ENEMY_AI);
	// A plain APawn does not implement the engine's team agent interface, unlike a team pawn whose
	// id is NOT_DEFINED.
	APawn* Agentless = World->Spawn<APawn>(APawn::StaticClass(), FTransform(FVector(0.0, 800.0, 100.0)));
	AAIPawnTestBlock* Crate = World->Spawn<AAIPawnTestBlock>(AAIPawnTestBlock::StaticClass(), FTransform(FVector(0.0, -800.0, 0.0)));
	ASSERT_TRUE(Enemy && Agentless && Crate);
	for (const AActor* Other : {static_cast<AActor*>(Enemy), static_cast<AActor*>(GetPlayer()), static_cast<AActor*>(Crate)})
	{
		EXPECT_EQ(Manager->GetPawnTeamAttitude(Agentless, Other), E::Neutral) << *Other->GetName();
		EXPECT_EQ(Manager->GetTeamAttitude(Agentless, Other), E::Neutral) << *Other->GetName();
	}
	EXPECT_EQ(Manager->GetPawnTeamAttitude(Enemy, Agentless), E::Neutral) << "the table cannot reach a pawn without a team";
	EXPECT_EQ(Manager->GetPawnTeamAttitude(Enemy, Crate), E::Neutral) << "not a pawn";
	// Null is accepted on either side and answered as neutral.
	EXPECT_EQ(Manager->GetGenericTeamAttitude(nullptr, Enemy), E::Neutral);
	EXPECT_EQ(Manager->GetPawnTeamAttitude(Enemy, nullptr), E::Neutral);
	EXPECT_EQ(Manager->GetTeamAttitude(nullptr, Enemy), E::Neutral);
}

TEST_F(FAIPawnTest, TheAISideAnswersAndItsOverridesComeFirst)
{
	AAIManager* Manager = GetManager();
	AAIPawnTestCharacter* Enemy = SpawnAI(T::ENEMY_AI);
	AAIPawnTestCharacter* Ally = SpawnAI(T::FRIENDLY_AI, FVector(800.0, 0.0, 100.0));
	// No controller class is passed, so this enemy has a team but no AI controller to answer for
	// it.
	AAIPawnTestCharacter* Uncontrolled = SpawnAI(T::ENEMY_AI, FVector(1100.0, 0.0, 100.0), nullptr);
	ASSERT_TRUE(Enemy && Ally && Uncontrolled);
	APawn* Player = GetPlayer();
	// A forgiving table for the enemies acts for the AI side only, so which side answers shows.
	FAITeamAttitudeConfig Forgiving;
	Forgiving.Friendlies = {T::PLAYER};
	Manager->AITeamAttitudes.Add(T::ENEMY_AI, Forgiving);
	EXPECT_EQ(Manager->GetTeamAttitude(Player, Enemy), E::Friendly) << "asked of the player, the enemy's controller answers";
	EXPECT_EQ(Manager->GetTeamAttitude(Enemy, Player), E::Friendly);
	EXPECT_EQ(Manager->GetPawnTeamAttitude(Player, Enemy), E::Hostile) << "the player's own rules";
	// The table has to be emptied here: its friendly entry for PLAYER would otherwise hide the
	// hostile answer expected once the override is neutral.
	Manager->AITeamAttitudes.Reset();

	EXPECT_EQ(Manager->GetTeamAttitude(Enemy, Ally), E::Hostile);
	// By the fixed rules PLAYER and ENEMY_AI are hostile, so the neutral answer shows that
	// GetTeamAttitude does not fall back on them when neither side has an AI controller.
	EXPECT_EQ(Manager->GetTeamAttitude(Player, Uncontrolled), E::Neutral) << "nobody to answer";
	EXPECT_EQ(Manager->GetTeamAttitude(Uncontrolled, Player), E::Neutral);

	// An override kept by the answering side's targets for the asking actor decides; Neutral is no override.
	UAITargetsComponent* EnemyTargets = Enemy->GetBaseAiController()->AITargetsComponent;
	EnemyTargets->AttitudeOverrides.Add(TWeakObjectPtr<AActor>(Player), E::Friendly);
	EXPECT_EQ(Manager->GetTeamAttitude(Player, Enemy), E::Friendly);
	// Adding under the same key replaces the friendly override; the neutral value is then passed
	// over and the fixed rules give Hostile.
	EnemyTargets->AttitudeOverrides.Add(TWeakObjectPtr<AActor>(Player), E::Neutral);
	EXPECT_EQ(Manager->GetTeamAttitude(Player, Enemy), E::Hostile);
	// Overrides are looked up by the actor that asks, not by the one asked about. When Enemy asks,
	// its own controller answers and finds the entry for Enemy. That entry therefore covers Ally
	// and also the player, whose own neutral entry is not consulted.
	EnemyTargets->AttitudeOverrides.Add(TWeakObjectPtr<AActor>(Enemy), E::Friendly);
	EXPECT_EQ(Manager->GetTeamAttitude(Enemy, Ally), E::Friendly) << "the asking actor's entry";
	EXPECT_EQ(Manager->GetTeamAttitude(Enemy, Player), E::Friendly);
}

TEST(TeamAttitudeWithoutTheGame, TheLibraryIsNeutralWithoutTheGamesAIManager)
{
	// This is a bare test world, without the fixture whose level supplies the game's AI manager.
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid()) << *World.GetError();
	AAIPawnTestTeamPawn* A = World.Spawn<AAIPawnTestTeamPawn>();
	AAIPawnTestTeamPawn* B = World.Spawn<AAIPawnTestTeamPawn>();
	ASSERT_TRUE(A && B);
	// PLAYER and ENEMY_AI would be hostile by the fixed rules, so a neutral answer can only come
	// from the manager being absent.
	A->TeamID = FGenericTeamId(uint8(T::PLAYER));
	B->TeamID = FGenericTeamId(uint8(T::ENEMY_AI));
	EXPECT_EQ(UPawnFunctionLibrary::GetAIManager(World.GetWorld()), nullptr);
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(A, B), E::Neutral);
	EXPECT_EQ(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(nullptr, B), E::Neutral);
}
