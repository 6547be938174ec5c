#pragma once

// UObjectivesManager: the objectives of the playthrough (saved) and the one the player tracks.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Templates/SubclassOf.h"
#include "Save/SaveLoadObjectInterface.h"

#include "ObjectivesManager.generated.h"

class AActor;
class UObjective;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FObjectiveCompleted, UObjective*, Objective);

UCLASS(Blueprintable, ClassGroup = "LevelFlow", meta = (BlueprintSpawnableComponent))
class UObjectivesManager : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UObjectivesManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The held objective of exactly that class, or null.
	UFUNCTION(BlueprintCallable, Category = "Objectives")
	UObjective* GetObjective(TSubclassOf<UObjective> ObjectiveClass) const;

	// The held objective of that class, created when missing.
	UObjective* FindOrCreateObjective(TSubclassOf<UObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void TrackObjective(TSubclassOf<UObjective> ObjectiveClass);

	// ---- Story scripts drive the objectives by class (created on first use) ----

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void ActivateObjective(TSubclassOf<UObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void CompleteObjective(TSubclassOf<UObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void FailObjective(TSubclassOf<UObjective> ObjectiveClass);

	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void ChangeObjectiveStage(TSubclassOf<UObjective> ObjectiveClass, int32 NewStage);

	// Adds (bActive) or removes TargetActor among the objective's marked targets; with
	// bRemoveAllPrevious the earlier targets go first.
	UFUNCTION(BlueprintCallable, Category = "Objectives")
	void SetObjectiveTargetActor(TSubclassOf<UObjective> ObjectiveClass, AActor* TargetActor, bool bActive, bool bRemoveAllPrevious);

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objectives")
	TArray<TObjectPtr<UObjective>> Objectives;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objectives")
	TObjectPtr<UObjective> TrackedObjective;

	// An active objective was completed.
	UPROPERTY(BlueprintAssignable, Category = "Objectives")
	FObjectiveCompleted OnObjectiveCompleted;
};
