/*
 * Pairs a frame time with its rate, so that it can be turned into seconds or recounted in another
 * rate.
 */
#pragma once

// A frame time together with the rate it is counted in.

#include "CoreMinimal.h"
#include "LevelSequence/FrameRate.h"
#include "LevelSequence/FrameTime.h"
#include "UObject/ObjectMacros.h"

#include "QualifiedFrameTime.generated.h"

USTRUCT(BlueprintType)
struct FQualifiedFrameTime
{
	GENERATED_BODY()

	FQualifiedFrameTime() = default;
	FQualifiedFrameTime(FFrameTime InTime, FFrameRate InRate) : Time(InTime), Rate(InRate) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Time")
	FFrameTime Time;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Time")
	FFrameRate Rate;

	double AsSeconds() const { return Rate.AsSeconds(Time); }
	// Returns a bare time: the result does not carry DesiredRate, so the caller has to keep track
	// of it.
	FFrameTime ConvertTo(FFrameRate DesiredRate) const { return FFrameRate::TransformTime(Time, Rate, DesiredRate); }
};
