/*
 * Runs level events by name through reflection and keeps a single input switch for the hidden,
 * undamageable script actor.
 */
#include "Engine/LevelScriptActor.h"

#include "UObject/Class.h"

ALevelScriptActor::ALevelScriptActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	bInputEnabled = true;
	SetCanBeDamaged(false);
	SetHidden(true);
}

bool ALevelScriptActor::RemoteEvent(FName EventName)
{
	// Events take no parameters; anything else is not an event.
	UFunction* Function = FindFunction(EventName);
	if (Function == nullptr || Function->NumParms != 0)
	{
		return false;
	}
	ProcessEvent(Function, nullptr);
	return true;
}

void ALevelScriptActor::EnableInput(APlayerController* /*PlayerController*/)
{
	// The controller is ignored: one call changes the switch for all players.
	bInputEnabled = true;
}

void ALevelScriptActor::DisableInput(APlayerController* /*PlayerController*/)
{
	bInputEnabled = false;
}
