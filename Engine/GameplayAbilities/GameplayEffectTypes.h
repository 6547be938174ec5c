#pragma once

// Small types the gameplay effects and the ability system component share: the modifier
// operations, the tag event kinds, what an attribute change reports and the delegates for both.

#include "CoreTypes.h"
#include "Delegates/DelegateCombinations.h"
#include "GameplayAttribute.h"
#include "GameplayTagContainer.h"
#include "UObject/ObjectMacros.h"

#include "GameplayEffectTypes.generated.h"

struct FGameplayEffectModCallbackData;
struct FGameplayEffectSpec;

DECLARE_LOG_CATEGORY_EXTERN(LogAbilitySystem, Log, All);

// How a modifier changes its attribute. The first four keep the numbers content and saves were
// written with (AddBase/MultiplyAdditive/DivideAdditive are their newer names); MultiplyCompound
// and AddFinal come after them, and Max stays one past the last operation.
UENUM(BlueprintType)
namespace EGameplayModOp
{
enum Type
{
	Additive = 0,
	Multiplicitive = 1,
	Division = 2,
	Override = 3,
	MultiplyCompound = 4,
	AddFinal = 5,
	Max = 6 UMETA(Hidden),

	AddBase = 0 UMETA(Hidden),
	MultiplyAdditive = 1 UMETA(Hidden),
	DivideAdditive = 2 UMETA(Hidden),
};
}

// Which changes of a tag's count a tag event reports.
UENUM(BlueprintType)
namespace EGameplayTagEventType
{
enum Type
{
	// Only when the tag is first counted or its count returns to 0.
	NewOrRemoved,
	// Every change of the count.
	AnyCountChange,
};
}

// One modifier, evaluated: what a Pre/PostGameplayEffectExecute hook sees.
struct FGameplayModifierEvaluatedData
{
	FGameplayAttribute Attribute;
	EGameplayModOp::Type ModifierOp = EGameplayModOp::Additive;
	float Magnitude = 0.f;
	bool IsValid = false;
};

// An attribute's current value changed.
struct FOnAttributeChangeData
{
	FGameplayAttribute Attribute;
	float NewValue = 0.f;
	float OldValue = 0.f;
	// The execution that changed the base value (instant and periodic effects); null otherwise.
	const FGameplayEffectModCallbackData* GEModData = nullptr;
	// The effect whose execution, application or removal changed the value; null for direct changes.
	const FGameplayEffectSpec* GESpec = nullptr;
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnGameplayAttributeValueChange, const FOnAttributeChangeData&);
DECLARE_MULTICAST_DELEGATE_TwoParams(FOnGameplayEffectTagCountChanged, const FGameplayTag, int32);

// The value an operation gives when it alone acts on Value (how executions change base values).
float ApplyGameplayModOp(float Value, EGameplayModOp::Type Op, float Magnitude);
