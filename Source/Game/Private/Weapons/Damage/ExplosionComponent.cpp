#include "Weapons/Damage/ExplosionComponent.h"

UExplosionComponent::UExplosionComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryComponentTick.bCanEverTick = false;
}
