#pragma once

// UMyLocalPlayer: the game's local player (configuration section "Engine"), installed through the
// engine ini's LocalPlayerClassName. It adds nothing to the engine's yet: its view point is the
// engine's.

#include "CoreMinimal.h"
#include "Engine/LocalPlayer.h"

#include "MyLocalPlayer.generated.h"

UCLASS(Config = Engine)
class UMyLocalPlayer : public ULocalPlayer
{
	GENERATED_BODY()
};
