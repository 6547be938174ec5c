#pragma once

// UAttributeSetBase: the player's 35 gameplay attributes. Every value starts at 0; the character's
// default-attributes effect gives the starting values, and only gameplay effects change them (the set
// clamps nothing and reacts to nothing).

#include "CoreMinimal.h"
#include "AttributeSet.h"

#include "AttributeSetBase.generated.h"

UCLASS(BlueprintType)
class UAttributeSetBase : public UAttributeSet
{
	GENERATED_BODY()

public:
	// Skill level of the weapons branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData WeaponsLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, WeaponsLevel)

	// Skill level of the armour branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData ArmorLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, ArmorLevel)

	// Skill level of the vision branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData VisionLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, VisionLevel)

	// Skill level of the technology branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData TechnologyLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, TechnologyLevel)

	// Skill level of the deduction branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData DeductionLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, DeductionLevel)

	// Skill level of the focus (bullet-time) branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData FocusLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, FocusLevel)

	// Skill level of the explosives branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData ExplosivesLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, ExplosivesLevel)

	// Skill level of the healing branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData HealingLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, HealingLevel)

	// Skill level of the speech branch.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Skills")
	FGameplayAttributeData SpeechLevel;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SpeechLevel)

	// Bonus to the hit damage of firearms.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusFirearmsDamage;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusFirearmsDamage)

	// Share of every hit on the player that is taken away.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusDamageMitigation;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusDamageMitigation)

	// Range bonus of detective mode.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusVisionRange;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusVisionRange)

	// Range bonus of investigation icons.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusCSIRangeMod;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusCSIRangeMod)

	// Technology boost: multiplies weapon-upgrade stats and chip boosts.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusTechExp;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusTechExp)

	// Experience bonus of the deduction skill.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusDeductionExp;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusDeductionExp)

	// Extra share taken away from explosive hits on the player.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusExplosiveDamageMitigation;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusExplosiveDamageMitigation)

	// Share added to the bullet-time resource maximum.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusFocus;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusFocus)

	// Focus unlocking bonus.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusFocusUnlocking;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusFocusUnlocking)

	// Bullet-time combat multiplier.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusFocusCombatActionMultiplier;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusFocusCombatActionMultiplier)

	// Share added to the player's maximum health.
	UPROPERTY(BlueprintReadOnly, Category = "Health")
	FGameplayAttributeData BonusMaxHealth;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, BonusMaxHealth)

	// Share of maximum health a fuse box restores.
	UPROPERTY(BlueprintReadOnly, Category = "Health")
	FGameplayAttributeData SkillBonusHealingRecoveryFuseBoxes;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusHealingRecoveryFuseBoxes)

	// Share of maximum health up to which the player regenerates.
	UPROPERTY(BlueprintReadOnly, Category = "Health")
	FGameplayAttributeData SkillBonusHealingAutoRegeneration;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusHealingAutoRegeneration)

	// Bonus of the speech skill.
	UPROPERTY(BlueprintReadOnly, Category = "Bonuses")
	FGameplayAttributeData SkillBonusSpeechExp;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SkillBonusSpeechExp)

	// How many healing items the backpack holds.
	UPROPERTY(BlueprintReadOnly, Category = "Healing")
	FGameplayAttributeData TotalHealingItemCap;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, TotalHealingItemCap)

	// Length of the dash cooldown.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Abilities")
	FGameplayAttributeData DashCooldown;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, DashCooldown)

	// Length of the shock-wave cooldown.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Abilities")
	FGameplayAttributeData ShockWaveCooldown;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, ShockWaveCooldown)

	// Length of the shield cooldown.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Abilities")
	FGameplayAttributeData ShieldCooldown;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, ShieldCooldown)

	// General experience bonus.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Bonuses")
	FGameplayAttributeData GeneralExpBoost;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, GeneralExpBoost)

	// Mitigation against high-calibre hits.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Damage")
	FGameplayAttributeData HighCaliberDamageMitigation;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, HighCaliberDamageMitigation)

	// Extra share taken away from projectile hits on the player.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Damage")
	FGameplayAttributeData LowCaliberDamageMitigation;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, LowCaliberDamageMitigation)

	// Tackle damage bonus.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Damage")
	FGameplayAttributeData TackleDamageBoost;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, TackleDamageBoost)

	// A point hit the player deals does (1 + boost) times its damage.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Damage")
	FGameplayAttributeData CriticalDamageBoost;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, CriticalDamageBoost)

	// Bullet-time cooldown.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Abilities")
	FGameplayAttributeData SlomoCooldown;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SlomoCooldown)

	// Bullet-time resource.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Abilities")
	FGameplayAttributeData SlomoResource;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, SlomoResource)

	// Multiplier on dialogue approval points.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Speech")
	FGameplayAttributeData ApprovalMultiplier;
	ATTRIBUTE_ACCESSORS(UAttributeSetBase, ApprovalMultiplier)
};
