#include "LevelSequence/FrameTime.h"

#include <cmath>

FFrameTime::FFrameTime(FFrameNumber InFrame, float InSubFrame)
	: FrameNumber(InFrame)
	, SubFrame(InSubFrame)
{
	// Keep the fraction in [0, 1): whole parts move to the frame number.
	if (SubFrame < 0.f || SubFrame >= 1.f)
	{
		const double Whole = std::floor(double(SubFrame));
		FrameNumber.Value += int32(Whole);
		SubFrame = float(double(SubFrame) - Whole);
		if (SubFrame >= 1.f)
		{
			SubFrame = 0.f;
			++FrameNumber.Value;
		}
	}
}

FFrameTime FFrameTime::FromDecimal(double InDecimalFrame)
{
	const double Whole = std::floor(InDecimalFrame);
	float Fraction = float(InDecimalFrame - Whole);
	// A fraction that rounds up to one as a float stays just below it.
	if (Fraction >= 1.f)
	{
		Fraction = 0.99999994f;
	}
	return FFrameTime(FFrameNumber(int32(Whole)), Fraction);
}
