#pragma once

#include "HAL/Platform.h"
#include "Math/Transform.h"
#include "PhysShape.h"
#include "PhysFilter.h"
#include "PhysMaterialProps.h"

// Everything a body is created from.
struct FPhysBodyDesc
{
	FPhysShape Shape;
	FTransform Transform;
	FPhysFilter Filter;
	FPhysMaterialProps Material;
	// Handed back with every hit, so the caller can find its own object.
	void* UserData = nullptr;
	uint32 UserId = 0;
	// Reported as the hit item (e.g. an instance or body index of the owner).
	int32 Item = INDEX_NONE;
	bool bSimulatePhysics = false;
	bool bEnableGravity = true;
	bool bIgnoreRadialImpulse = false;
	// Kilograms.
	double Mass = 1.0;
	double LinearDamping = 0.01;
	double AngularDamping = 0.0;
};
