/*
 * Counts the sequence events that reach the prop and logs each with its running number and world
 * time, without ever ticking.
 */
#include "Dev/DevCutsceneProp.h"

#include "Engine/World.h"

DEFINE_LOG_CATEGORY(LogDevCutsceneProp);

ADevCutsceneProp::ADevCutsceneProp(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}

void ADevCutsceneProp::OnSequenceEvent()
{
	++EventsHeard;
	UE_LOG(LogDevCutsceneProp, Display, TEXT("%s hears sequence event %d at %.2f s"), *GetName(), EventsHeard, GetWorld() ? GetWorld()->GetTimeSeconds() : 0.0);
}
