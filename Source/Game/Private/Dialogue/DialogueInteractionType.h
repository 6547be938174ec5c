#pragma once

// EDialogueInteractionType: how the player reaches an NPC's conversations.

#include "CoreMinimal.h"

#include "DialogueInteractionType.generated.h"

UENUM(BlueprintType)
enum class EDialogueInteractionType : uint8
{
	// Talk on interaction.
	Press = 0,
	// Plays by itself when the player is near.
	Distance = 1
};
