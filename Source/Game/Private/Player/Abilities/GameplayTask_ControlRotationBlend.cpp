/*
 * Turns the controller's pitch a little further each tick until the duration has passed.
 */
#include "Player/Abilities/GameplayTask_ControlRotationBlend.h"

#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"

UGameplayTask_ControlRotationBlend::UGameplayTask_ControlRotationBlend(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bTickingTask = true;
}

void UGameplayTask_ControlRotationBlend::Activate()
{
	Super::Activate();
	// Without a positive duration no controller is looked up, so TickTask ends before it would
	// divide by zero.
	if (Duration > 0.f)
	{
		const AActor* Owner = GetOwnerActor();
		PlayerController = Owner ? Cast<APlayerController>(Owner->GetInstigatorController()) : nullptr;
	}
}

void UGameplayTask_ControlRotationBlend::TickTask(float DeltaTime)
{
	Super::TickTask(DeltaTime);
	if (!PlayerController)
	{
		EndTask();
		return;
	}
	const FRotator Current = PlayerController->GetControlRotation();
	const FRotator Target(TargetPitch, Current.Yaw, Current.Roll);
	// With a duration of 1 and ticks of 0.25, the shares are 0, 0.25, 0.5, 0.75 and 1, so 10
	// degrees shrink to 10, 7.5, 3.75, 0.94 and 0.
	PlayerController->SetControlRotation(FMath::RInterpTo(Current, Target, Elapsed / Duration, 1.f));
	Elapsed += DeltaTime;
	if (Elapsed > Duration)
	{
		EndTask();
	}
}
