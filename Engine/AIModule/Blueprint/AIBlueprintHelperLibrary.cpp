/*
 * Gives any controller a one-call move and looks up the AI controller behind an actor. Both move
 * functions end in SimpleMoveTo, which prepares the path-following component, aborts the running
 * move, finds a path synchronously and hands it over. The order matters: the component must be
 * initialised for the current pawn before it is asked whether the goal is reached, and that answer
 * decides how the old move is aborted.
 */
#include "Blueprint/AIBlueprintHelperLibrary.h"

#include "AIController.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PawnMovementComponent.h"
#include "Navigation/PathFollowingComponent.h"
#include "NavigationData.h"
#include "NavigationSystem.h"

namespace AIBlueprintHelperLibraryPrivate
{
// Name for log lines, "None" for no object.
FString NameOf(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("None"));
}

// Replaces whatever the component follows now by a path to Goal (an actor when GoalActor is set).
void SimpleMoveTo(AController* Controller, const FVector& Goal, const AActor* GoalActor)
{
	UNavigationSystemV1* NavSys = Controller ? UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(Controller->GetWorld()) : nullptr;
	APawn* Pawn = Controller ? Controller->GetPawn() : nullptr;
	if (NavSys == nullptr || Pawn == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("SimpleMoveTo needs a navigation system (%s) and a controller (%s) with a pawn (%s)"),
			NavSys ? TEXT("ok") : TEXT("none"), *NameOf(Controller), *NameOf(Pawn));
		return;
	}
	UPathFollowingComponent* PFollowComp = UAIBlueprintHelperLibrary::InitNavigationControl(*Controller);
	if (PFollowComp == nullptr || !PFollowComp->IsPathFollowingAllowed())
	{
		UE_LOG(LogAINavigation, Warning, TEXT("SimpleMoveTo: %s cannot follow paths (no path-following component or movement)"), *NameOf(Controller));
		return;
	}

	// Asked before the abort because the abort's velocity mode depends on it. An actor goal counts
	// the radii of both agent and goal, a plain location only the agent's.
	const bool bAlreadyAtGoal = GoalActor ? PFollowComp->HasReached(*GoalActor, EPathFollowingReachMode::OverlapAgentAndGoal)
		: PFollowComp->HasReached(Goal, EPathFollowingReachMode::OverlapAgent);

	// Scripts keep one move at a time.
	if (PFollowComp->GetStatus() != EPathFollowingStatus::Idle)
	{
		// Velocity is kept when a new move is to follow, so the pawn does not halt between the
		// two, and reset when it is already at the goal.
		PFollowComp->AbortMove(*NavSys, FPathFollowingResultFlags::ForcedScript | FPathFollowingResultFlags::NewRequest, FAIRequestID::AnyRequest,
			bAlreadyAtGoal ? EPathFollowingVelocityMode::Reset : EPathFollowingVelocityMode::Keep);
	}
	if (bAlreadyAtGoal)
	{
		// No path is needed, but the request still ends with a result of its own.
		PFollowComp->RequestMoveWithImmediateFinish(EPathFollowingResult::Success);
		return;
	}

	const UPawnMovementComponent* MoveComp = Pawn->GetMovementComponent();
	// A pawn without a movement component still gets agent properties, derived from the actor
	// itself; they select the navigation data.
	const FNavAgentProperties AgentProperties = MoveComp ? MoveComp->GetNavAgentPropertiesRef() : UNavigationSystemV1::GetNavAgentPropertiesForActor(Pawn);
	const ANavigationData* NavData = NavSys->GetNavDataForProps(AgentProperties);
	if (NavData == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("SimpleMoveTo: no navigation data for %s"), *Pawn->GetName());
		return;
	}
	// The path starts at the feet, near the walkable surface, rather than at the actor's origin,
	// which may sit higher.
	const FVector AgentLocation = MoveComp ? MoveComp->GetActorFeetLocation() : Pawn->GetActorLocation();
	FPathFindingQuery Query(Controller, *NavData, AgentLocation, Goal);
	Query.SetNavAgentProperties(AgentProperties);
	const FPathFindingResult Result = NavSys->FindPathSync(Query);
	if (Result.IsSuccessful() && Result.Path.IsValid())
	{
		FAIMoveRequest MoveRequest;
		if (GoalActor != nullptr)
		{
			// Goal served only as the end point of the path query; passing the actor lets the move
			// follow it when it walks away.
			MoveRequest.SetGoalActor(GoalActor);
		}
		else
		{
			MoveRequest.SetGoalLocation(Goal);
		}
		// If the navigation data under the path changes during the walk, the path is computed
		// again instead of staying invalid.
		Result.Path->EnableRecalculationOnInvalidation(true);
		PFollowComp->RequestMove(MoveRequest, Result.Path);
	}
	else
	{
		UE_LOG(LogAINavigation, Log, TEXT("SimpleMoveTo: no path for %s to %s"), *Pawn->GetName(), *Goal.ToString());
		// The earlier move is already aborted by now, so the failed search is reported as a
		// finished, invalid move.
		PFollowComp->RequestMoveWithImmediateFinish(EPathFollowingResult::Invalid);
	}
}
}

void UAIBlueprintHelperLibrary::SimpleMoveToLocation(AController* Controller, const FVector& Goal)
{
	AIBlueprintHelperLibraryPrivate::SimpleMoveTo(Controller, Goal, nullptr);
}

void UAIBlueprintHelperLibrary::SimpleMoveToActor(AController* Controller, const AActor* Goal)
{
	// The goal is dereferenced below, and a null actor passed on to SimpleMoveTo would mean a
	// plain location.
	if (Goal == nullptr)
	{
		UE_LOG(LogAINavigation, Warning, TEXT("SimpleMoveToActor for %s without a goal"), *AIBlueprintHelperLibraryPrivate::NameOf(Controller));
		return;
	}
	AIBlueprintHelperLibraryPrivate::SimpleMoveTo(Controller, UPathFollowingComponent::GetGoalNavLocation(*Goal), Goal);
}

// A pawn answers with its controller, which the cast turns into null when a player controls it or
// nobody does. Any other actor is cast itself, so null gives null.
AAIController* UAIBlueprintHelperLibrary::GetAIController(AActor* ControlledActor)
{
	if (APawn* Pawn = Cast<APawn>(ControlledActor))
	{
		return Cast<AAIController>(Pawn->GetController());
	}
	return Cast<AAIController>(ControlledActor);
}

// Can return null, but only for an AI controller that has no component: none is created for it, so
// callers must check.
UPathFollowingComponent* UAIBlueprintHelperLibrary::InitNavigationControl(AController& Controller)
{
	// The AI controller's own component, or one found on or added to any other controller.
	if (AAIController* AIController = Cast<AAIController>(&Controller))
	{
		UPathFollowingComponent* PathFollowingComp = AIController->GetPathFollowingComponent();
		if (PathFollowingComp != nullptr)
		{
			PathFollowingComp->Initialize();
		}
		return PathFollowingComp;
	}
	// Finds the component added by an earlier call, so repeated moves do not pile up new ones.
	UPathFollowingComponent* PathFollowingComp = Controller.FindComponentByClass<UPathFollowingComponent>();
	if (PathFollowingComp == nullptr)
	{
		// A player controller walks its pawn too (click to move): it gets a follower on first use.
		PathFollowingComp = NewObject<UPathFollowingComponent>(&Controller);
		// A component made with NewObject is not registered by itself, and unregistered it would
		// not tick.
		PathFollowingComp->RegisterComponentWithWorld(Controller.GetWorld());
	}
	// The controller may have changed pawns since the last move.
	PathFollowingComp->Initialize();
	return PathFollowingComp;
}
