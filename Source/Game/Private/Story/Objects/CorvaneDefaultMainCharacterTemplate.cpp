/*
 * Implements the two feature getters by returning the stored pointers as they are, with no
 * creation or check, so a feature that was never set comes back as null.
 */
#include "Story/Objects/CorvaneDefaultMainCharacterTemplate.h"

#include "Story/Objects/CorvaneDefaultExtendedCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneDefaultBasicCharacterFeatureFeature.h"

UCorvaneDefaultExtendedCharacterFeatureFeature* UCorvaneDefaultMainCharacterTemplate::GetFeatureDefaultExtendedCharacterFeature() const
{
	return DefaultExtendedCharacterFeature;
}

UCorvaneDefaultBasicCharacterFeatureFeature* UCorvaneDefaultMainCharacterTemplate::GetFeatureDefaultBasicCharacterFeature() const
{
	return DefaultBasicCharacterFeature;
}
