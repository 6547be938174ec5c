/*
 * Holds the process-wide ricochet map, built with room for 16 entries on the first call and shared
 * by reference with every caller.
 */
#include "Player/GameplayAbilityArmorRicochet.h"

#include "Core/MapScopedState.h"

namespace GameplayAbilityArmorRicochetPrivate
{
FRicochetRegistry MakeRegistry()
{
	FRicochetRegistry Registry;
	Registry.Reserve(16);
	return Registry;
}
}

FRicochetRegistry& UGameplayAbilityArmorRicochet::GetRicochetRegistry()
{
	static FRicochetRegistry Registry = GameplayAbilityArmorRicochetPrivate::MakeRegistry();
	// A static initialiser runs once, so repeated calls add no further reset callbacks.
	static const bool bMapScoped = FMapScopedState::Register(TEXT("Ricochets"), [] { Registry.Reset(); });
	(void)bMapScoped;
	return Registry;
}
