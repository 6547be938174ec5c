/*
 * Wraps an integer device number in its own type, so it cannot be mixed up with a plain integer or
 * a user id by accident.
 */
#pragma once

// FInputDeviceId: which input device sent an event; the default is "none given".

#include "CoreTypes.h"

struct FInputDeviceId
{
	FInputDeviceId() = default;

	static FInputDeviceId CreateFromInternalId(int32 InInternalId)
	{
		FInputDeviceId Result;
		Result.InternalId = InInternalId;
		return Result;
	}

	int32 GetId() const { return InternalId; }
	// Every negative number is invalid, but only -1 compares equal to INPUTDEVICEID_NONE.
	bool IsValid() const { return InternalId >= 0; }

	bool operator==(const FInputDeviceId& Other) const { return InternalId == Other.InternalId; }
	bool operator!=(const FInputDeviceId& Other) const { return InternalId != Other.InternalId; }
	friend uint32 GetTypeHash(const FInputDeviceId& Id) { return uint32(Id.InternalId); }

private:
	int32 InternalId = -1;
};

#define INPUTDEVICEID_NONE FInputDeviceId()
