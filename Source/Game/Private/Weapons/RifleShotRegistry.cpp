/*
 * Provides one shared shot registry, created on the first call with room reserved for 16 entries
 * and handed out by reference.
 */
#include "Weapons/RifleShotRegistry.h"

#include "Weapons/FPPRifle.h"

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
	return Registry;
}
