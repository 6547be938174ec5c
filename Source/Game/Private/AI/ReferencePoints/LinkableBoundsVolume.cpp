/*
 * Records the object's actual class, subclass included, and makes its brush collide as
 * WorldDynamic.
 */
#include "AI/ReferencePoints/LinkableBoundsVolume.h"

#include "Components/BoxComponent.h"

ALinkableBoundsVolume::ALinkableBoundsVolume()
{
	VolumeClass = GetClass();
	if (UBoxComponent* Box = GetBrushComponent())
	{
		Box->SetCollisionObjectType(ECC_WorldDynamic);
	}
}
