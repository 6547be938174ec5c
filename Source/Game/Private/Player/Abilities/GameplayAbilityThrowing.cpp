/*
 * Hands a throwing receiver to the weapon component's melee attack and stays active until that
 * receiver's sequence ends. The components are cached when the ability is granted,
 * CanActivateAbility checks them together with the interaction candidate, and ActivateAbility
 * picks the target and listens to it. EndAbility is the common exit for success and failure and
 * drops the listener.
 */
#include "Player/Abilities/GameplayAbilityThrowing.h"

#include "GameFramework/Actor.h"
#include "Interaction/FPPPawnInteractionComponent.h"
#include "Interaction/Throwing/FPPThrowerComponent.h"
#include "Interaction/Throwing/ThrowingMechanicReceiverComponent.h"
#include "Weapons/FPPWeaponComponent.h"

namespace GameplayAbilityThrowingPrivate
{
// Null both without an interaction component and when the candidate is some other kind of object,
// so callers need one test.
UThrowingMechanicReceiverComponent* CandidateReceiver(const UFPPPawnInteractionComponent* Interaction)
{
	return Interaction ? Cast<UThrowingMechanicReceiverComponent>(Interaction->CurrentInteractionCandidate.Get()) : nullptr;
}
}

UGameplayAbilityThrowing::UGameplayAbilityThrowing(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UGameplayAbilityThrowing::CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayTagContainer* SourceTags, const FGameplayTagContainer* TargetTags, FGameplayTagContainer* OptionalRelevantTags) const
{
	return Super::CanActivateAbility(Handle, ActorInfo, SourceTags, TargetTags, OptionalRelevantTags)
		&& GameplayAbilityThrowingPrivate::CandidateReceiver(CachedInteraction) && CachedThrower && CachedWeaponComponent;
}

void UGameplayAbilityThrowing::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	// Without an avatar, or with a component missing on it, the cached pointer is null and
	// CanActivateAbility refuses.
	const AActor* Avatar = ActorInfo ? ActorInfo->AvatarActor.Get() : nullptr;
	CachedThrower = Avatar ? Avatar->FindComponentByClass<UFPPThrowerComponent>() : nullptr;
	CachedInteraction = Avatar ? Avatar->FindComponentByClass<UFPPPawnInteractionComponent>() : nullptr;
	CachedWeaponComponent = Avatar ? Avatar->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
}

void UGameplayAbilityThrowing::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	UThrowingMechanicReceiverComponent* Target = nullptr;
	if (CommitAbility(Handle, ActorInfo, ActivationInfo))
	{
		// The candidate is read again after the commit; if there is none any more, the receiver
		// the thrower holds takes its place.
		Target = GameplayAbilityThrowingPrivate::CandidateReceiver(CachedInteraction);
		if (!Target && CachedThrower)
		{
			Target = CachedThrower->HeldReceiver.Get();
		}
	}
	// A failed commit leaves Target null, so this one check covers it too. The ability must be
	// ended here, since no sequence event would ever end it.
	if (!Target || !CachedThrower || !CachedWeaponComponent)
	{
		EndAbility(Handle, ActorInfo, ActivationInfo, true, true);
		return;
	}
	// Remembered so that EndAbility unbinds from this same receiver, whatever the interaction
	// candidate is by then.
	ThrowTarget = Target;
	CachedThrower->SetWeaponlessThrow(CachedWeaponComponent->IsNoWeaponModeEnabled());
	CachedWeaponComponent->TryMeleeAttack(Target);
	Target->OnSequenceEnded.AddUniqueDynamic(this, &UGameplayAbilityThrowing::OnThrowingSequenceCompleted);
}

void UGameplayAbilityThrowing::OnThrowingSequenceCompleted()
{
	EndAbility(GetCurrentAbilitySpecHandle(), GetCurrentActorInfo(), GetCurrentActivationInfo(), true, false);
}

void UGameplayAbilityThrowing::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled)
{
	Super::EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateEndAbility, bWasCancelled);
	// The weak pointer is null if the receiver was destroyed or no throw began, and there is
	// nothing to unbind then. Clearing it afterwards makes a second call harmless.
	if (UThrowingMechanicReceiverComponent* Target = ThrowTarget.Get())
	{
		Target->OnSequenceEnded.RemoveDynamic(this, &UGameplayAbilityThrowing::OnThrowingSequenceCompleted);
	}
	ThrowTarget = nullptr;
}
