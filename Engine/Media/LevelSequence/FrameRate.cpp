/*
 * Converts a frame time between rates through decimal frames: 45 at 30 fps becomes 45 * 24 / 30 =
 * 36 at 24 fps.
 */
#include "LevelSequence/FrameRate.h"

FFrameTime FFrameRate::TransformTime(FFrameTime SourceTime, FFrameRate SourceRate, FFrameRate DestinationRate)
{
	if (SourceRate == DestinationRate || !SourceRate.IsValid() || !DestinationRate.IsValid())
	{
		return SourceTime;
	}
	return FFrameTime::FromDecimal(SourceTime.AsDecimal() * DestinationRate.AsDecimal() / SourceRate.AsDecimal());
}
