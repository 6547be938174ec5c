#include "Weapons/Firearms/RifleParameters.h"

FRifleParameters::FRifleParameters()
	: RadialDamageParams(800.f, 0.f, 0.f, 500.f, 1.f)
{
}

const FRifleParameters& FRifleParameters::GetDefaultParameters()
{
	// Not const itself: the plain rifle hands it out through its mutable configuration accessor.
	static FRifleParameters Parameters;
	return Parameters;
}
