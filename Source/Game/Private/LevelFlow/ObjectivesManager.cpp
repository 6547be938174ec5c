#include "LevelFlow/ObjectivesManager.h"

#include "LevelFlow/Objective.h"

UObjectivesManager::UObjectivesManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UObjective* UObjectivesManager::GetObjective(TSubclassOf<UObjective> ObjectiveClass) const
{
	for (UObjective* Objective : Objectives)
	{
		if (Objective && ObjectiveClass.Get() && Objective->GetClass() == ObjectiveClass.Get())
		{
			return Objective;
		}
	}
	return nullptr;
}

UObjective* UObjectivesManager::FindOrCreateObjective(TSubclassOf<UObjective> ObjectiveClass)
{
	if (!ObjectiveClass.Get())
	{
		return nullptr;
	}
	if (UObjective* Existing = GetObjective(ObjectiveClass))
	{
		return Existing;
	}
	UObjective* Objective = NewObject<UObjective>(this, ObjectiveClass.Get());
	Objectives.Add(Objective);
	return Objective;
}

void UObjectivesManager::TrackObjective(TSubclassOf<UObjective> ObjectiveClass)
{
	if (UObjective* Objective = FindOrCreateObjective(ObjectiveClass))
	{
		TrackedObjective = Objective;
	}
}
