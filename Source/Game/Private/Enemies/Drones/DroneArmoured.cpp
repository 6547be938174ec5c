/*
 * Adds an armour flag and a single change into the scout form to the drone. UseArmour sets the
 * flag and the damage chaining event clears it; the change of form does not touch it.
 */
#include "Enemies/Drones/DroneArmoured.h"

#include "Characters/Components/AI/AIWeaponComponent.h"
#include "Characters/Components/Health/DamageChainingComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Engine/World.h"
#include "Weapons/Weapon.h"

ADroneArmoured::ADroneArmoured(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DamageChainingComponent = CreateDefaultSubobject<UDamageChainingComponent>(TEXT("DamageChainingComponent"));
}

void ADroneArmoured::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (DamageChainingComponent)
	{
		DamageChainingComponent->OnDamageChained.AddUniqueDynamic(this, &ADroneArmoured::HandleDamageChaining);
	}
}

void ADroneArmoured::HandleDamageChaining()
{
	bArmourInUse = false;
}

void ADroneArmoured::UseArmour()
{
	bArmourInUse = true;
}

void ADroneArmoured::TransformToScout(USkeletalMesh* ScoutMesh)
{
	if (bTransformedToScout)
	{
		return;
	}
	UWorld* World = GetWorld();
	// The weapon swap and the mesh swap are independent, so either can happen without the other.
	if (ScoutWeapon && WeaponComponent && World)
	{
		// Read before the switch, since afterwards the component's current weapon is expected to
		// be the new one.
		AWeapon* Previous = WeaponComponent->GetCurrentWeapon();
		FActorSpawnParameters Params;
		Params.Owner = this;
		Params.Instigator = this;
		if (AWeapon* Scout = World->SpawnActor<AWeapon>(ScoutWeapon, GetActorTransform(), Params))
		{
			WeaponComponent->SwitchWeaponTo(Scout);
			// The old weapon is released rather than destroyed: it is detached and loses its
			// owner.
			if (Previous && Previous != Scout)
			{
				Previous->DetachFromActor(FDetachmentTransformRules::KeepRelativeTransform);
				Previous->SetOwner(nullptr);
			}
		}
	}
	if (ScoutMesh && Mesh)
	{
		Mesh->SetSkeletalMesh(ScoutMesh, true);
		// Forces the animation to initialise again on the new mesh.
		Mesh->InitAnim(true);
	}
	// Set even if neither weapon nor mesh was swapped, so a later call with a mesh does nothing.
	bTransformedToScout = true;
}
