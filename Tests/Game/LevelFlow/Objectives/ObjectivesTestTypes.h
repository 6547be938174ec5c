#pragma once

// The objectives suite's classes: objectives of each category, a box target, a marker that notes
// its destruction, and a listener of the objectives manager's events.

#include "CoreMinimal.h"
#include "HUD/Markers/UI3DActor.h"
#include "LevelFlow/Objective.h"
#include "LevelFlow/ObjectiveTarget.h"
#include "UObject/Object.h"

#include "ObjectivesTestTypes.generated.h"

class UBoxComponent;
class USphereComponent;

UCLASS()
class AObjectivesTestPrimary : public AObjective
{
	GENERATED_BODY()
};

UCLASS()
class AObjectivesTestPrimaryTwo : public AObjective
{
	GENERATED_BODY()
};

UCLASS()
class AObjectivesTestSecondary : public AObjective
{
	GENERATED_BODY()
};

UCLASS()
class AObjectivesTestMisc : public AObjective
{
	GENERATED_BODY()
};

UCLASS()
class AObjectivesTestWorldEvent : public AObjective
{
	GENERATED_BODY()
};

// A target with a box and a sphere; its type chooses which one it switches.
UCLASS()
class AObjectivesTestTarget : public AObjectiveTarget
{
	GENERATED_BODY()

public:
	AObjectivesTestTarget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UBoxComponent> Box;
	UPROPERTY()
	TObjectPtr<USphereComponent> Sphere;
};

UCLASS()
class AObjectivesTestMarker : public AUI3DActor
{
	GENERATED_BODY()

public:
	void Destroyed() override;

	// Names of destroyed markers, in order.
	static TArray<FString>& DestroyedNames();
};

UCLASS()
class UObjectivesTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnActivated(AObjective* Objective);
	UFUNCTION()
	void OnCompleted(AObjective* Objective);
	UFUNCTION()
	void OnFailed(AObjective* Objective);
	UFUNCTION()
	void OnTracked(AObjective* Objective, bool bTracked);
	UFUNCTION()
	void OnStageChanged(AObjective* Objective, int32 OldStage, int32 NewStage);
	UFUNCTION()
	void OnTrackedActorsChanged(AObjective* Objective);

	// "activated Primary", "tracked Primary 1", "stage Primary 0 2", ... (class names without the
	// suite's prefix).
	TArray<FString> Heard;
};
