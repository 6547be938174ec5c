#pragma once

// UGameplayAbilityRepairKit: heals its avatar over time through the player's health component,
// with a looping sound, and ends when the healing ends or health is full. It is activated by its
// tag (the heavy robot's healing input) and commits cost and cooldown at activation.

#include "CoreMinimal.h"
#include "Player/Abilities/MyGameplayAbility.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "GameplayAbilityRepairKit.generated.h"

class UAudioComponent;
class UFPPHealthComponent;
class USoundBase;

UCLASS(Blueprintable)
class UGameplayAbilityRepairKit : public UMyGameplayAbility
{
	GENERATED_BODY()

public:
	UGameplayAbilityRepairKit(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Refused at full health and without an amount or a duration.
	bool CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayTagContainer* SourceTags = nullptr, const FGameplayTagContainer* TargetTags = nullptr,
		FGameplayTagContainer* OptionalRelevantTags = nullptr) const override;
	// Only finds the health component: the kit has no failure sound and no input of its own.
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	// The healing ended (false): the kit ends with it.
	UFUNCTION()
	void OnHealingStateChanged(bool bHealingState);
	// Full health ends the healing early.
	UFUNCTION()
	void OnHealthAmountChanged();

	// Total health points restored.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "RepairKit")
	float HealthToRegen = 0.f;

	// Seconds over which they are restored.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "RepairKit")
	float HealingDuration = 0.f;

	// 2-D, while healing; played only when already loaded.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TSoftObjectPtr<USoundBase> StartAndLoopHealSound;

	// 2-D, when the healing ends; played only when already loaded.
	UPROPERTY(EditDefaultsOnly, BlueprintReadOnly, Category = "Audio")
	TSoftObjectPtr<USoundBase> EndHealSound;

protected:
	UPROPERTY(Transient)
	TObjectPtr<UFPPHealthComponent> RepairHealthComponent;

	TWeakObjectPtr<UAudioComponent> LoopHealAudio;
};
