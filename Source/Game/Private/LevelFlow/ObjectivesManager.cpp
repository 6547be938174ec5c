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

void UObjectivesManager::ActivateObjective(TSubclassOf<UObjective> ObjectiveClass)
{
	if (UObjective* Objective = FindOrCreateObjective(ObjectiveClass))
	{
		Objective->State = EObjectiveState::Active;
	}
}

void UObjectivesManager::CompleteObjective(TSubclassOf<UObjective> ObjectiveClass)
{
	if (UObjective* Objective = FindOrCreateObjective(ObjectiveClass))
	{
		const bool bWasActive = Objective->State == EObjectiveState::Active;
		Objective->State = EObjectiveState::Completed;
		if (bWasActive)
		{
			OnObjectiveCompleted.Broadcast(Objective);
		}
	}
}

void UObjectivesManager::FailObjective(TSubclassOf<UObjective> ObjectiveClass)
{
	if (UObjective* Objective = FindOrCreateObjective(ObjectiveClass))
	{
		Objective->State = EObjectiveState::Failed;
	}
}

void UObjectivesManager::ChangeObjectiveStage(TSubclassOf<UObjective> ObjectiveClass, int32 NewStage)
{
	if (UObjective* Objective = FindOrCreateObjective(ObjectiveClass))
	{
		Objective->CurrentStage = NewStage;
	}
}

void UObjectivesManager::SetObjectiveTargetActor(TSubclassOf<UObjective> ObjectiveClass, AActor* TargetActor, bool bActive, bool bRemoveAllPrevious)
{
	UObjective* Objective = FindOrCreateObjective(ObjectiveClass);
	if (!Objective)
	{
		return;
	}
	if (bRemoveAllPrevious)
	{
		Objective->TargetActors.Empty();
	}
	if (!TargetActor)
	{
		return;
	}
	if (bActive)
	{
		Objective->TargetActors.AddUnique(TargetActor);
	}
	else
	{
		Objective->TargetActors.Remove(TargetActor);
	}
}
