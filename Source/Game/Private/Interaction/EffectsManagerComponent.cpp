#include "Interaction/EffectsManagerComponent.h"

#include "Interaction/ImpactEffectsRegistry.h"

UEffectsManagerComponent::UEffectsManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FImpactEffectsRegistry& UEffectsManagerComponent::GetImpactEffectsRegistry()
{
	static FImpactEffectsRegistry Registry;
	return Registry;
}
