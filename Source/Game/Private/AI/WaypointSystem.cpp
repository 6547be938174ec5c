#include "AI/WaypointSystem.h"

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
