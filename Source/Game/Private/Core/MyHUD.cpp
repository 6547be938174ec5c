/*
 * Finds player 0's HUD through its controller, giving null when there is no controller or its HUD
 * has another class.
 */
#include "Core/MyHUD.h"

#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "Kismet/GameplayStatics.h"

AMyHUD::AMyHUD()
{
}

AMyHUD* AMyHUD::GetMyHud(const UObject* WorldContextObject)
{
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	return Controller ? Controller->GetHUD<AMyHUD>() : nullptr;
}
