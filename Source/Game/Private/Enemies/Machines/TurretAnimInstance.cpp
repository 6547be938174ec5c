/*
 * Finds the owner's look-at component at startup and copies its precise aim offset into the
 * turret's angles on each update.
 */
#include "Enemies/Machines/TurretAnimInstance.h"

#include "Characters/Components/AI/LookAtComponent.h"
#include "GameFramework/Actor.h"

void UTurretAnimInstance::NativeBeginPlay()
{
	Super::NativeBeginPlay();
	const AActor* Owner = GetOwningActor();
	LookAtComponent = Owner ? Owner->FindComponentByClass<ULookAtComponent>() : nullptr;
}

void UTurretAnimInstance::NativeInitializeAnimation()
{
	Super::NativeInitializeAnimation();
	const AActor* Owner = GetOwningActor();
	// Looks again only when no valid component is held, so either startup call may come first.
	if (!LookAtComponent.IsValid() && Owner)
	{
		LookAtComponent = Owner->FindComponentByClass<ULookAtComponent>();
	}
}

void UTurretAnimInstance::NativeUpdateAnimation(float DeltaSeconds)
{
	Super::NativeUpdateAnimation(DeltaSeconds);
	// If the component is gone, the last angles stay.
	if (ULookAtComponent* LookAt = LookAtComponent.Get())
	{
		const FRotator Offset = LookAt->GetCurrentAimOffsetPrecisely();
		Pitch = float(Offset.Pitch);
		Yaw = float(Offset.Yaw);
	}
}
