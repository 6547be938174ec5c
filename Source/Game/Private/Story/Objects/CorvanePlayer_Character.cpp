/*
 * Implements both character feature getters for UCorvanePlayer_Character by returning its stored
 * pointers unchanged, so a caller must check the result for null before reading a field.
 */
#include "Story/Objects/CorvanePlayer_Character.h"

#include "Story/Objects/CorvaneDefaultExtendedCharacterFeatureFeature.h"
#include "Story/Objects/CorvaneDefaultBasicCharacterFeatureFeature.h"

UCorvaneDefaultExtendedCharacterFeatureFeature* UCorvanePlayer_Character::GetFeatureDefaultExtendedCharacterFeature() const
{
	return DefaultExtendedCharacterFeature;
}

UCorvaneDefaultBasicCharacterFeatureFeature* UCorvanePlayer_Character::GetFeatureDefaultBasicCharacterFeature() const
{
	return DefaultBasicCharacterFeature;
}
