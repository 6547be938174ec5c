/*
 * Starts each order's patrol in BeginPlay, then plays the timed events and the movement side of
 * the patrols from Tick. Each frame the due events come first, then for each pawn IssueLegs turns
 * a waiting waypoint request into a real path move and Report logs what changed. Watches runs
 * parallel to Orders and holds the last logged state of each pawn. The waypoint system's delegates
 * add the legs picked, reached and finished.
 */
#include "Dev/DevPatrolDirector.h"

#include "AI/AISndMoveToComponent.h"
#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/InvestigationPoint.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/AICharacter.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/AI/MovementFailSafeComponent.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "GameFramework/PlayerController.h"
#include "Navigation/PathFollowingComponent.h"
#include "Animation/AnimMontage.h"

DEFINE_LOG_CATEGORY_STATIC(LogDevPatrol, Log, All);

namespace DevPatrolPrivate
{
// Any value without a case of its own is shown as IDLE.
const TCHAR* StateName(EWaypointSystemState State)
{
	switch (State)
	{
	case EWaypointSystemState::STOPPED:
		return TEXT("STOPPED");
	case EWaypointSystemState::ACTIVE:
		return TEXT("ACTIVE");
	case EWaypointSystemState::WAITING:
		return TEXT("WAITING");
	case EWaypointSystemState::ABORTING:
		return TEXT("ABORTING");
	default:
		return TEXT("IDLE");
	}
}

// Lets log lines name a pointer that may be null.
FString NameOf(const UObject* Actor)
{
	return Actor ? Actor->GetName() : FString(TEXT("none"));
}
} // namespace DevPatrolPrivate

ADevPatrolDirector::ADevPatrolDirector(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
}

void ADevPatrolDirector::BeginPlay()
{
	Super::BeginPlay();
	// One entry per order, made before any order is skipped, so the same index fits both arrays
	// even when an earlier order has no controller or route.
	Watches.SetNum(Orders.Num());
	int32 Points = 0;
	for (TActorIterator<AInvestigationPoint> It(GetWorld()); It; ++It)
	{
		++Points;
	}
	UE_LOG(LogDevPatrol, Display, TEXT("%d investigation points placed"), Points);
	for (const FDevPatrolOrder& Order : Orders)
	{
		// The pawn must already be possessed here: an order without a controller is logged and its
		// route is not started later.
		ABaseAIController* Controller = Order.Pawn ? Cast<ABaseAIController>(Order.Pawn->GetController()) : nullptr;
		if (!Controller || !Order.Start || !Controller->WaypointSystem)
		{
			UE_LOG(LogDevPatrol, Warning, TEXT("%s has no controller or route"), *DevPatrolPrivate::NameOf(Order.Pawn));
			continue;
		}
		UWaypointSystem* Waypoints = Controller->WaypointSystem;
		// Bound before the route is requested below, so a first waypoint picked during the request
		// is logged too. AddUnique keeps orders that share a waypoint system from logging twice.
		Waypoints->OnWaypointPicked.AddUniqueDynamic(this, &ADevPatrolDirector::OnWaypointPicked);
		Waypoints->OnWaypointReached.AddUniqueDynamic(this, &ADevPatrolDirector::OnWaypointReached);
		Waypoints->OnPathFinished.AddUniqueDynamic(this, &ADevPatrolDirector::OnPathFinished);
		if (const UMovementFailSafeComponent* FailSafe = Order.Pawn->FindComponentByClass<UMovementFailSafeComponent>())
		{
			UE_LOG(LogDevPatrol, Display, TEXT("%s carries the movement fail-safe (%s)"), *Order.Pawn->GetName(),
				FailSafe->bUseMovementFailsafe ? TEXT("on") : TEXT("off"));
		}
		UE_LOG(LogDevPatrol, Display, TEXT("%s starts its %s route at %s"), *Order.Pawn->GetName(),
			Order.bSoftBackground ? TEXT("soft background") : TEXT("foreground"), *Order.Start->GetName());
		if (Order.bSoftBackground)
		{
			Controller->RequestNewBackgroundWaypoint(Order.Start, true, EStance::DEFAULT, EAIAttitude::DEFAULT, true);
		}
		else
		{
			// A foreground route takes two requests with the same start, one to the controller and
			// one to its waypoint system; the background route needs only the controller's.
			Controller->RequestNewWaypoint(Order.Start, true, EStance::DEFAULT, EAIAttitude::DEFAULT);
			Waypoints->RequestForegroundWaypoint(Controller, Order.Start, false);
		}
	}
}

// Carries out the request at the head of the waypoint slot, at most one per call. A started move
// is marked as moving and left alone on later frames; one that ends at once is taken off the slot
// and reported as finished, so the patrol is not left waiting for it.
void ADevPatrolDirector::IssueLegs(ABaseAIController& Controller) const
{
	UAISndMoveToComponent* Moves = Controller.AISecondaryMoveToComponent;
	FSndMoveToRequestPtr Head = Moves ? Moves->PeekSlot(UAISndMoveToComponent::SlotWaypoint) : nullptr;
	// Only a pending request is issued. Without this check a leg under way would be requested
	// again every frame.
	if (!Head.IsValid() || Head->Status != FSndMoveToRequest::StatusPending)
	{
		return;
	}
	FAIMoveRequest Move(Head->GoalLocation);
	Move.SetAcceptanceRadius(Head->AcceptanceRadius);
	Move.SetUsePathfinding(Head->bUsePathfinding);
	const FPathFollowingRequestResult Result = Controller.MoveTo(Move);
	// The move's id and result code are written back whatever the outcome.
	Head->MoveRequestID = Result.MoveId;
	Head->RequestResultCode = int32(Result.Code);
	if (Result.Code == EPathFollowingRequestResult::RequestSuccessful)
	{
		Head->Status = FSndMoveToRequest::StatusMoving;
		return;
	}
	// Popped before the broadcast, so a listener that queues the next leg does so with this one
	// already gone.
	Moves->GetSlot(UAISndMoveToComponent::SlotWaypoint)->Pop();
	// A pawn already standing at the goal reports success, and a refused move reports Invalid.
	Moves->OnSecondaryMovementFinished.Broadcast(UAISndMoveToComponent::SlotWaypoint,
		Result.Code == EPathFollowingRequestResult::AlreadyAtGoal ? uint8(EPathFollowingResult::Success) : uint8(EPathFollowingResult::Invalid));
}

void ADevPatrolDirector::Tick(float DeltaSeconds)
{
	Super::Tick(DeltaSeconds);
	Elapsed += DeltaSeconds;
	APawn* Player = GetWorld()->GetFirstPlayerController() ? GetWorld()->GetFirstPlayerController()->GetPawn() : nullptr;
	// Waits for both the time and a player pawn: if the pawn appears after TriggerSeconds, the
	// trigger fires on the first tick that finds it. The flag keeps it to one time.
	if (!bTriggered && Trigger && Player && Elapsed >= TriggerSeconds)
	{
		bTriggered = true;
		UE_LOG(LogDevPatrol, Display, TEXT("the player enters %s"), *Trigger->GetName());
		// Raises the overlap delegate by hand; the player is not moved, and only listeners of this
		// delegate notice.
		Trigger->OnActorBeginOverlap.Broadcast(Trigger, Player);
	}
	if (!bEventSent && EventPawn && Elapsed >= EventSeconds)
	{
		// Set before the component is looked up, so a pawn without one is logged once and not
		// tried again.
		bEventSent = true;
		UE_LOG(LogDevPatrol, Display, TEXT("%s receives its leave event"), *EventPawn->GetName());
		if (UAIComponent* AI = EventPawn->FindComponentByClass<UAIComponent>())
		{
			AI->LeaveWaypoint();
		}
	}
	if (!bApproached && ApproachedPawn && Player && Elapsed >= ApproachSeconds)
	{
		bApproached = true;
		// Placed without a sweep, so nothing on the way stops the player. The move comes before
		// the target is set, so the controller gets the player at the new position.
		Player->SetActorLocation(ApproachLocation, false, nullptr, ETeleportType::TeleportPhysics);
		UE_LOG(LogDevPatrol, Display, TEXT("the player comes near %s"), *ApproachedPawn->GetName());
		if (ABaseAIController* Controller = Cast<ABaseAIController>(ApproachedPawn->GetController()); Controller && Controller->AITargetsComponent)
		{
			Controller->AITargetsComponent->SetNewTarget(Player, true, true, true, false);
		}
	}
	// Runs after the timed events, so a leg they queue can be issued in the same frame, and Report
	// sees the patrol after both.
	for (int32 Index = 0; Index < Orders.Num(); ++Index)
	{
		ABaseAIController* Controller = Orders[Index].Pawn ? Cast<ABaseAIController>(Orders[Index].Pawn->GetController()) : nullptr;
		if (Controller)
		{
			IssueLegs(*Controller);
			Report(Index);
		}
	}
}

// Compares the waypoint system with the pawn's watch entry and logs only differences, one line per
// change instead of one per frame. The order's pawn must not be null; Tick checks that before
// calling.
void ADevPatrolDirector::Report(int32 Index)
{
	const AAICharacter* Pawn = Orders[Index].Pawn;
	const ABaseAIController* Controller = Cast<ABaseAIController>(Pawn->GetController());
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	// The index check covers orders added after BeginPlay, which have no watch entry.
	if (!Waypoints || !Watches.IsValidIndex(Index))
	{
		return;
	}
	FWatch& Watch = Watches[Index];
	if (Waypoints->State != Watch.State)
	{
		Watch.State = Waypoints->State;
		UE_LOG(LogDevPatrol, Display, TEXT("%s: patrol %s at %s"), *Pawn->GetName(), DevPatrolPrivate::StateName(Watch.State),
			*DevPatrolPrivate::NameOf(Waypoints->GetCurrentAIWaypoint()));
	}
	AActor* Held = Waypoints->HeldReferencePoint.Get();
	// Going straight from one point to another logs only the new one as taken; a leave line needs
	// a frame with no point held. The old name is still in the watch entry, which is why it is
	// updated last.
	if (Held != Watch.Held.Get())
	{
		if (Held)
		{
			UE_LOG(LogDevPatrol, Display, TEXT("%s takes %s"), *Pawn->GetName(), *Held->GetName());
		}
		else
		{
			UE_LOG(LogDevPatrol, Display, TEXT("%s leaves %s"), *Pawn->GetName(), *DevPatrolPrivate::NameOf(Watch.Held.Get()));
		}
		Watch.Held = Held;
	}
	if (Waypoints->bMontagePlaying != Watch.bMontage)
	{
		Watch.bMontage = Waypoints->bMontagePlaying;
		UE_LOG(LogDevPatrol, Display, TEXT("%s %s its waypoint animation %s"), *Pawn->GetName(), Watch.bMontage ? TEXT("plays") : TEXT("ends"),
			*DevPatrolPrivate::NameOf(Waypoints->CurrentMontage));
	}
	// Only the loss of the background patrol is logged. The stored flag is refreshed after this
	// test, as the test needs the previous frame's value.
	if (Watch.bBackground && !Waypoints->bBackgroundWaypoint)
	{
		UE_LOG(LogDevPatrol, Display, TEXT("%s drops its background patrol"), *Pawn->GetName());
	}
	Watch.bBackground = Waypoints->bBackgroundWaypoint;
}

// The delegate passes the waypoint but not the pawn, so with several patrols these lines do not
// say whose leg it is; the same holds for the two callbacks below.
void ADevPatrolDirector::OnWaypointPicked(AAIWaypoint* Waypoint)
{
	UE_LOG(LogDevPatrol, Display, TEXT("leg to %s"), *DevPatrolPrivate::NameOf(Waypoint));
}

void ADevPatrolDirector::OnWaypointReached(AAIWaypoint* Waypoint)
{
	UE_LOG(LogDevPatrol, Display, TEXT("reached %s"), *DevPatrolPrivate::NameOf(Waypoint));
}

void ADevPatrolDirector::OnPathFinished(AAIWaypoint* LastWaypoint)
{
	UE_LOG(LogDevPatrol, Display, TEXT("route ends at %s"), *DevPatrolPrivate::NameOf(LastWaypoint));
}
