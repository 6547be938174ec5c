#pragma once

// FKeyHandle: a stable name for one key of a curve, valid while the key exists (indices move as
// keys are added and removed; handles do not).

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

struct FKeyHandle
{
	// A new, never used handle.
	FKeyHandle();

	static FKeyHandle Invalid() { return FKeyHandle(0u); }

	bool IsValid() const { return Index != 0; }
	bool operator==(const FKeyHandle& Other) const { return Index == Other.Index; }
	bool operator!=(const FKeyHandle& Other) const { return Index != Other.Index; }

	friend uint32 GetTypeHash(const FKeyHandle& Handle) { return GetTypeHash(Handle.Index); }

private:
	explicit FKeyHandle(uint32 InIndex)
		: Index(InIndex)
	{
	}

	uint32 Index;
};
