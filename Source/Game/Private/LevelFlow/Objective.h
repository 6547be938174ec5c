#pragma once

// AObjective: one quest, task or side quest. The objectives manager spawns one actor of each
// objective class when first needed and drives its state; the actor keeps the state, the stage and
// its history, the targets the HUD marks and the markers spawned for them. Blueprint subclasses
// supply the reactions and the texts.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Internationalization/Text.h"
#include "LevelFlow/ObjectiveData.h"
#include "Save/SaveLoadObjectInterface.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "Objective.generated.h"

class UObject;

UENUM(BlueprintType)
enum class EObjectiveState : uint8
{
	Inactive = 0,
	Active = 1,
	Completed = 2,
	Failed = 3
};

// The briefing lines of one stage.
USTRUCT(BlueprintType)
struct FTextArray
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Objective")
	TArray<FText> Lines;
};

// One target of an objective.
USTRUCT(BlueprintType)
struct FTargetPointData
{
	GENERATED_BODY()

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Objective")
	TObjectPtr<AActor> TargetActor;

	// The actor's full object path: how a loaded game finds it again.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	FString TargetActorPath;

	// The world the objective lived in when the target was added.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	FString Level;
};

UCLASS(Blueprintable, BlueprintType)
class AObjective : public AActor, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	AObjective(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void BeginPlay() override;
	void OnAfterLoad() override;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	bool CanBeActivated() const;
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	bool IsActive() const { return State == EObjectiveState::Active; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	bool IsCompleted() const { return State == EObjectiveState::Completed; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	bool IsFailed() const { return State == EObjectiveState::Failed; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	bool IsObjectiveTracked() const { return bIsTracked; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	bool IsPrimaryObjective() const { return ObjectiveData.Category == EObjectiveCategory::Primary; }
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Objective")
	EObjectiveState GetObjectiveState() const { return State; }

	UFUNCTION(BlueprintCallable, Category = "Objective")
	void SetAttention(bool bNewAttention) { bAttention = bNewAttention; }

	// Adds (bActivate) or removes Actor among the targets, then re-applies the targets' activity.
	UFUNCTION(BlueprintCallable, Category = "Objective")
	void SetTargetActor(AActor* Actor, bool bActivate);

	// Switches the targets off, destroys the markers (last first) and forgets the targets.
	UFUNCTION(BlueprintCallable, Category = "Objective")
	void ClearTargetActors();

	// Sets the state alone: no event, telemetry or notification.
	UFUNCTION(BlueprintCallable, Category = "Objective|Debug")
	void DEBUG_ForceChangeState(EObjectiveState NewState) { State = NewState; }

	// ---- Reactions and texts of the blueprint subclasses ----

	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	void OnActivate();
	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	void OnComplete();
	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	void OnFail();
	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	void OnTrack(bool bTrack);

	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	TArray<FText> GetDescription();
	UFUNCTION(BlueprintNativeEvent, Category = "Objective")
	TArray<FText> GetObjectiveStage();
	UFUNCTION(BlueprintImplementableEvent, Category = "Objective")
	TArray<FText> GetObjectivesStages();
	UFUNCTION(BlueprintNativeEvent, Category = "Objective")
	TArray<UObject*> GetObjectiveImages();

	// ---- What the objectives manager drives ----

	void SetActiveState();
	void SetCompletedState();
	void SetFailedState();
	// False (and nothing changed) for the current stage.
	bool SetStage(int32 NewStage);
	void SetTracked(bool bTracked);
	void SetTargetsActive(bool bActive);

	// ---- The HUD's markers for the targets ----

	void AddMarker(AActor* Marker);
	void DestroyMarker(TWeakObjectPtr<AActor> Marker);
	const TArray<TWeakObjectPtr<AActor>>& GetMarkers() const { return Markers; }

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Objective")
	TArray<FTextArray> BriefPerStage;

	UPROPERTY(EditDefaultsOnly, BlueprintReadWrite, Category = "Objective")
	TArray<FString> MapTheQuestCanBeDoneOnPerStage;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	TArray<FTargetPointData> Targets;

	// Static data, filled from the objectives table.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	FObjectiveData ObjectiveData;

	UPROPERTY(SaveGame)
	bool bIsTracked = false;

	// The UI should draw the player's attention to the objective.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	bool bAttention = false;

	// Every stage entered, in order.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	TArray<int32> StagesHistory;

	UPROPERTY(SaveGame)
	EObjectiveState State = EObjectiveState::Inactive;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 CurrentStage = 0;

private:
	// The "gameplay_events" record for the category: Field for primary objectives, SideField for
	// secondary and miscellaneous ones, nothing for world events.
	void SendTelemetry(const TCHAR* Field, const TCHAR* SideField) const;

	TArray<TWeakObjectPtr<AActor>> Markers;
};
