#include "Core/MyPlayerController.h"

#include "Core/MyPlayerCameraManager.h"
#include "GameFramework/Pawn.h"
#include "HUD/HUDWidget.h"

AMyPlayerController::AMyPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerCameraManagerClass = AMyPlayerCameraManager::StaticClass();
}

void AMyPlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	OnPawnPossessed.Broadcast(InPawn);
}
