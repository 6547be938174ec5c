#pragma once

// FSkillsBranch: one row of the skill tree, named after its level attribute ("WeaponsLevel"), with
// the story variable that mirrors the level and the perks each level unlocks.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayAttribute.h"
#include "GameplayEffect.h"
#include "Templates/SubclassOf.h"

#include "SkillsBranch.generated.h"

// The perks a skill level grants.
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

USTRUCT(BlueprintType)
struct FSkillsBranch : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SkillName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SkillBranchDescription;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SkillLevelDescription;

	// Full name of the story variable holding the level ("Skills.Weapons").
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FString ArticySkillName;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FGameplayAttribute AttributeReference;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FGameplayAttribute SecondaryAttributeReference;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SecondaryAttributeDesciption;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	TSubclassOf<UGameplayEffect> SetSkillLevelGameplayEffect;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	TMap<int32, FGameplayEffectsForSkillLevel> PerksForSkillLevel;
};
