#pragma once

// UAbilitySystemComponent: an actor's gameplay abilities, effects, attributes and owned tags. The
// attribute sets it owns are the default subobjects of its owner of that kind, plus those added
// later. Effects that last run their durations and periods on the world's timers (game time:
// dilated, stopped while paused); the component itself never ticks.

#include "CoreTypes.h"
#include "ActiveGameplayEffect.h"
#include "ActiveGameplayEffectHandle.h"
#include "Components/ActorComponent.h"
#include "Containers/Map.h"
#include "Delegates/DelegateCombinations.h"
#include "GameplayAttribute.h"
#include "GameplayEffectContext.h"
#include "GameplayEffectQuery.h"
#include "GameplayEffectSpec.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagContainer.h"
#include "GameplayTagCountContainer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "AbilitySystemComponent.generated.h"

class FTimerManager;
class UAttributeSet;
class UGameplayEffect;
struct FGameplayEffectModCallbackData;

// (the component, the applied spec, the active handle: invalid for an instant effect)
DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnGameplayEffectAppliedDelegate, UAbilitySystemComponent*, const FGameplayEffectSpec&, FActiveGameplayEffectHandle);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnGivenActiveGameplayEffectRemoved, const FActiveGameplayEffect&);

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UAbilitySystemComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAbilitySystemComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes on the owner's attribute-set subobjects.
	void InitializeComponent() override;
	// End the effects' timers, so nothing of a gone component fires.
	void EndPlay(const EEndPlayReason::Type EndPlayReason) override;
	void OnUnregister() override;
	void BeginDestroy() override;

	// ---- Attributes ----------------------------------------------------------------------------

	// The first owned set of that class (or a subclass), null when there is none.
	const UAttributeSet* GetAttributeSubobject(const TSubclassOf<UAttributeSet> AttributeClass) const;

	template<class T>
	const T* GetSet() const
	{
		return static_cast<const T*>(GetAttributeSubobject(T::StaticClass()));
	}

	// The owned set of that class, made (outer: the owner) and added when there is none.
	const UAttributeSet* GetOrCreateAttributeSubobject(TSubclassOf<UAttributeSet> AttributeClass);

	// Gives the component a set; a set it already has is not added twice.
	void AddSpawnedAttribute(UAttributeSet* Attribute);
	const TArray<TObjectPtr<UAttributeSet>>& GetSpawnedAttributes() const { return SpawnedAttributes; }

	bool HasAttributeSetForAttribute(const FGameplayAttribute& Attribute) const;
	// Current and base value; 0 without a set for the attribute.
	float GetNumericAttribute(const FGameplayAttribute& Attribute) const;
	float GetNumericAttributeBase(const FGameplayAttribute& Attribute) const;
	// Sets the base value; the current value follows through the active modifiers.
	void SetNumericAttributeBase(const FGameplayAttribute& Attribute, float NewBaseValue);
	// Applies one operation to the base value, as an instant effect's modifier would.
	void ApplyModToAttribute(const FGameplayAttribute& Attribute, TEnumAsByte<EGameplayModOp::Type> ModifierOp, float ModifierMagnitude);

	// Fires whenever the attribute's current value changes.
	FOnGameplayAttributeValueChange& GetGameplayAttributeValueChangeDelegate(const FGameplayAttribute& Attribute);

	// ---- Tags ----------------------------------------------------------------------------------

	// Owned tags: loose tags, tags granted by active effects and activation tags of active
	// abilities, all counted in one map.
	bool HasMatchingGameplayTag(const FGameplayTag& TagToCheck) const { return GameplayTagCountContainer.HasMatchingGameplayTag(TagToCheck); }
	bool HasAllMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const { return GameplayTagCountContainer.HasAllMatchingGameplayTags(TagContainer); }
	bool HasAnyMatchingGameplayTags(const FGameplayTagContainer& TagContainer) const { return GameplayTagCountContainer.HasAnyMatchingGameplayTags(TagContainer); }
	const FGameplayTagContainer& GetOwnedGameplayTags() const { return GameplayTagCountContainer.GetExplicitGameplayTags(); }
	void GetOwnedGameplayTags(FGameplayTagContainer& TagContainer) const;
	// The tag's count including its child tags'.
	int32 GetTagCount(const FGameplayTag& TagToCheck) const { return GameplayTagCountContainer.GetTagCount(TagToCheck); }

	void AddLooseGameplayTag(const FGameplayTag& GameplayTag, int32 Count = 1);
	void AddLooseGameplayTags(const FGameplayTagContainer& GameplayTags, int32 Count = 1);
	void RemoveLooseGameplayTag(const FGameplayTag& GameplayTag, int32 Count = 1);
	void RemoveLooseGameplayTags(const FGameplayTagContainer& GameplayTags, int32 Count = 1);
	// Sets the tag's own count outright.
	void SetLooseGameplayTagCount(const FGameplayTag& GameplayTag, int32 NewCount);

	// Fires (tag, new count) when this tag's count changes (NewOrRemoved: only to or from 0).
	FOnGameplayEffectTagCountChanged& RegisterGameplayTagEvent(FGameplayTag Tag, EGameplayTagEventType::Type EventType = EGameplayTagEventType::NewOrRemoved);
	bool UnregisterGameplayTagEvent(FDelegateHandle DelegateHandle, FGameplayTag Tag, EGameplayTagEventType::Type EventType = EGameplayTagEventType::NewOrRemoved);

	// ---- Effects -------------------------------------------------------------------------------

	// A context whose instigator and causer are this component's owner.
	FGameplayEffectContextHandle MakeEffectContext() const;
	// A spec of the class's default effect; invalid for no class.
	FGameplayEffectSpecHandle MakeOutgoingSpec(TSubclassOf<UGameplayEffect> GameplayEffectClass, float Level, FGameplayEffectContextHandle Context) const;

	// An invalid handle (-1) for no effect, and for an instant one (which reports
	// WasSuccessfullyApplied); a lasting effect's handle otherwise.
	FActiveGameplayEffectHandle ApplyGameplayEffectToSelf(const UGameplayEffect* GameplayEffect, float Level, const FGameplayEffectContextHandle& EffectContext);
	FActiveGameplayEffectHandle ApplyGameplayEffectToTarget(const UGameplayEffect* GameplayEffect, UAbilitySystemComponent* Target, float Level, const FGameplayEffectContextHandle& EffectContext);
	FActiveGameplayEffectHandle ApplyGameplayEffectSpecToSelf(const FGameplayEffectSpec& Spec);
	FActiveGameplayEffectHandle ApplyGameplayEffectSpecToTarget(const FGameplayEffectSpec& Spec, UAbilitySystemComponent* Target);

	// Ends an active effect (there are no stacks: any count removes it); false when it is not
	// active, so removing twice is harmless.
	bool RemoveActiveGameplayEffect(FActiveGameplayEffectHandle Handle, int32 StacksToRemove = -1);
	// Removes every active effect the query matches; how many went.
	int32 RemoveActiveEffects(const FGameplayEffectQuery& Query, int32 StacksToRemove = -1);
	// Effects whose asset tags match any of these.
	int32 RemoveActiveEffectsWithTags(const FGameplayTagContainer& Tags);
	// Effects that grant any of these.
	int32 RemoveActiveEffectsWithGrantedTags(const FGameplayTagContainer& Tags);

	TArray<FActiveGameplayEffectHandle> GetActiveEffects(const FGameplayEffectQuery& Query) const;
	// (time remaining, duration) of each matching effect, in application order; -1 for infinite ones.
	TArray<TPair<float, float>> GetActiveEffectsTimeRemainingAndDuration(const FGameplayEffectQuery& Query) const;
	TArray<float> GetActiveEffectsTimeRemaining(const FGameplayEffectQuery& Query) const;
	TArray<float> GetActiveEffectsDuration(const FGameplayEffectQuery& Query) const;
	// Null when the handle names no active effect.
	const FActiveGameplayEffect* GetActiveGameplayEffect(FActiveGameplayEffectHandle Handle) const;
	const UGameplayEffect* GetGameplayEffectDefForHandle(FActiveGameplayEffectHandle Handle) const;
	int32 GetNumActiveGameplayEffects() const { return ActiveGameplayEffects.Num(); }

	// A lasting effect was added to this component.
	FOnGameplayEffectAppliedDelegate OnActiveGameplayEffectAddedDelegateToSelf;
	// Any effect (instant ones too) was applied to this component.
	FOnGameplayEffectAppliedDelegate OnGameplayEffectAppliedDelegateToSelf;
	// A lasting effect ended (removed or expired).
	FOnGivenActiveGameplayEffectRemoved& OnAnyGameplayEffectRemovedDelegate() { return OnAnyGameplayEffectRemoved; }

private:
	// One modifier of an active effect on an attribute's current value.
	struct FAggregatorMod
	{
		int32 Handle = INDEX_NONE;
		EGameplayModOp::Type Op = EGameplayModOp::Additive;
		float Magnitude = 0.f;
	};

	UAttributeSet* FindAttributeSetForAttribute(const FGameplayAttribute& Attribute) const;
	FTimerManager* GetEffectTimerManager() const;
	FActiveGameplayEffect* FindActiveEffect(int32 Handle);
	const FActiveGameplayEffect* FindActiveEffect(int32 Handle) const;

	// The current value from the base value and the active modifiers, set through the set's hooks;
	// the change delegate fires when it moved.
	void UpdateAttributeCurrentValue(const FGameplayAttribute& Attribute, UAttributeSet* Set, const FGameplayEffectModCallbackData* ModData, const FGameplayEffectSpec* Spec);
	void SetAttributeBaseValue(const FGameplayAttribute& Attribute, UAttributeSet* Set, float NewBaseValue, const FGameplayEffectModCallbackData* ModData, const FGameplayEffectSpec* Spec);
	float EvaluateCurrentValue(const FGameplayAttribute& Attribute, float BaseValue) const;

	// Instant effects and each period: the modifiers change base values.
	void ExecuteGameplayEffect(const FGameplayEffectSpec& Spec);
	FActiveGameplayEffectHandle AddActiveGameplayEffect(const FGameplayEffectSpec& Spec);
	void OnActiveEffectDurationExpired(int32 Handle);
	void OnActiveEffectPeriod(int32 Handle);
	bool InternalRemoveActiveGameplayEffect(int32 Handle);
	// Clears the timers of every active effect; they stay active but never end on their own.
	void StopActiveEffectTimers();

	UPROPERTY()
	TArray<TObjectPtr<UAttributeSet>> SpawnedAttributes;

	// Lasting effects in application order.
	UPROPERTY(Transient)
	TArray<FActiveGameplayEffect> ActiveGameplayEffects;

	TMap<FGameplayAttribute, TArray<FAggregatorMod>> AttributeAggregators;
	TMap<FGameplayAttribute, FOnGameplayAttributeValueChange> AttributeValueChangeDelegates;
	FGameplayTagCountContainer GameplayTagCountContainer;
	FOnGivenActiveGameplayEffectRemoved OnAnyGameplayEffectRemoved;
};
