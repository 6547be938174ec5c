/*
 * Points the inherited Implementation at the game's hearing, so listeners with this config use it.
 */
#include "AI/Perception/AISenseConfig_MyHearing.h"

#include "AI/Perception/MyAISense_Hearing.h"

UAISenseConfig_MyHearing::UAISenseConfig_MyHearing(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	Implementation = UMyAISense_Hearing::StaticClass();
}
