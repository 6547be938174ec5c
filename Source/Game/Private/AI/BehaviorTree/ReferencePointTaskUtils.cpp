/*
 * Stateless helpers: each call reads the blackboard, the claimant or the controller afresh and
 * keeps nothing between calls.
 */
#include "AI/BehaviorTree/ReferencePointTaskUtils.h"

#include "AI/BaseAIController.h"
#include "AI/Covers/CoverComponent.h"
#include "AI/ReferencePoints/ManageAIRefPointComponent.h"
#include "AI/WaypointSystem.h"
#include "BehaviorTree/BehaviorTreeComponent.h"
#include "BehaviorTree/BlackboardComponent.h"
#include "BehaviorTree/BlackboardKeySelector.h"
#include "BehaviorTree/Blackboard/BlackboardKeyType_Vector.h"

bool ReferencePointTaskUtils::ReadLocation(UBehaviorTreeComponent& OwnerComp, const FBlackboardKeySelector& Selector, FVector& OutLocation)
{
	// Written before the checks, so a false return, like a None key, leaves the caller with the
	// zero vector and not a stale location.
	OutLocation = FVector::ZeroVector;
	const UBlackboardComponent* Blackboard = OwnerComp.GetBlackboardComponent();
	if (!Blackboard)
	{
		return false;
	}
	if (Selector.IsNone())
	{
		return true;
	}
	if (Selector.SelectedKeyType != UBlackboardKeyType_Vector::StaticClass())
	{
		return false;
	}
	OutLocation = Blackboard->GetValueAsVector(Selector.GetSelectedKeyID());
	return true;
}

FString ReferencePointTaskUtils::DescribeKey(const FString& BaseDescription, const FBlackboardKeySelector& Selector)
{
	return FString::Printf(TEXT("%s: %s"), *BaseDescription, *Selector.SelectedKeyName.ToString());
}

bool ReferencePointTaskUtils::HasCurrentWaypoint(const ABaseAIController* Controller)
{
	const UWaypointSystem* Waypoints = Controller ? Controller->WaypointSystem.Get() : nullptr;
	return Waypoints && Waypoints->GetCurrentAIWaypoint();
}

void ReferencePointTaskUtils::ReleaseHeldPoint(const ABaseAIController* Controller, UManageAIRefPointComponent& Claimant)
{
	// Null for a claimant that is not a cover component, so the leave request can only hold back
	// the release of a cover.
	const UCoverComponent* Cover = Cast<UCoverComponent>(&Claimant);
	if (Claimant.HasReferencePoint() && !(Cover && Cover->IsLeaveCoverRequest()) && !HasCurrentWaypoint(Controller))
	{
		Claimant.ReleaseReferencePointInternal(false, Claimant.GetReferencePoint());
	}
	// Outside the check above: a requested location is forgotten even when the held point is kept
	// for the patrol or a cover already being left.
	if (Claimant.HasRequestedLocation())
	{
		Claimant.ClearRequestedLocation();
	}
}
