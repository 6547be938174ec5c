#pragma once

// EUIActionButton: a window's four action buttons, named after the gamepad face buttons.

#include "CoreMinimal.h"

#include "UIActionButton.generated.h"

UENUM(BlueprintType)
enum class EUIActionButton : uint8
{
	Right = 0,
	Bottom = 1,
	Left = 2,
	Top = 3,
};
