/*
 * Keeps one shared hook table, built on first use; resetting empties it in place.
 */
#include "Kismet/GameplayStaticsMediaHooks.h"

FGameplayStaticsMediaHooks& FGameplayStaticsMediaHooks::Get()
{
	static FGameplayStaticsMediaHooks Hooks;
	return Hooks;
}

void FGameplayStaticsMediaHooks::Reset()
{
	Get() = FGameplayStaticsMediaHooks();
}
