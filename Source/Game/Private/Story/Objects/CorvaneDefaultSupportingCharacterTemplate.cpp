/*
 * Returns the stored basic description to callers of the feature interface, null included.
 */
#include "Story/Objects/CorvaneDefaultSupportingCharacterTemplate.h"

#include "Story/Objects/CorvaneDefaultBasicCharacterFeatureFeature.h"

UCorvaneDefaultBasicCharacterFeatureFeature* UCorvaneDefaultSupportingCharacterTemplate::GetFeatureDefaultBasicCharacterFeature() const
{
	return DefaultBasicCharacterFeature;
}
