/*
 * Carries one objective through its states, stages and targets. The state setters store the new
 * state before they fire the blueprint event, so reactions read the new value; they do not check
 * the transition, which is left to callers through CanBeActivated. The tracked flag decides
 * whether targets are active and whether a new stage asks for attention. Targets are saved as
 * paths and turned back into actors after loading.
 */
#include "LevelFlow/Objective.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "LevelFlow/ObjectiveTarget.h"
#include "Online/GameStatistics.h"
#include "UObject/UObjectGlobals.h"

AObjective::AObjective(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void AObjective::BeginPlay()
{
	Super::BeginPlay();
	// SetStage records only changes, so the starting stage is entered here, unless the history
	// already holds it.
	if (!StagesHistory.Contains(CurrentStage))
	{
		StagesHistory.Add(CurrentStage);
	}
}

void AObjective::OnAfterLoad()
{
	for (FTargetPointData& Target : Targets)
	{
		// FindObject sees only objects already in memory. A target not found becomes null, but its
		// entry and path stay.
		Target.TargetActor = Target.TargetActorPath.IsEmpty() ? nullptr : FindObject<AActor>(nullptr, *Target.TargetActorPath);
	}
}

bool AObjective::CanBeActivated() const
{
	return State == EObjectiveState::Inactive && ObjectiveData.Category != EObjectiveCategory::WorldEvents;
}

TArray<FText> AObjective::GetObjectiveStage_Implementation()
{
	return {};
}

TArray<UObject*> AObjective::GetObjectiveImages_Implementation()
{
	return {};
}

void AObjective::SendTelemetry(const TCHAR* Field, const TCHAR* SideField) const
{
	const TCHAR* Chosen = nullptr;
	switch (ObjectiveData.Category)
	{
	case EObjectiveCategory::Primary:
		Chosen = Field;
		break;
	case EObjectiveCategory::Secondary:
	case EObjectiveCategory::Miscellaneous:
		Chosen = SideField;
		break;
	default:
		// World events leave here, so Chosen is set whenever the code below runs.
		return;
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		TMap<FString, FString> Strings;
		// The field name is the key: activating a secondary objective sends side_quest_started
		// with the objective's name.
		Strings.Add(Chosen, ObjectiveData.ObjectiveName.ToString());
		Statistics->SendAnalyticsEvent(TEXT("gameplay_events"), Strings, TMap<FString, float>());
	}
}

void AObjective::SetActiveState()
{
	State = EObjectiveState::Active;
	OnActivate();
	SendTelemetry(TEXT("start_mission"), TEXT("side_quest_started"));
}

void AObjective::SetCompletedState()
{
	State = EObjectiveState::Completed;
	// Done before OnComplete, so targets a blueprint adds in that event are kept.
	ClearTargetActors();
	OnComplete();
	SendTelemetry(TEXT("end_mission"), TEXT("side_quest_completed"));
}

void AObjective::SetFailedState()
{
	State = EObjectiveState::Failed;
	OnFail();
}

bool AObjective::SetStage(int32 NewStage)
{
	if (NewStage == CurrentStage)
	{
		return false;
	}
	CurrentStage = NewStage;
	// Returning to a stage lists it again: 0, 1, 0.
	StagesHistory.Add(NewStage);
	if (!bIsTracked)
	{
		bAttention = true;
	}
	return true;
}

void AObjective::SetTargetActor(AActor* Actor, bool bActivate)
{
	// Looking the actor up first keeps a repeated activation from adding a second entry; it
	// refreshes the existing one.
	const int32 Index = Targets.IndexOfByPredicate([Actor](const FTargetPointData& Target) { return Target.TargetActor == Actor; });
	if (bActivate)
	{
		FTargetPointData& Target = Index != INDEX_NONE ? Targets[Index] : Targets.AddDefaulted_GetRef();
		Target.TargetActor = Actor;
		Target.TargetActorPath = Actor ? Actor->GetPathName() : FString();
		const UWorld* World = GetWorld();
		Target.Level = World ? World->GetName() : FString();
	}
	else if (Index != INDEX_NONE)
	{
		Targets.RemoveAt(Index);
	}
	SetTargetsActive(bIsTracked);
}

void AObjective::SetTargetsActive(bool bActive)
{
	for (const FTargetPointData& Target : Targets)
	{
		if (AObjectiveTarget* ObjectiveTarget = Cast<AObjectiveTarget>(Target.TargetActor))
		{
			ObjectiveTarget->SetObjectiveTargetActive(bActive);
		}
	}
}

void AObjective::ClearTargetActors()
{
	// Has to precede the emptying of Targets, which is the list it walks.
	SetTargetsActive(false);
	for (int32 Index = Markers.Num() - 1; Index >= 0; --Index)
	{
		if (AActor* Marker = Markers[Index].Get())
		{
			Marker->Destroy();
		}
		Markers.RemoveAt(Index);
	}
	Targets.Empty();
}

void AObjective::SetTracked(bool bTracked)
{
	if (bIsTracked == bTracked)
	{
		return;
	}
	// Set before OnTrack, so the event reads the new value and a repeated call from it returns
	// early.
	bIsTracked = bTracked;
	OnTrack(bIsTracked);
	SetTargetsActive(bIsTracked);
}

void AObjective::AddMarker(AActor* Marker)
{
	Markers.Add(Marker);
}

void AObjective::DestroyMarker(TWeakObjectPtr<AActor> Marker)
{
	if (AActor* Actor = Marker.Get())
	{
		Actor->Destroy();
	}
	// Compares index and serial number, which still match once the marker is destroyed and the
	// weak pointers no longer resolve.
	Markers.RemoveAll([&Marker](const TWeakObjectPtr<AActor>& Entry) { return Entry.HasSameIndexAndSerialNumber(Marker); });
}
