/*
 * Implements the three feature getters as plain member reads that may return null.
 */
#include "Story/Objects/CorvaneDefaultMainCharacterTemplate_03.h"

#include "Story/Objects/CorvaneDefaultBasicCharacterFeature_02Feature.h"
#include "Story/Objects/CorvaneDefaultExtendedCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneDefaultBasicCharacterFeatureFeature.h"

// Only the _02 ending tells this getter from GetFeatureDefaultBasicCharacterFeature below. The two
// return types are sibling classes, so returning the wrong member of the two does not compile.
UCorvaneDefaultBasicCharacterFeature_02Feature* UCorvaneDefaultMainCharacterTemplate_03::GetFeatureDefaultBasicCharacterFeature_02() const
{
	return DefaultBasicCharacterFeature_02;
}

UCorvaneDefaultExtendedCharacterFeatureFeature* UCorvaneDefaultMainCharacterTemplate_03::GetFeatureDefaultExtendedCharacterFeature() const
{
	return DefaultExtendedCharacterFeature;
}

UCorvaneDefaultBasicCharacterFeatureFeature* UCorvaneDefaultMainCharacterTemplate_03::GetFeatureDefaultBasicCharacterFeature() const
{
	return DefaultBasicCharacterFeature;
}
