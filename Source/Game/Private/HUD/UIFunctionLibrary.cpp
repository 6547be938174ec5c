#include "HUD/UIFunctionLibrary.h"

#include "Core/Framework/MyGameMode.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "HUD/UIManager.h"

AUIManager* UUIFunctionLibrary::GetUIManager(const UObject* WorldContextObject)
{
	// Quietly: story scripts ask from places without a game (the dialogue editor's own mode).
	const UWorld* World = GEngine && WorldContextObject ? GEngine->GetWorldFromContextObject(WorldContextObject, EGetWorldErrorMode::ReturnNull) : nullptr;
	const AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr;
	return GameMode ? GameMode->GetUIManager() : nullptr;
}
