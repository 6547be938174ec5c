/*
 * Returns the stored recommendation feature, or null if none was set.
 */
#include "Story/Objects/CorvaneIsRecommended.h"

#include "Story/Objects/CorvaneIsRecommendedFeature.h"

UCorvaneIsRecommendedFeature* UCorvaneIsRecommended::GetFeatureIsRecommended() const
{
	return IsRecommended;
}
