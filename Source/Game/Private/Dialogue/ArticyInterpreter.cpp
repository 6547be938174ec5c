/*
 * Builds the actor with ticking off, so it costs nothing per frame.
 */
#include "Dialogue/ArticyInterpreter.h"

AArticyInterpreter::AArticyInterpreter(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	PrimaryActorTick.bCanEverTick = false;
}
