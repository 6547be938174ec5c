/*
 * Answers team questions about actors by first finding the team agent that speaks for them and
 * then asking one process-wide solver. FindTeamAgent is the shared lookup, and the solver sits
 * behind AttitudeSolver, which the install, reset and query functions all go through. An actor
 * without an agent gets NoTeam or Neutral instead of an error.
 */
#include "GenericTeamAgentInterface.h"

#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"

namespace GenericTeamPrivate
{
ETeamAttitude::Type DefaultTeamAttitudeSolver(FGenericTeamId A, FGenericTeamId B)
{
	// Only the ids are compared, so two agents on NoTeam are Friendly (255 == 255), while team 1
	// against NoTeam is Hostile.
	return A == B ? ETeamAttitude::Friendly : ETeamAttitude::Hostile;
}

FGenericTeamId::FAttitudeSolverFunction& AttitudeSolver()
{
	// Built on first use and returned by reference, so an assignment through AttitudeSolver()
	// replaces the solver for later callers.
	static FGenericTeamId::FAttitudeSolverFunction Solver = &DefaultTeamAttitudeSolver;
	return Solver;
}

// The team agent that speaks for an actor: the actor itself, else a pawn's controller.
const IGenericTeamAgentInterface* FindTeamAgent(const AActor* Actor)
{
	if (Actor == nullptr)
	{
		return nullptr;
	}
	if (const IGenericTeamAgentInterface* Agent = Cast<IGenericTeamAgentInterface>(Actor))
	{
		return Agent;
	}
	if (const APawn* Pawn = Cast<APawn>(Actor))
	{
		// A pawn without a controller gives a null cast here, which callers treat as having no
		// team agent.
		return Cast<IGenericTeamAgentInterface>(Pawn->GetController());
	}
	return nullptr;
}
}

const FGenericTeamId FGenericTeamId::NoTeam(FGenericTeamId::NoTeamId);

FGenericTeamId FGenericTeamId::GetTeamIdentifier(const AActor* TeamMember)
{
	const IGenericTeamAgentInterface* Agent = GenericTeamPrivate::FindTeamAgent(TeamMember);
	return Agent != nullptr ? Agent->GetGenericTeamId() : NoTeam;
}

ETeamAttitude::Type FGenericTeamId::GetAttitude(const AActor* A, const AActor* B)
{
	const IGenericTeamAgentInterface* Agent = GenericTeamPrivate::FindTeamAgent(A);
	return Agent != nullptr && B != nullptr ? Agent->GetTeamAttitudeTowards(*B) : ETeamAttitude::Neutral;
}

ETeamAttitude::Type FGenericTeamId::GetAttitude(FGenericTeamId TeamA, FGenericTeamId TeamB)
{
	const FAttitudeSolverFunction& Solver = GenericTeamPrivate::AttitudeSolver();
	return Solver ? Solver(TeamA, TeamB) : ETeamAttitude::Neutral;
}

void FGenericTeamId::SetAttitudeSolver(const FAttitudeSolverFunction& Solver)
{
	// An empty function installs the default, so the stored solver stays callable.
	GenericTeamPrivate::AttitudeSolver() = Solver ? Solver : FAttitudeSolverFunction(&GenericTeamPrivate::DefaultTeamAttitudeSolver);
}

void FGenericTeamId::ResetAttitudeSolver()
{
	GenericTeamPrivate::AttitudeSolver() = &GenericTeamPrivate::DefaultTeamAttitudeSolver;
}

FGenericTeamId::FAttitudeSolverFunction FGenericTeamId::GetAttitudeSolver()
{
	return GenericTeamPrivate::AttitudeSolver();
}

ETeamAttitude::Type IGenericTeamAgentInterface::GetTeamAttitudeTowards(const AActor& Other) const
{
	const IGenericTeamAgentInterface* OtherAgent = GenericTeamPrivate::FindTeamAgent(&Other);
	return OtherAgent != nullptr ? FGenericTeamId::GetAttitude(GetGenericTeamId(), OtherAgent->GetGenericTeamId()) : ETeamAttitude::Neutral;
}
