#pragma once

// EDialoguePlayType: what starts a dialogue interaction component's conversation.

#include "CoreMinimal.h"

#include "DialoguePlayType.generated.h"

UENUM(BlueprintType)
enum class EDialoguePlayType : uint8
{
	NotSet = 0,
	Interaction = 1,
	// A dialogue the NPC plays by itself while the player is near.
	Distance = 2,
	BlueprintCustom = 3
};
