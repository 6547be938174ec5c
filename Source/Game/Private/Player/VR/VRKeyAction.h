#pragma once

// EVRKeyAction: the motion-controller key a VR widget press came from.

#include "CoreMinimal.h"

#include "VRKeyAction.generated.h"

UENUM(BlueprintType)
enum class EVRKeyAction : uint8
{
	VRK_Trigger = 0,
	VRK_Grip = 1,
	VRK_ThumbstickTouch = 2,
	VRK_ThumbstickLeft = 3,
	VRK_ThumbstickRight = 4,
	VRK_ThumbstickUp = 5,
	VRK_ThumbstickDown = 6,
	VRK_X = 7,
	VRK_Y = 8,
	VRK_A = 9,
	VRK_B = 10,
};
