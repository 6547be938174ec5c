#pragma once

// EGamepadStatus: the state of the pad that drives the game, as the viewport client tracks it.

#include "CoreMinimal.h"

#include "GamepadStatus.generated.h"

UENUM(BlueprintType)
enum class EGamepadStatus : uint8
{
	Connected = 0,
	Disconnected = 1,
	IncorrectUserUnhandled = 2,
	IncorrectUser = 3,
};
