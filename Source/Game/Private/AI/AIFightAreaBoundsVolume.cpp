#include "AI/AIFightAreaBoundsVolume.h"

AAIFightAreaBoundsVolume::AAIFightAreaBoundsVolume()
{
}
