#pragma once

#include "HAL/Platform.h"

// Names a body of one FPhysScene; stale once the body is removed.
struct FPhysBodyHandle
{
	uint32 Index = 0;
	uint32 Serial = 0;

	bool IsValid() const { return Serial != 0; }
	bool operator==(const FPhysBodyHandle& Other) const { return Index == Other.Index && Serial == Other.Serial; }
	bool operator!=(const FPhysBodyHandle& Other) const { return !(*this == Other); }
};

// Names a constraint of one FPhysScene.
struct FPhysConstraintHandle
{
	uint32 Index = 0;
	uint32 Serial = 0;

	bool IsValid() const { return Serial != 0; }
};
