/*
 * Keeps a list of crowd agents, each paired with a weak pointer to its object, and finds the
 * manager through the world's navigation system. Lookups and listings skip entries whose object is
 * gone, and registering or unregistering removes them.
 */
#include "Navigation/CrowdManager.h"

#include "Engine/World.h"
#include "NavigationSystem.h"

UCrowdManager::UCrowdManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UCrowdManager* UCrowdManager::GetCurrent(const UObject* WorldContextObject)
{
	// The conditional has type UWorld*, so this picks the other overload and does not call itself.
	return GetCurrent(WorldContextObject ? WorldContextObject->GetWorld() : nullptr);
}

UCrowdManager* UCrowdManager::GetCurrent(UWorld* World)
{
	const UNavigationSystemV1* NavSys = UNavigationSystemV1::GetCurrent<UNavigationSystemV1>(World);
	return NavSys ? Cast<UCrowdManager>(NavSys->GetCrowdManager()) : nullptr;
}

int32 UCrowdManager::FindAgent(const ICrowdAgentInterface* Agent) const
{
	// The weak pointer is tested as well, so a dead entry whose address has been reused does not
	// count as a match.
	return Agents.IndexOfByPredicate([Agent](const FAgent& Entry) { return Entry.Agent == Agent && Entry.Object.IsValid(); });
}

void UCrowdManager::RegisterAgent(ICrowdAgentInterface* Agent)
{
	// A dead entry may carry the address of a new object; it goes first.
	Agents.RemoveAll([](const FAgent& Entry) { return !Entry.Object.IsValid(); });
	UObject* Object = Agent ? Agent->_getUObject() : nullptr;
	if (!Object || FindAgent(Agent) != INDEX_NONE)
	{
		// Null agents and agents already listed are ignored, so one UnregisterAgent call is
		// enough.
		return;
	}
	Agents.Add({Agent, Object});
}

void UCrowdManager::UnregisterAgent(const ICrowdAgentInterface* Agent)
{
	// RemoveAll keeps the order of what remains, which GetAgents relies on.
	Agents.RemoveAll([Agent](const FAgent& Entry) { return Entry.Agent == Agent || !Entry.Object.IsValid(); });
}

bool UCrowdManager::IsAgentRegistered(const ICrowdAgentInterface* Agent) const
{
	return Agent && FindAgent(Agent) != INDEX_NONE;
}

TArray<ICrowdAgentInterface*> UCrowdManager::GetAgents() const
{
	TArray<ICrowdAgentInterface*> Live;
	for (const FAgent& Entry : Agents)
	{
		if (Entry.Object.IsValid())
		{
			Live.Add(Entry.Agent);
		}
	}
	return Live;
}
