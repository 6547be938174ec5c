/*
 * Hands the healing to the health component and then waits for that component's broadcasts.
 * ActivateAbility commits, starts the heal, binds two listeners and starts the loop sound.
 * OnHealthAmountChanged only asks the component to finish; the unbinding, the sounds and
 * EndAbility all sit in OnHealingStateChanged, so a heal that runs out and one cut short at full
 * health share one way out.
 */
#include "Player/Abilities/GameplayAbilityRepairKit.h"

#include "Components/AudioComponent.h"
#include "GameFramework/Actor.h"
#include "Kismet/GameplayStatics.h"
#include "Player/FPPHealthComponent.h"
#include "Sound/SoundBase.h"

UGameplayAbilityRepairKit::UGameplayAbilityRepairKit(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UGameplayAbilityRepairKit::CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayTagContainer* SourceTags, const FGameplayTagContainer* TargetTags, FGameplayTagContainer* OptionalRelevantTags) const
{
	// Health is compared as a fraction, where 1 is full. With no health component found at grant
	// time this test is passed over.
	if (RepairHealthComponent && RepairHealthComponent->GetHealthPercentage() >= 1.f)
	{
		return false;
	}
	if (HealthToRegen <= 0.f || HealingDuration <= 0.f)
	{
		return false;
	}
	return Super::CanActivateAbility(Handle, ActorInfo, SourceTags, TargetTags, OptionalRelevantTags);
}

void UGameplayAbilityRepairKit::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	// The engine's step only, past the player ability's listeners.
	UGameplayAbility::OnGiveAbility(ActorInfo, Spec);
	const AActor* Avatar = ActorInfo ? ActorInfo->AvatarActor.Get() : nullptr;
	RepairHealthComponent = Avatar ? Avatar->FindComponentByClass<UFPPHealthComponent>() : nullptr;
}

void UGameplayAbilityRepairKit::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	// A failed commit ends the ability as cancelled before any healing, listener or sound has
	// started.
	if (!CommitAbility(Handle, ActorInfo, ActivationInfo))
	{
		EndAbility(Handle, ActorInfo, ActivationInfo, true, true);
		return;
	}
	if (RepairHealthComponent)
	{
		RepairHealthComponent->StartHealOverTime(HealthToRegen, HealingDuration);
		RepairHealthComponent->OnHealingStateChanged.AddUniqueDynamic(this, &UGameplayAbilityRepairKit::OnHealingStateChanged);
		RepairHealthComponent->OnHealthAmountChanged.AddUniqueDynamic(this, &UGameplayAbilityRepairKit::OnHealthAmountChanged);
	}
	if (USoundBase* Loop = StartAndLoopHealSound.Get())
	{
		// Spawning plays it, from 0.
		LoopHealAudio = UGameplayStatics::SpawnSound2D(this, Loop, 1.f, 1.f, 0.f, nullptr, false, true);
	}
}

void UGameplayAbilityRepairKit::OnHealthAmountChanged()
{
	if (RepairHealthComponent && RepairHealthComponent->GetHealthPercentage() == 1.f)
	{
		// The ability is not ended here: cleanup follows when the component broadcasts that
		// healing is over.
		RepairHealthComponent->HealingFinished();
	}
}

void UGameplayAbilityRepairKit::OnHealingStateChanged(bool bHealingState)
{
	// True reports healing under way, which needs no action here.
	if (bHealingState)
	{
		return;
	}
	// The listeners go first, so healing started later by something else cannot play the end sound
	// or end this ability again.
	if (RepairHealthComponent)
	{
		RepairHealthComponent->OnHealingStateChanged.RemoveDynamic(this, &UGameplayAbilityRepairKit::OnHealingStateChanged);
		RepairHealthComponent->OnHealthAmountChanged.RemoveDynamic(this, &UGameplayAbilityRepairKit::OnHealthAmountChanged);
	}
	if (UAudioComponent* Loop = LoopHealAudio.Get())
	{
		Loop->Stop();
	}
	LoopHealAudio = nullptr;
	if (USoundBase* End = EndHealSound.Get())
	{
		UGameplayStatics::PlaySound2D(this, End, 1.f, 1.f);
	}
	EndAbility(GetCurrentAbilitySpecHandle(), GetCurrentActorInfo(), GetCurrentActivationInfo(), true, false);
}
