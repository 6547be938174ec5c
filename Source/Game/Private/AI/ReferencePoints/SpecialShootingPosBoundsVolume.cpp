/*
 * Adds only an empty constructor; the volume's behaviour comes from its base class.
 */
#include "AI/ReferencePoints/SpecialShootingPosBoundsVolume.h"

ASpecialShootingPosBoundsVolume::ASpecialShootingPosBoundsVolume()
{
}
