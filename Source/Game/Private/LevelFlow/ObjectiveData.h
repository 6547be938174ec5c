#pragma once

// FObjectiveData: the static data of one objective, a row of the objectives table named after the
// objective's class; its rewards go to the player's progression when the objective completes.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "Internationalization/Text.h"
#include "Templates/SubclassOf.h"
#include "UObject/SoftObjectPtr.h"

#include "ObjectiveData.generated.h"

class AObjective;
class UTexture2D;

UENUM(BlueprintType)
enum class EObjectiveCategory : uint8
{
	Primary = 0,
	Secondary = 1,
	WorldEvents = 2,
	Miscellaneous = 3,
};

USTRUCT(BlueprintType)
struct FObjectiveData : public FTableRowBase
{
	GENERATED_BODY()

	// The objective class the row describes.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	TSubclassOf<AObjective> Quest;

	// Shown to the player; also what the telemetry records.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	FText ObjectiveName;

	// Experience granted on completion.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 ExpPoints = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	bool bAddExperienceAfterQuestCompletion = true;

	// Skill points granted on completion.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 SkillPoints = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	int32 TradeResources = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	EObjectiveCategory Category = EObjectiveCategory::Primary;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, SaveGame, Category = "Objective")
	TSoftObjectPtr<UTexture2D> QuestImage;
};
