#pragma once

// FGameplayEffectSpec: one application of an effect definition: its level, context, set-by-caller
// magnitudes, extra tags, and the modifier magnitudes, duration and period worked out for that
// level. FGameplayEffectSpecHandle shares a spec made ahead (MakeOutgoingSpec).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "GameplayEffectContext.h"
#include "GameplayTagContainer.h"
#include "Templates/SharedPointer.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "GameplayEffectSpec.generated.h"

class UGameplayEffect;

USTRUCT(BlueprintType)
struct FGameplayEffectSpec
{
	GENERATED_BODY()

	FGameplayEffectSpec() = default;
	FGameplayEffectSpec(const UGameplayEffect* InDef, const FGameplayEffectContextHandle& InEffectContext, float InLevel = 1.f);

	void SetLevel(float InLevel);
	float GetLevel() const { return Level; }
	const FGameplayEffectContextHandle& GetContext() const { return EffectContext; }
	void SetContext(const FGameplayEffectContextHandle& NewContext) { EffectContext = NewContext; }

	// Seconds; -1 for an infinite effect, 0 for an instant one.
	float GetDuration() const { return Duration; }
	void SetDuration(float NewDuration) { Duration = NewDuration; }
	// Seconds between executions; 0 when it does not repeat.
	float GetPeriod() const { return Period; }

	// The modifier's magnitude for this spec (0 for an index out of range).
	float GetModifierMagnitude(int32 ModifierIndex) const;
	// Works out modifiers, duration and period for the level and set-by-caller values; application
	// does this, so values set before applying count.
	void CalculateModifierMagnitudes();

	void SetSetByCallerMagnitude(FName DataName, float Magnitude);
	void SetSetByCallerMagnitude(FGameplayTag DataTag, float Magnitude);
	// DefaultIfNotFound when the value was not set (with a warning when asked).
	float GetSetByCallerMagnitude(FName DataName, bool bWarnIfNotFound = true, float DefaultIfNotFound = 0.f) const;
	float GetSetByCallerMagnitude(FGameplayTag DataTag, bool bWarnIfNotFound = true, float DefaultIfNotFound = 0.f) const;

	// Granted tags: the definition's owned tags and the dynamic ones.
	void GetAllGrantedTags(FGameplayTagContainer& Container) const;
	// Asset tags: the definition's own tags and the dynamic ones.
	void GetAllAssetTags(FGameplayTagContainer& Container) const;
	void AddDynamicAssetTag(FGameplayTag Tag) { DynamicAssetTags.AddTag(Tag); }
	void AppendDynamicAssetTags(const FGameplayTagContainer& Tags) { DynamicAssetTags.AppendTags(Tags); }
	const FGameplayTagContainer& GetDynamicAssetTags() const { return DynamicAssetTags; }

	UPROPERTY()
	TObjectPtr<const UGameplayEffect> Def;

	// Tags granted with this application only.
	UPROPERTY()
	FGameplayTagContainer DynamicGrantedTags;

	UPROPERTY()
	FGameplayTagContainer DynamicAssetTags;

	UPROPERTY()
	TMap<FName, float> SetByCallerNameMagnitudes;

	UPROPERTY()
	TMap<FGameplayTag, float> SetByCallerTagMagnitudes;

private:
	// bStaticOnly: leave out what needs set-by-caller values (before application).
	void CalculateDurationAndPeriod(bool bStaticOnly);

	float Level = 1.f;
	float Duration = 0.f;
	float Period = 0.f;
	TArray<float> ModifierMagnitudes;
	FGameplayEffectContextHandle EffectContext;
};

USTRUCT(BlueprintType)
struct FGameplayEffectSpecHandle
{
	GENERATED_BODY()

	FGameplayEffectSpecHandle() = default;
	explicit FGameplayEffectSpecHandle(FGameplayEffectSpec* DataPtr)
		: Data(DataPtr)
	{
	}

	bool IsValid() const { return Data.IsValid(); }

	TSharedPtr<FGameplayEffectSpec> Data;
};
