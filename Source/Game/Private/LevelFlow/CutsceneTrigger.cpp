/*
 * Only passes the object initializer on to the base class.
 */
#include "LevelFlow/CutsceneTrigger.h"

UCutsceneTrigger::UCutsceneTrigger(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
