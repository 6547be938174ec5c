/*
 * Maps speaker numbers to shared, read-only tag names.
 */
#include "Dialogue/DialogueSpeakerNames.h"

#include "Core/ConstantAccessors.h"

namespace DialogueSpeakerNames
{
GAME_NAME_CONSTANT(Player, "player")

const FName& Npc(int32 Index)
{
	static const FName Names[] = {
		FName(TEXT("npc1")), FName(TEXT("npc2")), FName(TEXT("npc3")), FName(TEXT("npc4")), FName(TEXT("npc5")),
		FName(TEXT("npc6")), FName(TEXT("npc7")), FName(TEXT("npc8")), FName(TEXT("npc9")), FName(TEXT("npc10"))};
	static const FName NoName;
	// The range check comes before the subtraction: 10 reads Names[9], while 0 or 11 yields
	// NoName.
	return Index >= 1 && Index <= 10 ? Names[Index - 1] : NoName;
}
}
