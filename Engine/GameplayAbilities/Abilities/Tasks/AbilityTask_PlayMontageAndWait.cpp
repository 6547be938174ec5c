/*
 * Plays one montage for an ability and turns the animation system's callbacks into the task's
 * script events. Activate starts the montage and then binds to its blend-out, its end and the
 * ability's cancellation. The montage ending and the ability being cancelled both lead to EndTask,
 * and OnDestroy takes off the bindings that are left. Since a montage blends out before it ends, a
 * natural finish gives OnBlendOut and then OnCompleted.
 */
#include "Abilities/Tasks/AbilityTask_PlayMontageAndWait.h"

#include "AbilitySystemComponent.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"

UAbilityTask_PlayMontageAndWait::UAbilityTask_PlayMontageAndWait(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

UAbilityTask_PlayMontageAndWait* UAbilityTask_PlayMontageAndWait::CreatePlayMontageAndWaitProxy(UGameplayAbility* OwningAbility, FName TaskInstanceName,
	UAnimMontage* InMontageToPlay, float InRate, FName InStartSection, bool bInStopWhenAbilityEnds, float InAnimRootMotionTranslationScale,
	float InStartTimeSeconds)
{
	UAbilityTask_PlayMontageAndWait* Task = NewAbilityTask<UAbilityTask_PlayMontageAndWait>(OwningAbility, TaskInstanceName);
	if (!Task)
	{
		return nullptr;
	}
	Task->MontageToPlay = InMontageToPlay;
	Task->Rate = InRate;
	Task->StartSection = InStartSection;
	Task->bStopWhenAbilityEnds = bInStopWhenAbilityEnds;
	Task->AnimRootMotionTranslationScale = InAnimRootMotionTranslationScale;
	Task->StartTimeSeconds = InStartTimeSeconds;
	return Task;
}

UAnimInstance* UAbilityTask_PlayMontageAndWait::GetAnimInstance() const
{
	const FGameplayAbilityActorInfo* ActorInfo = Ability ? Ability->GetCurrentActorInfo() : nullptr;
	return ActorInfo ? ActorInfo->GetAnimInstance() : nullptr;
}

void UAbilityTask_PlayMontageAndWait::Activate()
{
	// Component, anim instance and montage are tested before PlayMontage is called, and a result
	// of 0 or less counts as a failure to play.
	UAbilitySystemComponent* Component = GetAbilitySystemComponent();
	UAnimInstance* AnimInstance = GetAnimInstance();
	if (Component && AnimInstance && MontageToPlay
		&& Component->PlayMontage(Ability, Ability->GetCurrentActivationInfo(), MontageToPlay, Rate, StartSection, StartTimeSeconds) > 0.f)
	{
		// Playing could have cancelled the ability (its end code stops montages).
		if (!ShouldBroadcastAbilityTaskDelegates())
		{
			return;
		}
		// The two setters attach to the montage's active instance, which exists only once
		// PlayMontage has started it.
		FOnMontageBlendingOutStarted BlendingOut;
		BlendingOut.BindUObject(this, &UAbilityTask_PlayMontageAndWait::OnMontageBlendingOut);
		AnimInstance->Montage_SetBlendingOutDelegate(BlendingOut, MontageToPlay);
		FOnMontageEnded Ended;
		Ended.BindUObject(this, &UAbilityTask_PlayMontageAndWait::OnMontageEnded);
		AnimInstance->Montage_SetEndDelegate(Ended, MontageToPlay);
		CancelledHandle = Ability->OnGameplayAbilityCancelled.AddUObject(this, &UAbilityTask_PlayMontageAndWait::OnGameplayAbilityCancelled);
		bPlayedMontage = true;
	}
	else
	{
		UE_LOG(LogAbilitySystem, Warning, TEXT("PlayMontageAndWait in %s could not play %s (task %s)"), Ability ? *Ability->GetName() : TEXT("no ability"),
			MontageToPlay ? *MontageToPlay->GetName() : TEXT("no montage"), *InstanceName.ToString());
		if (ShouldBroadcastAbilityTaskDelegates())
		{
			OnCancelled.Broadcast();
		}
		EndTask();
	}
}

void UAbilityTask_PlayMontageAndWait::OnMontageBlendingOut(UAnimMontage* Montage, bool bInterrupted)
{
	if (Montage != MontageToPlay || !ShouldBroadcastAbilityTaskDelegates())
	{
		return;
	}
	// An interrupted montage is reported here and not again when it ends.
	if (bInterrupted)
	{
		OnInterrupted.Broadcast();
	}
	else
	{
		OnBlendOut.Broadcast();
	}
}

void UAbilityTask_PlayMontageAndWait::OnMontageEnded(UAnimMontage* Montage, bool bInterrupted)
{
	if (Montage != MontageToPlay || IsFinished())
	{
		return;
	}
	// An interruption was told when the blend-out began.
	if (!bInterrupted && ShouldBroadcastAbilityTaskDelegates())
	{
		OnCompleted.Broadcast();
	}
	// The task ends even when nothing was broadcast, so an interrupted play does not leave it
	// waiting.
	EndTask();
}

void UAbilityTask_PlayMontageAndWait::OnGameplayAbilityCancelled()
{
	if (IsFinished())
	{
		return;
	}
	// The ability is still active while its cancellation is told, so listeners hear this.
	if (StopPlayingMontage() && ShouldBroadcastAbilityTaskDelegates())
	{
		// StopPlayingMontage has already unbound the montage's callbacks, so listeners hear of the
		// interruption once.
		OnInterrupted.Broadcast();
	}
	EndTask();
}

void UAbilityTask_PlayMontageAndWait::ExternalCancel()
{
	// Told before the base call: once the task has finished this check fails, and OnDestroy clears
	// the listeners.
	if (ShouldBroadcastAbilityTaskDelegates())
	{
		OnCancelled.Broadcast();
	}
	Super::ExternalCancel();
}

bool UAbilityTask_PlayMontageAndWait::StopPlayingMontage()
{
	UAbilitySystemComponent* Component = GetAbilitySystemComponent();
	UAnimInstance* AnimInstance = GetAnimInstance();
	// bPlayedMontage is still false when Activate failed or returned early, and there is then
	// nothing of this task's to stop.
	if (!Component || !AnimInstance || !bPlayedMontage)
	{
		return false;
	}
	// Only a montage this ability still plays; another one that took over is left alone.
	if (Component->GetAnimatingAbility() != Ability || Component->GetCurrentMontage() != MontageToPlay)
	{
		return false;
	}
	// Unbinding comes before the stop, because stopping starts the blend-out and would call back
	// into this task.
	if (FAnimMontageInstance* Instance = AnimInstance->GetActiveInstanceForMontage(MontageToPlay))
	{
		Instance->OnMontageBlendingOutStarted.Unbind();
		Instance->OnMontageEnded.Unbind();
	}
	Component->CurrentMontageStop();
	return true;
}

void UAbilityTask_PlayMontageAndWait::OnDestroy(bool bInOwnerFinished)
{
	if (Ability)
	{
		Ability->OnGameplayAbilityCancelled.Remove(CancelledHandle);
		// Only the owner's end stops the montage here. A task that ends by itself leaves the
		// animation alone.
		if (bInOwnerFinished && bStopWhenAbilityEnds)
		{
			StopPlayingMontage();
		}
	}
	// A montage still playing never reaches this task again.
	if (UAnimInstance* AnimInstance = GetAnimInstance(); AnimInstance && MontageToPlay)
	{
		if (FAnimMontageInstance* Instance = AnimInstance->GetActiveInstanceForMontage(MontageToPlay))
		{
			// A newer task playing the same montage may have put its own delegate on this
			// instance, so only bindings to this object are removed.
			if (Instance->OnMontageBlendingOutStarted.IsBoundToObject(this))
			{
				Instance->OnMontageBlendingOutStarted.Unbind();
			}
			if (Instance->OnMontageEnded.IsBoundToObject(this))
			{
				Instance->OnMontageEnded.Unbind();
			}
		}
	}
	OnCompleted.Clear();
	OnBlendOut.Clear();
	OnInterrupted.Clear();
	OnCancelled.Clear();
	Super::OnDestroy(bInOwnerFinished);
}
