/*
 * Adds up the health the machine loses and, at the threshold, starts an overload that lasts as
 * long as its montage. Each hit runs through the parent first and then counts only while armed and
 * not overloaded. The montage's end delegate closes the overload, clears the total and starts the
 * timer that arms counting again.
 */
#include "Characters/Components/Health/M62HealthComponent.h"

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "GameFramework/Character.h"
#include "TimerManager.h"

UM62HealthComponent::UM62HealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UM62HealthComponent::OnTakeDamage(FDamageInfo& Info)
{
	const float Before = Health;
	Super::OnTakeDamage(Info);
	if (!IsAlive() || !bOverloadArmed || bOverloaded)
	{
		return;
	}
	// The loss is read from Health, so damage that was clamped off adds nothing; at the default
	// 1200, losses of 700 and 500 start an overload.
	OverloadAccumulator += FMath::Max(Before - Health, 0.f);
	if (OverloadAccumulator >= OverloadDamageThreshold)
	{
		StartOverload();
	}
}

void UM62HealthComponent::StartOverload()
{
	bOverloaded = true;
	bOverloadArmed = false;
	ACharacter* Machine = Cast<ACharacter>(GetOwner());
	const float Length = Machine && OverloadAnimation ? Machine->PlayAnimMontage(OverloadAnimation) : 0.f;
	UAnimInstance* Anim = Machine && Machine->GetMesh() ? Machine->GetMesh()->GetAnimInstance() : nullptr;
	if (Length <= 0.f || !Anim)
	{
		// With no montage playing, no end callback would come to close the overload, so it is
		// closed at once.
		EndOverload(false);
		return;
	}
	FOnMontageEnded Ended = FOnMontageEnded::CreateUObject(this, &UM62HealthComponent::OnOverloadAnimEnded);
	Anim->Montage_SetEndDelegate(Ended, OverloadAnimation);
	OverloadStartDelegate.ExecuteIfBound();
	OnOverloaded.Broadcast();
}

void UM62HealthComponent::OnOverloadAnimEnded(UAnimMontage* /*Montage*/, bool bInterrupted)
{
	EndOverload(bInterrupted);
}

void UM62HealthComponent::EndOverload(bool bInterrupted)
{
	if (!IsAlive())
	{
		return;
	}
	OverloadEndDelegate.ExecuteIfBound(bInterrupted);
	bOverloaded = false;
	OverloadAccumulator = 0.f;
	if (UWorld* World = GetWorld())
	{
		// Needs a delay above zero: otherwise SetTimer only clears the timer and counting stays
		// unarmed.
		World->GetTimerManager().SetTimer(ArmTimer, this, &UM62HealthComponent::ArmOverload, AfterOverloadDelay, false);
	}
	OnOverloadedFinished.Broadcast(bInterrupted);
}

bool UM62HealthComponent::CanActivateRagdoll() const
{
	return !bOverloaded && Super::CanActivateRagdoll();
}

void UM62HealthComponent::EndPlay(EEndPlayReason::Type EndPlayReason)
{
	Super::EndPlay(EndPlayReason);
	if (UWorld* World = GetWorld())
	{
		World->GetTimerManager().ClearTimer(ArmTimer);
		World->GetTimerManager().ClearAllTimersForObject(this);
	}
}
