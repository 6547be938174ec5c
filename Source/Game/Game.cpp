#include "Game.h"

#include "Modules/ModuleManager.h"

// The default game-module implementation: the module has no start-up or shut-down work of its own.
IMPLEMENT_PRIMARY_GAME_MODULE(FDefaultGameModuleImpl, Game, "CorvaneSablewick");
