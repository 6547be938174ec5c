#include "Debug/FreeCameraController.h"

#include "Debug/FreeCameraPawn.h"
#include "Debug/MyCheatManager.h"
#include "Engine/World.h"
#include "GameFramework/HUD.h"

AFreeCameraController::AFreeCameraController()
{
	FreeCameraPawnClass = AFreeCameraPawn::StaticClass();
	// Its own commands are the game's, so toggling back runs the game's HUD hook.
	CheatClass = UMyCheatManager::StaticClass();
}

void AFreeCameraController::OnActivate(APlayerController* OriginalPC)
{
	Super::OnActivate(OriginalPC);
	UWorld* World = GetWorld();
	if (!OriginalPC || GetPawn() || !FreeCameraPawnClass || !World)
	{
		return;
	}
	// The pawn starts where the player's camera is, looking the same way.
	FVector ViewLocation;
	FRotator ViewRotation;
	OriginalPC->GetPlayerViewPoint(ViewLocation, ViewRotation);
	FActorSpawnParameters SpawnInfo;
	SpawnInfo.Owner = this;
	SpawnInfo.SpawnCollisionHandlingOverride = ESpawnActorCollisionHandlingMethod::AlwaysSpawn;
	if (APawn* FreeCamera = World->SpawnActor<AFreeCameraPawn>(FreeCameraPawnClass, ViewLocation, ViewRotation, SpawnInfo))
	{
		Possess(FreeCamera);
		SetControlRotation(ViewRotation);
	}
}

void AFreeCameraController::PostInitializeComponents()
{
	Super::PostInitializeComponents();
	if (AHUD* HUD = GetHUD())
	{
		HUD->bShowHUD = false;
	}
}

void AFreeCameraController::SetupInputComponent()
{
	Super::SetupInputComponent();
}
