#pragma once

// FSkillsBranch: a row of the skill tree, one per branch, named after the branch's level attribute
// ("WeaponsLevel"). Raising that attribute past a key of PerksForSkillLevel grants the key's perks.

#include "CoreMinimal.h"
#include "Engine/DataTable.h"
#include "GameplayAttribute.h"
#include "GameplayEffect.h"
#include "Player/Progression/GameplayEffectsForSkillLevel.h"
#include "Templates/SubclassOf.h"

#include "SkillsBranch.generated.h"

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

	// The skill's name in the story database.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FString ArticySkillName;

	// The branch's level attribute.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FGameplayAttribute AttributeReference;

	// The bonus attribute the skill screens show with the branch.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FGameplayAttribute SecondaryAttributeReference;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	FText SecondaryAttributeDesciption;

	// Sets the branch's level; the skill screens apply it.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	TSubclassOf<UGameplayEffect> SetSkillLevelGameplayEffect;

	// The perks unlocked at each level.
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Skills")
	TMap<int32, FGameplayEffectsForSkillLevel> PerksForSkillLevel;
};
