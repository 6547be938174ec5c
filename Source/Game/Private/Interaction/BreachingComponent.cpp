/*
 * Handles the two notify moments of a breach on the player's side. BreachStart plays the montages,
 * starts the door's timers and turns the view; Breach restores input and weapon, then drops its
 * references. BreachStart must come first, since it needs the door and controller that Breach
 * clears.
 */
#include "Interaction/BreachingComponent.h"

#include "Animation/AnimInstance.h"
#include "Animation/AnimMontage.h"
#include "Components/SkeletalMeshComponent.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "Interaction/BreachableComponent.h"
#include "Weapons/FPPWeaponComponent.h"
#include "Weapons/Weapon.h"

UBreachingComponent::UBreachingComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}

void UBreachingComponent::BreachStart()
{
	AActor* Owner = GetOwner();
	USkeletalMeshComponent* Mesh = Owner ? Owner->FindComponentByClass<USkeletalMeshComponent>() : nullptr;
	if (UAnimInstance* AnimInstance = Mesh ? Mesh->GetAnimInstance() : nullptr)
	{
		AnimInstance->Montage_Play(BodyBreachAnimation, MontagesPlayrate);
		// The camera montage plays alongside the body's, not in its place.
		AnimInstance->Montage_Play(CameraBreachAnimation, MontagesPlayrate, EMontagePlayReturnType::MontageLength, 0.f, false);
	}
	if (UBreachableComponent* Door = Breachable.Get())
	{
		Door->StartBreachTimers();
	}
	if (APlayerController* Controller = BreachingController.Get())
	{
		Controller->SetControlRotation(BlendTargetRotation);
	}
}

void UBreachingComponent::Breach()
{
	AActor* Owner = GetOwner();
	if (APlayerController* Controller = BreachingController.Get(); Controller && Owner)
	{
		Owner->EnableInput(Controller);
	}
	if (WeaponComponent.IsValid() && !bNoWeaponModeWasOn)
	{
		if (AWeapon* Weapon = EquippedWeapon.Get(); Weapon && Weapon->WeaponMesh)
		{
			Weapon->WeaponMesh->SetHiddenInGame(false);
		}
	}
	// Cleared last because the steps above read them. A second call then finds no controller or
	// weapon component and changes nothing, although EquippedWeapon keeps its value.
	Breachable.Reset();
	BreachingController.Reset();
	WeaponComponent.Reset();
}
