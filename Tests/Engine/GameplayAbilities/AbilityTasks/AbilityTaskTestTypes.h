#pragma once

// An actor with a skeletal mesh and an ability system, and abilities that run one ability task
// each (a montage, a wait for a gameplay event) and write what the task tells them.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "AbilitySystemComponent.h"
#include "GameFramework/Actor.h"
#include "GameplayTagContainer.h"

#include "AbilityTaskTestTypes.generated.h"

class UAbilityTask_PlayMontageAndWait;
class UAbilityTask_WaitGameplayEvent;
class UAnimMontage;
class USkeletalMeshComponent;

UCLASS()
class AAbilityTaskTestActor : public AActor
{
	GENERATED_BODY()

public:
	AAbilityTaskTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USkeletalMeshComponent> Mesh;

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;
};

// Plays Montage through a montage task when activated; ends itself when the montage completes.
UCLASS()
class UMontageTaskTestAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	UFUNCTION()
	void HandleCompleted();
	UFUNCTION()
	void HandleBlendOut();
	UFUNCTION()
	void HandleInterrupted();
	UFUNCTION()
	void HandleCancelled();

	UPROPERTY()
	TObjectPtr<UAnimMontage> Montage;
	UPROPERTY()
	float Rate = 1.f;
	UPROPERTY()
	bool bStopWhenAbilityEnds = true;

	UPROPERTY()
	TObjectPtr<UAbilityTask_PlayMontageAndWait> Task;

	// "Completed", "BlendOut", "Interrupted", "Cancelled" with the game time they came at.
	TArray<FString> Heard;
	TArray<double> HeardAt;
};

// Waits for EventTag through a wait task when activated.
UCLASS()
class UWaitEventTestAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;

	UFUNCTION()
	void HandleEvent(FGameplayEventData Payload);

	using UGameplayAbility::AbilityTriggers;

	UPROPERTY()
	FGameplayTag EventTag;
	UPROPERTY()
	bool bOnlyTriggerOnce = false;
	UPROPERTY()
	bool bOnlyMatchExact = true;
	UPROPERTY()
	TObjectPtr<AActor> ExternalTarget;

	UPROPERTY()
	TObjectPtr<UAbilityTask_WaitGameplayEvent> Task;

	// The tags and magnitudes of the events received.
	TArray<FString> Received;
};
