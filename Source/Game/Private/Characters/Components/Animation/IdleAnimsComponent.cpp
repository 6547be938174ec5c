/*
 * Runs a chain of one-shot timers: each firing plays a random montage and arms the next firing.
 * IdleAnims shrinks as montages are played, while SavedIdleAnims keeps the full list for refills.
 * A listener on the anim instance tells the component's own montages from others and breaks the
 * chain for the latter. After a stop, InitIdleAnims has to run again to restart it.
 */
#include "Characters/Components/Animation/IdleAnimsComponent.h"

#include "AI/PawnFunctionLibrary.h"
#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Characters/Components/AI/AIStatesComponent.h"
#include "Core/Library/GetComponentByNameOrClass.h"
#include "Engine/World.h"
#include "GameFramework/Controller.h"
#include "GameFramework/Pawn.h"
#include "LevelFlow/GameplayActivationComponent.h"
#include "TimerManager.h"

namespace IdleAnimsComponentPrivate
{
constexpr float StopBlendOut = 0.1f;
}

UIdleAnimsComponent::UIdleAnimsComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UIdleAnimsComponent::BeginPlay()
{
	InitIdleAnims();
	AActor* Owner = GetOwner();
	if (UGameplayActivationComponent* Activation = GetComponentByNameOrClass<UGameplayActivationComponent>(Owner))
	{
		Activation->OnActivatedOwner.AddUniqueDynamic(this, &UIdleAnimsComponent::OnOwnerActivated);
		Activation->OnDeactivatedOwner.AddUniqueDynamic(this, &UIdleAnimsComponent::OnOwnerDeactivated);
	}
	if (const APawn* Pawn = Cast<APawn>(Owner))
	{
		if (AController* Controller = Pawn->GetController())
		{
			if (UAIStatesComponent* States = GetComponentByNameOrClass<UAIStatesComponent>(Controller))
			{
				States->OnAIStateChanged.AddUObject(this, &UIdleAnimsComponent::OnAiStateChanged);
			}
		}
	}
	Super::BeginPlay();
}

void UIdleAnimsComponent::EndPlay(const EEndPlayReason::Type EndPlayReason)
{
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(IdleAnimsTimer);
	}
	Super::EndPlay(EndPlayReason);
}

void UIdleAnimsComponent::InitIdleAnims()
{
	// This copy becomes the full list, so IdleAnims has to be complete here; StopIdleAnims
	// restores it before a later restart.
	SavedIdleAnims = IdleAnims;
	if (UWorld* World = GetWorld())
	{
		// The timer does not loop, because each pause is drawn anew. A drawn pause of 0 arms no
		// timer, so the interval range should lie above 0.
		World->GetTimerManager().SetTimer(IdleAnimsTimer, this, &UIdleAnimsComponent::PlayNextAnimation, RandomInterval(), false);
	}
	UAnimInstance* AnimInstance = GetAnimInstance();
	if (!IdleAnims.IsEmpty() && AnimInstance != nullptr)
	{
		// This method runs again on every activation, and AddUnique keeps the listener from piling
		// up.
		AnimInstance->OnMontageStarted.AddUniqueDynamic(this, &UIdleAnimsComponent::AnimationInterrupted);
	}
}

void UIdleAnimsComponent::PlayNextAnimation()
{
	UAnimInstance* AnimInstance = GetAnimInstance();
	// Returning here arms no new timer, so the cycle ends if another montage is playing when the
	// pause runs out.
	if (SavedIdleAnims.IsEmpty() || AnimInstance == nullptr || AnimInstance->IsAnyMontagePlaying())
	{
		return;
	}
	if (IdleAnims.IsEmpty())
	{
		IdleAnims = SavedIdleAnims;
	}
	const int32 Count = IdleAnims.Num();
	// With 4 montages a draw of 0.6 gives 2.4 and so index 2. The limit covers a draw of exactly
	// 1, which would give index 4.
	const int32 Index = FMath::Min(int32(FMath::FRand() * float(Count)), Count - 1);
	// Set before playing, because the start event arrives in AnimationInterrupted and is compared
	// with this field.
	CurrentIdleAnim = IdleAnims[Index];
	const float Length = PlayIdleMontage(CurrentIdleAnim);
	IdleAnims.RemoveAt(Index);
	if (UWorld* World = GetWorld())
	{
		// The montage's length is added so that the pause counts from its end: 3 seconds of
		// montage and a pause of 5 fire after 8.
		World->GetTimerManager().SetTimer(IdleAnimsTimer, this, &UIdleAnimsComponent::PlayNextAnimation, RandomInterval() + Length, false);
	}
}

void UIdleAnimsComponent::AnimationInterrupted(UAnimMontage* Montage)
{
	// The component's own montages announce their start here too.
	if (SavedIdleAnims.Contains(Montage) || Montage == CurrentIdleAnim)
	{
		return;
	}
	if (CurrentIdleAnim != nullptr)
	{
		if (UAnimInstance* AnimInstance = GetAnimInstance())
		{
			AnimInstance->Montage_Stop(IdleAnimsComponentPrivate::StopBlendOut, CurrentIdleAnim);
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(IdleAnimsTimer);
	}
}

void UIdleAnimsComponent::StopIdleAnims()
{
	// Refilled first, so that the next InitIdleAnims copies the whole list and not the rest of a
	// pass.
	IdleAnims = SavedIdleAnims;
	if (CurrentIdleAnim != nullptr)
	{
		if (UAnimInstance* AnimInstance = GetAnimInstance())
		{
			AnimInstance->Montage_Stop(IdleAnimsComponentPrivate::StopBlendOut, CurrentIdleAnim);
		}
	}
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(IdleAnimsTimer);
	}
}

void UIdleAnimsComponent::OverrideIdleAnim(UAnimMontage* Anim)
{
	StopIdleAnims();
	// The override need not be in the saved list, so this assignment is what keeps
	// AnimationInterrupted from cancelling it.
	CurrentIdleAnim = Anim;
	PlayIdleMontage(Anim);
}

void UIdleAnimsComponent::OnOwnerActivated(AActor* /*Actor*/)
{
	InitIdleAnims();
}

void UIdleAnimsComponent::OnOwnerDeactivated(AActor* /*Actor*/)
{
	StopIdleAnims();
}

void UIdleAnimsComponent::OnAiStateChanged(EAIState /*OldState*/, EAIState /*NewState*/)
{
	StopIdleAnims();
}

UAnimInstance* UIdleAnimsComponent::GetAnimInstance() const
{
	return UPawnFunctionLibrary::GetAnimInstance(GetOwner());
}

float UIdleAnimsComponent::PlayIdleMontage(UAnimMontage* Montage)
{
	UAnimInstance* AnimInstance = GetAnimInstance();
	return AnimInstance != nullptr ? AnimInstance->Montage_Play(Montage, 1.f, EMontagePlayReturnType::MontageLength, 0.f, true) : 0.f;
}

float UIdleAnimsComponent::RandomInterval() const
{
	return FMath::FRandRange(MinInterval, MaxInterval);
}
