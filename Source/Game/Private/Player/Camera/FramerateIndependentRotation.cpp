/*
 * Scales the frame's rotation delta, not the view itself, and only while a controller is in use.
 */
#include "Player/Camera/FramerateIndependentRotation.h"

#include "HUD/Menus/MenuUserWidget.h"

UFramerateIndependentRotation::UFramerateIndependentRotation()
{
}

bool UFramerateIndependentRotation::ProcessViewRotation(AActor* /*ViewTarget*/, float DeltaTime, FRotator& /*OutViewRotation*/, FRotator& OutDeltaRot)
{
	if (UMenuUserWidget::IsUsingController())
	{
		// A 1/30 s frame doubles the delta, a 1/120 s frame halves it.
		OutDeltaRot *= double(DeltaTime) * 60.0;
	}
	return false;
}
