#pragma once

// EDialogueInteractionRotation: how much of an NPC turns toward the player in a conversation.

#include "CoreMinimal.h"

#include "DialogueInteractionRotation.generated.h"

UENUM(BlueprintType)
enum class EDialogueInteractionRotation : uint8
{
	VE_None = 0,
	VE_OnlyHead = 1,
	VE_OnlySpine = 2,
	VE_WholeBody = 3,
};
