/*
 * Holds the playthrough's objectives in one array and moves them through activation, stages,
 * completion and failure. Each operation finds its objective by class, checks its state, changes
 * it, and only then broadcasts, so listeners can read the new state from the objective.
 * Activation, completion and failure also start or end the matching activity and finish with
 * EnsureTrackedObjective, which fills the tracked slot if it is empty. The array's order matters:
 * it decides which objective counts as first when several would do.
 */
#include "LevelFlow/ObjectivesManager.h"

#include "Core/Framework/MyActivityManager.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "HUD/HUDWidget.h"

UObjectivesManager::UObjectivesManager(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UObjectivesManager::BeginPlay()
{
	Super::BeginPlay();
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetHUD(this))
	{
		HUD->TrackActiveObjectives();
	}
	// Listeners bound before play learn the tracked objective of a loaded game.
	for (AObjective* Objective : Objectives)
	{
		if (Objective && Objective->bIsTracked)
		{
			OnObjectiveTracked.Broadcast(Objective, true);
			// One announcement is enough, since TrackObjective releases the current objective
			// before it tracks another.
			break;
		}
	}
}

void UObjectivesManager::OnAfterLoad()
{
	// Entries that are null after loading are dropped. RemoveAll keeps the order of the rest, on
	// which the choice of the next tracked objective depends.
	Objectives.RemoveAll([](const TObjectPtr<AObjective>& Objective) { return Objective == nullptr; });
}

AObjective* UObjectivesManager::GetObjective(TSubclassOf<AObjective> ObjectiveClass) const
{
	UClass* Class = ObjectiveClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	for (AObjective* Objective : Objectives)
	{
		// The class must match exactly. An objective of a derived class is a different objective
		// with a table row of its own.
		if (Objective && Objective->GetClass() == Class)
		{
			return Objective;
		}
	}
	return nullptr;
}

AObjective* UObjectivesManager::FindOrCreateObjective(TSubclassOf<AObjective> ObjectiveClass)
{
	if (AObjective* Existing = GetObjective(ObjectiveClass))
	{
		return Existing;
	}
	UClass* Class = ObjectiveClass.Get();
	if (!Class)
	{
		return nullptr;
	}
	// A blueprint class and its row share a name.
	FString RowName = Class->GetName();
	// A class named Rescue_C looks up the row Rescue; a native class, without the suffix, uses its
	// name unchanged.
	if (RowName.EndsWith(TEXT("_C"), ESearchCase::IgnoreCase))
	{
		RowName.LeftChopInline(2);
	}
	const UDataTable* Table = ObjectivesDataTable;
	// The row is read as FObjectiveData, so the table's row struct must be that type or derive
	// from it.
	if (!Table || !Table->GetRowStruct() || !Table->GetRowStruct()->IsChildOf(FObjectiveData::StaticStruct()) || RowName.IsEmpty())
	{
		return nullptr;
	}
	const FObjectiveData* Row = Table->FindRow<FObjectiveData>(FName(*RowName), FString(), false);
	UWorld* World = GetWorld();
	if (!Row || !World)
	{
		return nullptr;
	}
	AObjective* Objective = World->SpawnActor<AObjective>(Class);
	if (!Objective)
	{
		return nullptr;
	}
	// The row is copied in after SpawnActor returns, so code that runs during the spawn, such as
	// the actor's constructor, does not see this data yet.
	Objective->ObjectiveData = *Row;
	Objectives.AddUnique(Objective);
	return Objective;
}

void UObjectivesManager::SetTrackedAndAnnounce(AObjective* Objective, bool bTracked)
{
	Objective->SetTracked(bTracked);
	OnObjectiveTracked.Broadcast(Objective, bTracked);
}

// The one state change that may spawn the objective; the others ignore a class that is not held
// yet. If CanBeActivated refuses, a newly spawned objective still stays in the array, without any
// broadcast.
void UObjectivesManager::ActivateObjective(TSubclassOf<AObjective> ObjectiveClass)
{
	AObjective* Objective = FindOrCreateObjective(ObjectiveClass);
	if (!Objective || !Objective->CanBeActivated())
	{
		return;
	}
	if (UMyActivityManager* Activities = UGlobalFunctionLibrary::GetMyActivityManager(this))
	{
		Activities->StartActivityByObjective(ObjectiveClass);
	}
	Objective->SetActiveState();
	OnObjectiveActivated.Broadcast(Objective);
	// Must come after SetActiveState, because the search for an objective to track considers only
	// active ones.
	EnsureTrackedObjective();
	OnObjectivesUpdated.Broadcast();
}

void UObjectivesManager::CompleteObjective(TSubclassOf<AObjective> ObjectiveClass)
{
	AObjective* Objective = GetObjective(ObjectiveClass);
	if (!Objective || !Objective->IsActive())
	{
		return;
	}
	if (UMyActivityManager* Activities = UGlobalFunctionLibrary::GetMyActivityManager(this))
	{
		Activities->EndActivityByObjective(ObjectiveClass, false);
	}
	Objective->SetCompletedState();
	OnObjectiveCompleted.Broadcast(Objective);
	// Sent even if the objective was not the tracked one, whereas FailObjective announces it only
	// for a tracked objective. Listeners must therefore accept a false for an objective they were
	// not showing.
	SetTrackedAndAnnounce(Objective, false);
	// The completed objective is no longer active, so this can hand tracking to another one; with
	// none active, nothing is tracked.
	EnsureTrackedObjective();
	OnObjectivesUpdated.Broadcast();
}

void UObjectivesManager::FailObjective(TSubclassOf<AObjective> ObjectiveClass)
{
	AObjective* Objective = GetObjective(ObjectiveClass);
	if (!Objective || !Objective->IsActive())
	{
		return;
	}
	if (UMyActivityManager* Activities = UGlobalFunctionLibrary::GetMyActivityManager(this))
	{
		Activities->EndActivityByObjective(ObjectiveClass, true);
	}
	Objective->SetFailedState();
	OnObjectiveFailed.Broadcast(Objective);
	if (Objective->bIsTracked)
	{
		SetTrackedAndAnnounce(Objective, false);
	}
	EnsureTrackedObjective();
	OnObjectivesUpdated.Broadcast();
}

void UObjectivesManager::ChangeObjectiveStage(TSubclassOf<AObjective> ObjectiveClass, int32 NewStage)
{
	AObjective* Objective = GetObjective(ObjectiveClass);
	if (!Objective || !Objective->IsActive())
	{
		return;
	}
	// Read before SetStage replaces it, since the broadcast carries both the old and the new
	// stage.
	const int32 OldStage = Objective->CurrentStage;
	// When SetStage returns false no listener is told.
	if (Objective->SetStage(NewStage))
	{
		OnObjectiveStageChanged.Broadcast(Objective, OldStage, NewStage);
		OnObjectivesUpdated.Broadcast();
	}
}

void UObjectivesManager::TrackObjective(TSubclassOf<AObjective> ObjectiveClass)
{
	AObjective* Objective = GetObjective(ObjectiveClass);
	if (!Objective || Objective->bIsTracked)
	{
		return;
	}
	if (AObjective* Current = GetTrackedObjective())
	{
		// The old objective is released first, so listeners receive false for it before true for
		// the new one and never see two tracked at once.
		SetTrackedAndAnnounce(Current, false);
	}
	SetTrackedAndAnnounce(Objective, true);
	OnObjectivesUpdated.Broadcast();
}

void UObjectivesManager::SetObjectiveTargetActor(TSubclassOf<AObjective> ObjectiveClass, AActor* TargetActor, bool bActive, bool bRemoveAllPrevious)
{
	AObjective* Objective = GetObjective(ObjectiveClass);
	if (!Objective || !Objective->IsActive())
	{
		return;
	}
	if (bRemoveAllPrevious)
	{
		Objective->ClearTargetActors();
	}
	Objective->SetTargetActor(TargetActor, bActive);
	OnObjectiveTrackedActorsChanged.Broadcast(Objective);
}

int32 UObjectivesManager::GetObjectiveStage(TSubclassOf<AObjective> ObjectiveClass) const
{
	const AObjective* Objective = GetObjective(ObjectiveClass);
	return Objective ? Objective->CurrentStage : -1;
}

EObjectiveState UObjectivesManager::GetObjectiveState(TSubclassOf<AObjective> ObjectiveClass) const
{
	const AObjective* Objective = GetObjective(ObjectiveClass);
	return Objective ? Objective->State : EObjectiveState::Inactive;
}

TArray<AObjective*> UObjectivesManager::ObjectivesInState(EObjectiveState State) const
{
	TArray<AObjective*> Found;
	for (AObjective* Objective : Objectives)
	{
		if (Objective && Objective->State == State)
		{
			Found.Add(Objective);
		}
	}
	return Found;
}

TArray<AObjective*> UObjectivesManager::GetActiveObjectives() const
{
	return ObjectivesInState(EObjectiveState::Active);
}

TArray<AObjective*> UObjectivesManager::GetCompletedObjectives() const
{
	return ObjectivesInState(EObjectiveState::Completed);
}

TArray<AObjective*> UObjectivesManager::GetFailedObjectives() const
{
	return ObjectivesInState(EObjectiveState::Failed);
}

AObjective* UObjectivesManager::GetPrimaryObjective() const
{
	for (AObjective* Objective : Objectives)
	{
		if (Objective && Objective->IsActive() && Objective->IsPrimaryObjective())
		{
			return Objective;
		}
	}
	return nullptr;
}

AObjective* UObjectivesManager::GetTrackedObjective() const
{
	for (AObjective* Objective : Objectives)
	{
		if (Objective && Objective->IsActive() && Objective->bIsTracked)
		{
			return Objective;
		}
	}
	return nullptr;
}

// Leaves an existing choice alone, so a newly activated primary objective does not take tracking
// away from a secondary one. If nothing is tracked and the active objectives are a secondary
// followed by a primary, the primary is chosen; without it, the secondary.
void UObjectivesManager::EnsureTrackedObjective()
{
	if (GetTrackedObjective())
	{
		return;
	}
	AObjective* Chosen = GetPrimaryObjective();
	if (!Chosen)
	{
		const TArray<AObjective*> Active = GetActiveObjectives();
		Chosen = Active.IsEmpty() ? nullptr : Active[0];
	}
	if (Chosen)
	{
		SetTrackedAndAnnounce(Chosen, true);
	}
}
