/*
 * Constructs the volume with AVolume's defaults, adding no setup of its own.
 */
#include "HUD/MinimapVolume.h"

AMinimapVolume::AMinimapVolume()
{
}
