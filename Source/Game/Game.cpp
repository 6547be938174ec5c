/*
 * Binds the map-scoped state's world clean-up at module start and unbinds it at shutdown.
 */
#include "Game.h"

#include "Core/MapScopedState.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_PRIMARY_GAME_MODULE(FGameModule, Game, "CorvaneSablewick");

void FGameModule::StartupModule()
{
	FMapScopedState::BindWorldCleanup();
}

void FGameModule::ShutdownModule()
{
	FMapScopedState::UnbindWorldCleanup();
}
