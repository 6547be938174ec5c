#pragma once

// UGameplayAbility: something an actor can do through its ability system component: a skill, an
// action, a passive. The class default object is the definition (tags, cooldown and cost effects,
// triggers); giving the ability makes one instance per actor, which runs the activations. An
// activation checks cooldown, cost and tags (CanActivateAbility), adds its activation tags,
// blocks and cancels other abilities by tag, runs ActivateAbility and lasts until EndAbility or
// CancelAbility; its ability tasks end with it.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbilityTypes.h"
#include "GameplayAbilitySpec.h"
#include "GameplayAbilitySpecHandle.h"
#include "GameplayEffectTypes.h"
#include "GameplayTagContainer.h"
#include "GameplayTaskOwnerInterface.h"
#include "Templates/SubclassOf.h"
#include "UObject/Object.h"
#include "UObject/ObjectPtr.h"

#include "GameplayAbility.generated.h"

class AActor;
class UAbilitySystemComponent;
class UAnimMontage;
class UGameplayEffect;
class UGameplayTask;
class UGameplayTasksComponent;
class USkeletalMeshComponent;
class UWorld;

DECLARE_MULTICAST_DELEGATE_OneParam(FOnGameplayAbilityEnded, UGameplayAbility*);
DECLARE_MULTICAST_DELEGATE(FOnGameplayAbilityCancelled);

UCLASS(Blueprintable)
class UGameplayAbility : public UObject, public IGameplayTaskOwnerInterface
{
	GENERATED_BODY()

public:
	UGameplayAbility(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- Activation ----

	// Cooldown, cost, blocked and required tags; the tags of what failed go to OptionalRelevantTags.
	virtual bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayTagContainer* SourceTags = nullptr, const FGameplayTagContainer* TargetTags = nullptr,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const;
	// Blocked by another ability's tags, by the owner's tags, or missing a required owner tag.
	virtual bool DoesAbilitySatisfyTagRequirements(const UAbilitySystemComponent& AbilitySystemComponent, const FGameplayTagContainer* SourceTags = nullptr,
		const FGameplayTagContainer* TargetTags = nullptr, FGameplayTagContainer* OptionalRelevantTags = nullptr) const;
	// The component's activation path calls this: the activation state first, then ActivateAbility.
	void CallActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData = nullptr);
	// What the ability does; the base runs the blueprint activation event.
	virtual void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData);
	// Ends the running activation: its tasks end, its tags go, listeners hear. Ending an ability
	// that is not active (or is ending already) does nothing.
	virtual void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled);
	// Ends it as cancelled, when it can be cancelled.
	virtual void CancelAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateCancelAbility);
	virtual bool CanBeCanceled() const { return bIsCancelable; }
	void SetCanBeCanceled(bool bCanBeCanceled) { bIsCancelable = bCanBeCanceled; }

	// The input of the ability's spec was pressed or released while it runs.
	virtual void InputPressed(const FGameplayAbilitySpecHandle /*Handle*/, const FGameplayAbilityActorInfo* /*ActorInfo*/, const FGameplayAbilityActivationInfo /*ActivationInfo*/) {}
	virtual void InputReleased(const FGameplayAbilitySpecHandle /*Handle*/, const FGameplayAbilityActorInfo* /*ActorInfo*/, const FGameplayAbilityActivationInfo /*ActivationInfo*/) {}

	// ---- Commit: cooldown and cost ----

	// Checks cooldown and cost, then applies both; false (nothing applied) while on cooldown or
	// when the cost cannot be paid.
	virtual bool CommitAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, FGameplayTagContainer* OptionalRelevantTags = nullptr);
	// The cooldown alone; ForceCooldown applies it even while one runs.
	virtual bool CommitAbilityCooldown(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const bool ForceCooldown, FGameplayTagContainer* OptionalRelevantTags = nullptr);
	virtual bool CommitAbilityCost(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, FGameplayTagContainer* OptionalRelevantTags = nullptr);
	// False while the owner has any tag the cooldown effect grants.
	virtual bool CheckCooldown(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const;
	// False when paying the cost would take an attribute below zero.
	virtual bool CheckCost(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const;
	virtual void ApplyCooldown(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilityActivationInfo ActivationInfo) const;
	virtual void ApplyCost(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilityActivationInfo ActivationInfo) const;

	// The default objects of the cooldown and cost effect classes, null without one.
	virtual UGameplayEffect* GetCooldownGameplayEffect() const;
	virtual UGameplayEffect* GetCostGameplayEffect() const;
	// The tags the cooldown effect grants; null without a cooldown effect.
	virtual const FGameplayTagContainer* GetCooldownTags() const;

	// Seconds of cooldown left (the longest of the effects granting a cooldown tag), 0 when none.
	UFUNCTION(BlueprintCallable, Category = "Ability|Cooldown")
	float GetCooldownTimeRemaining() const;
	virtual float GetCooldownTimeRemaining(const FGameplayAbilityActorInfo* ActorInfo) const;
	virtual void GetCooldownTimeRemainingAndDuration(FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		float& TimeRemaining, float& CooldownDuration) const;

	// ---- Events ----

	// Sends a gameplay event to this ability's own component.
	UFUNCTION(BlueprintCallable, Category = "Ability")
	virtual void SendGameplayEvent(FGameplayTag EventTag, FGameplayEventData Payload);

	// ---- Given and removed ----

	virtual void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec);
	virtual void OnRemoveAbility(const FGameplayAbilityActorInfo* /*ActorInfo*/, const FGameplayAbilitySpec& /*Spec*/) {}
	// The component's avatar changed (or was first set).
	virtual void OnAvatarSet(const FGameplayAbilityActorInfo* /*ActorInfo*/, const FGameplayAbilitySpec& /*Spec*/) {}

	// ---- State ----

	bool IsActive() const { return bIsActive; }
	bool IsInstantiated() const { return !HasAnyFlags(RF_ClassDefaultObject); }
	EGameplayAbilityInstancingPolicy::Type GetInstancingPolicy() const { return InstancingPolicy; }
	const FGameplayTagContainer& GetAssetTags() const { return AbilityTags; }

	FGameplayAbilitySpecHandle GetCurrentAbilitySpecHandle() const { return CurrentSpecHandle; }
	// The spec of this instance in its component; null when it has none.
	FGameplayAbilitySpec* GetCurrentAbilitySpec() const;
	const FGameplayAbilityActorInfo* GetCurrentActorInfo() const { return CurrentActorInfo; }
	FGameplayAbilityActorInfo GetActorInfo() const;
	FGameplayAbilityActivationInfo GetCurrentActivationInfo() const { return CurrentActivationInfo; }
	const FGameplayEventData* GetCurrentEventData() const { return bHasCurrentEventData ? &CurrentEventData : nullptr; }

	UFUNCTION(BlueprintCallable, Category = "Ability")
	int32 GetAbilityLevel() const;
	int32 GetAbilityLevel(FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo) const;

	UFUNCTION(BlueprintCallable, Category = "Ability")
	AActor* GetOwningActorFromActorInfo() const;
	UFUNCTION(BlueprintCallable, Category = "Ability")
	AActor* GetAvatarActorFromActorInfo() const;
	UFUNCTION(BlueprintCallable, Category = "Ability")
	UAbilitySystemComponent* GetAbilitySystemComponentFromActorInfo() const;
	UFUNCTION(BlueprintCallable, Category = "Ability")
	USkeletalMeshComponent* GetOwningComponentFromActorInfo() const;
	UObject* GetCurrentSourceObject() const;
	UWorld* GetWorld() const override;

	// The montage this ability plays through its component, null when none.
	UAnimMontage* GetCurrentMontage() const { return CurrentMontage; }
	void SetCurrentMontage(UAnimMontage* InCurrentMontage) { CurrentMontage = InCurrentMontage; }

	// ---- IGameplayTaskOwnerInterface: the ability owns its ability tasks ----

	UGameplayTasksComponent* GetGameplayTasksComponent(const UGameplayTask& Task) const override;
	void OnGameplayTaskInitialized(UGameplayTask& Task) override;
	void OnGameplayTaskActivated(UGameplayTask& Task) override;
	void OnGameplayTaskDeactivated(UGameplayTask& Task) override;
	AActor* GetGameplayTaskOwner(const UGameplayTask* Task) const override;
	AActor* GetGameplayTaskAvatar(const UGameplayTask* Task) const override;
	const TArray<TObjectPtr<UGameplayTask>>& GetActiveTasks() const { return ActiveTasks; }

	// Fired once when the running activation ends; its bindings go with it.
	FOnGameplayAbilityEnded OnGameplayAbilityEnded;
	// Fired when the running activation is cancelled, before it ends.
	FOnGameplayAbilityCancelled OnGameplayAbilityCancelled;

	// ---- Blueprint ----

	// The blueprint's activation graph, run by the base ActivateAbility.
	UFUNCTION(BlueprintImplementableEvent, Category = "Ability", meta = (DisplayName = "ActivateAbility"))
	void K2_ActivateAbility();
	UFUNCTION(BlueprintImplementableEvent, Category = "Ability", meta = (DisplayName = "OnEndAbility"))
	void K2_OnEndAbility(bool bWasCancelled);
	UFUNCTION(BlueprintCallable, Category = "Ability", meta = (DisplayName = "CommitAbility"))
	bool K2_CommitAbility();
	UFUNCTION(BlueprintCallable, Category = "Ability", meta = (DisplayName = "EndAbility"))
	void K2_EndAbility();
	UFUNCTION(BlueprintCallable, Category = "Ability", meta = (DisplayName = "CancelAbility"))
	void K2_CancelAbility();

protected:
	// Sets up the running activation: current spec and infos, activation tags, blocked and
	// cancelled abilities, the component's activated callbacks.
	virtual void PreActivate(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData);
	bool IsEndAbilityValid(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo) const;
	// The owner's ability system from the actor info, or null.
	static UAbilitySystemComponent* GetAbilitySystemComponent(const FGameplayAbilityActorInfo* ActorInfo);

	// ---- Definition (set on the class default object) ----

	UPROPERTY(EditDefaultsOnly, Category = "Advanced")
	TEnumAsByte<EGameplayAbilityInstancingPolicy::Type> InstancingPolicy = EGameplayAbilityInstancingPolicy::InstancedPerActor;

	UPROPERTY(EditDefaultsOnly, Category = "Advanced")
	TEnumAsByte<EGameplayAbilityNetExecutionPolicy::Type> NetExecutionPolicy = EGameplayAbilityNetExecutionPolicy::LocalPredicted;

	// A trigger while the ability runs ends the running activation and starts a new one.
	UPROPERTY(EditDefaultsOnly, Category = "Advanced")
	bool bRetriggerInstancedAbility = false;

	// The ability's own tags (TryActivateAbilitiesByTag, cancel and block by tag match them).
	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer AbilityTags;

	// Given to the owner while the ability runs.
	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer ActivationOwnedTags;

	// The owner must have all of these to activate.
	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer ActivationRequiredTags;

	// The owner must have none of these to activate.
	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer ActivationBlockedTags;

	// Abilities with these tags cannot activate while this one runs.
	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer BlockAbilitiesWithTag;

	// Abilities with these tags are cancelled when this one activates.
	UPROPERTY(EditDefaultsOnly, Category = "Tags")
	FGameplayTagContainer CancelAbilitiesWithTag;

	UPROPERTY(EditDefaultsOnly, Category = "Cooldowns")
	TSubclassOf<UGameplayEffect> CooldownGameplayEffectClass;

	UPROPERTY(EditDefaultsOnly, Category = "Costs")
	TSubclassOf<UGameplayEffect> CostGameplayEffectClass;

	UPROPERTY(EditDefaultsOnly, Category = "Triggers")
	TArray<FAbilityTriggerData> AbilityTriggers;

	// ---- The running activation ----

	FGameplayAbilitySpecHandle CurrentSpecHandle;
	// Points into the component's actor info, which outlives its abilities.
	const FGameplayAbilityActorInfo* CurrentActorInfo = nullptr;
	FGameplayAbilityActivationInfo CurrentActivationInfo;
	FGameplayEventData CurrentEventData;

	UPROPERTY(Transient)
	TArray<TObjectPtr<UGameplayTask>> ActiveTasks;

	UPROPERTY(Transient)
	TObjectPtr<UAnimMontage> CurrentMontage;

	uint8 bIsActive : 1;
	uint8 bIsAbilityEnding : 1;
	uint8 bIsCancelable : 1;
	uint8 bHasCurrentEventData : 1;

private:
	friend class UAbilitySystemComponent;
};
