#include "Engine/DebugCameraController.h"

#include "Camera/PlayerCameraManager.h"
#include "Engine/Player.h"
#include "GameFramework/CheatManager.h"

ADebugCameraController::ADebugCameraController()
{
}

void ADebugCameraController::OnActivate(APlayerController* OriginalPC)
{
	if (!OriginalPC)
	{
		return;
	}
	OriginalControllerRef = OriginalPC;
	OriginalPlayer = OriginalPC->Player;
	bIsActive = true;

	// The debug camera runs the same cheat commands as the player it came from, so the way back
	// (DisableDebugCamera) is the game's own.
	if (!CheatManager)
	{
		if (OriginalPC->CheatManager)
		{
			CheatClass = OriginalPC->CheatManager->GetClass();
		}
		AddCheats(true);
	}

	// Start where the player's camera is.
	FVector OriginalLocation;
	FRotator OriginalRotation;
	OriginalPC->GetPlayerViewPoint(OriginalLocation, OriginalRotation);
	SetInitialLocationAndRotation(OriginalLocation, OriginalRotation);
	if (PlayerCameraManager)
	{
		if (OriginalPC->PlayerCameraManager)
		{
			PlayerCameraManager->SetFOV(OriginalPC->PlayerCameraManager->GetFOVAngle());
		}
		PlayerCameraManager->UpdateCamera(0.0f);
	}

	ReceiveOnActivate(OriginalPC);
}

void ADebugCameraController::OnDeactivate(APlayerController* RestoredPC)
{
	bIsActive = false;
	ReceiveOnDeactivate(RestoredPC);
}
