#include "Core/Library/RadialImpulseParameters.h"

FRadialImpulseParameters::FRadialImpulseParameters()
{
	// What moves when pushed: pawns, loose bodies, vehicles and destructibles. A channel the
	// project gives no object type is left out.
	for (const ECollisionChannel Channel : {ECC_Pawn, ECC_PhysicsBody, ECC_Vehicle, ECC_Destructible})
	{
		const EObjectTypeQuery ObjectType = UEngineTypes::ConvertToObjectType(Channel);
		if (ObjectType != ObjectTypeQuery_MAX)
		{
			ObjectTypesToAffect.Add(ObjectType);
		}
	}
}
