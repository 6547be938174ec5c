/*
 * Supplies the screen-effect tests' world: the game mode picks the classes, the player's
 * constructor sets its effect data before begin play uses it, and the monitor reads back what was
 * written to it.
 */
#include "ScreenEffectsTestTypes.h"

#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"

AScreenEffectsTestGameMode::AScreenEffectsTestGameMode(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	GameStateClass = AMyGameState::StaticClass();
	DefaultPawnClass = AScreenEffectsTestPlayer::StaticClass();
	PlayerControllerClass = AMyPlayerController::StaticClass();
	FPPHUDClass = UFPPHudWidget::StaticClass();
}

AScreenEffectsTestPlayer::AScreenEffectsTestPlayer(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PostProcessGrainData.Priority = 3.0f;
	PostProcessGrainData.BlendWeight = 0.25f;
	PostProcessGrainData.bIsEnabled = true;
	PostProcessBlurData.BlendRadius = 40.0f;
	PostProcessBlurData.bIsUnbound = true;
}

float AScreenEffectsTestMonitor::GetFloatParameterValue_Implementation(FName ParameterName)
{
	const float* Value = Parameters.Find(ParameterName);
	// A parameter never set reads as zero, which is where easing starts on a new monitor.
	return Value ? *Value : 0.0f;
}

void AScreenEffectsTestMonitor::SetFloatParameterValue_Implementation(FName ParameterName, float Value)
{
	Parameters.Add(ParameterName, Value);
	++SetCount;
	// Shared by all monitors, so a test zeroes it before counting.
	++SetCountOfAll;
}
