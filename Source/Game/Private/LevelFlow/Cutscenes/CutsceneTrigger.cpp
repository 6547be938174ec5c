#include "LevelFlow/Cutscenes/CutsceneTrigger.h"

UCutsceneTrigger::UCutsceneTrigger(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
