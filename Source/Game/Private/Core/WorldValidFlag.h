#pragma once

// The module-wide world-valid flag: false at process start, set by the game mode's start of play,
// cleared by the game state base when every level of the world is being removed. A world whose
// flag is false is tearing down (UGlobalFunctionLibrary::IsWorldTearingDown). Safe to read from any
// thread.

#include "CoreMinimal.h"

namespace GameModule
{
	bool IsWorldValid();
	void SetWorldValid(bool bValid);
}
