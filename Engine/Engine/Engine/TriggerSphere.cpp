/*
 * Creates the collision sphere and passes it to the base class's shape setup.
 */
#include "Engine/TriggerSphere.h"

#include "Components/SphereComponent.h"

ATriggerSphere::ATriggerSphere()
{
	USphereComponent* Sphere = CreateDefaultSubobject<USphereComponent>(TEXT("CollisionComp"));
	Sphere->InitSphereRadius(40.0f);
	InitTriggerShape(Sphere);
}
