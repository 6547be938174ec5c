/*
 * Defines an empty constructor, so the base class alone sets the volume up.
 */
#include "AI/CoverBoundsVolume.h"

ACoverBoundsVolume::ACoverBoundsVolume()
{
}
