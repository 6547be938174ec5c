/*
 * Keeps one registry of impact effects as a function static and registers its clearing with the
 * map-scoped state, so the entries can go while the registry object stays.
 */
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
	FMapScopedState::RegisterOnce(TEXT("ImpactEffects"), [] { Registry.Clear(); });
	return Registry;
}
