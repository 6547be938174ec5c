/*
 * Gives access to the one process-wide impact effects registry, built on first use, and passes its
 * clearing callback to the map-scoped state.
 */
#include "Interaction/EffectsManagerComponent.h"

#include "Core/MapScopedState.h"
#include "Interaction/ImpactEffectsRegistry.h"

UEffectsManagerComponent::UEffectsManagerComponent(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

FImpactEffectsRegistry& UEffectsManagerComponent::GetImpactEffectsRegistry()
{
	static FImpactEffectsRegistry Registry;
	FMapScopedState::RegisterOnce(TEXT("ImpactEffects"), [] { Registry.Clear(); });
	return Registry;
}
