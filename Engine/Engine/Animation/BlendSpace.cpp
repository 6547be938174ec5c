/*
 * Reads axes and play length straight from the asset's arrays, caching nothing.
 */
#include "Animation/BlendSpace.h"

#include "Animation/AnimSequence.h"

const FBlendParameter& UBlendSpace::GetBlendParameter(int32 Index) const
{
	static const FBlendParameter Missing;
	// GetNumAxes is virtual, so a one-axis space answers index 1 with the default even if its
	// array holds more entries.
	return Index >= 0 && Index < GetNumAxes() && BlendParameters.IsValidIndex(Index) ? BlendParameters[Index] : Missing;
}

float UBlendSpace::GetPlayLength() const
{
	float Length = 0.f;
	for (const FBlendSample& Sample : SampleData)
	{
		if (Sample.Animation)
		{
			Length = FMath::Max(Length, Sample.Animation->GetPlayLength());
		}
	}
	return Length;
}
