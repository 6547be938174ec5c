/*
 * Gives the two bit-fields their starting values: shadows on, world affected.
 */
#include "Components/LightComponentBase.h"

ULightComponentBase::ULightComponentBase(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
	, CastShadows(true)
	, bAffectsWorld(true)
{
}
