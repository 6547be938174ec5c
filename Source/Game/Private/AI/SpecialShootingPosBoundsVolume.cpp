/*
 * Adds an empty constructor, leaving all behaviour to the base class.
 */
#include "AI/SpecialShootingPosBoundsVolume.h"

ASpecialShootingPosBoundsVolume::ASpecialShootingPosBoundsVolume()
{
}
