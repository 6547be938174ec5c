#pragma once

// The world of the context-manager suite: player 0's controller possessing the test player, with
// HUD widgets that note the events they get (as their blueprints would implement them), a loot
// window and loot info in them, and the player's components put where every element can show
// whether it acted: flashlight on, detective mode on, an object held, night vision off.

#include "CoreMinimal.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "PlayerContextTestTypes.h"
#include "Player/Context/PlayerContextManager.h"
#include "TestWorld.h"

#include <initializer_list>

namespace PlayerContextTestSupport
{
// What the recording widgets heard, as "Name(arg,arg)".
TArray<FString>& Calls();
int32 CountCalls(const FString& Call);
} // namespace PlayerContextTestSupport

struct FContextWorld
{
	FContextWorld();

	bool IsReady() const;

	// The components back to where every element shows its action.
	void PrepareElements() const;

	FTestWorld World;
	AMyPlayerController* Controller = nullptr;
	AContextTestPlayer* Player = nullptr;
	UPlayerContextManager* Manager = nullptr;
	UHUDWidget* HUD = nullptr;
	UFPPHudWidget* PlayerHUD = nullptr;
	AContextTestFlashlight* FlashlightActor = nullptr;
	bool bManagerActiveAfterPossession = false;
};
