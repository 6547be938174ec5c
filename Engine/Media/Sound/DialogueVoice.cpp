/*
 * Only passes construction on to UObject; the class adds no state.
 */
#include "Sound/DialogueVoice.h"

UDialogueVoice::UDialogueVoice(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
