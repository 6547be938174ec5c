#pragma once

// FMapScopedState: the one reset point of the game's process-wide registries and pools that hold
// objects of the current map (effect pools, shot registries, reference points, dead bodies...).
// Each registry joins the first time its static is built, with the function that empties it; the
// game state resets them all when its map ends, and the game module does so again whenever a game
// world is cleaned up, so a map with another game state cannot leave anything for the next one.
// Game thread only.

#include "CoreMinimal.h"
#include "Containers/Array.h"

class UWorld;

class FMapScopedState
{
public:
	// Empties one registry; a lambda without captures does, since registries are statics.
	using FResetFunction = void (*)();

	// Adds a registry under a readable name. Returns true, so a function-local static can hold
	// the result and join exactly once.
	static bool Register(const TCHAR* Name, FResetFunction Reset);

	// The registration a registry's accessor makes: joins on the first call, does nothing after.
	// Every call site passes a lambda of its own, so each gets its own flag.
	template <typename TReset>
	static void RegisterOnce(const TCHAR* Name, TReset Reset)
	{
		static const bool bJoined = Register(Name, Reset);
		(void)bJoined;
	}

	// Empties every registry, in the order they joined. Running it again does nothing more.
	static void ResetAll();

	// The names of the registries that joined so far, in order.
	static TArray<FString> GetRegisteredNames();

	// Game module start-up and shut-down: resets at the clean-up of every game world.
	static void BindWorldCleanup();
	static void UnbindWorldCleanup();

private:
	static void OnWorldCleanup(UWorld* World, bool bSessionEnded, bool bCleanupResources);
};
