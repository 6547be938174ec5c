/*
 * Defines the landscape actor's constructor, which adds nothing to its base's.
 */
#include "Landscape/Landscape.h"

ALandscape::ALandscape()
{
}
