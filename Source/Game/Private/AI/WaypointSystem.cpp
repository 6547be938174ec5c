#include "AI/WaypointSystem.h"

#include "AI/AIWaypoint.h"
#include "AI/BaseAIController.h"

void UWaypointSystem::AbortCurrentWaypoint()
{
	if (!CurrentWaypoint.IsValid())
	{
		return;
	}
	CurrentWaypoint = nullptr;
	if (AAIController* Controller = Cast<AAIController>(GetOuter()))
	{
		Controller->StopMovement();
	}
}

AAIWaypoint* UWaypointSystem::GetCurrentAIWaypoint() const
{
	return Cast<AAIWaypoint>(CurrentWaypoint.Get());
}

void UWaypointSystem::FinishCurrentWaypoint(bool /*bStopAnimationImmediately*/)
{
	if (State == EWaypointSystemState::STOPPED || !CurrentWaypoint.IsValid())
	{
		return;
	}
	bReadyToLeave = true;
}

void UWaypointSystem::SetState(EWaypointSystemState NewState)
{
	if (State != NewState)
	{
		State = NewState;
		OnStateChanged.Broadcast(NewState);
	}
}

void UWaypointSystem::Start(ABaseAIController* InController)
{
	if (State != EWaypointSystemState::STOPPED || !InController || !InController->GetPawn())
	{
		return;
	}
	Controller = InController;
	InController->OnSecondaryMovementFinished.AddUniqueDynamic(this, &UWaypointSystem::OnSecondaryMovementFinished);
	bReadyToLeave = false;
	bArrived = false;
	SetState(EWaypointSystemState::IDLE);
	if (BackgroundWaypointSystem == EWaypointSystem::PREDEFINED_BACKGROUD || BackgroundWaypointSystem == EWaypointSystem::SOFT_BACKGROUND)
	{
		if (AAIWaypoint* Pending = PendingBackgroundWaypoint.Get())
		{
			PendingBackgroundWaypoint = nullptr;
			GoToWaypoint(Pending, true);
		}
		return;
	}
	PendingBackgroundWaypoint = nullptr;
	BackgroundWaypointSystem = EWaypointSystem::EMPTY;
}

void UWaypointSystem::Stop()
{
	if (State == EWaypointSystemState::STOPPED)
	{
		return;
	}
	if (ABaseAIController* Owner = Controller.Get())
	{
		Owner->OnSecondaryMovementFinished.RemoveDynamic(this, &UWaypointSystem::OnSecondaryMovementFinished);
	}
	if (State == EWaypointSystemState::ACTIVE)
	{
		AbortCurrentWaypoint();
	}
	Controller = nullptr;
	SetState(EWaypointSystemState::STOPPED);
}

void UWaypointSystem::RequestForegroundWaypoint(ABaseAIController* InController, AAIWaypoint* Waypoint, bool bBackground)
{
	if (State == EWaypointSystemState::ACTIVE || State == EWaypointSystemState::WAITING)
	{
		AbortCurrentWaypoint();
	}
	if (State == EWaypointSystemState::STOPPED)
	{
		Start(InController);
	}
	GoToWaypoint(Waypoint, bBackground);
}

void UWaypointSystem::RestartCurrentWaypoint(ABaseAIController* InController)
{
	AAIWaypoint* Current = GetCurrentAIWaypoint();
	if (!Current || bArrived)
	{
		return;
	}
	RequestForegroundWaypoint(InController, Current, bBackgroundWaypoint);
}

bool UWaypointSystem::SetBackgroundWaypoint(EWaypointSystem Type, AAIWaypoint* Waypoint)
{
	BackgroundWaypointSystem = Type;
	PendingBackgroundWaypoint = Waypoint ? Waypoint : GetCurrentAIWaypoint();
	return PendingBackgroundWaypoint.IsValid();
}

void UWaypointSystem::Tick(float /*DeltaSeconds*/)
{
}

void UWaypointSystem::OnSecondaryMovementFinished(int32 RequestType, uint8 Result)
{
	LastSecondaryMoveSlot = RequestType;
	LastSecondaryMoveResult = Result;
}

void UWaypointSystem::GoToWaypoint(AAIWaypoint* Waypoint, bool bBackground)
{
	if (!Waypoint)
	{
		return;
	}
	CurrentWaypoint = Waypoint;
	bBackgroundWaypoint = bBackground;
	bArrived = false;
	bReadyToLeave = false;
	SetState(EWaypointSystemState::WAITING);
}
