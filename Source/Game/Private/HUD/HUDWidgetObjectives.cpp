// The HUD's side of the objectives: it follows the objectives manager's events, lists the active
// objectives and marks their targets with marker actors.

#include "HUD/HUDWidget.h"

#include "Components/CanvasPanel.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "HUD/CompassWidget.h"
#include "HUD/Markers/ObjectOnMapComponent.h"
#include "HUD/Markers/UI3DActor.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectiveTarget.h"
#include "LevelFlow/ObjectivesManager.h"

void UHUDWidget::NativeConstruct()
{
	Super::NativeConstruct();
	BindObjectiveEvents(true);
	ShowAllActiveObjectives();
}

void UHUDWidget::NativeDestruct()
{
	BindObjectiveEvents(false);
	Super::NativeDestruct();
}

void UHUDWidget::BindObjectiveEvents(bool bBind)
{
	UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(this);
	if (!Manager)
	{
		return;
	}
	if (bBind)
	{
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

void UHUDWidget::ShowAllActiveObjectives()
{
	if (const UObjectivesManager* Manager = UGlobalFunctionLibrary::GetObjectivesManager(this))
	{
		for (AObjective* Objective : Manager->GetActiveObjectives())
		{
			ShowObjective(Objective);
		}
	}
}

void UHUDWidget::ShowObjective(AObjective* Objective)
{
	if (!Objective)
	{
		return;
	}
	if (!ShownObjectives.Contains(Objective))
	{
		ShownObjectives.Add(Objective);
	}
	ForgetStaleMarkers(Objective);
	for (const FTargetPointData& Target : Objective->Targets)
	{
		AActor* TargetActor = Target.TargetActor;
		const bool bMarked = TargetActor && AllObjectiveMarkers.ContainsByPredicate([Objective, TargetActor](const AUI3DActor* Marker)
		{
			return Marker && Marker->Objective == Objective && Marker->TargetActor == TargetActor;
		});
		if (TargetActor && !bMarked)
		{
			CreateObjectiveMarker(Objective->bIsTracked, Objective, Objective->IsPrimaryObjective(), TargetActor, true);
		}
	}
}

void UHUDWidget::ForgetStaleMarkers(const AObjective* Objective)
{
	AllObjectiveMarkers.RemoveAll([](const AUI3DActor* Marker) { return !IsValid(Marker); });
	if (!Objective)
	{
		return;
	}
	for (const TWeakObjectPtr<AActor>& Entry : TArray<TWeakObjectPtr<AActor>>(Objective->GetMarkers()))
	{
		AUI3DActor* Marker = Cast<AUI3DActor>(Entry.Get());
		const bool bTargetKept = Marker && Objective->Targets.ContainsByPredicate([Marker](const FTargetPointData& Target)
		{
			return Target.TargetActor && Target.TargetActor == Marker->TargetActor;
		});
		if (Marker && !bTargetKept)
		{
			AllObjectiveMarkers.Remove(Marker);
			const_cast<AObjective*>(Objective)->DestroyMarker(Entry);
		}
	}
}

AUI3DActor* UHUDWidget::CreateObjectiveMarker(bool bTracked, AObjective* Objective, bool bPrimary, AActor* Target, bool bAttach)
{
	UWorld* World = GetWorld();
	UClass* MarkerClass = ObjectiveTargetActorClass.Get();
	if (!World || World->bIsTearingDown || !MarkerClass)
	{
		return nullptr;
	}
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
		Objective->AddMarker(Marker);
	}
	AObjectiveTarget* ObjectiveTarget = Cast<AObjectiveTarget>(Target);
	if (bAttach)
	{
		Marker->TargetActor = Target;
		Marker->bIsArea = ObjectiveTarget && ObjectiveTarget->IsArea();
		Marker->AreaRadius = ObjectiveTarget ? ObjectiveTarget->GetAreaRadius() : 0.f;
	}
	Marker->FinishSpawning(FTransform::Identity);
	if (Target)
	{
		Marker->AttachToActor(Target, FAttachmentTransformRules(EAttachmentRule::SnapToTarget, EAttachmentRule::SnapToTarget, EAttachmentRule::KeepWorld, true));
	}
	if (bAttach && bTracked && ObjectiveTarget)
	{
		ObjectiveTarget->SetMarkerReference(Marker);
		if (Marker->MarkerWidget)
		{
			const UCanvasPanel* Canvas = GetCanvasPanelObjectiveMarkers();
			const bool bCanvasVisible = Canvas && Canvas->IsVisible();
			Marker->MarkerWidget->SetVisibility(bCanvasVisible ? ESlateVisibility::Visible : ESlateVisibility::Hidden);
		}
		Marker->SetActorTickEnabled(true);
	}
	return Marker;
}

void UHUDWidget::OnObjectiveActivated(AObjective* Objective)
{
	ShowObjective(Objective);
}

void UHUDWidget::OnObjectiveCompleted(AObjective* Objective)
{
	ShownObjectives.Remove(Objective);
	ForgetStaleMarkers(Objective);
}

void UHUDWidget::OnObjectiveFailed(AObjective* Objective)
{
	ShownObjectives.Remove(Objective);
}

void UHUDWidget::OnObjectiveStageChanged(AObjective* Objective, int32 /*OldStage*/, int32 /*NewStage*/)
{
	ShowObjective(Objective);
}

void UHUDWidget::OnObjectiveTracked(AObjective* Objective, bool bTracked)
{
	for (AUI3DActor* Marker : AllObjectiveMarkers)
	{
		if (Marker && Marker->Objective == Objective)
		{
			Marker->bIsTracked = bTracked;
		}
	}
}

void UHUDWidget::OnObjectiveTrackedActorsChanged(AObjective* Objective)
{
	if (Objective && Objective->IsActive())
	{
		ShowObjective(Objective);
	}
}

void UHUDWidget::ChangeAreaOfInvestigationRequests(bool bEnable)
{
	UCompassWidget* Compass = GetCompassWidget();
	if (!Compass)
	{
		return;
	}
	AreaOfInvestigationRequests = bEnable ? AreaOfInvestigationRequests + 1 : FMath::Max(AreaOfInvestigationRequests - 1, 0);
	Compass->ShowAreaOfInvestigationUI(AreaOfInvestigationRequests > 0);
}

void UHUDWidget::AddMapObject(UObjectOnMapComponent* Component)
{
	if (Component && !MapObjects.Contains(Component))
	{
		MapObjects.Add(Component);
	}
}

void UHUDWidget::RemoveMapObject(UObjectOnMapComponent* Component)
{
	MapObjects.Remove(Component);
}
