#include "Core/MyPlayerController.h"

#include "AI/GameTeamAttitudeSolver.h"
#include "Core/MyPlayerCameraManager.h"
#include "GameFramework/Pawn.h"
#include "HUD/HUDWidget.h"

AMyPlayerController::AMyPlayerController(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PlayerCameraManagerClass = AMyPlayerCameraManager::StaticClass();
	// Every question of attitude between teams, AI's included, goes through the game's rule.
	FGenericTeamId::SetAttitudeSolver(&GameTeamAttitudeSolver);
}

void AMyPlayerController::OnPossess(APawn* InPawn)
{
	Super::OnPossess(InPawn);
	OnPawnPossessed.Broadcast(InPawn);
}
