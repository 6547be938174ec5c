#pragma once

#include "HAL/Platform.h"

// Surface values of a body; contacts combine two bodies' values by averaging them.
struct FPhysMaterialProps
{
	double Friction = 0.7;
	double Restitution = 0.3;
	uint8 SurfaceType = 0;
};
