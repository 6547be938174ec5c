#pragma once

// UAttributeSetBase: the player's gameplay attributes.

#include "CoreMinimal.h"
#include "AttributeSet.h"

#include "AttributeSetBase.generated.h"

UCLASS(BlueprintType)
class UAttributeSetBase : public UAttributeSet
{
	GENERATED_BODY()

public:
	// The share added to every point hit of the player: a hit does (1 + boost) times its damage.
	UPROPERTY(BlueprintReadOnly, Category = "Damage")
	FGameplayAttributeData CriticalDamageBoost;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, CriticalDamageBoost)

	// For weapon-upgrade chips: the share of a chip's boost the tech skill adds on top of it.
	UPROPERTY(BlueprintReadOnly, Category = "Skills")
	FGameplayAttributeData SkillBonusTechExp;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusTechExp)

	// ---- Healing item cap, read by the backpack ----

	// How many healing items the backpack holds.
	UPROPERTY(BlueprintReadOnly, Category = "Healing")
	FGameplayAttributeData TotalHealingItemCap;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, TotalHealingItemCap)
};
