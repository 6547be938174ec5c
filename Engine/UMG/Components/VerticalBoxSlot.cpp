/*
 * Constructs the slot, leaving its defaults to the member declarations.
 */
#include "Components/VerticalBoxSlot.h"

UVerticalBoxSlot::UVerticalBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
