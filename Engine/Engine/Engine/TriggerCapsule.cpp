/*
 * Creates the capsule subobject and sizes it before InitTriggerShape makes it the root.
 */
#include "Engine/TriggerCapsule.h"

#include "Components/CapsuleComponent.h"

ATriggerCapsule::ATriggerCapsule()
{
	UCapsuleComponent* Capsule = CreateDefaultSubobject<UCapsuleComponent>(TEXT("CollisionComp"));
	Capsule->InitCapsuleSize(40.0f, 80.0f);
	InitTriggerShape(Capsule);
}
