#pragma once

// UObjective: one objective of the story; its blueprint subclass describes its stages.

#include "CoreMinimal.h"
#include "LevelFlow/ObjectiveData.h"
#include "UObject/Object.h"

#include "Objective.generated.h"

class AActor;

UENUM(BlueprintType)
enum class EObjectiveState : uint8
{
	Inactive = 0,
	Active = 1,
	Completed = 2,
	Failed = 3
};

UCLASS(Blueprintable, BlueprintType)
class UObjective : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	EObjectiveState State = EObjectiveState::Inactive;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 CurrentStage = 0;

	// The actors the objective's markers point at.
	UPROPERTY(BlueprintReadOnly, Category = "Objective")
	TArray<TObjectPtr<AActor>> TargetActors;

	// Static data, rewards included.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Objective")
	FObjectiveData ObjectiveData;
};
