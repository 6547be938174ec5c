/*
 * Sorts two team ids into ranges and derives an attitude that is the same whichever id comes
 * first.
 */
#include "AI/GameTeamAttitudeSolver.h"

namespace GameTeamAttitudeSolverPrivate
{
	bool IsPlayerSide(uint8 Id) { return Id <= 1; }
	bool IsEnemySide(uint8 Id) { return Id >= 2 && Id <= 11; }
	bool IsAlwaysNeutral(uint8 Id) { return Id == 12 || Id == 13 || Id == FGenericTeamId::NoTeamId; }
}

ETeamAttitude::Type GameTeamAttitudeSolver(FGenericTeamId TeamA, FGenericTeamId TeamB)
{
	using namespace GameTeamAttitudeSolverPrivate;
	const uint8 A = TeamA.GetId();
	const uint8 B = TeamB.GetId();
	// Tested before equality, so 12 against 12 is neutral, not friendly.
	if (IsAlwaysNeutral(A) || IsAlwaysNeutral(B))
	{
		return ETeamAttitude::Neutral;
	}
	// Needed for ids from 14 up, such as 20 against 20; lower equal ids would also pass the side
	// test below.
	if (A == B)
	{
		return ETeamAttitude::Friendly;
	}
	if ((IsPlayerSide(A) && IsPlayerSide(B)) || (IsEnemySide(A) && IsEnemySide(B)))
	{
		return ETeamAttitude::Friendly;
	}
	if ((IsPlayerSide(A) && IsEnemySide(B)) || (IsEnemySide(A) && IsPlayerSide(B)))
	{
		return ETeamAttitude::Hostile;
	}
	return ETeamAttitude::Neutral;
}
