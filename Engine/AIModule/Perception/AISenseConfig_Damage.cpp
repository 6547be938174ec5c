/*
 * Defaults a damage config to a red debug color and to UAISense_Damage as the sense that
 * implements it.
 */
#include "Perception/AISenseConfig_Damage.h"

UAISenseConfig_Damage::UAISenseConfig_Damage(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
	DebugColor = FColor(255, 0, 0, 255);
	Implementation = UAISense_Damage::StaticClass();
}

TSubclassOf<UAISense> UAISenseConfig_Damage::GetSenseImplementation() const
{
	return Implementation;
}
