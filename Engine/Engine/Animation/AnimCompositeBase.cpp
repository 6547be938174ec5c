/*
 * Converts between a track's timeline and the time inside the animations placed on it, allowing
 * for rate, direction and looping. A segment's length sets its end, the ends set the track's
 * length, and the range test picks the segment under a position.
 */
#include "Animation/AnimCompositeBase.h"

float FAnimSegment::GetLength() const
{
	const float Rate = FMath::Abs(AnimPlayRate);
	if (Rate <= UE_SMALL_NUMBER)
	{
		return 0.f;
	}
	// A part from 1 to 3 at rate 2, looped 3 times, takes 2 / 2 * 3 = 3 seconds.
	return FMath::Max(0.f, AnimEndTime - AnimStartTime) / Rate * float(FMath::Max(1, LoopingCount));
}

float FAnimSegment::ConvertTrackPosToAnimPos(float TrackPosition) const
{
	const float PartLength = FMath::Max(0.f, AnimEndTime - AnimStartTime);
	const float Rate = FMath::Abs(AnimPlayRate);
	if (PartLength <= UE_SMALL_NUMBER || Rate <= UE_SMALL_NUMBER)
	{
		return AnimStartTime;
	}
	const float LoopLength = PartLength / Rate;
	const float Local = FMath::Clamp(TrackPosition - StartPos, 0.f, GetLength());
	// Within one loop; the very end of the last loop stays at the end instead of wrapping.
	float InLoop = FMath::Fmod(Local, LoopLength);
	// Fmod gives 0 at inner loop boundaries too, so those also read as the end of the loop just
	// finished.
	if (InLoop <= UE_SMALL_NUMBER && Local > UE_SMALL_NUMBER)
	{
		InLoop = LoopLength;
	}
	const float AnimOffset = InLoop * Rate;
	return AnimPlayRate >= 0.f ? AnimStartTime + AnimOffset : AnimEndTime - AnimOffset;
}

void FAnimSegment::ConvertAnimPosToTrackPositions(float AnimTime, TArray<float>& OutTrackPositions) const
{
	const float PartLength = FMath::Max(0.f, AnimEndTime - AnimStartTime);
	const float Rate = FMath::Abs(AnimPlayRate);
	if (Rate <= UE_SMALL_NUMBER || AnimTime < AnimStartTime || AnimTime > AnimEndTime)
	{
		return;
	}
	const float LoopLength = PartLength / Rate;
	// Played backwards the distance counts from the end: part 1 to 3 at rate -2 reaches time 2.5
	// after 0.25 seconds.
	const float Offset = (AnimPlayRate >= 0.f ? AnimTime - AnimStartTime : AnimEndTime - AnimTime) / Rate;
	for (int32 Loop = 0; Loop < FMath::Max(1, LoopingCount); ++Loop)
	{
		OutTrackPositions.Add(StartPos + Loop * LoopLength + Offset);
	}
}

float FAnimTrack::GetLength() const
{
	float Length = 0.f;
	for (const FAnimSegment& Segment : AnimSegments)
	{
		Length = FMath::Max(Length, Segment.GetEndPos());
	}
	return Length;
}

const FAnimSegment* FAnimTrack::GetSegmentAtTime(float TrackPosition) const
{
	const FAnimSegment* Found = nullptr;
	for (const FAnimSegment& Segment : AnimSegments)
	{
		if (Segment.AnimReference && Segment.IsInRange(TrackPosition))
		{
			Found = &Segment;
		}
	}
	return Found;
}
