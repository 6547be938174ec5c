/*
 * Builds an actor with a skeletal mesh as its root, and two abilities that each start one ability
 * task and log its callbacks. Each activation keeps the task, binds the handlers and only then
 * calls ReadyForActivation, since a task may report during that call. Neither activation calls the
 * base or commits, so no cost or cooldown is applied.
 */
#include "AbilityTaskTestTypes.h"

#include "Abilities/Tasks/AbilityTask_PlayMontageAndWait.h"
#include "Abilities/Tasks/AbilityTask_WaitGameplayEvent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"

AAbilityTaskTestActor::AAbilityTaskTestActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Mesh = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("Mesh"));
	SetRootComponent(Mesh);
	AbilitySystem = CreateDefaultSubobject<UAbilitySystemComponent>(TEXT("AbilitySystem"));
}

void UMontageTaskTestAbility::ActivateAbility(const FGameplayAbilitySpecHandle, const FGameplayAbilityActorInfo*, const FGameplayAbilityActivationInfo,
	const FGameplayEventData*)
{
	Task = UAbilityTask_PlayMontageAndWait::CreatePlayMontageAndWaitProxy(this, TEXT("Swing"), Montage, Rate, NAME_None, bStopWhenAbilityEnds);
	// With a null Montage the task reports Cancelled from within ReadyForActivation, so a handler
	// bound later would miss it.
	Task->OnCompleted.AddDynamic(this, &UMontageTaskTestAbility::HandleCompleted);
	Task->OnBlendOut.AddDynamic(this, &UMontageTaskTestAbility::HandleBlendOut);
	Task->OnInterrupted.AddDynamic(this, &UMontageTaskTestAbility::HandleInterrupted);
	Task->OnCancelled.AddDynamic(this, &UMontageTaskTestAbility::HandleCancelled);
	Task->ReadyForActivation();
}

void UMontageTaskTestAbility::HandleCompleted()
{
	Heard.Add(TEXT("Completed"));
	// Heard and HeardAt get one entry each per callback, so the same index describes the same
	// event.
	HeardAt.Add(GetWorld()->GetTimeSeconds());
	// Only completion ends the ability; after the other callbacks it stays as it was, which lets
	// tests see who ended it.
	K2_EndAbility();
}

void UMontageTaskTestAbility::HandleBlendOut()
{
	Heard.Add(TEXT("BlendOut"));
	HeardAt.Add(GetWorld()->GetTimeSeconds());
}

void UMontageTaskTestAbility::HandleInterrupted()
{
	Heard.Add(TEXT("Interrupted"));
	HeardAt.Add(GetWorld()->GetTimeSeconds());
}

void UMontageTaskTestAbility::HandleCancelled()
{
	Heard.Add(TEXT("Cancelled"));
	HeardAt.Add(GetWorld()->GetTimeSeconds());
}

void UWaitEventTestAbility::ActivateAbility(const FGameplayAbilitySpecHandle, const FGameplayAbilityActorInfo*, const FGameplayAbilityActivationInfo,
	const FGameplayEventData*)
{
	// Without an ExternalTarget the task listens on the ability's own component.
	Task = UAbilityTask_WaitGameplayEvent::WaitGameplayEvent(this, EventTag, ExternalTarget, bOnlyTriggerOnce, bOnlyMatchExact);
	Task->EventReceived.AddDynamic(this, &UWaitEventTestAbility::HandleEvent);
	Task->ReadyForActivation();
}

void UWaitEventTestAbility::HandleEvent(FGameplayEventData Payload)
{
	// %g drops trailing zeros, so magnitude 5 is logged as "AbilityTest.Event.Hit:5".
	Received.Add(FString::Printf(TEXT("%s:%g"), *Payload.EventTag.ToString(), Payload.EventMagnitude));
}
