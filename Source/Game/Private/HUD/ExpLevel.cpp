/*
 * Subscribes the widget to the owning player's progression events and registers it with the HUD
 * for colour changes.
 */
#include "HUD/ExpLevel.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyHUD.h"
#include "GameFramework/PlayerController.h"
#include "Player/Progression/PlayerProgressionManager.h"

UExpLevel::UExpLevel(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

void UExpLevel::NativeConstruct()
{
	// Without an owning player both the subscriptions and the colour registration are skipped.
	APlayerController* Player = GetOwningPlayer();
	PlayerProgressionManager = Player ? UGlobalFunctionLibrary::GetPlayerProgressionManager(Player) : nullptr;
	if (PlayerProgressionManager)
	{
		PlayerProgressionManager->OnExpPointsAdded.AddDynamic(this, &UExpLevel::OnPointsAdded);
		PlayerProgressionManager->OnLevelUp.AddDynamic(this, &UExpLevel::OnLevelUp);
		PlayerProgressionManager->OnPlayerProgressionLoaded.AddDynamic(this, &UExpLevel::OnPlayerProgressionLoaded);
	}

	if (AMyHUD* HUD = Player ? AMyHUD::GetMyHud(Player) : nullptr)
	{
		HUD->RegisterColorChangingWidget(this);
	}

	// Raises the blueprint's Construct event, so it comes last, when PlayerProgressionManager is
	// already set.
	Super::NativeConstruct();
}
