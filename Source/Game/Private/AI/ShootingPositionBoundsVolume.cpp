/*
 * Adds an empty constructor and no behaviour of its own.
 */
#include "AI/ShootingPositionBoundsVolume.h"

ASpecialShootingPosBoundsVolume::ASpecialShootingPosBoundsVolume()
{
}
