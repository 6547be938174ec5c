/*
 * Defaults a hearing config to a yellow debug color, UAISense_Hearing and enemies only; the
 * filter's other two attitudes start off.
 */
#include "Perception/AISenseConfig_Hearing.h"

UAISenseConfig_Hearing::UAISenseConfig_Hearing(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DebugColor = FColor(255, 255, 0, 255);
	Implementation = UAISense_Hearing::StaticClass();
	DetectionByAffiliation.bDetectEnemies = true;
}

TSubclassOf<UAISense> UAISenseConfig_Hearing::GetSenseImplementation() const
{
	return Implementation;
}
