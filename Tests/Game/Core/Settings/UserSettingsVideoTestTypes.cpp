/*
 * Sets the test world's pawn and controller classes, and copies state inside the event handlers,
 * so tests can check what was already in place.
 */
#include "UserSettingsVideoTestTypes.h"

#include "Camera/CameraComponent.h"
#include "Core/Framework/MyPlayerController.h"
#include "HAL/IConsoleManager.h"
#include "Player/FPPCharacter.h"

AVideoSettingsTestGameMode::AVideoSettingsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DefaultPawnClass = AFPPCharacter::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
}

void UVideoSettingsListener::OnSettingsApplied()
{
	++AppliedCount;
	const IConsoleVariable* Variable = IConsoleManager::Get().FindConsoleVariable(TEXT("r.ReflectionMethod"));
	ReflectionMethodWhenApplied = Variable ? Variable->GetString() : FString();
	// Reads 0 unless the test assigned Camera beforehand.
	CameraFovWhenApplied = Camera ? Camera->FieldOfView : 0.0f;
}

void UVideoSettingsListener::OnGameOptionPostChanged(EGameOption GameOption)
{
	// Repeats are kept in call order, so an unexpected second event shows.
	PostChanged.Add(GameOption);
}
