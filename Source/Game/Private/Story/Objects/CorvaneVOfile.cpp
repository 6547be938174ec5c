/*
 * Hands out the sound-file feature the object holds, null while none is set.
 */
#include "Story/Objects/CorvaneVOfile.h"

#include "Story/Objects/CorvaneSoundFileFeature.h"

UCorvaneSoundFileFeature* UCorvaneVOfile::GetFeatureSoundFile() const
{
	return SoundFile;
}
