#include "Characters/Components/AI/LookAtWithWeaponComponent.h"

ULookAtWithWeaponComponent::ULookAtWithWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
