#pragma once

// FObjectiveData: the static data of one objective, a row of the objectives table; its rewards go
// to the player's progression when the objective completes.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"

#include "ObjectiveData.generated.h"

USTRUCT(BlueprintType)
struct FObjectiveData : public FTableRowBase
{
	GENERATED_BODY()

	// Experience granted on completion.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 ExpPoints = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	bool bAddExperienceAfterQuestCompletion = true;

	// Skill points granted on completion.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 SkillPoints = 0;
};
