/*
 * Files group leaders under their crowd id and hands back those still alive. The references are
 * weak, so the manager keeps no leader in existence.
 */
#include "Enemies/AICrowdManager.h"

#include "Enemies/CrowdGroupLeader.h"

UAICrowdManager::UAICrowdManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UAICrowdManager::RegisterGroupLeader(ACrowdGroupLeader* Leader)
{
	if (!Leader)
	{
		return;
	}
	// The id is read now; changing CrowdID afterwards does not move the leader to another list.
	TArray<TWeakObjectPtr<ACrowdGroupLeader>>& Leaders = GroupLeaders.FindOrAdd(Leader->CrowdID);
	Leaders.AddUnique(Leader);
	Leader->ApplyPanicPreset();
}

TArray<ACrowdGroupLeader*> UAICrowdManager::GetGroupLeaders(int32 CrowdID) const
{
	TArray<ACrowdGroupLeader*> Live;
	if (const TArray<TWeakObjectPtr<ACrowdGroupLeader>>* Leaders = GroupLeaders.Find(CrowdID))
	{
		for (const TWeakObjectPtr<ACrowdGroupLeader>& Leader : *Leaders)
		{
			if (ACrowdGroupLeader* Each = Leader.Get())
			{
				Live.Add(Each);
			}
		}
	}
	return Live;
}
