#pragma once

// Tracks of animation segments laid end to end on a composite's timeline (montage slots).

#include "CoreMinimal.h"
#include "Animation/AnimSequenceBase.h"

#include "AnimCompositeBase.generated.h"

// One animation placed on a track: its [AnimStartTime, AnimEndTime] part played at AnimPlayRate,
// LoopingCount times, starting at StartPos on the track.
USTRUCT(BlueprintType)
struct FAnimSegment
{
	GENERATED_BODY()

	// Length on the track.
	float GetLength() const;
	float GetEndPos() const { return StartPos + GetLength(); }
	bool IsInRange(float TrackPosition) const { return TrackPosition >= StartPos && TrackPosition <= GetEndPos(); }
	// The time in AnimReference at that track position.
	float ConvertTrackPosToAnimPos(float TrackPosition) const;
	// Track positions of AnimReference's time AnimTime, one per loop.
	void ConvertAnimPosToTrackPositions(float AnimTime, TArray<float>& OutTrackPositions) const;

	UPROPERTY(EditAnywhere, Category = "Segment")
	UAnimSequenceBase* AnimReference = nullptr;

	UPROPERTY(EditAnywhere, Category = "Segment")
	float StartPos = 0.f;

	UPROPERTY(EditAnywhere, Category = "Segment")
	float AnimStartTime = 0.f;

	UPROPERTY(EditAnywhere, Category = "Segment")
	float AnimEndTime = 0.f;

	UPROPERTY(EditAnywhere, Category = "Segment")
	float AnimPlayRate = 1.f;

	UPROPERTY(EditAnywhere, Category = "Segment")
	int32 LoopingCount = 1;
};

USTRUCT(BlueprintType)
struct FAnimTrack
{
	GENERATED_BODY()

	float GetLength() const;
	// The segment under the position (the last one that holds it), or null.
	const FAnimSegment* GetSegmentAtTime(float TrackPosition) const;

	UPROPERTY(EditAnywhere, Category = "Track")
	TArray<FAnimSegment> AnimSegments;
};

UCLASS(Abstract)
class UAnimCompositeBase : public UAnimSequenceBase
{
	GENERATED_BODY()
};
