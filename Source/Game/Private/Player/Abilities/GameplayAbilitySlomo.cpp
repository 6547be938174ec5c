/*
 * Runs the slow-motion ability by switching a component on the owner and hanging a screen-material
 * fade on that component's tick callback. OnGiveAbility caches the component and binds the
 * delegates, so it has to run before the fade, the gauge sound or the kill refill can work.
 * ActivateAbility and EndAbility each reset the shared ramp clock and install a fade step, and the
 * fade-out step itself takes the material off the camera later. The kill refill is a separate
 * chain: the upgrade tag binds to the aggressive-enemy manager, which leads to bindings on enemy
 * deaths.
 */
#include "Player/Abilities/GameplayAbilitySlomo.h"

#include "AIController.h"
#include "AI/AIAggressiveActivityManager.h"
#include "AI/PawnFunctionLibrary.h"
#include "Characters/Components/Health/AiHealthComponent.h"
#include "Components/AudioComponent.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "Curves/CurveFloat.h"
#include "GameFramework/Pawn.h"
#include "Kismet/GameplayStatics.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceDynamic.h"
#include "Online/GameStatistics.h"
#include "Player/FPPCharacter.h"
#include "Player/GameNativeTags.h"
#include "Player/Abilities/MyAbilitySystemComponent.h"
#include "Player/MyCameraComponent.h"
#include "Player/Abilities/SlomoModeComponent.h"
#include "Sound/SoundCue.h"

namespace GameplayAbilitySlomoPrivate
{
// Looks the component up by class on the owner actor at each call instead of caching it. Missing
// actor info, a destroyed owner or an owner without the component gives null, so callers test the
// result.
UMyAbilitySystemComponent* MyAbilitySystemOf(const FGameplayAbilityActorInfo* ActorInfo)
{
	const AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	return Owner ? Owner->FindComponentByClass<UMyAbilitySystemComponent>() : nullptr;
}

USlomoModeComponent* SlomoOf(const FGameplayAbilityActorInfo* ActorInfo)
{
	const AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	return Owner ? Owner->FindComponentByClass<USlomoModeComponent>() : nullptr;
}

// Goes from controller to pawn to health component and gives null if a link is missing, for
// example when the controller no longer possesses a pawn.
UAiHealthComponent* AiHealthOf(const AAIController* AIController)
{
	const APawn* Pawn = AIController ? AIController->GetPawn() : nullptr;
	return Pawn ? Pawn->FindComponentByClass<UAiHealthComponent>() : nullptr;
}

// The owner itself must be an AFPPCharacter. For another kind of owner this is null and the
// ability runs without touching a camera.
UCameraComponent* PlayerCameraOf(const AActor* Owner)
{
	const AFPPCharacter* Character = Cast<AFPPCharacter>(Owner);
	return Character ? Character->Camera.Get() : nullptr;
}
}

UGameplayAbilitySlomo::UGameplayAbilitySlomo(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// The component's own rule is asked before the engine's checks, and an owner without the component
// is refused. ActivateAbility calls this again with the default null tag containers.
bool UGameplayAbilitySlomo::CanActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayTagContainer* SourceTags, const FGameplayTagContainer* TargetTags, FGameplayTagContainer* OptionalRelevantTags) const
{
	const USlomoModeComponent* Slomo = GameplayAbilitySlomoPrivate::SlomoOf(ActorInfo);
	return Slomo && Slomo->CanActivateSlomo() && Super::CanActivateAbility(Handle, ActorInfo, SourceTags, TargetTags, OptionalRelevantTags);
}

void UGameplayAbilitySlomo::InputPressed(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilityActivationInfo ActivationInfo)
{
	EndAbility(Handle, ActorInfo, ActivationInfo, false, false);
}

void UGameplayAbilitySlomo::OnGiveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnGiveAbility(ActorInfo, Spec);
	if (UMyAbilitySystemComponent* Abilities = GameplayAbilitySlomoPrivate::MyAbilitySystemOf(ActorInfo))
	{
		// The callback reports failures of the owner's other abilities too, which is why
		// ActivationFailed compares the ability with this one.
		Abilities->AbilityFailedCallbacks.AddUObject(this, &UGameplayAbilitySlomo::ActivationFailed);
		// NewOrRemoved fires when the tag count moves between zero and non-zero, so the handler
		// runs on loss of the upgrade as well as on gain. A second stack of the tag does not fire
		// it.
		Abilities->RegisterGameplayTagEvent(TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill, EGameplayTagEventType::NewOrRemoved)
			.AddUObject(this, &UGameplayAbilitySlomo::OnSlomoUpgradeGranted);
	}
	// Kept for the fade, the refill and EndAbility. If it is null, those parts skip their work.
	SlomoComponent = GameplayAbilitySlomoPrivate::SlomoOf(ActorInfo);
	if (SlomoComponent)
	{
		SlomoComponent->OnResourceDepletedDelegate.AddUniqueDynamic(this, &UGameplayAbilitySlomo::OnSlomoResourceDepleted);
		SlomoComponent->OnResourceFullDelegate.AddUniqueDynamic(this, &UGameplayAbilitySlomo::OnSlomoResourceFull);
		SlomoComponent->SetSlomoEnabled(true);
	}
	// A dynamic instance is needed because the opacity parameter changes at run time while the
	// source material is shared. It is created once here and reused for every activation, and
	// stays null if no material is set or the owner is not the player character.
	if (PostProcessSlomoMaterial && Cast<AFPPCharacter>(ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr))
	{
		PostProcessEffectInstance = UMaterialInstanceDynamic::Create(PostProcessSlomoMaterial, this);
	}
}

// The removal is announced before the component is disabled, and the disabling undoes the
// SetSlomoEnabled(true) of OnGiveAbility.
void UGameplayAbilitySlomo::OnRemoveAbility(const FGameplayAbilityActorInfo* ActorInfo, const FGameplayAbilitySpec& Spec)
{
	Super::OnRemoveAbility(ActorInfo, Spec);
	if (UMyAbilitySystemComponent* Abilities = GameplayAbilitySlomoPrivate::MyAbilitySystemOf(ActorInfo))
	{
		Abilities->BroadcastAbilityRemoved(Spec);
	}
	if (SlomoComponent)
	{
		SlomoComponent->SetSlomoEnabled(false);
	}
}

void UGameplayAbilitySlomo::ActivateAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo /*ActivationInfo*/, const FGameplayEventData* /*TriggerEventData*/)
{
	UMyAbilitySystemComponent* Abilities = GameplayAbilitySlomoPrivate::MyAbilitySystemOf(ActorInfo);
	// A refusal here is broadcast as a failed activation without a sound. The refusal sound
	// belongs to ActivationFailed, which the ability system's failure callback reaches.
	if (!CanActivateAbility(Handle, ActorInfo))
	{
		if (Abilities)
		{
			Abilities->BroadcastAbilityActivated(this, false);
		}
		return;
	}
	if (USlomoModeComponent* Slomo = GameplayAbilitySlomoPrivate::SlomoOf(ActorInfo))
	{
		Slomo->SetSlomoActive(true);
	}
	if (SlomoComponent)
	{
		// The clock is shared by both fades, so it restarts before the new step is installed.
		// Replacing TickCallback also drops a fade-out still in progress, whose last step would
		// otherwise remove the material during the new activation.
		OpacityRampElapsed = 0.f;
		SlomoComponent->TickCallback = MakeOpacityStep(true);
	}
	if (Abilities)
	{
		Abilities->BroadcastAbilityActivated(this, true);
	}
	UCameraComponent* Camera = GameplayAbilitySlomoPrivate::PlayerCameraOf(ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr);
	if (Camera && PostProcessEffectInstance)
	{
		// AddBlendable only updates the weight when the object is already in the list, so
		// restarting during a fade-out does not add the material twice.
		Camera->PostProcessSettings.AddBlendable(PostProcessEffectInstance, 1.0f);
	}
	if (UGameStatistics* Statistics = UGlobalFunctionLibrary::GetGameStatistics(this))
	{
		Statistics->SendSlomoUsedEvent();
	}
}

void UGameplayAbilitySlomo::EndAbility(const FGameplayAbilitySpecHandle Handle, const FGameplayAbilityActorInfo* ActorInfo,
	const FGameplayAbilityActivationInfo ActivationInfo, bool bReplicateEndAbility, bool bWasCancelled)
{
	Super::EndAbility(Handle, ActorInfo, ActivationInfo, bReplicateEndAbility, bWasCancelled);
	if (SlomoComponent)
	{
		// Slow motion stops at once, but the material stays on the camera until the fade-out step
		// has run past its duration. Installing that step replaces the fade-in step.
		SlomoComponent->SetSlomoActive(false);
		OpacityRampElapsed = 0.f;
		SlomoComponent->TickCallback = MakeOpacityStep(false);
	}
}

TFunction<void(float)> UGameplayAbilitySlomo::MakeOpacityStep(bool bFadeIn)
{
	// Weak: the component may outlive the ability it calls back.
	return [WeakThis = TWeakObjectPtr<UGameplayAbilitySlomo>(this), bFadeIn](float DeltaTime)
	{
		if (UGameplayAbilitySlomo* Ability = WeakThis.Get())
		{
			Ability->UpdateMaterialOpacity(DeltaTime, bFadeIn);
		}
	};
}

void UGameplayAbilitySlomo::UpdateMaterialOpacity(float DeltaTime, bool bFadeIn)
{
	// Curves are read by the fraction of the duration that has passed: 0.2 seconds into a 0.5
	// second fade reads the curve at 0.4. The durations are compared with zero first because they
	// are divisors.
	OpacityRampElapsed += DeltaTime;
	float Opacity = 1.0f;
	if (bFadeIn && SlomoOpacityChangeAtStartDuration != 0.f && OpacityChangeAtSlomoStart)
	{
		Opacity = OpacityChangeAtSlomoStart->GetFloatValue(OpacityRampElapsed / SlomoOpacityChangeAtStartDuration);
	}
	else if (SlomoOpacityChangeAtEndDuration != 0.f && OpacityChangeAtSlomoEnd)
	{
		Opacity = OpacityChangeAtSlomoEnd->GetFloatValue(OpacityRampElapsed / SlomoOpacityChangeAtEndDuration);
	}
	if (PostProcessEffectInstance)
	{
		PostProcessEffectInstance->SetScalarParameterValue(PostProcessMaterialOpacityParameterName, Opacity);
	}
	const float Duration = bFadeIn ? SlomoOpacityChangeAtStartDuration : SlomoOpacityChangeAtEndDuration;
	// A fade-in never finishes here; its step stays installed and keeps reading the curve beyond
	// 1, so the curve's extrapolation sets the held opacity. A fade-out of 0.5 seconds continues
	// at 0.5 elapsed and is taken down on the first step beyond it.
	if (bFadeIn || OpacityRampElapsed <= Duration)
	{
		return;
	}
	const FGameplayAbilityActorInfo* ActorInfo = GetCurrentActorInfo();
	AActor* Owner = ActorInfo ? ActorInfo->OwnerActor.Get() : nullptr;
	if (UCameraComponent* Camera = GameplayAbilitySlomoPrivate::PlayerCameraOf(Owner))
	{
		Camera->PostProcessSettings.RemoveBlendable(PostProcessEffectInstance);
	}
	if (Owner && SlomoComponent && SlomoComponent->TickCallback)
	{
		// Clearing the callback stops further steps, so the removal from the camera is not
		// repeated every tick.
		SlomoComponent->TickCallback = nullptr;
	}
}

void UGameplayAbilitySlomo::OnSlomoResourceDepleted()
{
	EndAbility(GetCurrentAbilitySpecHandle(), GetCurrentActorInfo(), GetCurrentActivationInfo(), false, false);
}

void UGameplayAbilitySlomo::OnSlomoResourceFull()
{
	ResourceFullAudio = PlayNewAudio(ResourceFullSound);
}

void UGameplayAbilitySlomo::ActivationFailed(const UGameplayAbility* Ability, const FGameplayTagContainer& /*FailureReason*/)
{
	if (Ability != this)
	{
		return;
	}
	ActivationFailedAudio = PlayNewAudio(ActivationFailedSound);
	if (UMyAbilitySystemComponent* Abilities = GameplayAbilitySlomoPrivate::MyAbilitySystemOf(GetCurrentActorInfo()))
	{
		Abilities->BroadcastAbilityActivated(this, false);
	}
}

// Returns null without playing if no sound is set or the owner has no root component. Auto-destroy
// is off, so the returned component is not destroyed when its sound finishes.
UAudioComponent* UGameplayAbilitySlomo::PlayNewAudio(const FAudioInfo& Info) const
{
	const AActor* Owner = GetOwningActorFromActorInfo();
	USceneComponent* Root = Owner ? Owner->GetRootComponent() : nullptr;
	if (!Info.SoundToPlay || !Root)
	{
		return nullptr;
	}
	return UGameplayStatics::SpawnSoundAttached(Info.SoundToPlay, Root, Info.SoundName, FVector::ZeroVector, FRotator::ZeroRotator,
		EAttachLocation::KeepRelativeOffset, false, Info.Volume, Info.Pitch, 0.f, Info.SoundAttenuation, nullptr, false);
}

// ---- The kill refill ----

void UGameplayAbilitySlomo::OnSlomoUpgradeGranted(FGameplayTag /*UpgradeTag*/, int32 /*TagCount*/)
{
	// Runs on both gain and loss of the tag, so the unique bindings matter: a repeated grant does
	// not double the refill for a kill. After a loss the bindings remain, and the tag test in
	// OnEnemyDeath makes them do nothing.
	UAIAggressiveActivityManager* Manager = UPawnFunctionLibrary::GetAIAggressiveActivityManager(this);
	if (!Manager)
	{
		return;
	}
	Manager->OnAggressiveMemberAdded.AddUniqueDynamic(this, &UGameplayAbilitySlomo::OnAgressiveAdded);
	Manager->OnAggressiveMemberRemoved.AddUniqueDynamic(this, &UGameplayAbilitySlomo::OnAgressiveRemoved);
	// Enemies already aggressive at this moment were added before the binding above existed, so
	// their deaths are bound here directly.
	for (const FAggressiveMemberRecord& Member : Manager->GetAggressiveMembers())
	{
		if (UAiHealthComponent* Health = GameplayAbilitySlomoPrivate::AiHealthOf(Member.Controller.Get()))
		{
			Health->OnDeath.AddUniqueDynamic(this, &UGameplayAbilitySlomo::OnEnemyDeath);
		}
	}
}

void UGameplayAbilitySlomo::OnAgressiveAdded(AAIController* AIController)
{
	if (UAiHealthComponent* Health = GameplayAbilitySlomoPrivate::AiHealthOf(AIController))
	{
		Health->OnDeath.AddUniqueDynamic(this, &UGameplayAbilitySlomo::OnEnemyDeath);
	}
}

// An enemy that calms down while alive is unbound, so its later death refills nothing unless it
// turns aggressive and is bound again.
void UGameplayAbilitySlomo::OnAgressiveRemoved(AAIController* AIController)
{
	// A dead member keeps the binding: its death is what is being heard.
	UAiHealthComponent* Health = GameplayAbilitySlomoPrivate::AiHealthOf(AIController);
	if (Health && Health->IsAlive())
	{
		Health->OnDeath.RemoveDynamic(this, &UGameplayAbilitySlomo::OnEnemyDeath);
	}
}

void UGameplayAbilitySlomo::OnEnemyDeath(APawn* /*Pawn*/)
{
	const UAbilitySystemComponent* Abilities = GetAbilitySystemComponentFromActorInfo();
	// The conditions are tested at the moment of death, so a kill counts only while the upgrade
	// tag is held and the component reports itself active.
	if (Abilities && Abilities->HasMatchingGameplayTag(TAG_Ability_Slomo_Upgrade_GainSlomoAfterKill) && SlomoComponent && SlomoComponent->GetIsActive())
	{
		SlomoComponent->RegainSlomoPercentage(SlomoRegainAfterKillPercentage);
	}
}
