#pragma once

// The game module: registered as the program's primary game module under the name "Game". Its
// start-up binds what the game needs of the engine's notifications for the life of the program.

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"

class FGameModule : public FDefaultGameModuleImpl
{
public:
	// Every game world's clean-up empties the map-scoped registries, whatever its game state.
	void StartupModule() override;
	void ShutdownModule() override;
};
