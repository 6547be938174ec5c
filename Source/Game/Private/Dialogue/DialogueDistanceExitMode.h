#pragma once

// EDialogueDistanceExitMode: what a player walking away does to an NPC's dialogue.

#include "CoreMinimal.h"

#include "DialogueDistanceExitMode.generated.h"

UENUM(BlueprintType)
enum class EDialogueDistanceExitMode : uint8
{
	DoNotStopOnExit = 0,
	StopAndDoNothing = 1,
	StopAndAddAgainOnStart = 2,
	StopAndAddAgainOnEnd = 3,
	StopAndAllowContinue = 4
};
