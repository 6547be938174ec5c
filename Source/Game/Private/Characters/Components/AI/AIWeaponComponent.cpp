#include "Characters/Components/AI/AIWeaponComponent.h"

UAIWeaponComponent::UAIWeaponComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
