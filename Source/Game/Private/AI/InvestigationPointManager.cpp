/*
 * Moves the awaited point, set by AInvestigationPoint::Investigate, to the used list and clears
 * its investigator, so CanUsePoint accepts other AIs again; a point used twice is listed twice.
 */
#include "AI/InvestigationPointManager.h"

#include "AI/InvestigationPoint.h"

UInvestigationPointManager::UInvestigationPointManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

bool UInvestigationPointManager::UseCurrentPoint()
{
	if (!AwaitingInvestigationPoint)
	{
		return false;
	}
	UsedInvestigationPoints.Add(AwaitingInvestigationPoint);
	AwaitingInvestigationPoint->Investigator = nullptr;
	AwaitingInvestigationPoint = nullptr;
	return true;
}

void UInvestigationPointManager::ResetPoints()
{
	AwaitingInvestigationPoint = nullptr;
	UsedInvestigationPoints.Reset();
}
