/*
 * Supplies the constructor, which only hands its initializer to the base class.
 */
#include "Sound/SoundMix.h"

USoundMix::USoundMix(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
