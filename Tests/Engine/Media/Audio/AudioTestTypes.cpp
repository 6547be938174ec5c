/*
 * Counts finish events in a listener and gives the emitter a root component to attach sounds to.
 */
#include "AudioTestTypes.h"

#include "Components/SceneComponent.h"

void UAudioTestListener::HandleFinished()
{
	++NumFinished;
}

AAudioTestEmitter::AAudioTestEmitter()
{
	Root = CreateDefaultSubobject<USceneComponent>(TEXT("Root"));
	SetRootComponent(Root);
}
