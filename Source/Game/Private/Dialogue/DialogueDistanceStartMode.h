#pragma once

// EDialogueDistanceStartMode: how an NPC picks its next dialogue for a player who comes near.

#include "CoreMinimal.h"

#include "DialogueDistanceStartMode.generated.h"

UENUM(BlueprintType)
enum class EDialogueDistanceStartMode : uint8
{
	StartFirstAndRemove = 0,
	StartRandomAndRemove = 1,
	StartRandom = 2
};
