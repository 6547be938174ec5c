/*
 * Holds weak references to the registered threats and broadcasts after changing the list, so a
 * handler that asks IsLocationInAnyThreat gets the new state.
 */
#include "AI/Perception/AIThreatsManager.h"

#include "AI/Perception/AIThreatComponent.h"

UAIThreatsManager::UAIThreatsManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAIThreatsManager::AddThreat(UAIThreatComponent* Threat)
{
	Threats.Add(Threat);
	OnThreatAdded.Broadcast(Threat);
}

void UAIThreatsManager::RemoveThreat(UAIThreatComponent* Threat)
{
	const int32 Index = Threats.IndexOfByPredicate([Threat](const TWeakObjectPtr<UAIThreatComponent>& Entry) { return Entry.Get() == Threat; });
	if (Index != INDEX_NONE)
	{
		// The last entry moves into the gap: removing A from A, B, C leaves C, B.
		Threats.RemoveAtSwap(Index);
	}
	OnThreatRemoved.Broadcast(Threat);
}

bool UAIThreatsManager::IsLocationInAnyThreat(const FVector& Location) const
{
	for (const TWeakObjectPtr<UAIThreatComponent>& Entry : Threats)
	{
		if (const UAIThreatComponent* Threat = Entry.Get(); Threat && Threat->IsLocationInThreat(Location))
		{
			return true;
		}
	}
	return false;
}
