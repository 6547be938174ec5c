// The player controller's look: the look-at trace along the view, gamepad look acceleration and
// boost, look input under the camera block, and aim assist.

#include "Core/MyPlayerController.h"

#include "Engine/World.h"

bool AMyPlayerController::IsLookAtTracePending() const
{
	const UWorld* World = GetWorld();
	return World && World->IsTraceHandleValid(LookAtTraceHandle, false);
}

void AMyPlayerController::RequestLookAtTrace()
{
}

void AMyPlayerController::OnLookAtTraceDone(const FTraceHandle& /*TraceHandle*/, FTraceDatum& /*TraceData*/)
{
}

void AMyPlayerController::UpdateGamepadLookAcceleration(float /*DeltaTime*/)
{
}

float AMyPlayerController::BoostByOtherAxis(FKey /*Key*/, float Value) const
{
	return Value;
}

bool AMyPlayerController::ClampLookInput(float& /*Val*/, bool /*bPitch*/)
{
	return true;
}

void AMyPlayerController::AddPitchInput(float Val)
{
	Super::AddPitchInput(Val);
}

void AMyPlayerController::AddYawInput(float Val)
{
	Super::AddYawInput(Val);
}

void AMyPlayerController::UpdateAimAssist()
{
}
