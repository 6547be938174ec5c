#pragma once

// ERifleShootingState: where a rifle's firing cycle stands.

#include "CoreMinimal.h"

#include "RifleShootingState.generated.h"

UENUM()
enum class ERifleShootingState : int32
{
	Idle = 0,
	Shooting = 1,
	Reloading = 2,
	WarmingUp = 3,
	// Scripted shots without damage; the rifle's own trigger is off meanwhile.
	FakeShooting = 4
};
