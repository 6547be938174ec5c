#pragma once

// FPlatformUserId: a user signed in to the platform (a profile, not a controller slot); the
// default is "no user".

#include "CoreTypes.h"

struct FPlatformUserId
{
	FPlatformUserId() = default;

	static FPlatformUserId CreateFromInternalId(int32 InInternalId)
	{
		FPlatformUserId Result;
		Result.InternalId = InInternalId;
		return Result;
	}

	int32 GetInternalId() const { return InternalId; }
	bool IsValid() const { return InternalId >= 0; }

	bool operator==(const FPlatformUserId& Other) const { return InternalId == Other.InternalId; }
	bool operator!=(const FPlatformUserId& Other) const { return InternalId != Other.InternalId; }
	friend uint32 GetTypeHash(const FPlatformUserId& Id) { return uint32(Id.InternalId); }

private:
	int32 InternalId = -1;
};

#define PLATFORMUSERID_NONE FPlatformUserId()
