/*
 * Keeps a shield up for a set time, as a gameplay effect together with damage sound overrides and
 * a screen widget. StartShield puts these in place and EndShield, called by ShieldTimer, takes
 * them away, so anything added to one needs its counterpart in the other. While the shield is up,
 * each damage report from the health component may make the widget flicker: OnProtectedFromDamage
 * changes its opacity and OnOpacityTimer puts it back.
 */
#include "Player/Abilities/GameplayAbilityShield.h"

#include "Blueprint/UserWidget.h"
#include "Characters/Components/Health/HealthTypes.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "GameplayEffect.h"
#include "Kismet/GameplayStatics.h"
#include "Online/GameStatistics.h"
#include "Player/FPPHealthComponent.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "TimerManager.h"

UGameplayAbilityShield::UGameplayAbilityShield(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UGameplayAbilityShield::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	AbilityInputId = uint8(UMyAbilitySystemComponent::ShieldInputId);
	// The widget is created once, when the ability is granted, and reused by each activation.
	// Without a class or a player controller it stays null and the shield works without a display.
	if (SkillDisplayEffectClass)
	{
		if (APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0))
		{
			SkillDisplayEffectWidget = CreateWidget<UUserWidget>(Controller, SkillDisplayEffectClass);
		}
	}
}

void UGameplayAbilityShield::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, const FGameplayEventData* TriggerEventData)
{
	Super::ActivateAbility(Handle, ActorInfo, ActivationInfo, TriggerEventData);
	StartShield();
	if (UWorld* World = GetWorld())
	{
		// A duration of 0 or less starts no timer: the shield then stays up.
		World->GetTimerManager().SetTimer(ShieldTimer, this, &UGameplayAbilityShield::EndShield, ShieldDuraction, false);
	}
}

void UGameplayAbilityShield::StartShield()
{
	AActor* Owner = GetOwningActorFromActorInfo();
	if (!IsValid(Owner))
	{
		return;
	}
	if (ShieldStartSound)
	{
		UGameplayStatics::PlaySoundAtLocation(this, ShieldStartSound, FVector::ZeroVector, FRotator::ZeroRotator, 1.f, 1.f, 0.f, nullptr);
	}
	ProtectedHealthComponent = Owner->FindComponentByClass<UFPPHealthComponent>();
	if (ProtectedHealthComponent)
	{
		ProtectedHealthComponent->SetAbilityDamageSoundOverrides(AbilityDamageSound, AbilityRadialDamageSound);
		ProtectedHealthComponent->OnDamageReceived.AddUniqueDynamic(this, &UGameplayAbilityShield::OnProtectedFromDamage);
	}
	if (SkillDisplayEffectWidget)
	{
		SkillDisplayEffectWidget->AddToViewport(DisplayEffectZOrder);
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->SendShieldUsedEvent();
	}
	UMyAbilitySystemComponent* Abilities = Owner->FindComponentByClass<UMyAbilitySystemComponent>();
	if (Abilities && AppliedGameplayEffect)
	{
		// The handle is kept because EndShield needs it to remove exactly this effect.
		ShieldEffectHandle = Abilities->ApplyGameplayEffectToSelf(AppliedGameplayEffect->GetDefaultObject<UGameplayEffect>(), 1.f, Abilities->MakeEffectContext());
	}
}

void UGameplayAbilityShield::EndShield()
{
	if (ProtectedHealthComponent)
	{
		// Null overrides withdraw the shield's damage sounds set in StartShield.
		ProtectedHealthComponent->SetAbilityDamageSoundOverrides(nullptr, nullptr);
		ProtectedHealthComponent->OnDamageReceived.RemoveDynamic(this, &UGameplayAbilityShield::OnProtectedFromDamage);
	}
	if (SkillDisplayEffectWidget)
	{
		SkillDisplayEffectWidget->RemoveFromParent();
	}
	const AActor* Owner = GetOwningActorFromActorInfo();
	if (UMyAbilitySystemComponent* Abilities = Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr)
	{
		// A stack count of -1 removes the effect with all its stacks.
		Abilities->RemoveActiveGameplayEffect(ShieldEffectHandle, -1);
	}
	// The commit comes here and not at activation, so the cooldown counts from the moment the
	// shield drops, not from the press.
	CommitAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo);
	EndAbility(CurrentSpecHandle, CurrentActorInfo, CurrentActivationInfo, false, false);
}

void UGameplayAbilityShield::OnProtectedFromDamage(const FDamageInfo& /*DamageInfo*/)
{
	// Hits during a running flicker are ignored, because a second one would save the changed
	// opacity as the normal one. With a normal opacity of 1 and a flicker value of 0.4, it would
	// store 0.4 and the timer would then leave the widget at 0.4.
	if (bFlickerRunning)
	{
		return;
	}
	const float Opacity = FMath::FRandRange(OpacityChangeOnHitMin, OpacityChangeOnHitMax);
	if (SkillDisplayEffectWidget)
	{
		SavedOpacity = SkillDisplayEffectWidget->GetRenderOpacity();
		SkillDisplayEffectWidget->SetRenderOpacity(Opacity);
	}
	bFlickerRunning = true;
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().SetTimer(OpacityTimer, this, &UGameplayAbilityShield::OnOpacityTimer, OpacityChangeTime, false);
	}
}

void UGameplayAbilityShield::OnOpacityTimer()
{
	if (SkillDisplayEffectWidget)
	{
		SkillDisplayEffectWidget->SetRenderOpacity(SavedOpacity);
	}
	// Cleared only after the saved opacity is back, so the next hit saves the normal value again.
	bFlickerRunning = false;
}
