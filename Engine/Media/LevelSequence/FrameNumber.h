/*
 * A thin int32 wrapper whose comparisons, sums and hash work on the one Value. The operators take
 * their operands by value, and arithmetic returns a new frame without clamping to any range.
 */
#pragma once

// A whole frame on a sequence's frame grid.

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

#include "FrameNumber.generated.h"

USTRUCT(BlueprintType)
struct FFrameNumber
{
	GENERATED_BODY()

	FFrameNumber() = default;
	// Not explicit, so a plain int32 converts to a frame wherever one is expected.
	FFrameNumber(int32 InValue) : Value(InValue) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Frame Number")
	int32 Value = 0;

	friend bool operator==(FFrameNumber A, FFrameNumber B) { return A.Value == B.Value; }
	friend bool operator!=(FFrameNumber A, FFrameNumber B) { return A.Value != B.Value; }
	friend bool operator<(FFrameNumber A, FFrameNumber B) { return A.Value < B.Value; }
	friend bool operator<=(FFrameNumber A, FFrameNumber B) { return A.Value <= B.Value; }
	friend bool operator>(FFrameNumber A, FFrameNumber B) { return A.Value > B.Value; }
	friend bool operator>=(FFrameNumber A, FFrameNumber B) { return A.Value >= B.Value; }
	friend FFrameNumber operator+(FFrameNumber A, FFrameNumber B) { return FFrameNumber(A.Value + B.Value); }
	friend FFrameNumber operator-(FFrameNumber A, FFrameNumber B) { return FFrameNumber(A.Value - B.Value); }
	// Equal frames give equal hashes, as hashed containers need; a negative Value simply wraps to
	// a large uint32.
	friend uint32 GetTypeHash(FFrameNumber A) { return uint32(A.Value); }
};
