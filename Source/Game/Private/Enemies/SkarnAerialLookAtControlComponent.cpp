/*
 * Answers a look-at request for a location by steering the gun, the two searchlights and the body
 * of the machine the controller possesses. The controller is cached once from the component's
 * owner, while the pawn is fetched anew on each request; if either is missing, the base class
 * answers instead. The control scheme filters gun and lights, but the body turns whatever the
 * scheme.
 */
#include "Enemies/SkarnAerialLookAtControlComponent.h"

#include "AI/AIShootingControlComponent.h"
#include "AI/Perception/AITargetsComponent.h"
#include "Characters/Components/AI/LookAtComponent.h"
#include "Characters/Components/Locomotion/MyFloatingPawnMovement.h"
#include "Enemies/SkarnAerial.h"
#include "Enemies/SkarnAerialController.h"

USkarnAerialLookAtControlComponent::USkarnAerialLookAtControlComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void USkarnAerialLookAtControlComponent::PostInitProperties()
{
	Super::PostInitProperties();
	AerialController = Cast<ASkarnAerialController>(GetOwner());
}

void USkarnAerialLookAtControlComponent::LookAtLocation_Implementation(FVector Location, bool bSingleLookAt, EGameplaySystemControlScheme ControlScheme)
{
	ASkarnAerialController* Controller = AerialController.Get();
	const ASkarnAerial* Aerial = Controller ? Cast<ASkarnAerial>(Controller->GetPawn()) : nullptr;
	if (!Aerial)
	{
		Super::LookAtLocation_Implementation(Location, bSingleLookAt, ControlScheme);
		return;
	}
	// NotDefined addresses every part, any other scheme only the parts set to it. A null part is
	// refused here, so the calls below need no check.
	const auto Addresses = [ControlScheme](const ULookAtComponent* Part)
	{
		return Part && (ControlScheme == EGameplaySystemControlScheme::NotDefined || Part->LookAtControlScheme == ControlScheme);
	};
	if (Addresses(Aerial->LookAtGunComponent))
	{
		Aerial->LookAtGunComponent->LookAtLocation(Location, bSingleLookAt);
	}
	const bool bSpotted = Controller->AITargetsComponent && Controller->AITargetsComponent->IsEnemySpotted();
	const bool bFiring = Controller->AIShootingControlComponent && Controller->AIShootingControlComponent->IsShootingEnabled();
	// While it fires at an enemy it has spotted, the lights stay locked on that enemy.
	if (!bSpotted || !bFiring)
	{
		// The lock is released even when the scheme then addresses neither light.
		Controller->SetLightsLockedOnTarget(false);
		for (ULookAtComponent* Light : {Aerial->LookAtLightLComponent.Get(), Aerial->LookAtLightRComponent.Get()})
		{
			if (Addresses(Light))
			{
				Light->LookAtLocation(Location, bSingleLookAt);
			}
		}
	}
	// The body turns to the location, pitching no further than its focus limits.
	if (UMyFloatingPawnMovement* Movement = Cast<UMyFloatingPawnMovement>(Aerial->GetMovementComponent()))
	{
		FRotator Focus = (Location - Aerial->GetActorLocation()).Rotation();
		// With the default limits of -45 and 30, a location straight below (pitch -90) gives -45;
		// yaw is left alone.
		Focus.Pitch = FMath::Clamp(Focus.Pitch, double(Aerial->SkarnAerialParams.MinFocusAngle), double(Aerial->SkarnAerialParams.MaxFocusAngle));
		Movement->SetDesiredRotation(Focus);
	}
}
