#pragma once

// A time on a frame grid: a whole frame plus a fraction of the next one in [0, 1).

#include "CoreMinimal.h"
#include "LevelSequence/FrameNumber.h"
#include "UObject/ObjectMacros.h"

#include "FrameTime.generated.h"

USTRUCT(BlueprintType)
struct FFrameTime
{
	GENERATED_BODY()

	FFrameTime() = default;
	FFrameTime(int32 InFrame) : FrameNumber(InFrame) {}
	FFrameTime(FFrameNumber InFrame, float InSubFrame = 0.f);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Frame Time")
	FFrameNumber FrameNumber;

	// Kept in [0, 1); read through GetSubFrame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Frame Time")
	float SubFrame = 0.f;

	FFrameNumber GetFrame() const { return FrameNumber; }
	float GetSubFrame() const { return SubFrame; }
	double AsDecimal() const { return double(FrameNumber.Value) + double(SubFrame); }
	FFrameNumber FloorToFrame() const { return FrameNumber; }
	FFrameNumber RoundToFrame() const { return FFrameNumber(SubFrame < 0.5f ? FrameNumber.Value : FrameNumber.Value + 1); }

	// The time of a decimal frame count, the fraction kept below one.
	static FFrameTime FromDecimal(double InDecimalFrame);

	friend bool operator==(const FFrameTime& A, const FFrameTime& B) { return A.FrameNumber == B.FrameNumber && A.SubFrame == B.SubFrame; }
	friend bool operator!=(const FFrameTime& A, const FFrameTime& B) { return !(A == B); }
	friend bool operator<(const FFrameTime& A, const FFrameTime& B) { return A.AsDecimal() < B.AsDecimal(); }
	friend bool operator<=(const FFrameTime& A, const FFrameTime& B) { return A.AsDecimal() <= B.AsDecimal(); }
	friend bool operator>(const FFrameTime& A, const FFrameTime& B) { return A.AsDecimal() > B.AsDecimal(); }
	friend bool operator>=(const FFrameTime& A, const FFrameTime& B) { return A.AsDecimal() >= B.AsDecimal(); }
};
