/*
 * Switches a proximity sphere on and off with the weapon and passes its overlaps on to actors that
 * implement the sneak-kill interface. PostInitializeComponents binds the overlap handlers,
 * OnEquipped enables the sphere if the backpack holds a matching item, and OnUnequipped disables
 * it again. The ready pose is separate state, kept by SetSneakKillActive and reset on equipping.
 */
#include "Weapons/Melee/SneakKillWeapon.h"

#include "Components/SphereComponent.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Melee/SneakKillInterface.h"

// One value shared by all weapons of this class.
int32 ASneakKillWeapon::ExpForSneakyKill = 0;

namespace SneakKillWeaponPrivate
{
constexpr float ActivationSphereRadius = 500.f;
}

ASneakKillWeapon::ASneakKillWeapon(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	ActivationSphere = CreateDefaultSubobject<USphereComponent>(TEXT("ActivationSphere"));
	ActivationSphere->InitSphereRadius(SneakKillWeaponPrivate::ActivationSphereRadius);
	ActivationSphere->SetupAttachment(WeaponMesh);
	ActivationSphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void ASneakKillWeapon::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (!ActivationSphere)
	{
		return;
	}
	if (WeaponMesh)
	{
		ActivationSphere->AttachToComponent(WeaponMesh, FAttachmentTransformRules::KeepRelativeTransform);
	}
	// AddUniqueDynamic keeps a single binding even if this runs again.
	ActivationSphere->OnComponentBeginOverlap.AddUniqueDynamic(this, &ASneakKillWeapon::OnActivationSphereBeginOverlap);
	ActivationSphere->OnComponentEndOverlap.AddUniqueDynamic(this, &ASneakKillWeapon::OnActivationSphereEndOverlap);
	// Set again here because a Blueprint's saved settings may differ from the constructor's.
	ActivationSphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
}

void ASneakKillWeapon::OnEquipped()
{
	// A pose left over from earlier use is cleared, so the flag and the animation start out in
	// agreement.
	if (bSneakKillActive)
	{
		bSneakKillActive = false;
		StopWeaponAnimations(ActiveAnimation);
	}
	OnWeaponEquipped(OwnerWeaponComponent.Get(), true);
	// The count is read at this moment; with no items the sphere is left as it was.
	if (ActivationSphere && GetAmountOfItems() >= 1)
	{
		ActivationSphere->SetCollisionEnabled(ECollisionEnabled::QueryOnly);
	}
}

void ASneakKillWeapon::OnUnequipped()
{
	if (ActivationSphere)
	{
		// Disabling collision also ends current overlaps, so actors inside the sphere get their
		// proximity end.
		ActivationSphere->SetCollisionEnabled(ECollisionEnabled::NoCollision);
	}
	Super::OnUnequipped();
}

int32 ASneakKillWeapon::GetAmountOfItems() const
{
	const UBackpack* Backpack = UBackpack::GetFromWorldContext(this);
	// A missing backpack or an unset ItemClass counts as zero items.
	return Backpack && ItemClass.Get() ? Backpack->GetItemsOfClassAmount(ItemClass) : 0;
}

void ASneakKillWeapon::OnActivationSphereBeginOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
	int32 /*OtherBodyIndex*/, bool /*bFromSweep*/, const FHitResult& /*SweepResult*/)
{
	// The cast gives null for actors without the interface, which are passed over.
	if (ISneakKillInterface* Target = Cast<ISneakKillInterface>(OtherActor))
	{
		Target->OnSneakKillProximityBegin();
	}
}

void ASneakKillWeapon::OnActivationSphereEndOverlap(UPrimitiveComponent* /*OverlappedComponent*/, AActor* OtherActor, UPrimitiveComponent* /*OtherComp*/,
	int32 /*OtherBodyIndex*/)
{
	if (ISneakKillInterface* Target = Cast<ISneakKillInterface>(OtherActor))
	{
		Target->OnSneakKillProximityEnd();
	}
}

void ASneakKillWeapon::SetExpForSneakyKill(int32 Value)
{
	ExpForSneakyKill = Value;
}

int32 ASneakKillWeapon::GetExpForSneakyKill()
{
	return ExpForSneakyKill;
}

void ASneakKillWeapon::SetSneakKillActive(bool bActive)
{
	// Repeated calls with the same value would otherwise restart the pose.
	if (bActive == bSneakKillActive)
	{
		return;
	}
	bSneakKillActive = bActive;
	if (bActive)
	{
		PlayWeaponAnimation(ActiveAnimation, 1.f, false);
	}
	else
	{
		StopWeaponAnimations(ActiveAnimation);
	}
}
