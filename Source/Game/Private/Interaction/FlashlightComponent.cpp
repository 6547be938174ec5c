/*
 * Keeps the requested flashlight state apart from the light that shows it. BeginPlay creates the
 * light actor, SetFlashlightState records the state and plays the click, and a timer then runs
 * ApplyFlashlightStateToActor, which reads the state at that moment instead of getting it passed
 * along.
 */
#include "Interaction/FlashlightComponent.h"

#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Interaction/FlashlightActorInterface.h"
#include "Kismet/GameplayStatics.h"
#include "Sound/SoundBase.h"

UFlashlightComponent::UFlashlightComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UFlashlightComponent::BeginPlay()
{
	Super::BeginPlay();
	UWorld* World = GetWorld();
	if (!World || !FlashlightActorClass || !FlashlightActorClass->ImplementsInterface(UFlashlightActorInterface::StaticClass()))
	{
		return;
	}
	FlashlightActor = World->SpawnActor<AActor>(FlashlightActorClass, GetComponentTransform());
	if (FlashlightActor)
	{
		FlashlightActor->AttachToComponent(this, FAttachmentTransformRules::SnapToTargetNotIncludingScale);
	}
}

void UFlashlightComponent::SetFlashlightState(bool bActive)
{
	if (!FlashlightActor || bFlashlightOn == bActive)
	{
		return;
	}
	bFlashlightOn = bActive;
	if (USoundBase* Sound = bActive ? FlashlightTurnOnSound.Get() : FlashlightTurnOffSound.Get())
	{
		UGameplayStatics::SpawnSoundAttached(Sound, this, NAME_None, FVector(ForceInit), EAttachLocation::KeepRelativeOffset, false, FlashlightSoundVolume, 1.0f);
	}
	if (UWorld* World = GetWorld())
	{
		// Setting the same handle again replaces the pending timer, so on then off within the
		// delay sends one call with off. The delay must be above zero, as SetTimer otherwise just
		// clears the handle.
		World->GetTimerManager().SetTimer(ToggleTimerHandle, this, &UFlashlightComponent::ApplyFlashlightStateToActor, DelayAfterToggleFlashlight, false);
	}
}

void UFlashlightComponent::ApplyFlashlightStateToActor()
{
	if (FlashlightActor && FlashlightActor->GetClass()->ImplementsInterface(UFlashlightActorInterface::StaticClass()))
	{
		IFlashlightActorInterface::Execute_OnFlashlightActivate(FlashlightActor.Get(), bFlashlightOn);
	}
}
