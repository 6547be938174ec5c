#pragma once

// FGameplayEffectsForSkillLevel: the perks one level of a skill branch unlocks: the effects applied
// when the level is reached, and the texts the skill screens show for it.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayEffect.h"
#include "Templates/SubclassOf.h"

#include "GameplayEffectsForSkillLevel.generated.h"

USTRUCT(BlueprintType)
struct FGameplayEffectsForSkillLevel : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	TArray<TSubclassOf<UGameplayEffect>> GameplayEffects;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SkillLevelDescription;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SkillLevelDescriptionInfo;
};
