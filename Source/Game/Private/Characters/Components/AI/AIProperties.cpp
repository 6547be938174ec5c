/*
 * Gives a new record its defaults: two sets of random-point values and three visibility
 * thresholds, listed from 2000 to 10000.
 */
#include "Characters/Components/AI/AIProperties.h"

#include "AI/AIWaypoint.h"
#include "Animation/AnimMontage.h"

FAIProperties::FAIProperties()
	: RandomPoints(2.f, 5.f, 1000.f, 20.f, 250.f)
	, RandomPointsAlert(1.f, 2.f, 500.f, 20.f, 250.f)
{
	VisibilityTresholds = {FVisibilityTreshold(2000.f, 1.f), FVisibilityTreshold(5000.f, 0.5f), FVisibilityTreshold(10000.f, 0.33f)};
}
