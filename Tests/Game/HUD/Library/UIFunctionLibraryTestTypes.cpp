/*
 * Gives the test game mode the game's own HUD actor class.
 */
#include "UIFunctionLibraryTestTypes.h"

#include "Core/Framework/MyHUD.h"

AUIFunctionLibraryTestGameMode::AUIFunctionLibraryTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	HUDClass = AMyHUD::StaticClass();
}
