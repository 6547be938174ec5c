/*
 * Links a controller's cover settings, its pawn's cover component and the waypoint system.
 * ConfigureForPawn has to run first, since the in-cover queries read the component it caches and
 * answer false without one. Background waypoint requests made in cover go into a queue, and the
 * tick hands the oldest to the controller once the pawn is out.
 */
#include "AI/Covers/AICoverControlComponent.h"

#include "AI/AIControllerSaveData.h"
#include "AI/AINames.h"
#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ReferencePointOnMap.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "GameFramework/Pawn.h"

UAICoverControlComponent::UAICoverControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = true;
}

void UAICoverControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	// Null when the owner is not an ABaseAIController, as on the class default object, so users of
	// the pointer check it.
	Controller = Cast<ABaseAIController>(GetOwner());
}

void UAICoverControlComponent::ConfigureForPawn(APawn* Pawn)
{
	// Cached before the blackboard check, so the cover queries work even when there is no
	// blackboard to publish to.
	CoverComponent = GetComponentByNameOrClass<UCoverComponent>(Pawn);
	UBlackboardComponent* Board = GetComponentByNameOrClass<UBlackboardComponent>(GetOwner());
	if (!Board)
	{
		return;
	}
	Board->SetValueAsBool(AINames::ShouldUseCover(), CoverControlConfig.bShouldUseCover);
	Board->SetValueAsBool(AINames::CanStayInCover(), bStayInCoverAsLongAsYouCan);
	Board->SetValueAsBool(AINames::ShouldFindHidingSpot(), bTryToFindHidingSpot);
	Board->SetValueAsFloat(AINames::ShootingInCoverDuration(), ShootingDurationInCover);
}

void UAICoverControlComponent::SetShouldUseCover(bool bNewState)
{
	CoverControlConfig.bShouldUseCover = bNewState;
	UBlackboardComponent* Board = Controller ? Controller->GetBrainBlackboard() : nullptr;
	if (Board)
	{
		Board->SetValueAsBool(AINames::ShouldUseCover(), bNewState);
	}
}

bool UAICoverControlComponent::IsInReferencePoint() const
{
	const UCoverComponent* Cover = CoverComponent.Get();
	return Cover && Cover->bIsInReferencePoint;
}

bool UAICoverControlComponent::IsInCover() const
{
	const UCoverComponent* Cover = CoverComponent.Get();
	return Cover && Cover->HasReferencePoint() && Cover->bIsInReferencePoint;
}

void UAICoverControlComponent::FilterActorsInCoverShootCone(const TArray<AActor*>& In, TArray<AActor*>& Out) const
{
	// Results are appended: what Out already held stays, also on the early return.
	Out.Reserve(Out.Num() + In.Num());
	const UCoverComponent* Cover = CoverComponent.Get();
	const AReferencePointOnMap* Point = Cover ? Cover->GetReferencePoint() : nullptr;
	if (!Point)
	{
		return;
	}
	for (AActor* Actor : In)
	{
		if (Point->IsTargetInShootCone(Actor, false))
		{
			Out.Add(Actor);
		}
	}
}

bool UAICoverControlComponent::CanLeaveCover(bool bRequestValue) const
{
	// Only a true request can be vetoed; false passes straight through.
	if (!bRequestValue)
	{
		return true;
	}
	const UCoverComponent* Cover = CoverComponent.Get();
	return !Cover || !Cover->IsApproachInProgress();
}

void UAICoverControlComponent::DropQueuedRequests()
{
	QueuedBackgroundWaypointRequests.Empty();
	NumQueued = 0;
}

bool UAICoverControlComponent::CanRequestBackgroundWaypoint(AAIWaypoint* Waypoint, bool bResetForegroundWaypoints, EStance Stance, EAIAttitude AIAttitude)
{
	if (!IsInReferencePoint())
	{
		// A request that may go on now replaces the older waiting ones, which the next tick would
		// otherwise issue after it.
		DropQueuedRequests();
		return true;
	}
	QueuedBackgroundWaypointRequests.Enqueue({Waypoint, bResetForegroundWaypoints, Stance, AIAttitude});
	++NumQueued;
	// The request is already queued at this point, so without a controller or waypoint system it
	// simply waits until the pawn is out.
	if (UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr)
	{
		const bool bWalking = Waypoints->State == EWaypointSystemState::ACTIVE || Waypoints->State == EWaypointSystemState::WAITING;
		const AAIWaypoint* Current = Waypoints->GetCurrentAIWaypoint();
		const bool bLinked = Current && (!Current->LinkedReferencePoint.IsEmpty() || !Current->LinkedReferencePointsData.IsEmpty());
		if (bWalking && bLinked)
		{
			Waypoints->AbortCurrentWaypoint();
		}
		else
		{
			Waypoints->Start(Controller);
			Waypoints->ReleaseReferencePoints(true, false);
		}
	}
	return false;
}

void UAICoverControlComponent::TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction)
{
	Super::TickComponent(DeltaTime, TickType, ThisTickFunction);
	if (QueuedBackgroundWaypointRequests.IsEmpty() || IsInReferencePoint())
	{
		return;
	}
	FQueuedBackgroundWaypointRequest Request;
	QueuedBackgroundWaypointRequests.Dequeue(Request);
	// The request was copied out, so the rest can go before the controller is called, and anything
	// queued during that call survives. With A, B and C queued, A is issued, B and C are dropped
	// and NumQueued goes from 3 to 0.
	DropQueuedRequests();
	if (Controller)
	{
		Controller->RequestNewBackgroundWaypoint(Request.Waypoint, Request.bResetForegroundWaypoints, Request.Stance, Request.AIAttitude, false);
	}
}

void UAICoverControlComponent::PrepareSaveData(FAIControllerSaveData& SaveData)
{
	// Peek leaves the request queued, so saving does not disturb it; with nothing waiting,
	// SaveData stays untouched.
	const FQueuedBackgroundWaypointRequest* First = QueuedBackgroundWaypointRequests.Peek();
	if (!First)
	{
		return;
	}
	SaveData.WaypointToSave = First->Waypoint;
	SaveData.WaypointSystem = EWaypointSystem::PREDEFINED_BACKGROUD;
}
