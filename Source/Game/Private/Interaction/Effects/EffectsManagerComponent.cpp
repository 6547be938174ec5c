#include "Interaction/Effects/EffectsManagerComponent.h"

#include "Core/MapScopedState.h"
#include "Interaction/Effects/ImpactEffectsRegistry.h"

UEffectsManagerComponent::UEffectsManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FImpactEffectsRegistry& UEffectsManagerComponent::GetImpactEffectsRegistry()
{
	static FImpactEffectsRegistry Registry;
	static const bool bMapScoped = FMapScopedState::Register(TEXT("ImpactEffects"), [] { Registry.Clear(); });
	(void)bMapScoped;
	return Registry;
}
