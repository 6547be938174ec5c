/*
 * Defaults a sight config to a green debug color, UAISense_Sight and enemies only; neutrals and
 * friendlies start off.
 */
#include "Perception/AISenseConfig_Sight.h"

UAISenseConfig_Sight::UAISenseConfig_Sight(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DebugColor = FColor(0, 255, 0, 255);
	Implementation = UAISense_Sight::StaticClass();
	DetectionByAffiliation.bDetectEnemies = true;
}

TSubclassOf<UAISense> UAISenseConfig_Sight::GetSenseImplementation() const
{
	return Implementation;
}
