#pragma once

// UGameplayAbilityThrowing: starts the grab-and-throw of what the player aims at (or already holds)
// through the player's weapon component, and lasts until the thrown object's throw sequence ends.
// It is activated by its tag (the grab input, a receiver the player interacts with) and commits
// cost and cooldown at activation.

#include "CoreMinimal.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilityThrowing.generated.h"

class UFPPPawnInteractionComponent;
class UFPPThrowerComponent;
class UFPPWeaponComponent;
class UThrowingMechanicReceiverComponent;

UCLASS(Blueprintable)
class UGameplayAbilityThrowing : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityThrowing(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Only while the interaction candidate is a throwing receiver.
	bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayTagContainer* SourceTags = nullptr, const FGameplayTagContainer* TargetTags = nullptr,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const override;
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;
	// Lets go of the target's sequence.
	void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled) override;

	UFUNCTION()
	void OnThrowingSequenceCompleted();

protected:
	UPROPERTY(Transient)
	TObjectPtr<UFPPThrowerComponent> CachedThrower;
	UPROPERTY(Transient)
	TObjectPtr<UFPPPawnInteractionComponent> CachedInteraction;
	TWeakObjectPtr<UThrowingMechanicReceiverComponent> ThrowTarget;
	UPROPERTY(Transient)
	TObjectPtr<UFPPWeaponComponent> CachedWeaponComponent;
};
