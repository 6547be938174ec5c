/*
 * Links the close distance of a listener to the sense that measures it, with green as its debug
 * colour.
 */
#include "AI/Perception/AISenseConfig_Close.h"

#include "AI/Perception/AISense_Close.h"

UAISenseConfig_Close::UAISenseConfig_Close(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DebugColor = FColor(46, 204, 113, 255);
}

TSubclassOf<UAISense> UAISenseConfig_Close::GetSenseImplementation() const
{
	return UAISense_Close::StaticClass();
}
