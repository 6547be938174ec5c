#pragma once

// An actor with an ability system and a mana attribute, a 2 s cooldown effect, a mana cost, and
// one ability class whose definition tests shape per case (through run-time classes, as content
// makes abilities) and which counts what happens to it.

#include "CoreMinimal.h"
#include "Abilities/GameplayAbility.h"
#include "AbilitySystemComponent.h"
#include "AttributeSet.h"
#include "GameFramework/Actor.h"
#include "GameFramework/Character.h"
#include "GameplayEffect.h"
#include "NativeGameplayTags.h"

#include "AbilityTestTypes.generated.h"

UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_AbilityTest_Cooldown)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_AbilityTest_Fail_Cooldown)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_AbilityTest_Fail_Cost)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_AbilityTest_Fail_Blocked)
UE_DECLARE_GAMEPLAY_TAG_EXTERN(TAG_AbilityTest_Fail_Missing)

UCLASS()
class UAbilityTestAttributeSet : public UAttributeSet
{
	GENERATED_BODY()

public:
	UPROPERTY(BlueprintReadOnly, Category = "Test")
	FGameplayAttributeData Mana;
	ATTRIBUTE_ACCESSORS(UAbilityTestAttributeSet, Mana)
};

UCLASS()
class AAbilityTestActor : public AActor
{
	GENERATED_BODY()

public:
	AAbilityTestActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;

	UPROPERTY()
	TObjectPtr<UAbilityTestAttributeSet> Attributes;
};

// A character carrying its own ability system, as the player does.
UCLASS()
class AAbilityTestCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	AAbilityTestCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<UAbilitySystemComponent> AbilitySystem;
};

// Lasts 2 s and grants the cooldown tag.
UCLASS()
class UAbilityTestCooldownEffect : public UGameplayEffect
{
	GENERATED_BODY()

public:
	UAbilityTestCooldownEffect();
};

// Takes 10 mana at once.
UCLASS()
class UAbilityTestCostEffect : public UGameplayEffect
{
	GENERATED_BODY()

public:
	UAbilityTestCostEffect();
};

UCLASS()
class UAbilityTestAbility : public UGameplayAbility
{
	GENERATED_BODY()

public:
	// The definition, open to the tests that shape it on a class default object.
	using UGameplayAbility::AbilityTags;
	using UGameplayAbility::AbilityTriggers;
	using UGameplayAbility::ActivationBlockedTags;
	using UGameplayAbility::ActivationOwnedTags;
	using UGameplayAbility::ActivationRequiredTags;
	using UGameplayAbility::BlockAbilitiesWithTag;
	using UGameplayAbility::CancelAbilitiesWithTag;
	using UGameplayAbility::CooldownGameplayEffectClass;
	using UGameplayAbility::CostGameplayEffectClass;
	using UGameplayAbility::InstancingPolicy;
	using UGameplayAbility::bRetriggerInstancedAbility;

	void ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData) override;
	void EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
		const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled) override;
	void InputPressed(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilityActivationInfo ActivationInfo) override;
	void InputReleased(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilityActivationInfo ActivationInfo) override;
	void OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;
	void OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec) override;

	// Ends the ability a second time from inside EndAbility's listeners, and once more after.
	void EndTwice();

	// Behaviour, set on the class default object.
	UPROPERTY()
	bool bCommitOnActivate = false;
	UPROPERTY()
	bool bEndOnActivate = false;
	// Ends twice from inside the activation.
	UPROPERTY()
	bool bEndTwiceOnActivate = false;

	// What happened to this instance.
	int32 Given = 0;
	int32 Removed = 0;
	int32 Activations = 0;
	int32 Ends = 0;
	int32 CancelledEnds = 0;
	int32 Presses = 0;
	int32 Releases = 0;
	bool bLastCommit = false;
	bool bActiveWhileActivating = false;
	FGameplayEventData LastEvent;
	bool bHadEvent = false;
};
