/*
 * Implements the getters of three feature interfaces, each a plain read of one member, so repeated
 * calls return the same object until that member is reassigned. A null member is passed on to the
 * caller as null.
 */
#include "Story/Objects/CorvaneDefaultMainCharacterTemplate_02.h"

#include "Story/Objects/CorvaneApproval_PropertiesFeature.h"
#include "Story/Objects/CorvaneDefaultExtendedCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneDefaultBasicCharacterFeatureFeature.h"

UCorvaneApproval_PropertiesFeature* UCorvaneDefaultMainCharacterTemplate_02::GetFeatureApproval_Properties() const
{
	return Approval_Properties;
}

UCorvaneDefaultExtendedCharacterFeatureFeature* UCorvaneDefaultMainCharacterTemplate_02::GetFeatureDefaultExtendedCharacterFeature() const
{
	return DefaultExtendedCharacterFeature;
}

UCorvaneDefaultBasicCharacterFeatureFeature* UCorvaneDefaultMainCharacterTemplate_02::GetFeatureDefaultBasicCharacterFeature() const
{
	return DefaultBasicCharacterFeature;
}
