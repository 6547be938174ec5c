/*
 * Writes the teams report in three stages spread over frames. Report gathers and sorts the pawns,
 * logs their teams and mutual attitudes, and hands the same sorted list to ReportControllers. That
 * logs the state of each AI and only then kills one enemy, so the earlier lines describe the pawns
 * before the death. Killed carries the victim to ReportDeath on the next tick.
 */
#include "Dev/DevTeamReport.h"

#include "AI/BaseAIController.h"
#include "AI/PawnFunctionLibrary.h"
#include "BehaviorTree/BehaviorTree.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "Components/ActorComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Characters/Components/AI/AIEnums.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GenericTeamAgentInterface.h"
#include "TimerManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevTeams, Log, All);

namespace DevTeamReportPrivate
{
// The team as the game names it; a number the game does not name is shown as one.
FString TeamName(const APawn& Pawn)
{
	// The controller's team takes precedence; the pawn is asked only when it has no controller or
	// one that is not a team agent.
	const IGenericTeamAgentInterface* Agent = Cast<IGenericTeamAgentInterface>(Pawn.GetController());
	if (!Agent)
	{
		Agent = Cast<IGenericTeamAgentInterface>(&Pawn);
	}
	if (!Agent)
	{
		return TEXT("none");
	}
	const uint8 Id = Agent->GetGenericTeamId().GetId();
	const UEnum* Teams = StaticEnum<EAITeamIdByType>();
	const FString Name = Teams ? Teams->GetNameStringByValue(Id) : FString();
	// An id without an enumerator gives an empty name, so an unnamed 7 would be shown as "7".
	return Name.IsEmpty() ? FString::FromInt(Id) : Name;
}

const TCHAR* AttitudeName(ETeamAttitude::Type Attitude)
{
	switch (Attitude)
	{
	case ETeamAttitude::Friendly:
		return TEXT("Friendly");
	case ETeamAttitude::Hostile:
		return TEXT("Hostile");
	default:
		return TEXT("Neutral");
	}
}
}

void ADevTeamReport::BeginPlay()
{
	Super::BeginPlay();
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimerForNextTick(this, &ADevTeamReport::Report);
	}
}

void ADevTeamReport::Report()
{
	using namespace DevTeamReportPrivate;
	TArray<APawn*> Pawns;
	for (TActorIterator<APawn> It(GetWorld()); It; ++It)
	{
		Pawns.Add(*It);
	}
	// Sorting by name makes the log order independent of the iterator and decides which enemy is
	// killed later. Names compare as text, so Enemy_10 comes before Enemy_2.
	Pawns.Sort([](const APawn& A, const APawn& B) { return A.GetName() < B.GetName(); });
	for (const APawn* Pawn : Pawns)
	{
		const AController* Controller = Pawn->GetController();
		UE_LOG(LogDevTeams, Display, TEXT("%s is on team %s, possessed by %s"), *Pawn->GetName(), *TeamName(*Pawn),
			Controller ? *Controller->GetName() : TEXT("nobody"));
	}
	for (const APawn* Pawn : Pawns)
	{
		// Both directions of a pair are logged, as one pawn may regard another differently from
		// how it is regarded: three pawns give six lines.
		for (const APawn* Other : Pawns)
		{
			if (Other != Pawn)
			{
				UE_LOG(LogDevTeams, Display, TEXT("%s towards %s: %s"), *Pawn->GetName(), *Other->GetName(),
					AttitudeName(UPawnFunctionLibrary::GetTeamAttitudeBetweenPawnAndTarget(Pawn, Other)));
			}
		}
	}
	ReportControllers(Pawns);
}

void ADevTeamReport::ReportControllers(const TArray<APawn*>& Pawns)
{
	for (APawn* Pawn : Pawns)
	{
		// Pawns without a controller, or with one of another class such as a player's, are left
		// out of this part.
		const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
		if (!Controller)
		{
			continue;
		}
		const TArray<UActorComponent*> Switched = Controller->GetSwitchedAIComponents();
		int32 Running = 0;
		for (const UActorComponent* Component : Switched)
		{
			// A null entry adds nothing to Running but still counts in the total, so the two
			// numbers match only when every component is present and active.
			Running += Component && Component->IsActive() ? 1 : 0;
		}
		UE_LOG(LogDevTeams, Display, TEXT("%s's AI is %s: %d of %d control components on"), *Pawn->GetName(),
			Controller->IsActive() ? TEXT("active") : TEXT("inactive"), Running, Switched.Num());
		if (const UBlackboardComponent* Board = Controller->GetBrainBlackboard())
		{
			const UEnum* Kinds = StaticEnum<EWaypointSystem>();
			UE_LOG(LogDevTeams, Display, TEXT("%s's blackboard: TooCloseDist %.0f, DistanceToHostile %.0f, AlertPatrolTimeLimit %.0f, WaypointSystem %s"),
				*Pawn->GetName(), Board->GetValueAsFloat(TEXT("TooCloseDist")), Board->GetValueAsFloat(TEXT("DistanceToHostile")),
				Board->GetValueAsFloat(TEXT("AlertPatrolTimeLimit")),
				Kinds ? *Kinds->GetNameStringByValue(Board->GetValueAsEnum(TEXT("WaypointSystem"))) : TEXT("?"));
		}
		const UBehaviorTreeComponent* Tree = Controller->GetBehaviorTreeComponent();
		// A missing tree component and a stopped one read the same in the log.
		UE_LOG(LogDevTeams, Display, TEXT("%s's tree %s"), *Pawn->GetName(),
			Tree && Tree->IsRunning() ? *FString::Printf(TEXT("runs %s"), (Tree->GetRootTree() ? *Tree->GetRootTree()->GetName() : TEXT("none"))) : TEXT("does not run"));
	}
	// The last enemy by name dies; its controller turns the AI off for that reason.
	for (int32 Index = Pawns.Num() - 1; Index >= 0; --Index)
	{
		APawn* Pawn = Pawns[Index];
		// Health is looked up only on pawns with a base AI controller, because ReportDeath reads
		// the deactivation reason from that controller.
		UHealthComponent* Health = Cast<ABaseAIController>(Pawn->GetController()) ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
		if (Health && Pawn->GetName().StartsWith(TEXT("Enemy")))
		{
			// Held weakly, so if the pawn is destroyed before the next tick Get returns null
			// instead of a stale pointer.
			Killed = Pawn;
			Health->ForceDeath(FVector::ZeroVector, NAME_None);
			GetWorld()->GetTimerManager().SetTimerForNextTick(this, &ADevTeamReport::ReportDeath);
			// One death is enough. With Enemy_10 and Enemy_2 both eligible, the backward walk
			// reaches Enemy_2 first and stops there.
			break;
		}
	}
}

void ADevTeamReport::ReportDeath()
{
	APawn* Pawn = Killed.Get();
	// Controller can be set only when Pawn is, so the single check below covers both pointers. It
	// also catches a pawn that has lost its controller since dying.
	const ABaseAIController* Controller = Pawn ? Cast<ABaseAIController>(Pawn->GetController()) : nullptr;
	if (!Controller)
	{
		UE_LOG(LogDevTeams, Display, TEXT("The killed enemy has no AI controller left"));
		return;
	}
	const UEnum* Reasons = StaticEnum<EDeactivationReason>();
	UE_LOG(LogDevTeams, Display, TEXT("%s died: its AI is %s (%s)"), *Pawn->GetName(), Controller->IsActive() ? TEXT("still active") : TEXT("deactivated"),
		Reasons ? *Reasons->GetNameStringByValue(int64(Controller->GetLastDeactivationReason())) : TEXT("?"));
}
