/*
 * Puts the volume's brush component, when there is one, in the world-dynamic collision channel.
 */
#include "AI/LinkableBoundsVolume.h"

#include "Components/BoxComponent.h"

ALinkableBoundsVolume::ALinkableBoundsVolume()
{
	CachedClass = GetClass();
	if (UBoxComponent* Brush = GetBrushComponent())
	{
		Brush->SetCollisionObjectType(ECC_WorldDynamic);
	}
}
