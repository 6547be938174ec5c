#pragma once

// UAttributeSet: a group of gameplay attributes an ability system component owns. Attributes are
// the set's reflected FGameplayAttributeData (or float) properties; the hooks below are no-ops
// here and let a set clamp or react to changes.
//
// A set declares each attribute with the accessors of the macros at the end of this header:
//   UPROPERTY(BlueprintReadOnly, SaveGame) FGameplayAttributeData Health;
//   ATTRIBUTE_ACCESSORS(UMySet, Health)
// giving GetHealthAttribute(), GetHealth(), SetHealth(float) and InitHealth(float).

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "GameplayAttribute.h"
#include "GameplayAttributeData.h"
#include "UObject/Class.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UnrealType.h"

#include "AttributeSet.generated.h"

class AActor;
class UAbilitySystemComponent;
struct FGameplayEffectModCallbackData;

UCLASS(Abstract, BlueprintType)
class UAttributeSet : public UObject
{
	GENERATED_BODY()

public:
	// Before the current value changes, whatever changes it; NewValue may be changed (clamped).
	virtual void PreAttributeChange(const FGameplayAttribute& Attribute, float& NewValue);
	// After the current value changed.
	virtual void PostAttributeChange(const FGameplayAttribute& Attribute, float OldValue, float NewValue);
	// Before an executed effect (instant or a period) changes a base value; false skips that change.
	virtual bool PreGameplayEffectExecute(FGameplayEffectModCallbackData& Data);
	// After an executed effect changed a base value.
	virtual void PostGameplayEffectExecute(const FGameplayEffectModCallbackData& Data);

	// The actor holding this set (its outer chain), and that actor's ability system.
	AActor* GetOwningActor() const;
	UAbilitySystemComponent* GetOwningAbilitySystemComponent() const;

	// Every attribute of a set class, in declaration order (parents' first).
	static void GetAttributesFromSetClass(const UClass* AttributeSetClass, TArray<FGameplayAttribute>& OutAttributes);

	// What the generated setters call: the base value through the owning ability system (so its
	// current value and change delegates follow), or both values directly without one.
	void SetAttributeBaseValueThroughOwner(const FGameplayAttribute& Attribute, float NewValue);
};

// The property of ClassName named PropertyName, as an attribute; fails to compile for a missing member.
#define GAMEPLAYATTRIBUTE_PROPERTY_GETTER(ClassName, PropertyName) \
	static FGameplayAttribute Get##PropertyName##Attribute() \
	{ \
		static_assert(sizeof(ClassName::PropertyName) > 0, "no such attribute"); \
		static FProperty* Property = FindFProperty<FProperty>(ClassName::StaticClass(), FName(TEXT(#PropertyName))); \
		return Property; \
	}

#define GAMEPLAYATTRIBUTE_VALUE_GETTER(PropertyName) \
	float Get##PropertyName() const \
	{ \
		return PropertyName.GetCurrentValue(); \
	}

#define GAMEPLAYATTRIBUTE_VALUE_SETTER(PropertyName) \
	void Set##PropertyName(float NewVal) \
	{ \
		SetAttributeBaseValueThroughOwner(Get##PropertyName##Attribute(), NewVal); \
	}

#define GAMEPLAYATTRIBUTE_VALUE_INITTER(PropertyName) \
	void Init##PropertyName(float NewVal) \
	{ \
		PropertyName.SetBaseValue(NewVal); \
		PropertyName.SetCurrentValue(NewVal); \
	}

#define ATTRIBUTE_ACCESSORS(ClassName, PropertyName) \
	GAMEPLAYATTRIBUTE_PROPERTY_GETTER(ClassName, PropertyName) \
	GAMEPLAYATTRIBUTE_VALUE_GETTER(PropertyName) \
	GAMEPLAYATTRIBUTE_VALUE_SETTER(PropertyName) \
	GAMEPLAYATTRIBUTE_VALUE_INITTER(PropertyName)
