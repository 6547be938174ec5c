#pragma once

// Actor tags of dialogue scene speakers: "player", then "npc1" to "npc10". Each is built on first
// use, so static initialisation may use them.

#include "CoreMinimal.h"

namespace DialogueSpeakerNames
{
	const FName& Player();
	// Index 1 to 10; anything else gives NAME_None.
	const FName& Npc(int32 Index);
}
