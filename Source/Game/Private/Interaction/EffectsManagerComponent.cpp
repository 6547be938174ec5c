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
	static const bool bMapScoped = FMapScopedState::Register(TEXT("ImpactEffects"), [] { Registry.Clear(); });
	(void)bMapScoped;
	return Registry;
}
