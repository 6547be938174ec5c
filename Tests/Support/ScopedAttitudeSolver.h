// A scoped change to the engine's process-wide team-attitude solver for tests: the solver that
// was installed comes back when the scope ends.
#pragma once

#include "GenericTeamAgentInterface.h"

class FScopedAttitudeSolver
{
public:
	// Keeps the current solver (and installs Solver when one is given).
	explicit FScopedAttitudeSolver(const FGenericTeamId::FAttitudeSolverFunction& Solver = nullptr)
		: Previous(FGenericTeamId::GetAttitudeSolver())
	{
		if (Solver)
		{
			FGenericTeamId::SetAttitudeSolver(Solver);
		}
	}

	~FScopedAttitudeSolver() { FGenericTeamId::SetAttitudeSolver(Previous); }

	FScopedAttitudeSolver(const FScopedAttitudeSolver&) = delete;
	FScopedAttitudeSolver& operator=(const FScopedAttitudeSolver&) = delete;

private:
	FGenericTeamId::FAttitudeSolverFunction Previous;
};
