/*
 * Only the constructor lives here; it forwards to the base class.
 */
#include "Components/ButtonSlot.h"

UButtonSlot::UButtonSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
