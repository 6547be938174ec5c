/*
 * Decides how one actor regards another by asking sources in order of precedence. GetTeamAttitude
 * picks the controller that answers and tries its per-actor overrides, then goes through
 * GetPawnTeamAttitude to GetGenericTeamAttitude, which reads the level's table before
 * GameTeamAttitudeSolver. A missing agent, pawn or responder ends in Neutral.
 */
#include "AI/AIManager.h"

#include "AI/AIAggressiveActivityManager.h"
#include "AI/AIGrenadesManager.h"
#include "AI/AITalkManager.h"
#include "AI/GameTeamAttitudeSolver.h"
#include "AI/Perception/AITargetsComponent.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"

namespace AIManagerPrivate
{
// The team agent that speaks for a pawn: its controller when that is one, else the pawn itself.
const IGenericTeamAgentInterface* FindPawnTeamAgent(const APawn& Pawn)
{
	if (const IGenericTeamAgentInterface* ControllerAgent = Cast<IGenericTeamAgentInterface>(Pawn.GetController()))
	{
		return ControllerAgent;
	}
	return Cast<IGenericTeamAgentInterface>(&Pawn);
}
}

AAIManager::AAIManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AITalkManager = CreateDefaultSubobject<UAITalkManager>(TEXT("AITalkManager"));
	AIAggressiveActivityManager = CreateDefaultSubobject<UAIAggressiveActivityManager>(TEXT("AIAggressiveActivityManager"));
	AIGrenadesManager = CreateDefaultSubobject<UAIGrenadesManager>(TEXT("AIGrenadesManager"));
}

ETeamAttitude::Type AAIManager::GetGenericTeamAttitude(const IGenericTeamAgentInterface* Agent, const AActor* Other) const
{
	const APawn* OtherPawn = Cast<APawn>(Other);
	const IGenericTeamAgentInterface* OtherAgent = OtherPawn ? AIManagerPrivate::FindPawnTeamAgent(*OtherPawn) : nullptr;
	if (!Agent || !OtherAgent)
	{
		return ETeamAttitude::Neutral;
	}
	const FGenericTeamId TeamA = Agent->GetGenericTeamId();
	const FGenericTeamId TeamB = OtherAgent->GetGenericTeamId();
	// Only the asking team's entry is read, so the table is directional: listing B as hostile
	// under A says nothing about how B regards A.
	if (const FAITeamAttitudeConfig* Entry = AITeamAttitudes.Find(EAITeamIdByType(TeamA.GetId())))
	{
		const EAITeamIdByType OtherTeam = EAITeamIdByType(TeamB.GetId());
		// Hostiles are checked first, so a team in both lists is hostile; one in neither falls
		// through to the solver.
		if (Entry->Hostiles.Contains(OtherTeam))
		{
			return ETeamAttitude::Hostile;
		}
		if (Entry->Friendlies.Contains(OtherTeam))
		{
			return ETeamAttitude::Friendly;
		}
	}
	return GameTeamAttitudeSolver(TeamA, TeamB);
}

ETeamAttitude::Type AAIManager::GetPawnTeamAttitude(const APawn* Pawn, const AActor* Other) const
{
	return GetGenericTeamAttitude(Pawn ? AIManagerPrivate::FindPawnTeamAgent(*Pawn) : nullptr, Other);
}

ETeamAttitude::Type AAIManager::GetTeamAttitude(const AActor* A, const AActor* B) const
{
	const APawn* PawnA = Cast<APawn>(A);
	const APawn* PawnB = Cast<APawn>(B);
	// A need not be a pawn to get past this check, but without a controller it ends as Neutral at
	// the responder test.
	if (!A || !PawnB)
	{
		return ETeamAttitude::Neutral;
	}
	// The AI side answers: the player's controller keeps no attitudes of its own.
	AController* ControllerA = PawnA ? PawnA->GetController() : nullptr;
	const bool bAskTheOtherSide = Cast<APlayerController>(ControllerA) != nullptr;
	// When a player controls A, the roles swap: B's controller answers and A becomes the actor
	// being judged.
	const AController* Responder = bAskTheOtherSide ? PawnB->GetController() : ControllerA;
	const AActor* Other = bAskTheOtherSide ? A : B;
	if (!Responder)
	{
		return ETeamAttitude::Neutral;
	}
	if (const UAITargetsComponent* Targets = Responder->FindComponentByClass<UAITargetsComponent>())
	{
		const ETeamAttitude::Type* Override = Targets->AttitudeOverrides.Find(TWeakObjectPtr<AActor>(const_cast<AActor*>(A)));
		// A Neutral override counts as none and leaves the decision to the teams.
		if (Override && *Override != ETeamAttitude::Neutral)
		{
			return *Override;
		}
	}
	return GetPawnTeamAttitude(Responder->GetPawn(), Other);
}
