/*
 * One map serves the whole process, and its accessor both builds it and hooks up its reset, so
 * callers need no setup.
 */
#include "Weapons/Firearms/RifleShotRegistry.h"

#include "Core/MapScopedState.h"
#include "Weapons/Firearms/FPPRifle.h"

namespace RifleShotRegistryPrivate
{
FRifleShotRegistry MakeRegistry()
{
	FRifleShotRegistry Registry;
	Registry.Reserve(16);
	return Registry;
}
}

FRifleShotRegistry& GetRifleShotRegistry()
{
	static FRifleShotRegistry Registry = RifleShotRegistryPrivate::MakeRegistry();
	// Reset drops the entries but keeps the allocated room for the next map.
	FMapScopedState::RegisterOnce(TEXT("RifleShots"), [] { Registry.Reset(); });
	return Registry;
}
