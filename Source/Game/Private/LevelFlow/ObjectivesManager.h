#pragma once

// UObjectivesManager: the single owner of the playthrough's objectives (saved with the game
// state). Objectives are addressed by class: the manager spawns one on first use from its table
// row, moves it through its states, keeps one active objective tracked after every activation,
// completion and failure, and announces each change to the HUD and the player's progression.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Engine/DataTable.h"
#include "LevelFlow/Objective.h"
#include "Templates/SubclassOf.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ObjectivesManager.generated.h"

class AActor;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FObjectiveActivated, AObjective*, Objective);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FObjectiveFailed, AObjective*, Objective);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FObjectiveCompleted, AObjective*, Objective);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FObjectiveTracked, AObjective*, Objective, bool, bTracked);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FObjectiveStageChanged, AObjective*, Objective, int32, OldStage, int32, NewStage);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FObjectiveTrackedActorsChanged, AObjective*, Objective);
DECLARE_DYNAMIC_MULTICAST_DELEGATE(FObjectivesUpdated);
DECLARE_MULTICAST_DELEGATE_OneParam(FObjectiveInfoRefresh, TSubclassOf<AObjective> /*Objective*/);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UObjectivesManager : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UObjectivesManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void OnAfterLoad() override;

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void ActivateObjective(TSubclassOf<AObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void CompleteObjective(TSubclassOf<AObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void FailObjective(TSubclassOf<AObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void ChangeObjectiveStage(TSubclassOf<AObjective> ObjectiveClass, int32 NewStage);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void TrackObjective(TSubclassOf<AObjective> ObjectiveClass);

	// Adds (bActive) or removes TargetActor among an active objective's targets; with
	// bRemoveAllPrevious the earlier targets go first.
	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void SetObjectiveTargetActor(TSubclassOf<AObjective> ObjectiveClass, AActor* TargetActor, bool bActive, bool bRemoveAllPrevious);

	// The held objective of exactly that class, or null; never spawns.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	AObjective* GetObjective(TSubclassOf<AObjective> ObjectiveClass) const;

	// Its stage, -1 without the objective.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	int32 GetObjectiveStage(TSubclassOf<AObjective> ObjectiveClass) const;

	// Its state, Inactive without the objective.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	EObjectiveState GetObjectiveState(TSubclassOf<AObjective> ObjectiveClass) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	TArray<AObjective*> GetActiveObjectives() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	TArray<AObjective*> GetCompletedObjectives() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	TArray<AObjective*> GetFailedObjectives() const;

	// The first active primary objective, or null.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	AObjective* GetPrimaryObjective() const;

	// The first active tracked objective, or null.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objectives")
	AObjective* GetTrackedObjective() const;

	// The held objective of that class, spawned from its table row when missing; null without a row.
	AObjective* FindOrCreateObjective(TSubclassOf<AObjective> ObjectiveClass);

	// While an objective is active and none of them is tracked, tracks the first active primary
	// one, else the first active one.
	void EnsureTrackedObjective();

	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveActivated OnObjectiveActivated;

	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveFailed OnObjectiveFailed;

	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveCompleted OnObjectiveCompleted;

	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveTracked OnObjectiveTracked;

	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveStageChanged OnObjectiveStageChanged;

	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveTrackedActorsChanged OnObjectiveTrackedActorsChanged;

	// Rows of FObjectiveData named after the objective classes.
	UPROPERTY(EditDefaultsOnly, Category = "Objectives")
	TObjectPtr<UDataTable> ObjectivesDataTable;

	// Every objective spawned so far, in creation order.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objectives")
	TArray<TObjectPtr<AObjective>> Objectives;

	// Raised after every change of the objectives.
	FObjectivesUpdated OnObjectivesUpdated;

	// Raised when the HUD asks the objective panels to show one objective's info again.
	FObjectiveInfoRefresh OnObjectiveInfoRefresh;

private:
	TArray<AObjective*> ObjectivesInState(EObjectiveState State) const;
	void SetTrackedAndAnnounce(AObjective* Objective, bool bTracked);
};
