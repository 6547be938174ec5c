/*
 * Hands the volume to the game mode and then to the HUD, at most once per volume because bApplied
 * is never reset here.
 */
#include "HUD/Markers/MinimapVolume.h"

#include "Core/Library/GlobalFunctionLibrary.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/World.h"
#include "HUD/HUDWidget.h"
#include "Player/FPPCharacter.h"

AMinimapVolume::AMinimapVolume()
{
}

void AMinimapVolume::ApplyToPlayer(AActor* Player)
{
	if (bApplied || !Cast<AFPPCharacter>(Player))
	{
		return;
	}
	bApplied = true;
	UWorld* World = GetWorld();
	if (AMyGameMode* GameMode = World ? Cast<AMyGameMode>(World->GetAuthGameMode()) : nullptr)
	{
		// Stored before ApplyMinimap, so the game mode already names this volume when the HUD
		// runs.
		GameMode->CurrentMinimapVolume = this;
	}
	if (UHUDWidget* HUD = UGlobalFunctionLibrary::GetMyHUDObject(this))
	{
		HUD->ApplyMinimap();
	}
}
