#pragma once

// UGameplayEffect: the definition of an effect, read from its class default object (content makes
// effects as blueprint classes on it). An effect executes once (Instant: base values change), or
// stays active for a time or until removed (HasDuration, Infinite: current values change while it
// is active, its owned tags and abilities are granted). With a Period it executes every period instead of
// modifying current values. Each application is its own active effect; there is no stacking.
// Gameplay cues are kept as data only.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/EnumAsByte.h"
#include "GameplayAbilitySpecHandle.h"
#include "GameplayAttribute.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagContainer.h"
#include "ScalableFloat.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"

#include "GameplayEffect.generated.h"

class UGameplayAbility;
struct FGameplayEffectSpec;

UENUM(BlueprintType)
enum class EGameplayEffectDurationType : uint8
{
	Instant,
	Infinite,
	HasDuration,
};

// Where a modifier's magnitude comes from; numbered as the engine numbers them (custom
// calculations, 2, are not used by this game).
UENUM(BlueprintType)
enum class EGameplayEffectMagnitudeCalculation : uint8
{
	ScalableFloat = 0,
	AttributeBased = 1,
	SetByCaller = 3,
};

// Whose attribute an attribute-based magnitude reads.
UENUM(BlueprintType)
enum class EGameplayEffectAttributeCaptureSource : uint8
{
	// The applier: the ability system that made the effect's context.
	Source,
	// The receiver; not captured here (no effect of the game reads one), so it reads as 0.
	Target,
};

USTRUCT(BlueprintType)
struct FGameplayEffectAttributeCaptureDefinition
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "Capture")
	FGameplayAttribute AttributeToCapture;

	UPROPERTY(EditDefaultsOnly, Category = "Capture")
	EGameplayEffectAttributeCaptureSource AttributeSource = EGameplayEffectAttributeCaptureSource::Source;

	// Kept as data: the value is always read when the spec works out its magnitudes.
	UPROPERTY(EditDefaultsOnly, Category = "Capture")
	bool bSnapshot = false;
};

// Coefficient * (attribute + PreMultiplyAdditiveValue) + PostMultiplyAdditiveValue, each scalable
// by the effect's level; the attribute is the current value of BackingAttribute.
USTRUCT(BlueprintType)
struct FAttributeBasedFloat
{
	GENERATED_BODY()

	float CalculateMagnitude(const FGameplayEffectSpec& Spec) const;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FScalableFloat Coefficient = FScalableFloat(1.f);

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FScalableFloat PreMultiplyAdditiveValue;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FScalableFloat PostMultiplyAdditiveValue;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FGameplayEffectAttributeCaptureDefinition BackingAttribute;
};

// A magnitude the applier sets on the spec, by tag (when valid) or else by name.
USTRUCT(BlueprintType)
struct FSetByCallerFloat
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "SetByCaller")
	FName DataName;

	UPROPERTY(EditDefaultsOnly, Category = "SetByCaller")
	FGameplayTag DataTag;
};

USTRUCT(BlueprintType)
struct FGameplayEffectModifierMagnitude
{
	GENERATED_BODY()

	FGameplayEffectModifierMagnitude() = default;
	FGameplayEffectModifierMagnitude(const FScalableFloat& Value)
		: ScalableFloatMagnitude(Value)
	{
	}

	// The magnitude for this spec; a set-by-caller value the spec lacks gives 0 with a warning.
	float CalculateMagnitude(const FGameplayEffectSpec& Spec) const;
	// The static value at a level, without a spec; false for set-by-caller magnitudes.
	bool GetStaticMagnitudeIfPossible(float Level, float& OutMagnitude) const;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	EGameplayEffectMagnitudeCalculation MagnitudeCalculationType = EGameplayEffectMagnitudeCalculation::ScalableFloat;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FScalableFloat ScalableFloatMagnitude;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FSetByCallerFloat SetByCallerMagnitude;

	UPROPERTY(EditDefaultsOnly, Category = "Magnitude")
	FAttributeBasedFloat AttributeBasedMagnitude;
};

// One attribute change an effect makes.
USTRUCT(BlueprintType)
struct FGameplayModifierInfo
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "GameplayModifier")
	FGameplayAttribute Attribute;

	UPROPERTY(EditDefaultsOnly, Category = "GameplayModifier")
	TEnumAsByte<EGameplayModOp::Type> ModifierOp = EGameplayModOp::Additive;

	UPROPERTY(EditDefaultsOnly, Category = "GameplayModifier")
	FGameplayEffectModifierMagnitude ModifierMagnitude;
};

// Tags a child effect class takes from its parent: the parent's combined tags, plus Added, less
// Removed (a removed tag also takes its child tags away).
USTRUCT(BlueprintType)
struct FInheritedTagContainer
{
	GENERATED_BODY()

	// Recomputes CombinedTags over the parent's combined tags (null for none).
	void UpdateInheritedTagProperties(const FInheritedTagContainer* Parent);

	UPROPERTY(VisibleAnywhere, Transient, Category = "Tags")
	FGameplayTagContainer CombinedTags;

	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer Added;

	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer Removed;
};

// Cue tags, kept as data: nothing plays them.
USTRUCT(BlueprintType)
struct FGameplayEffectCue
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "GameplayCue")
	FGameplayTagContainer GameplayCueTags;

	UPROPERTY(EditDefaultsOnly, Category = "GameplayCue")
	float MinLevel = 0.f;

	UPROPERTY(EditDefaultsOnly, Category = "GameplayCue")
	float MaxLevel = 0.f;
};

// What happens to an ability an effect granted when the effect goes.
UENUM(BlueprintType)
enum class EGameplayEffectGrantedAbilityRemovePolicy : uint8
{
	// Cleared at once; a running activation is cancelled.
	CancelAbilityImmediately,
	// Cleared at once when idle, else when the running activation ends.
	RemoveAbilityOnEnd,
	// Kept.
	DoNothing,
};

// One ability an active effect grants while it lasts: the data that decides its level and input id.
USTRUCT(BlueprintType)
struct FGameplayAbilitySpecDef
{
	GENERATED_BODY()

	UPROPERTY(EditDefaultsOnly, Category = "Ability")
	TSubclassOf<UGameplayAbility> Ability;

	// Read at the effect's level.
	UPROPERTY(EditDefaultsOnly, Category = "Ability")
	FScalableFloat LevelScalableFloat = FScalableFloat(1.f);

	// The input id PressInputID and ReleaseInputID reach it by; INDEX_NONE for none.
	UPROPERTY(EditDefaultsOnly, Category = "Ability")
	int32 InputID = INDEX_NONE;

	UPROPERTY(EditDefaultsOnly, Category = "Ability")
	EGameplayEffectGrantedAbilityRemovePolicy RemovalPolicy = EGameplayEffectGrantedAbilityRemovePolicy::CancelAbilityImmediately;
};

UCLASS(Blueprintable)
class UGameplayEffect : public UObject
{
	GENERATED_BODY()

public:
	// Tags granted to the target while the effect is active (InheritableOwnedTagsContainer combined).
	const FGameplayTagContainer& GetGrantedTags() const;
	// Tags the effect itself carries (InheritableGameplayEffectTags combined).
	const FGameplayTagContainer& GetAssetTags() const;
	// Active effects whose tags match any of these are removed when this one is applied.
	const FGameplayTagContainer& GetRemoveGameplayEffectsWithTags() const;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Duration")
	EGameplayEffectDurationType DurationPolicy = EGameplayEffectDurationType::Instant;

	// Seconds of game time, for HasDuration.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Duration")
	FGameplayEffectModifierMagnitude DurationMagnitude;

	// Seconds between executions; 0 for an effect that does not repeat.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Period")
	FScalableFloat Period;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Period")
	bool bExecutePeriodicEffectOnApplication = true;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "GameplayEffect")
	TArray<FGameplayModifierInfo> Modifiers;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tags")
	FInheritedTagContainer InheritableGameplayEffectTags;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tags")
	FInheritedTagContainer InheritableOwnedTagsContainer;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Tags")
	FInheritedTagContainer RemoveGameplayEffectsWithTags;

	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Display")
	TArray<FGameplayEffectCue> GameplayCues;

	// Given to the target while a duration or infinite application is active (instant ones grant
	// nothing), with the effect's context source object as their source.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Abilities")
	TArray<FGameplayAbilitySpecDef> GrantedAbilities;

private:
	// The same container of the parent class's default object, when it is an effect too.
	const FInheritedTagContainer* FindParentContainer(FInheritedTagContainer UGameplayEffect::*Member) const;
	const FGameplayTagContainer& CombineTags(FInheritedTagContainer UGameplayEffect::*Member) const;
};
