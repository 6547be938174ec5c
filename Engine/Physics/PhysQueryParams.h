#pragma once

#include "HAL/Platform.h"
#include "Containers/Array.h"
#include "PhysFilter.h"

// Options shared by every query.
struct FPhysQueryParams
{
	// Bodies with these user ids are never reported.
	TArray<uint32> IgnoredUserIds;
	// Complex queries see the bodies that answer them (see PhysQueryKind), simple queries the others.
	bool bTraceComplex = false;
	bool bReturnFaceIndex = false;
	bool bReturnPhysicalMaterial = false;

	bool IsIgnored(uint32 UserId) const;
};

// Object types an object-type query looks for, as a mask of channel bits.
struct FPhysObjectQueryParams
{
	uint32 ObjectTypesMask = 0;

	FPhysObjectQueryParams() = default;
	explicit FPhysObjectQueryParams(uint32 InMask) : ObjectTypesMask(InMask) {}

	void AddObjectType(uint8 Channel) { if (Channel < PhysChannel::Count) { ObjectTypesMask |= 1u << Channel; } }
	bool Contains(uint8 Channel) const { return Channel < PhysChannel::Count && (ObjectTypesMask & (1u << Channel)) != 0; }
};
