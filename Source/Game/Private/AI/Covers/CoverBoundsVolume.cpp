/*
 * Gives the volume an empty constructor, leaving its setup to the base class.
 */
#include "AI/Covers/CoverBoundsVolume.h"

ACoverBoundsVolume::ACoverBoundsVolume()
{
}
