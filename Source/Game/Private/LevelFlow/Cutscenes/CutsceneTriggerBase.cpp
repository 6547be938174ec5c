/*
 * Builds the actor with tick enabled and one cutscene trigger as a default subobject, configurable
 * in derived blueprints.
 */
#include "LevelFlow/Cutscenes/CutsceneTriggerBase.h"

#include "LevelFlow/Cutscenes/CutsceneTrigger.h"

ACutsceneTriggerBase::ACutsceneTriggerBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = true;
	CutsceneTrigger = CreateDefaultSubobject<UCutsceneTrigger>(TEXT("CutsceneTrigger"));
}
