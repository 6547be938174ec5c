#include "Weapons/Firearms/RifleParameters.h"

FRifleParameters::FRifleParameters()
	: RadialDamageParams(800.f, 0.f, 0.f, 500.f, 1.f)
{
}

const FRifleParameters& FRifleParameters::GetDefaultParameters()
{
	static const FRifleParameters Parameters;
	return Parameters;
}
