/*
 * Only forwards construction; the default limits come from member initializers.
 */
#include "Sound/SoundConcurrency.h"

USoundConcurrency::USoundConcurrency(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
