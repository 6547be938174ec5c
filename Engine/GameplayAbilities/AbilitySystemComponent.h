#pragma once

// UAbilitySystemComponent: an actor's gameplay abilities, effects, attributes and owned tags. The
// attribute sets it owns are the default subobjects of its owner of that kind, plus those added
// later. Effects that last run their durations and periods on the world's timers (game time:
// dilated, stopped while paused). Given abilities are specs with one instance each; the
// component is the tasks component of their ability tasks, and ticks only while one of those does.

#include "CoreTypes.h"
#include "ActiveGameplayEffect.h"
#include "ActiveGameplayEffectHandle.h"
#include "Abilities/GameplayAbilityTypes.h"
#include "GameplayAbilitySpec.h"
#include "GameplayAbilitySpecHandle.h"
#include "GameplayTasksComponent.h"
#include "Containers/Map.h"
#include "Delegates/DelegateCombinations.h"
#include "GameplayAttribute.h"
#include "GameplayEffectContext.h"
#include "GameplayEffectQuery.h"
#include "GameplayEffectSpec.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagContainer.h"
#include "GameplayTagCountContainer.h"
#include "Templates/SharedPointer.h"
#include "Templates/SubclassOf.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"

#include "AbilitySystemComponent.generated.h"

class FTimerManager;
class UAnimMontage;
class UAttributeSet;
class UGameplayAbility;
class UGameplayEffect;
struct FGameplayEffectModCallbackData;

// (the component, the applied spec, the active handle: invalid for an instant effect)
DECLARE_MULTICAST_DELEGATE_ThreeParams(FOnGameplayEffectAppliedDelegate, UAbilitySystemComponent*, const FGameplayEffectSpec&, FActiveGameplayEffectHandle);
DECLARE_MULTICAST_DELEGATE_OneParam(FOnGivenActiveGameplayEffectRemoved, const FActiveGameplayEffect&);

DECLARE_MULTICAST_DELEGATE_OneParam(FGenericAbilityDelegate, UGameplayAbility*);
// (the ability that failed to activate, the tags saying why)
DECLARE_MULTICAST_DELEGATE_TwoParams(FAbilityFailedDelegate, const UGameplayAbility*, const FGameplayTagContainer&);
DECLARE_MULTICAST_DELEGATE_OneParam(FGameplayEventMulticastDelegate, const FGameplayEventData*);
// (the tag that matched the filter, the payload)
DECLARE_MULTICAST_DELEGATE_TwoParams(FGameplayEventTagMulticastDelegate, FGameplayTag, const FGameplayEventData*);

// What OnAbilityEnded tells: which ability of which spec ended, and whether it was cancelled.
struct FAbilityEndedData
{
	UGameplayAbility* AbilityThatEnded = nullptr;
	FGameplayAbilitySpecHandle AbilitySpecHandle;
	bool bReplicateEndAbility = false;
	bool bWasCancelled = false;
};
DECLARE_MULTICAST_DELEGATE_OneParam(FAbilityEnded, const FAbilityEndedData&);

UCLASS(ClassGroup = AbilitySystem, meta = (BlueprintSpawnableComponent))
class UAbilitySystemComponent : public UGameplayTasksComponent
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

	// ---- Abilities -----------------------------------------------------------------------------

	// Who the abilities belong to and whom they act through; InitializeComponent sets both to the
	// component's owner unless this was called first.
	virtual void InitAbilityActorInfo(AActor* InOwnerActor, AActor* InAvatarActor);
	// A new avatar for the same owner (a possessed pawn, a respawned body).
	void SetAvatarActor(AActor* InAvatarActor);
	AActor* GetOwnerActor() const { return AbilityActorInfo->OwnerActor.Get(); }
	AActor* GetAvatarActor() const { return AbilityActorInfo->AvatarActor.Get(); }
	// Never null; abilities keep pointers to it.
	TSharedPtr<FGameplayAbilityActorInfo> AbilityActorInfo;

	// Grants the spec's ability, making its one instance; an invalid handle (nothing granted, an
	// error naming the class) for no ability or one that is not instanced per actor.
	FGameplayAbilitySpecHandle GiveAbility(const FGameplayAbilitySpec& AbilitySpec);
	// Ends the spec's running activation and removes it.
	void ClearAbility(const FGameplayAbilitySpecHandle& Handle);
	void ClearAllAbilities();
	TArray<FGameplayAbilitySpec>& GetActivatableAbilities() { return ActivatableAbilities; }
	const TArray<FGameplayAbilitySpec>& GetActivatableAbilities() const { return ActivatableAbilities; }
	// Null when there is none. The pointers are good until abilities are given or cleared.
	FGameplayAbilitySpec* FindAbilitySpecFromHandle(FGameplayAbilitySpecHandle Handle) const;
	// The spec whose ability is of exactly that class.
	FGameplayAbilitySpec* FindAbilitySpecFromClass(TSubclassOf<UGameplayAbility> InAbilityClass) const;
	FGameplayAbilitySpec* FindAbilitySpecFromInputID(int32 InputID) const;
	// Specs whose ability tags have every tag of the container (parent-aware); optionally only those
	// whose tag requirements are met now.
	void GetActivatableGameplayAbilitySpecsByAllMatchingTags(const FGameplayTagContainer& GameplayTagContainer,
		TArray<FGameplayAbilitySpec*>& MatchingGameplayAbilities, bool bOnlyAbilitiesThatSatisfyTagRequirements = true) const;
	// A spec was given: its ability hears it and its triggers are registered.
	virtual void OnGiveAbility(FGameplayAbilitySpec& AbilitySpec);
	// A spec is being removed: its running activation ends and its ability hears it.
	virtual void OnRemoveAbility(FGameplayAbilitySpec& AbilitySpec);

	// False when the spec is unknown, already active (unless it retriggers) or cannot activate;
	// the failure callbacks hear the last case.
	bool TryActivateAbility(FGameplayAbilitySpecHandle AbilityToActivate, bool bAllowRemoteActivation = true);
	bool TryActivateAbilityByClass(TSubclassOf<UGameplayAbility> InAbilityToActivate, bool bAllowRemoteActivation = true);
	// Tries every spec whose ability tags have all of these; true when any activated.
	bool TryActivateAbilitiesByTag(const FGameplayTagContainer& GameplayTagContainer, bool bAllowRemoteActivation = true);
	bool InternalTryActivateAbility(FGameplayAbilitySpecHandle AbilityToActivate, UGameplayAbility** OutInstancedAbility = nullptr,
		const FGameplayEventData* TriggerEventData = nullptr);
	// Activates the spec for an event (or an owned tag) that matches one of its ability's triggers.
	bool TriggerAbilityFromGameplayEvent(FGameplayAbilitySpecHandle AbilityToTrigger, FGameplayAbilityActorInfo* ActorInfo, FGameplayTag Tag,
		const FGameplayEventData* Payload, UAbilitySystemComponent& Component);

	// Specs with the input id: an inactive one tries to activate, an active one hears the press.
	void PressInputID(int32 InputID);
	// Specs with the input id that were pressed: an active one hears the release.
	void ReleaseInputID(int32 InputID);
	virtual void AbilitySpecInputPressed(FGameplayAbilitySpec& Spec);
	virtual void AbilitySpecInputReleased(FGameplayAbilitySpec& Spec);

	// Cancels the active abilities whose tags have any of WithTags (all, without it) and none of
	// WithoutTags, except Ignore.
	void CancelAbilities(const FGameplayTagContainer* WithTags = nullptr, const FGameplayTagContainer* WithoutTags = nullptr, UGameplayAbility* Ignore = nullptr);
	void CancelAllAbilities(UGameplayAbility* Ignore = nullptr);
	// Cancels the spec whose ability is this one's class default object (or that instance's spec).
	void CancelAbility(UGameplayAbility* Ability);
	void CancelAbilityHandle(const FGameplayAbilitySpecHandle& AbilityHandle);

	// Abilities with any of the blocked tags cannot activate; blocks are counted.
	void BlockAbilitiesWithTags(const FGameplayTagContainer& Tags);
	void UnBlockAbilitiesWithTags(const FGameplayTagContainer& Tags);
	bool AreAbilityTagsBlocked(const FGameplayTagContainer& Tags) const;
	virtual void ApplyAbilityBlockAndCancelTags(const FGameplayTagContainer& AbilityTags, UGameplayAbility* RequestingAbility, bool bEnableBlockTags,
		const FGameplayTagContainer& BlockTags, bool bExecuteCancelTags, const FGameplayTagContainer& CancelTags);

	// Whether applying the effect now would take an attribute below zero (a cost that cannot be paid).
	bool CanApplyAttributeModifiers(const UGameplayEffect* GameplayEffect, float Level, const FGameplayEffectContextHandle& EffectContext) const;

	void NotifyAbilityActivated(const FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ability);
	void NotifyAbilityFailed(const FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ability, const FGameplayTagContainer& FailureReason);
	void NotifyAbilityCommit(UGameplayAbility* Ability);
	void NotifyAbilityEnded(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ability, bool bWasCancelled);

	FGenericAbilityDelegate AbilityActivatedCallbacks;
	FGenericAbilityDelegate AbilityCommittedCallbacks;
	FAbilityFailedDelegate AbilityFailedCallbacks;
	FGenericAbilityDelegate AbilityEndedCallbacks;
	FAbilityEnded OnAbilityEnded;

	// Plays a montage for an ability on the avatar's anim instance (from StartSectionName when
	// given); its length, 0 when it could not play.
	virtual float PlayMontage(UGameplayAbility* AnimatingAbility, FGameplayAbilityActivationInfo ActivationInfo, UAnimMontage* Montage, float InPlayRate,
		FName StartSectionName = NAME_None, float StartTimeSeconds = 0.f);
	// Stops the montage an ability played (with its own blend-out time unless one is given).
	virtual void CurrentMontageStop(float OverrideBlendOutTime = -1.f);
	// The montage an ability played while it is still active on the anim instance.
	UAnimMontage* GetCurrentMontage() const;
	UGameplayAbility* GetAnimatingAbility() const { return AnimatingAbility.Get(); }
	void ClearAnimatingAbility(UGameplayAbility* Ability);

	// ---- Gameplay events ------------------------------------------------------------------------

	// Activates the specs with a trigger on the tag or a parent of it, then tells the exact-tag
	// and the filtered listeners; how many abilities activated.
	virtual int32 HandleGameplayEvent(FGameplayTag EventTag, const FGameplayEventData* Payload);
	// Listeners to events of exactly one tag.
	TMap<FGameplayTag, FGameplayEventMulticastDelegate> GenericGameplayEventCallbacks;
	// A listener to events whose tag matches any tag of the filter (parent-aware; an empty filter
	// hears every event).
	FDelegateHandle AddGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter, const FGameplayEventTagMulticastDelegate::FDelegate& Delegate);
	void RemoveGameplayEventTagContainerDelegate(const FGameplayTagContainer& TagFilter, FDelegateHandle DelegateHandle);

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
	void BroadcastAttributeChange(const FOnAttributeChangeData& Change);

	// Instant effects and each period: the modifiers change base values.
	void ExecuteGameplayEffect(const FGameplayEffectSpec& Spec);
	FActiveGameplayEffectHandle AddActiveGameplayEffect(const FGameplayEffectSpec& Spec);
	void OnActiveEffectDurationExpired(int32 Handle);
	void OnActiveEffectPeriod(int32 Handle);
	bool InternalRemoveActiveGameplayEffect(int32 Handle);
	// The abilities an active effect's definition grants, given when it is added and taken back by
	// their removal policies when it goes.
	void GrantAbilitiesOfActiveEffect(int32 Handle);
	void RemoveAbilitiesOfRemovedEffect(const FActiveGameplayEffect& Removed);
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
	// ---- Abilities (private) ----

	// The owned tag of an OwnedTagAdded/OwnedTagPresent trigger changed count.
	void MonitoredTagChanged(const FGameplayTag Tag, int32 NewCount);
	// Triggers of the spec's ability are known (or forgotten) by tag.
	void RegisterAbilityTriggers(const FGameplayAbilitySpec& Spec);
	void UnregisterAbilityTriggers(const FGameplayAbilitySpec& Spec);
	void CancelAbilitySpec(FGameplayAbilitySpecHandle Handle, UGameplayAbility* Ignore);
	// Running abilities are cancelled and every instance is let go: the component is going.
	void DestroyActiveState();
	// Handles of the specs now, to walk while abilities give, clear and end others.
	TArray<FGameplayAbilitySpecHandle> GetSpecHandles() const;

	UPROPERTY()
	TArray<FGameplayAbilitySpec> ActivatableAbilities;

	TMap<FGameplayTag, TArray<FGameplayAbilitySpecHandle>> GameplayEventTriggeredAbilities;
	TMap<FGameplayTag, TArray<FGameplayAbilitySpecHandle>> OwnedTagTriggeredAbilities;
	TMap<FGameplayTag, FDelegateHandle> MonitoredTagEvents;
	FGameplayTagCountContainer BlockedAbilityTags;
	TArray<TPair<FGameplayTagContainer, FGameplayEventTagMulticastDelegate>> GameplayEventTagContainerDelegates;
	TWeakObjectPtr<UAnimMontage> LocalAnimMontage;
	TWeakObjectPtr<UGameplayAbility> AnimatingAbility;
	bool bAbilityActorInfoSet = false;
};
