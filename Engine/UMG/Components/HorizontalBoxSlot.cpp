/*
 * Only passes construction on to the base slot class.
 */
#include "Components/HorizontalBoxSlot.h"

UHorizontalBoxSlot::UHorizontalBoxSlot(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}
