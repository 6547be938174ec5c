/*
 * Declares the reflected types that the attribute tests look up, change, load and save. The
 * property declarations carry the behaviour: the property's type decides whether it is an
 * attribute, the SaveGame flag whether it is written to a save, and the declaration order its
 * place in the reflected list. Values move from a set into the bytes of the save-game object and
 * from there into another set, while the actor pairs a set with the component that changes it.
 */
#pragma once

// Attribute sets for the attribute tests: one with a clamping hook and a plain float attribute, one
// with twenty SaveGame attributes beside two that are not saved, a data-table row naming
// attributes, a save-game object carrying a set's saved bytes, and an actor holding a set.

#include "CoreMinimal.h"
#include "AbilitySystemComponent.h"
#include "AttributeSet.h"
#include "Engine/TableRowBase.h"
#include "GameFramework/Actor.h"
#include "GameFramework/SaveGame.h"
#include "UObject/ObjectMacros.h"

#include "AttributeTestTypes.generated.h"

// Reflection lists Health, Shield and Speed in this order, and the tests index them by position,
// so adding or moving an attribute changes what they see.
UCLASS()
class UAttrTestSet : public UAttributeSet
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Health;
	// Generates the static GetHealthAttribute and the value getter, setter and initter. InitHealth
	// writes base and current value without running the hooks, while a setter goes through them.
	ATTRIBUTE_ACCESSORS(UAttrTestSet, Health)

	// Kept within [0, 50] by PreAttributeChange.
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Shield;
	ATTRIBUTE_ACCESSORS(UAttrTestSet, Shield)

	// A plain float attribute: one value, no base of its own.
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	float Speed = 600.f;
	// Generates only GetSpeedAttribute; tests read the value straight from the member.
	GAMEPLAYATTRIBUTE_PROPERTY_GETTER(UAttrTestSet, Speed)

	// Not an attribute.
	UPROPERTY()
	int32 Revision = 0;

	// NewValue is a reference: what the hook leaves in it is what gets stored.
	void PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue) override;
	// Runs after the value is stored, so it sees the clamped number.
	void PostAttributeChange(const FGameplayAttribute& Attribute, float OldValue, float NewValue) override;

	// Holds entries such as "Shield 0->50". It is no UPROPERTY, so reflection does not see it.
	TArray<FString> ChangeLog;
};

// The round-trip test derives each value from the attribute's position, from WeaponsLevel at 0 to
// BonusMaxHealth at 21, and expects exactly 20 of the 22 to carry the SaveGame flag. Adding,
// removing or unflagging one means changing those counts.
UCLASS()
class UAttrTestSaveSet : public UAttributeSet
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData WeaponsLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, WeaponsLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData ArmorLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, ArmorLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData VisionLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, VisionLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData TechnologyLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, TechnologyLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData DeductionLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, DeductionLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData FocusLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, FocusLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData ExplosivesLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, ExplosivesLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData HealingLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, HealingLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData SpeechLevel;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, SpeechLevel)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData DashCooldown;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, DashCooldown)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData ShockWaveCooldown;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, ShockWaveCooldown)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData ShieldCooldown;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, ShieldCooldown)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData GeneralExpBoost;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, GeneralExpBoost)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData HighCaliberDamageMitigation;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, HighCaliberDamageMitigation)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData LowCaliberDamageMitigation;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, LowCaliberDamageMitigation)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData TackleDamageBoost;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, TackleDamageBoost)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData CriticalDamageBoost;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, CriticalDamageBoost)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData SlomoCooldown;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, SlomoCooldown)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData SlomoResource;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, SlomoResource)

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Saved")
	FGameplayAttributeData ApprovalMultiplier;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, ApprovalMultiplier)

	UPROPERTY(BlueprintReadOnly, Category = "Unsaved")
	FGameplayAttributeData SkillBonusFocus;
	// Without the SaveGame flag a save-game archive skips the property, so a freshly loaded set
	// keeps 0 here. The category name plays no part in that.
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, SkillBonusFocus)

	UPROPERTY(BlueprintReadOnly, Category = "Unsaved")
	FGameplayAttributeData BonusMaxHealth;
	ATTRIBUTE_ACCESSORS(UAttrTestSaveSet, BonusMaxHealth)
};

// A row type for content that names attributes as text. The two property names matter beyond this
// struct, since load errors are checked for them.
USTRUCT()
struct FAttrTestRow : public FTableRowBase
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = "Test")
	FGameplayAttribute AttributeReference;

	// May stay unset: the attribute is then invalid, which is not a load error.
	UPROPERTY(EditAnywhere, Category = "Test")
	FGameplayAttribute SecondaryAttributeReference;
};

// Holds the bytes without knowing which set they came from, so the reader must supply a set of the
// right class.
UCLASS()
class UAttrTestSaveGame : public USaveGame
{
	GENERATED_BODY()

public:
	// The attribute set's SaveGame properties, as the tagged save-game archive writes them.
	UPROPERTY(SaveGame)
	TArray<uint8> AttributeBytes;
};

// The component takes on the set because both are subobjects of this actor.
UCLASS()
class AAttrTestActor : public AActor
{
	GENERATED_BODY()

public:
	AAttrTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;

	// Tests compare this pointer with what the component returns, to show that it uses this very
	// set and makes no second one.
	UPROPERTY()
	TObjectPtr<UAttrTestSet> Attributes;
};
