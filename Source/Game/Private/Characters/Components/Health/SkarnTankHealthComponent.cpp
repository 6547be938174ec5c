/*
 * Adds only a constructor that forwards to the AI health base.
 */
#include "Characters/Components/Health/SkarnTankHealthComponent.h"

USkarnTankHealthComponent::USkarnTankHealthComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
