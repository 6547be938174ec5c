/*
 * Passes construction on to the engine's level script actor, nothing more.
 */
#include "Save/SaveLoadLevelScriptActor.h"

ASaveLoadLevelScriptActor::ASaveLoadLevelScriptActor(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
