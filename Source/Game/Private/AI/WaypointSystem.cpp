#include "AI/WaypointSystem.h"

#include "AI/AIWaypoint.h"
#include "AIController.h"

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
