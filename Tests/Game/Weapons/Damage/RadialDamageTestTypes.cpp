/*
 * Makes the sphere the target's root, so that the actor's scale and place are the sphere's own,
 * and leads the destroyed events of both component kinds into one Instigators list in the order
 * they fire.
 */
#include "RadialDamageTestTypes.h"

#include "Weapons/Damage/RadialDamageAreaComponent.h"
#include "Weapons/Damage/RadialDamageComponent.h"

ARadialDamageTestTarget::ARadialDamageTestTarget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Sphere = CreateDefaultSubobject<URadialDamageComponent>(TEXT("RadialDamage"));
	Sphere->InitSphereRadius(50.f);
	RootComponent = Sphere;
}

void URadialDamageTestListener::Listen(URadialDamageComponent* Component)
{
	Component->OnComponentDestroyed.AddDynamic(this, &URadialDamageTestListener::OnDestroyed);
}

void URadialDamageTestListener::Listen(URadialDamageAreaComponent* Component)
{
	Component->OnComponentDestroyed.AddDynamic(this, &URadialDamageTestListener::OnDestroyed);
}

void URadialDamageTestListener::OnDestroyed(AController* Instigator)
{
	Instigators.Add(Instigator);
}
