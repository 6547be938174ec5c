/*
 * Runs an ally's controller: it filters waypoint requests, reacts to being targeted by the player
 * and records follow orders. Possession caches the pawn and its ALS component, and the aggressor
 * handlers bound in BeginPlay work through that cache, setting bTargetedByPlayer at once and
 * clearing it by timer. Waypoint events only store their latest value. Cover control, when
 * present, can refuse background waypoints and takes part in saving.
 */
#include "Enemies/FriendlyAIController.h"

#include "AI/Covers/AICoverControlComponent.h"
#include "AI/PawnFunctionLibrary.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/AIComponent.h"
#include "Characters/Components/Locomotion/ALSComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "Enemies/FriendlyAICharacter.h"
#include "TimerManager.h"

AFriendlyAIController::AFriendlyAIController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	CoverControlComponent = CreateDefaultSubobject<UAICoverControlComponent>(TEXT("CoverControlComponent"));
}

void AFriendlyAIController::RequestNewBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude,
	bool bSoftBackground)
{
	// A refused request is simply dropped, neither queued nor reported to the caller. With no
	// cover control, each request goes straight to the base controller.
	if (!CoverControlComponent || CoverControlComponent->CanRequestBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude))
	{
		Super::RequestNewBackgroundWaypoint(Waypoint, bResetForegroundWaypoints, Stance, AIAttitude, bSoftBackground);
	}
}

void AFriendlyAIController::PrepareSaveData(FAIControllerSaveData& Out)
{
	Super::PrepareSaveData(Out);
	if (CoverControlComponent)
	{
		// Runs after the base, so cover control works on a record the base has already filled.
		CoverControlComponent->PrepareSaveData(Out);
	}
}

void AFriendlyAIController::BeginPlay()
{
	Super::BeginPlay();
	if (WaypointSystem)
	{
		WaypointSystem->OnWaypointPicked.AddUniqueDynamic(this, &AFriendlyAIController::OnWaypointPicked);
		WaypointSystem->OnReferencePointApproachingStateChanged.AddUniqueDynamic(this, &AFriendlyAIController::OnReferencePointApproachingStateChanged);
	}
	if (AITargetsComponent)
	{
		AITargetsComponent->OnAggressorAdded.AddUniqueDynamic(this, &AFriendlyAIController::OnAggressorAdded);
		AITargetsComponent->OnAggressorRemoved.AddUniqueDynamic(this, &AFriendlyAIController::OnAggressorRemoved);
	}
}

void AFriendlyAIController::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	// Undoes the bindings of BeginPlay one for one; a delegate added there needs its removal here.
	if (WaypointSystem)
	{
		WaypointSystem->OnWaypointPicked.RemoveDynamic(this, &AFriendlyAIController::OnWaypointPicked);
		WaypointSystem->OnReferencePointApproachingStateChanged.RemoveDynamic(this, &AFriendlyAIController::OnReferencePointApproachingStateChanged);
	}
	if (AITargetsComponent)
	{
		AITargetsComponent->OnAggressorAdded.RemoveDynamic(this, &AFriendlyAIController::OnAggressorAdded);
		AITargetsComponent->OnAggressorRemoved.RemoveDynamic(this, &AFriendlyAIController::OnAggressorRemoved);
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(AggressorReleaseTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void AFriendlyAIController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	// Null for a pawn of another class. OnAggressorRemoved then arms no timer, as the delay is
	// read from this character.
	CachedFriendlyCharacter = Cast<AFriendlyAICharacter>(InPawn);
	CachedALSComponent = GetComponentByNameOrClass<UALSComponent>(InPawn);
}

void AFriendlyAIController::OnUnPossess()
{
	if (UWorld* World = GetWorld())
	{
		// ReleaseAggressor looks up the cached component when it fires, not when it was armed. A
		// timer left over from this pawn could therefore clear the flag on the next pawn
		// possessed.
		World->GetTimerManager().ClearTimer(AggressorReleaseTimer);
	}
	CachedFriendlyCharacter.Reset();
	CachedALSComponent.Reset();
	Super::OnUnPossess();
}

void AFriendlyAIController::OnAggressorAdded(APawn* Aggressor)
{
	// Only pawns under player control matter here; AI aggressors leave the flag and the timer
	// alone.
	if (!Aggressor || !Aggressor->IsPlayerControlled())
	{
		return;
	}
	if (UALSComponent* ALS = CachedALSComponent.Get())
	{
		ALS->bTargetedByPlayer = true;
	}
	if (UWorld* World = GetWorld())
	{
		// A release still pending from an earlier removal has to go. With the default delay of 2
		// seconds, a player who stops aiming at 0 s and aims again at 1.5 s would otherwise lose
		// the flag at 2 s.
		World->GetTimerManager().ClearTimer(AggressorReleaseTimer);
	}
}

void AFriendlyAIController::OnAggressorRemoved(APawn* Aggressor)
{
	const UALSComponent* ALS = CachedALSComponent.Get();
	// With the flag already down there is nothing to release, so no timer is started.
	if (!Aggressor || !Aggressor->IsPlayerControlled() || !ALS || !ALS->bTargetedByPlayer)
	{
		return;
	}
	UWorld* World = GetWorld();
	const AFriendlyAICharacter* Friend = CachedFriendlyCharacter.Get();
	if (!World || !Friend)
	{
		return;
	}
	// A delay of 0 or less arms nothing: the ally then goes on aiming.
	World->GetTimerManager().SetTimer(AggressorReleaseTimer, this, &AFriendlyAIController::ReleaseAggressor,
		Friend->FriendlyParams.TimeToAimAtTargetWhileBeingTargetedAndMoving, false);
}

void AFriendlyAIController::ReleaseAggressor()
{
	// The component is held weakly and may have been destroyed during the delay.
	if (UALSComponent* ALS = CachedALSComponent.Get())
	{
		ALS->bTargetedByPlayer = false;
	}
}

void AFriendlyAIController::OnWaypointPicked(AAIWaypoint* Waypoint)
{
	LastPickedWaypoint = Waypoint;
}

void AFriendlyAIController::OnReferencePointApproachingStateChanged(EReferencePointApproachingState NewState)
{
	ApproachingState = NewState;
}

void AFriendlyAIController::FollowPlayer(bool bState, float AcceptanceRadius, EStance Stance, EAIAttitude AIAttitude, EMovementStyle MovementStyle,
	AActor* InStopFollowingTrigger)
{
	// Stopping clears only this flag and the trigger. The radius and movement style keep their
	// last values, and the stance and attitude given to the pawn are not reverted.
	bFollowingPlayer = bState;
	if (!bState)
	{
		StopFollowingTrigger.Reset();
		return;
	}
	// These values are only recorded; no move is issued here. A repeated call while following
	// overwrites them with the new order.
	FollowAcceptanceRadius = AcceptanceRadius;
	FollowMovementStyle = MovementStyle;
	StopFollowingTrigger = InStopFollowingTrigger;
	// The AI component ignores DEFAULT, so an unset stance or attitude keeps the pawn's own.
	if (UAIComponent* AI = UPawnFunctionLibrary::FindAIComponent(GetPawn()))
	{
		AI->SetStance(Stance);
		AI->SetAttitude(AIAttitude);
	}
}
