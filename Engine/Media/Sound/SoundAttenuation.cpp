/*
 * Only forwards construction; the default settings come from member initializers.
 */
#include "Sound/SoundAttenuation.h"

USoundAttenuation::USoundAttenuation(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
