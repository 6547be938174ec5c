#pragma once

// FGameplayAttributeData: one attribute's value. Effects that execute (instant, periodic) move the
// base value; effects that last (duration, infinite) only change the current value while they are
// active, and the current value falls back to the base value when they go.

#include "CoreTypes.h"
#include "UObject/ObjectMacros.h"

#include "GameplayAttributeData.generated.h"

USTRUCT(BlueprintType)
struct FGameplayAttributeData
{
	GENERATED_BODY()

	FGameplayAttributeData() = default;
	FGameplayAttributeData(float DefaultValue)
		: BaseValue(DefaultValue)
		, CurrentValue(DefaultValue)
	{
	}

	float GetCurrentValue() const { return CurrentValue; }
	void SetCurrentValue(float NewValue) { CurrentValue = NewValue; }
	float GetBaseValue() const { return BaseValue; }
	void SetBaseValue(float NewValue) { BaseValue = NewValue; }

	bool operator==(const FGameplayAttributeData& Other) const { return BaseValue == Other.BaseValue && CurrentValue == Other.CurrentValue; }

	// Both SaveGame so that an attribute flagged SaveGame in its set carries its values into a save.
	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Attribute")
	float BaseValue = 0.f;

	UPROPERTY(BlueprintReadOnly, SaveGame, Category = "Attribute")
	float CurrentValue = 0.f;
};
