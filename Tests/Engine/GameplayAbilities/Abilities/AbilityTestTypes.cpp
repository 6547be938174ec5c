/*
 * Defines the gameplay tags, actors, effects and ability that ability tests are built from. The
 * effects are fully set up by their constructors, so a test only names the class as an ability's
 * cost or cooldown. The ability reads its behaviour flags on each activation, commits first and
 * ends afterwards, and its overrides count what the ability system does to it. Those counters and
 * flags live on the ability object, where a test reads them.
 */
#include "AbilityTestTypes.h"

UE_DEFINE_GAMEPLAY_TAG(TAG_AbilityTest_Cooldown, "AbilityTest.Cooldown.Skill")
UE_DEFINE_GAMEPLAY_TAG(TAG_AbilityTest_Fail_Cooldown, "AbilityTest.Fail.Cooldown")
UE_DEFINE_GAMEPLAY_TAG(TAG_AbilityTest_Fail_Cost, "AbilityTest.Fail.Cost")
UE_DEFINE_GAMEPLAY_TAG(TAG_AbilityTest_Fail_Blocked, "AbilityTest.Fail.Blocked")
UE_DEFINE_GAMEPLAY_TAG(TAG_AbilityTest_Fail_Missing, "AbilityTest.Fail.Missing")

AAbilityTestActor::AAbilityTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
	// As a subobject of the same actor the set is found by the component when it initialises, so
	// no test has to register it.
	Attributes = CreateDefaultSubobject<UAbilityTestAttributeSet>(TEXT("Attributes"));
}

// Has no attribute set of its own, unlike AAbilityTestActor.
AAbilityTestCharacter::AAbilityTestCharacter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
}

UAbilityTestCooldownEffect::UAbilityTestCooldownEffect()
{
	DurationPolicy = EGameplayEffectDurationType::HasDuration;
	// A scalable float without a curve gives 2 at every level.
	DurationMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(2.f));
	// The cooldown check looks for this granted tag on the owner; without it the effect would run
	// but block nothing.
	InheritableOwnedTagsContainer.Added.AddTag(TAG_AbilityTest_Cooldown);
}

UAbilityTestCostEffect::UAbilityTestCostEffect()
{
	FGameplayModifierInfo Cost;
	Cost.Attribute = UAbilityTestAttributeSet::GetManaAttribute();
	Cost.ModifierOp = EGameplayModOp::Additive;
	// No duration policy is set, so the effect stays instant and changes the base value: 30 mana
	// becomes 20.
	Cost.ModifierMagnitude = FGameplayEffectModifierMagnitude(FScalableFloat(-10.f));
	Modifiers.Add(Cost);
}

void UAbilityTestAbility::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	++Activations;
	// Read before the base call, so it shows the state the ability was in when activation reached
	// it.
	bActiveWhileActivating = IsActive();
	bHadEvent = TriggerEventData != nullptr;
	// A copy, so the payload can be read after the call; an activation without an event clears
	// what an earlier one left.
	LastEvent = TriggerEventData ? *TriggerEventData : FGameplayEventData();
	// The base runs the blueprint activation event.
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	if (bCommitOnActivate)
	{
		bLastCommit = CommitAbility(Handle, ActorInfo, ActivationInfo);
	}
	// Ending twice wins when both end flags are set.
	if (bEndTwiceOnActivate)
	{
		EndTwice();
	}
	else if (bEndOnActivate)
	{
		EndAbility(Handle, ActorInfo, ActivationInfo, true, false);
	}
}

void UAbilityTestAbility::EndTwice()
{
	// The listener makes a nested end call while the first one below is still running; the guard
	// in EndAbility keeps it out of Ends.
	OnGameplayAbilityEnded.AddLambda([this](UGameplayAbility*) { K2_EndAbility(); });
	K2_EndAbility();
	K2_EndAbility();
}

void UAbilityTestAbility::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled)
{
	// Only a call that really ends the activation counts (not one made while it is ending).
	if (IsActive() && !bIsAbilityEnding)
	{
		// Counted before the base call, which clears the active state that the guard reads.
		++Ends;
		CancelledEnds += bWasCancelled ? 1 : 0;
	}
	Super::EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateEndAbility, bWasCancelled);
}

void UAbilityTestAbility::InputPressed(const FGameplayAbilitySpecHandle, const FGameplayAbilityActorInfo*, const FGameplayAbilityActivationInfo)
{
	++Presses;
}

void UAbilityTestAbility::InputReleased(const FGameplayAbilitySpecHandle, const FGameplayAbilityActorInfo*, const FGameplayAbilityActivationInfo)
{
	++Releases;
}

void UAbilityTestAbility::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	++Given;
}

void UAbilityTestAbility::OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnRemoveAbility(ActorInfo, Spec);
	++Removed;
}
