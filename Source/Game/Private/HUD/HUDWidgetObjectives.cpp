// The HUD's side of the objectives: it follows the objectives manager's events, lists the active
// objectives and marks their targets (and, for stages played elsewhere, the map's exits) with
// marker actors.

#include "HUD/HUDWidget.h"

#include "Components/CanvasPanel.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "EngineUtils.h"
#include "HUD/CompassWidget.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "HUD/Markers/UI3DActor.h"
#include "LevelFlow/EndOfMapTrigger.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectiveTarget.h"
#include "LevelFlow/ObjectivesManager.h"

// Binding comes before the first listing, and the listing is still needed: objectives activated
// before this widget was constructed have already sent their event and would otherwise get no
// markers.
void UHUDWidget::NativeConstruct()
{
	Super::NativeConstruct();
	BindObjectiveEvents(true);
	TrackActiveObjectives();
}

void UHUDWidget::NativeDestruct()
{
	BindObjectiveEvents(false);
	Super::NativeDestruct();
}

// Adds or removes the same six handlers, so a handler added to one branch belongs in the other
// too. Without a manager nothing happens.
void UHUDWidget::BindObjectiveEvents(bool bBind)
{
	UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(this);
	if (!Manager)
	{
		return;
	}
	if (bBind)
	{
		// The unique form matters because a widget is constructed again each time it is put back
		// on screen; a plain add could leave a handler bound twice.
		Manager->OnObjectiveActivated.AddUniqueDynamic(this, &UHUDWidget::OnObjectiveActivated);
		Manager->OnObjectiveCompleted.AddUniqueDynamic(this, &UHUDWidget::OnObjectiveCompleted);
		Manager->OnObjectiveFailed.AddUniqueDynamic(this, &UHUDWidget::OnObjectiveFailed);
		Manager->OnObjectiveStageChanged.AddUniqueDynamic(this, &UHUDWidget::OnObjectiveStageChanged);
		Manager->OnObjectiveTracked.AddUniqueDynamic(this, &UHUDWidget::OnObjectiveTracked);
		Manager->OnObjectiveTrackedActorsChanged.AddUniqueDynamic(this, &UHUDWidget::OnObjectiveTrackedActorsChanged);
	}
	else
	{
		Manager->OnObjectiveActivated.RemoveDynamic(this, &UHUDWidget::OnObjectiveActivated);
		Manager->OnObjectiveCompleted.RemoveDynamic(this, &UHUDWidget::OnObjectiveCompleted);
		Manager->OnObjectiveFailed.RemoveDynamic(this, &UHUDWidget::OnObjectiveFailed);
		Manager->OnObjectiveStageChanged.RemoveDynamic(this, &UHUDWidget::OnObjectiveStageChanged);
		Manager->OnObjectiveTracked.RemoveDynamic(this, &UHUDWidget::OnObjectiveTracked);
		Manager->OnObjectiveTrackedActorsChanged.RemoveDynamic(this, &UHUDWidget::OnObjectiveTrackedActorsChanged);
	}
}

// Only passes the objective's class on to the manager's listeners; the markers here are not
// touched.
void UHUDWidget::RefreshObjectiveInfo(TSubclassOf<AObjective> Objective)
{
	if (UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(this))
	{
		Manager->OnObjectiveInfoRefresh.Broadcast(Objective);
	}
}

void UHUDWidget::TrackActiveObjectives()
{
	if (const UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(this))
	{
		for (AObjective* Objective : Manager->GetActiveObjectives())
		{
			TrackObjectiveTargets(Objective);
		}
	}
}

namespace HUDWidgetObjectivesPrivate
{
// Whether the stage's entry ("MAP_A;MAP_B") names the map being played, in any letter case.
bool IsStagePlayedHere(const AObjective& Objective, const FString& LevelName)
{
	TArray<FString> Maps;
	// The index is not checked here, so the caller must have validated CurrentStage. Empty parts
	// are dropped: "MAP_A;;MAP_B" gives two names, and a level called "map_b" matches the second.
	// An empty entry matches no level.
	Objective.MapTheQuestCanBeDoneOnPerStage[Objective.CurrentStage].ParseIntoArray(Maps, TEXT(";"), true);
	return Maps.ContainsByPredicate([&LevelName](const FString& Map) { return Map.Equals(LevelName, ESearchCase::IgnoreCase); });
}
}

// Adds markers without removing earlier ones, so an objective that may already have some goes
// through RetrackObjective instead.
void UHUDWidget::TrackObjectiveTargets(AObjective* Objective)
{
	if (!Objective)
	{
		return;
	}
	// Clearing the markers leaves this list alone, so a retracked objective is still in it and
	// must not be added a second time.
	if (!ShownObjectives.Contains(Objective))
	{
		ShownObjectives.Add(Objective);
	}
	const bool bPrimary = Objective->ObjectiveData.Category == EObjectiveCategory::Primary;
	const bool bTracked = Objective->IsObjectiveTracked();
	// The loop runs over a copy, so a change to Targets while markers spawn cannot invalidate it.
	for (const FTargetPointData& Target : TArray<FTargetPointData>(Objective->Targets))
	{
		if (Target.TargetActor)
		{
			SpawnObjectiveMarker(bTracked, Objective, bPrimary, Target.TargetActor, true);
		}
	}
	// A stage with no map entry gets no exit markers. The check also guards the array access in
	// IsStagePlayedHere.
	if (!Objective->MapTheQuestCanBeDoneOnPerStage.IsValidIndex(Objective->CurrentStage))
	{
		return;
	}
	const FString LevelName = UGlobalFunctionLibrary::GetCurrentLevelName(this).ToString();
	UWorld* World = GetWorld();
	// On one of the stage's own maps the target markers are enough. With the entry "MAP_B" while
	// MAP_A is played, the loop below marks the exits instead.
	if (!World || HUDWidgetObjectivesPrivate::IsStagePlayedHere(*Objective, LevelName))
	{
		return;
	}
	for (TActorIterator<AEndOfMapTrigger> It(World); It; ++It)
	{
		if (It->bShowMinimapIcon)
		{
			// Passing false leaves the marker's TargetActor and area fields unset, though the
			// marker is still attached to the exit.
			SpawnObjectiveMarker(bTracked, Objective, bPrimary, *It, false);
		}
	}
}

void UHUDWidget::ClearObjectiveTargets(AObjective* Objective)
{
	// Markers the objective destroyed itself (its targets cleared) leave the list too.
	AllObjectiveMarkers.RemoveAll([](const AUI3DActor* Marker) { return !IsValid(Marker); });
	if (!Objective)
	{
		return;
	}
	// Copied because DestroyMarker is called on the objective while the loop runs, and the loop
	// must not depend on the objective's own list staying unchanged.
	for (const TWeakObjectPtr<AActor>& Entry : TArray<TWeakObjectPtr<AActor>>(Objective->GetMarkers()))
	{
		if (AUI3DActor* Marker = Cast<AUI3DActor>(Entry.Get()))
		{
			AllObjectiveMarkers.Remove(Marker);
		}
		// Every entry is handed back, including those whose actor is already gone or is of another
		// class.
		Objective->DestroyMarker(Entry);
	}
}

// Tracked state, kind and attachment are set only when a marker spawns, so a change is shown by
// rebuilding the markers. Clearing has to come first, or it would take the new markers away as
// well.
void UHUDWidget::RetrackObjective(AObjective* Objective)
{
	ClearObjectiveTargets(Objective);
	TrackObjectiveTargets(Objective);
}

// Creates one marker and enters it both in the HUD's list and in the objective's. bAttach tells a
// real target from a map exit; the marker is attached to any non-null Target either way. Returns
// null when the world is missing or tearing down, or no marker class is set.
AUI3DActor* UHUDWidget::SpawnObjectiveMarker(bool bTracked, AObjective* Objective, bool bPrimary, AActor* Target, bool bAttach)
{
	UWorld* World = GetWorld();
	UClass* MarkerClass = ObjectiveTargetActorClass.Get();
	if (!World || World->bIsTearingDown || !MarkerClass)
	{
		return nullptr;
	}
	// Deferred, so that the fields set below are in place before FinishSpawning runs the marker's
	// construction and BeginPlay.
	AUI3DActor* Marker = World->SpawnActorDeferred<AUI3DActor>(MarkerClass, FTransform::Identity);
	if (!Marker)
	{
		return nullptr;
	}
	Marker->bIsTracked = bTracked;
	Marker->MarkerKind = bPrimary ? 1 : 2;
	Marker->ParentCanvas = GetCanvasPanelObjectiveMarkers();
	Marker->SetObjectiveIfQuest(Objective, bPrimary);
	if (Objective)
	{
		Marker->NameText = Objective->ObjectiveData.ObjectiveName;
	}
	AllObjectiveMarkers.Add(Marker);
	if (Objective)
	{
		// ClearObjectiveTargets finds markers through the objective, so one not registered here
		// would outlive a retrack.
		Objective->AddMarker(Marker);
	}
	AObjectiveTarget* ObjectiveTarget = Cast<AObjectiveTarget>(Target);
	if (bAttach)
	{
		Marker->TargetActor = Target;
		// A target that is not an AObjectiveTarget counts as a point: no area and a radius of 0.
		Marker->bIsArea = ObjectiveTarget && ObjectiveTarget->IsArea();
		Marker->AreaRadius = ObjectiveTarget ? ObjectiveTarget->GetAreaRadius() : 0.f;
	}
	Marker->FinishSpawning(FTransform::Identity);
	if (Target)
	{
		// Location and rotation snap to the target, while the world scale is kept so that a scaled
		// target does not resize its marker.
		Marker->AttachToActor(Target, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, true));
	}
	if (bAttach && bTracked && ObjectiveTarget)
	{
		ObjectiveTarget->SetMarkerReference(Marker);
		if (Marker->MarkerWidget)
		{
			const UCanvasPanel* Canvas = GetCanvasPanelObjectiveMarkers();
			const bool bCanvasVisible = Canvas && Canvas->IsVisible();
			// A marker spawned while the canvas is hidden starts hidden too.
			Marker->MarkerWidget->SetVisibility(bCanvasVisible ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
		}
		Marker->SetActorTickEnabled(true);
	}
	return Marker;
}

void UHUDWidget::OnObjectiveActivated_Implementation(AObjective* Objective)
{
	RetrackObjective(Objective);
}

// The stage arguments go unused because tracking reads CurrentStage from the objective, which must
// therefore be up to date when the event fires.
void UHUDWidget::OnObjectiveStageChanged_Implementation(AObjective* Objective, int32 /*OldStage*/, int32 /*NewStage*/)
{
	RetrackObjective(Objective);
}

void UHUDWidget::OnObjectiveTracked_Implementation(AObjective* Objective, bool /*bTracked*/)
{
	RetrackObjective(Objective);
}

void UHUDWidget::OnObjectiveTrackedActorsChanged_Implementation(AObjective* Objective)
{
	RetrackObjective(Objective);
}

void UHUDWidget::OnObjectiveCompleted_Implementation(AObjective* Objective)
{
	ShownObjectives.Remove(Objective);
	ClearObjectiveTargets(Objective);
}

void UHUDWidget::OnObjectiveFailed_Implementation(AObjective* Objective)
{
	ShownObjectives.Remove(Objective);
	ClearObjectiveTargets(Objective);
}

void UHUDWidget::ChangeAreaOfInvestigationRequests(bool bEnable)
{
	UCompassWidget* Compass = GetCompassWidget();
	if (!Compass)
	{
		return;
	}
	// Requests are counted, so after two enables and one disable the count is 1 and the area stays
	// shown. The floor of 0 keeps a surplus disable from cancelling the next enable.
	AreaOfInvestigationRequests = bEnable ? AreaOfInvestigationRequests + 1 : FMath::Max(AreaOfInvestigationRequests - 1, 0);
	Compass->ShowAreaOfInvestigationUI(AreaOfInvestigationRequests > 0);
}

void UHUDWidget::AddMapObject(UObjectOnMapComponent* Component)
{
	// Null and repeated registrations are ignored, so a component is listed once however often it
	// registers.
	if (Component && !MapObjects.Contains(Component))
	{
		MapObjects.Add(Component);
	}
}

void UHUDWidget::RemoveMapObject(UObjectOnMapComponent* Component)
{
	MapObjects.Remove(Component);
}
