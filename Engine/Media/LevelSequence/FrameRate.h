/*
 * Holds a rate as a fraction and converts between seconds and frame times with it. The conversions
 * go through doubles, and a rate whose numerator or denominator is not positive yields 0 instead
 * of dividing by it.
 */
#pragma once

// Frames per second as a fraction (30/1, 24000/1001).

#include "CoreMinimal.h"
#include "LevelSequence/FrameTime.h"
#include "UObject/ObjectMacros.h"

#include "FrameRate.generated.h"

USTRUCT(BlueprintType)
struct FFrameRate
{
	GENERATED_BODY()

	FFrameRate() = default;
	FFrameRate(int32 InNumerator, int32 InDenominator) : Numerator(InNumerator), Denominator(InDenominator) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Frame Rate")
	int32 Numerator = 60000;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Frame Rate")
	int32 Denominator = 1;

	bool IsValid() const { return Numerator > 0 && Denominator > 0; }
	double AsDecimal() const { return IsValid() ? double(Numerator) / double(Denominator) : 0.0; }
	// Seconds of one frame.
	double AsInterval() const { return IsValid() ? double(Denominator) / double(Numerator) : 0.0; }
	double AsSeconds(FFrameTime Time) const { return Time.AsDecimal() * AsInterval(); }
	// The inverse of AsSeconds: 1.55 seconds at 30/1 is about frame 46.5, so frame 46 and a
	// fraction near 0.5.
	FFrameTime AsFrameTime(double TimeInSeconds) const { return FFrameTime::FromDecimal(TimeInSeconds * AsDecimal()); }

	// A time on another grid, the fraction kept.
	static FFrameTime TransformTime(FFrameTime SourceTime, FFrameRate SourceRate, FFrameRate DestinationRate);

	// Cross-multiplied, so 30/1 equals 60/2 without reducing either; int64 keeps the products from
	// overflowing.
	friend bool operator==(const FFrameRate& A, const FFrameRate& B) { return int64(A.Numerator) * B.Denominator == int64(B.Numerator) * A.Denominator; }
	friend bool operator!=(const FFrameRate& A, const FFrameRate& B) { return !(A == B); }
};
