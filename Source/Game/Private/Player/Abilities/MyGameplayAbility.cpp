/*
 * Adds cooldown feedback and input replay to the engine's gameplay ability. OnGiveAbility
 * subscribes to the owner's UMyAbilitySystemComponent, whose broadcasts maintain bInputHeld and
 * LastPressTime. A successful CommitAbility starts a timer for the remaining cooldown, and
 * OnCooldownReady then reads those two fields to decide whether to press the input again.
 * Activations, failures and removals go back to the same component for broadcasting.
 */
#include "Player/Abilities/MyGameplayAbility.h"

#include "AbilitySystemComponent.h"
#include "Camera/PlayerCameraManager.h"
#include "Components/AudioComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Sound/SoundCue.h"
#include "TimerManager.h"
#include "Weapons/FPPWeaponComponent.h"

namespace MyGameplayAbilityPrivate
{
// Null for a missing owner or one without this component class, so callers test the result before
// reporting or binding.
UMyAbilitySystemComponent* FindMyAbilitySystem(const AActor* Owner)
{
	return Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr;
}

// The player's weapon holder, when it has a weapon to use: the sounds and the replay need one.
bool HasWeaponInUse(const AActor* Owner)
{
	const UFPPWeaponComponent* Weapons = Owner ? Owner->FindComponentByClass<UFPPWeaponComponent>() : nullptr;
	return Weapons && !Weapons->IsNoWeaponModeEnabled();
}
}

UMyGameplayAbility::UMyGameplayAbility(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UMyGameplayAbility::CommitAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, FGameplayTagContainer* OptionalRelevantTags)
{
	// The engine's commit applies the cooldown, so the remaining time can be read only after it.
	const bool bCommitted = Super::CommitAbility(Handle, ActorInfo, ActivationInfo, OptionalRelevantTags);
	if (bCommitted)
	{
		const float Remaining = GetCooldownTimeRemaining(ActorInfo);
		UWorld* World = GetWorld();
		// Without a cooldown there is nothing to wait for, and a timer rate of zero would clear
		// the timer rather than fire it.
		if (Remaining > 0.f && World)
		{
			// Reusing one handle replaces a timer still running, so repeated commits lead to a
			// single call, timed from the latest.
			World->GetTimerManager().SetTimer(CooldownReadyTimer, this, &UMyGameplayAbility::OnCooldownReady, Remaining, false);
		}
	}
	return bCommitted;
}

void UMyGameplayAbility::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	if (UMyAbilitySystemComponent* Abilities = MyGameplayAbilityPrivate::FindMyAbilitySystem(Owner))
	{
		// These delegates report for the whole component, not for one ability, so each handler
		// filters by ability or by input id.
		Abilities->AbilityFailedCallbacks.AddUObject(this, &UMyGameplayAbility::ActivationFailed);
		Abilities->AbilityInputPressedDelegate.AddDynamic(this, &UMyGameplayAbility::PressedWhileInactive);
		Abilities->AbilityInputReleasedDelegate.AddDynamic(this, &UMyGameplayAbility::ReleasedWhileInactive);
	}
}

void UMyGameplayAbility::OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnRemoveAbility(ActorInfo, Spec);
	if (UMyAbilitySystemComponent* Abilities = MyGameplayAbilityPrivate::FindMyAbilitySystem(ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr))
	{
		Abilities->BroadcastAbilityRemoved(Spec);
	}
}

void UMyGameplayAbility::ActivateAbility(const FGameplayAbilitySpecHandle /*Handle*/, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo /*ActivationInfo*/, const FGameplayEventData* /*TriggerEventData*/)
{
	// The engine's own step (the blueprint activation graph) is left out on purpose.
	if (UMyAbilitySystemComponent* Abilities = MyGameplayAbilityPrivate::FindMyAbilitySystem(ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr))
	{
		Abilities->BroadcastAbilityActivated(this, true);
	}
}

void UMyGameplayAbility::ActivationFailed(const UGameplayAbility* Ability, const FGameplayTagContainer& /*FailureReason*/)
{
	// Without this test, a failure of another ability would play this one's sound and be reported
	// under its name.
	if (Ability != this)
	{
		return;
	}
	AActor* Owner = GetOwningActorFromActorInfo();
	if (MyGameplayAbilityPrivate::HasWeaponInUse(Owner))
	{
		// Only the sound depends on a weapon in use; the failure is broadcast either way.
		PlayAudioInfo(ActivationFailedSound, FailedSoundComponent, ActivationFailedSound.StartTime);
	}
	if (UMyAbilitySystemComponent* Abilities = MyGameplayAbilityPrivate::FindMyAbilitySystem(Owner))
	{
		Abilities->BroadcastAbilityActivated(this, false);
	}
}

void UMyGameplayAbility::PressedWhileInactive(int32 AbilityId)
{
	if (AbilityId == int32(AbilityInputId))
	{
		// Recorded for each matching press, also during the cooldown, which is the case
		// OnCooldownReady needs.
		bInputHeld = true;
		const UWorld* World = GetWorld();
		LastPressTime = World ? float(World->GetTimeSeconds()) : 0.f;
	}
}

void UMyGameplayAbility::ReleasedWhileInactive(int32 AbilityId)
{
	if (AbilityId == int32(AbilityInputId))
	{
		bInputHeld = false;
	}
}

void UMyGameplayAbility::OnCooldownReady()
{
	AActor* Owner = GetOwningActorFromActorInfo();
	// With no weapon in use both the replay and the ready sound are skipped.
	if (!MyGameplayAbilityPrivate::HasWeaponInUse(Owner))
	{
		return;
	}
	const UWorld* World = GetWorld();
	const float Now = World ? float(World->GetTimeSeconds()) : 0.f;
	// With a window of 0.3, a press at 10.0 still held when the cooldown ends at 10.2 is replayed
	// (0.2 < 0.3), but not if it ends at 10.4. The default window of 0 replays nothing, as the
	// difference is not negative.
	if (bInputHeld && Now - LastPressTime < PressTimeWindow)
	{
		if (UMyAbilitySystemComponent* Abilities = MyGameplayAbilityPrivate::FindMyAbilitySystem(Owner))
		{
			// Goes straight to the abilities without AbilityInputPressedDelegate, so LastPressTime
			// keeps the time of the real press.
			Abilities->PressInputID(AbilityInputId);
		}
	}
	PlayAudioInfo(CooldownReadySound, CooldownReadySoundComponent, CooldownReadySound.StartTime);
}

void UMyGameplayAbility::PlayAudioInfo(const FAudioInfo& Info, TObjectPtr<UAudioComponent>& Component, float PlayFrom)
{
	// Component refers to the caller's own member, so what is spawned here is still there on the
	// next play.
	if (!Component)
	{
		const AActor* Owner = GetOwningActorFromActorInfo();
		USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
		// The closing false turns off auto-destroy, so the component outlives its sound and can be
		// replayed. Volume, pitch and attenuation are passed only here, so later changes to Info
		// do not reach a component already spawned.
		Component = UGameplayStatics::SpawnSoundAttached(Info.SoundToPlay, Root, Info.SoundName, FVector::ZeroVector, FRotator::ZeroRotator,
			EAttachLocation::KeepRelativeOffset, false, Info.Volume, Info.Pitch, Info.StartTime, Info.SoundAttenuation, nullptr, false);
	}
	// Spawning gives null without a sound or a root component; the member then stays empty and the
	// next call tries again.
	if (Component)
	{
		Component->Play(PlayFrom);
	}
}

UCameraShakeBase* UMyGameplayAbility::StartCameraInfo(const FCameraInfo& Info) const
{
	if (!Info.Shake)
	{
		return nullptr;
	}
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(this, 0);
	APlayerCameraManager* Camera = Controller ? Controller->PlayerCameraManager.Get() : nullptr;
	// Null when there is no controller or camera manager, so a caller that wants to stop the shake
	// later has to check the result.
	return Camera ? Camera->StartCameraShake(Info.Shake, Info.Scale, ECameraShakePlaySpace::CameraLocal, FRotator::ZeroRotator) : nullptr;
}
