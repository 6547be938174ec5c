#include "Weapons/Firearms/RifleParameters.h"

FRifleParameters::FRifleParameters()
	: RadialDamageParams(800.f, 0.f, 0.f, 500.f, 1.f)
{
}
