// Team attitude: the default solver (own team friendly, others hostile), a solver the game
// installs for the whole process and its reset, and actors that answer through their own team
// agent, their controller's, or not at all (neutral).

#include "ScopedAttitudeSolver.h"
#include "TestWorld.h"

#include "AIController.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"

#include <gtest/gtest.h>

namespace TeamAttitudeTestsPrivate
{
// A game-style rule: teams 12 and 13 and no team are neutral to all, team 0 and 1 are allies.
ETeamAttitude::Type GameSolver(FGenericTeamId A, FGenericTeamId B)
{
	auto IsNeutral = [](FGenericTeamId Id) { return Id.GetId() == 12 || Id.GetId() == 13 || Id == FGenericTeamId::NoTeam; };
	// Neutrality is decided before equality, so two members of team 12 get Neutral from each other
	// rather than Friendly.
	if (IsNeutral(A) || IsNeutral(B))
	{
		return ETeamAttitude::Neutral;
	}
	// Teams 0 and 1 count as one side: 0 towards 1 passes the second test, while 1 towards 2 fails
	// both and falls through to Hostile.
	if (A == B || (A.GetId() <= 1 && B.GetId() <= 1))
	{
		return ETeamAttitude::Friendly;
	}
	return ETeamAttitude::Hostile;
}
}

using namespace TeamAttitudeTestsPrivate;

TEST(TeamAttitude, DefaultAndInstalledSolvers)
{
	struct FCase
	{
		uint8 A;
		uint8 B;
		// Expected answers for the same pair, first without GameSolver and then with it installed.
		ETeamAttitude::Type Default;
		ETeamAttitude::Type Game;
	};
	const FCase Cases[] = {
		{1, 1, ETeamAttitude::Friendly, ETeamAttitude::Friendly},
		{1, 2, ETeamAttitude::Hostile, ETeamAttitude::Hostile},
		{0, 1, ETeamAttitude::Hostile, ETeamAttitude::Friendly},
		{12, 2, ETeamAttitude::Hostile, ETeamAttitude::Neutral},
		{2, 13, ETeamAttitude::Hostile, ETeamAttitude::Neutral},
		{FGenericTeamId::NoTeamId, 3, ETeamAttitude::Hostile, ETeamAttitude::Neutral},
	};
	for (const FCase& Case : Cases)
	{
		// The casts to int make the ids print as numbers; a uint8 would be streamed as a
		// character.
		SCOPED_TRACE(testing::Message() << int(Case.A) << " towards " << int(Case.B));
		EXPECT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(Case.A), FGenericTeamId(Case.B)), Case.Default);
		{
			// Lives for this block alone. The default check repeated after the block shows that
			// leaving it took GameSolver out again, so later cases and tests are not affected.
			FScopedAttitudeSolver Installed(&GameSolver);
			EXPECT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(Case.A), FGenericTeamId(Case.B)), Case.Game);
		}
		EXPECT_EQ(FGenericTeamId::GetAttitude(FGenericTeamId(Case.A), FGenericTeamId(Case.B)), Case.Default);
	}
}

TEST(TeamAttitude, ActorsAnswerThroughTheirTeamAgent)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	AAIController* BlueController = World.Spawn<AAIController>();
	AAIController* RedController = World.Spawn<AAIController>();
	APawn* BluePawn = World.Spawn<APawn>();
	APawn* RedPawn = World.Spawn<APawn>();
	APawn* Uncontrolled = World.Spawn<APawn>();
	AActor* Prop = World.Spawn<AActor>();
	// Stops the test on a failed spawn, before the pointers are used below.
	ASSERT_TRUE(BlueController && RedController && BluePawn && RedPawn && Uncontrolled && Prop);
	// Teams are given to the controllers alone. The pawns have none of their own, so their answers
	// depend on the Possess calls that follow.
	BlueController->SetGenericTeamId(FGenericTeamId(1));
	RedController->SetGenericTeamId(FGenericTeamId(2));
	BlueController->Possess(BluePawn);
	RedController->Possess(RedPawn);

	struct FCase
	{
		const char* Name;
		const AActor* A;
		const AActor* B;
		ETeamAttitude::Type Attitude;
	};
	// The Neutral rows do not come from the default solver, which calls no team hostile towards
	// team 3 in the test above. They show that an actor with no agent to ask, or a null actor, is
	// settled before ids are compared.
	const FCase Cases[] = {
		{"controller towards an enemy pawn", BlueController, RedPawn, ETeamAttitude::Hostile},
		{"pawn towards an enemy pawn, through controllers", BluePawn, RedPawn, ETeamAttitude::Hostile},
		{"pawn towards its own controller", BluePawn, BlueController, ETeamAttitude::Friendly},
		{"pawn towards a pawn without a team", BluePawn, Uncontrolled, ETeamAttitude::Neutral},
		{"pawn without a team towards anyone", Uncontrolled, BluePawn, ETeamAttitude::Neutral},
		{"towards a prop", RedController, Prop, ETeamAttitude::Neutral},
		{"a prop towards anyone", Prop, RedPawn, ETeamAttitude::Neutral},
		{"towards nothing", BluePawn, nullptr, ETeamAttitude::Neutral},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(FGenericTeamId::GetAttitude(Case.A, Case.B), Case.Attitude);
	}
	// The pawn's id is the one set on RedController, found through possession.
	EXPECT_EQ(FGenericTeamId::GetTeamIdentifier(RedPawn), FGenericTeamId(2));
	EXPECT_EQ(FGenericTeamId::GetTeamIdentifier(Prop), FGenericTeamId::NoTeam);

	// The installed solver answers for actors too.
	FScopedAttitudeSolver Installed([](FGenericTeamId, FGenericTeamId) { return ETeamAttitude::Friendly; });
	// This pair was Hostile in the table, so Friendly can come only from the installed lambda.
	EXPECT_EQ(FGenericTeamId::GetAttitude(BluePawn, RedPawn), ETeamAttitude::Friendly);
}
